/*
 * Takes hits on the node's rectangle grown by hitMargin; an empty rectangle takes none.
 */
#include "engine/input/pointer_handler.h"

#include "engine/scene/node.h"

namespace orv {

bool PointerHandler::TakesHit(Vec2 local) const {
  const Rect rect = GetNode().LocalRect();
  return !rect.Empty() && rect.Shrunk(Insets::All(-hitMargin)).Contains(local);
}

}  // namespace orv
