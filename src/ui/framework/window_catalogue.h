#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "ui/framework/pop_out_window.h"
#include "ui/framework/window_base.h"

namespace orv {

// The list of the game's windows and pop-outs, to which each group of features adds its own.
class WindowCatalogue {
 public:
  // A full window, or with WindowType::Null a panel of the HUD. `name` is its node's.
  template <std::derived_from<WindowBase> T>
  void AddWindow(WindowType type, std::string name) {
    windows_.push_back({type, std::move(name), [](Node& node) -> WindowBase& { return node.Add<T>(); }});
  }

  // Its node is named like the type. `args` go to the constructor.
  template <std::derived_from<PopOutWindow> T, class... Args>
  void AddPopOut(WindowType type, Args... args) {
    RegisterPopOut(type, [=](Node& node) -> PopOutWindow& { return node.Add<T>(args...); });
  }

  void BuildWindows(Node& hudCanvas, Node& windowCanvas);

 private:
  struct Entry {
    WindowType type;
    std::string name;
    WindowBase& (*attach)(Node&);
  };

  static void RegisterPopOut(WindowType type, std::function<PopOutWindow&(Node&)> attach);

  std::vector<Entry> windows_;
};

// Each is defined in the catalogue.cpp of its folder.
void AddFrameworkWindows(WindowCatalogue& catalogue);
void AddCollectionWindows(WindowCatalogue& catalogue);
void AddActivityWindows(WindowCatalogue& catalogue);

}  // namespace orv
