/*
 * Builds the main scene's interface in two turns of its start. At the pop-out router's turn the
 * pop-out UI is initialised, the catalogue filled and both canvases built; at the canvases' turn
 * their windows are initialised. The first has to come before the second, which uses the canvas
 * pointers that Build sets. Questions about open windows are answered from the manager's list.
 */
#include "ui/framework/game_interface.h"

#include <algorithm>

#include "engine/scene/canvas.h"
#include "state/game_manager.h"
#include "ui/framework/canvas_base.h"
#include "ui/framework/pop_out_ui.h"
#include "ui/framework/window_catalogue.h"

namespace orv {
namespace {

CanvasBase& AddCanvas(Node& parent, std::string name, int order) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<Canvas>(order);
  return node.Add<CanvasBase>();
}

}  // namespace

void GameInterface::OnAttach() {
  auto& manager = GameManager::Instance();
  manager.windows.Attach(*this);
  // WhileAlive ties the callback to this component, which the lambda captures by raw pointer.
  manager.mainSceneStart.popOutRouter.Add(WhileAlive(*this, [this] {
    PopOutUI::Instance().Init();
    Build();
  }));
  manager.mainSceneStart.canvases.Add(WhileAlive(*this, [this] {
    hud_->Init();
    windows_->Init();
  }));
}

void GameInterface::Build() {
  WindowCatalogue catalogue;
  AddFrameworkWindows(catalogue);
  AddCollectionWindows(catalogue);
  AddActivityWindows(catalogue);
  hud_ = &AddCanvas(GetNode(), "HudCanvas", CanvasOrder::kHud);
  windows_ = &AddCanvas(GetNode(), "BaseCanvas_EvenMatch", CanvasOrder::kWindows);
  catalogue.BuildWindows(hud_->GetNode(), windows_->GetNode());
}

bool GameInterface::IsWindowOpen(WindowType type) const {
  return std::ranges::any_of(GameManager::Instance().openedWindow, [type](const Ref<WindowBase>& window) {
    // An entry whose window is gone counts as not open.
    return window && window->windowType == type;
  });
}

bool GameInterface::IsAnyWindowOpen() const {
  return !GameManager::Instance().openedWindow.empty();
}

}  // namespace orv
