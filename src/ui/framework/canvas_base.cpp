/*
 * Gathers the windows in child order before initialising them, so no window's Init runs during the
 * walk over the children.
 */
#include "ui/framework/canvas_base.h"

#include "engine/scene/node.h"
#include "ui/framework/window_base.h"

namespace orv {

void CanvasBase::Init() {
  for (const auto& child : GetNode().GetChildren()) {
    if (auto* window = child->Get<WindowBase>()) windows.push_back(window);
  }
  for (WindowBase* window : windows) window->Init();
}

}  // namespace orv
