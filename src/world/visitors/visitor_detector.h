#pragma once

#include <functional>

#include "engine/input/collider.h"

namespace orv {

class OhManBase;

// An area that acts on every visitor who walks into it: the gate's, and those in front of the rides.
class VisitorDetector : public TriggerArea {
 public:
  VisitorDetector(Outline outline, std::function<void(OhManBase&)> action)
      : TriggerArea(std::move(outline)), onVisitor(std::move(action)) {}

  const std::function<void(OhManBase&)> onVisitor;
};

}  // namespace orv
