/*
 * Turns registrations into nodes. Full windows are built in one pass, in order of depth, under the
 * HUD's canvas or the windows' canvas. A pop-out is only registered as a prefab under its type's
 * name, and its node is made when that factory runs.
 */
#include "ui/framework/window_catalogue.h"

#include <algorithm>

#include "core/resources/resource_manager.h"
#include "engine/widgets/button.h"

namespace orv {
namespace {

// A full window keeps its place among the others when it opens, so those that open over others come late.
int Depth(WindowType type) {
  switch (type) {
    case WindowType::RoomDeco:
      return 1;
    case WindowType::ToyWindow:
      return 2;
    case WindowType::RandomEvent:
      return 3;
    case WindowType::UISignIn:
      return 4;
    default:
      return 0;
  }
}

}  // namespace

void WindowCatalogue::BuildWindows(Node& hudCanvas, Node& windowCanvas) {
  // Stable, so equal depths keep the order in which they were added: UISignIn (4), two windows of
  // depth 0, then RoomDeco (1) become the two, RoomDeco, UISignIn.
  std::ranges::stable_sort(windows_, {}, [](const Entry& entry) { return Depth(entry.type); });
  for (const Entry& entry : windows_) {
    const bool isHud = entry.type == WindowType::Null;
    Node& root = (isHud ? hudCanvas : windowCanvas).AddChild(entry.name).Stretch();
    root.SetActive(isHud);
    WindowBase& window = entry.attach(root);
    window.windowType = entry.type;
    window.Build(root);
  }
}

void WindowCatalogue::RegisterPopOut(WindowType type, std::function<PopOutWindow&(Node&)> attach) {
  ResourceManager::RegisterPrefab(EnumName(type), [type, attach = std::move(attach)](Node& parent) -> Node& {
    Node& root = parent.AddChild(std::string(EnumName(type))).Stretch().Hidden();
    PopOutWindow& window = attach(root);
    window.windowType = type;
    window.Build(root);
    // Wired after Build, which may be what sets closeBtn; a pop-out without one is left to close
    // by other means.
    if (window.closeBtn) window.closeBtn->onClick.Add([&window] { window.CloseWindow(); });
    return root;
  });
}

}  // namespace orv
