#pragma once

#include "core/events/singleton.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/pop_out_window.h"

namespace orv {

// Turns each pop-out event into its pop-out, which it makes on first use and keeps across scenes.
class PopOutUI : public Singleton<PopOutUI> {
 public:
  static constexpr char kClassName[] = "PopOutUI";

  OrderedMap<WindowType, Ref<PopOutWindow>> spawnedWindows;

  void Init() override;

 private:
  template <class Args>
  void Route(EventKey<Args> event, WindowType type);
  template <class Args, class... Given>
  void Open(WindowType type, const Given&... args);
  PopOutWindow* GetWindow(WindowType type);
};

}  // namespace orv
