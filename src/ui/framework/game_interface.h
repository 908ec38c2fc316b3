#pragma once

#include "engine/scene/component.h"
#include "state/ports/windows_port.h"

namespace orv {

class CanvasBase;

// Brings the HUD, the windows and the pop-outs into the main scene, in their turn of its start, and tells the
// rules which windows are open. Add it to a node at the top of the scene.
class GameInterface : public Component, public WindowsPort {
 public:
  void OnAttach() override;

  bool IsWindowOpen(WindowType type) const override;
  bool IsAnyWindowOpen() const override;

 private:
  void Build();

  CanvasBase* hud_ = nullptr;
  CanvasBase* windows_ = nullptr;
};

}  // namespace orv
