#pragma once

namespace engine {

// A module's state: made on first use and never destroyed, so that nothing depends on the order in which
// statics go at exit.
template <class State>
State& Immortal() {
  static State* const state = new State();
  return *state;
}

}  // namespace engine
