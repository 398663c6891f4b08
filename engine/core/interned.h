#pragma once

#include <string>
#include <string_view>

namespace engine {

// The one copy of `text` kept for the whole run, so that what is named again and again (an object's tag, a
// tween's id) holds a pointer and allocates nothing once its names are known. Never moves.
const std::string& Interned(std::string_view text);

}  // namespace engine
