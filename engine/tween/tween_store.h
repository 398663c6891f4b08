#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_node.h"

namespace engine {

// Owns the nodes and plays them. Private to the library. A dead node is reused only after the frame's update,
// so no callback can pull a node from under the code that is running it.
class TweenStore {
 public:
  TweenStore();
  static TweenStore& Get();

  // The node starts by itself in the next frame, unless it is nested before that.
  TweenNode& Create(TweenNode::Kind kind, float seconds);
  void Nest(TweenNode& entry, TweenNode& sequence);
  // Every kill on request goes through here, so that the sweep knows it has work.
  void Kill(TweenNode& node, bool complete);
  void Reserve(size_t count);

  static Tween HandleOf(const TweenNode& node);
  // Null once the tween has ended.
  TweenNode* Find(Tween tween) const;

  // Oldest first, leaving out the tweens that `visit` creates.
  template <class Visitor>
  void ForEachRoot(Visitor&& visit) {
    for (size_t i = 0, count = roots_.size(); i < count; ++i) {
      if (roots_[i] && roots_[i]->alive) visit(*roots_[i]);
    }
  }

 private:
  void Update();
  void Sweep();
  void Recycle(TweenNode& node);

  // Nodes are made in blocks, next to one another, and never move.
  std::vector<std::unique_ptr<TweenNode[]>> blocks_;
  std::vector<TweenNode*> nodes_;  // by slot
  std::vector<TweenNode*> free_;
  std::vector<TweenNode*> roots_;  // null where a tween has since been nested
  // Whether roots_ may hold a null or a dead tween, so that a frame in which none ends skips the sweep.
  bool untidy_ = false;
};

}  // namespace engine
