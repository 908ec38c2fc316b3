#pragma once

#include <optional>
#include <string>

#include "engine/render/renderer.h"

namespace orv {

// The desktop window. It turns the desktop's events into the current Engine's input, screen size, pause and
// quit request, and shows its frames. It must outlive every Engine that it draws.
class HostWindow {
 public:
  // Without a size, the window is a 9:16 one that fits the desktop.
  HostWindow(const std::string& title, std::optional<Vec2> size);

  // Introduces a fresh Engine to the window.
  void Attach();
  // Handles all waiting events. While the game is paused it first sleeps until there is one.
  void PumpEvents();
  void Show(const DrawList& list);
  void Keep(const Keeping& keeping) { renderer_.Keep(keeping); }

 private:
  void Handle(const SDL_Event& event);
  void HandleFinger(const SDL_TouchFingerEvent& finger);
  void FitScreen();
  void FollowTextEntry();
  Vec2 WindowSize() const;
  // From the window's points, y down, to the screen's pixels.
  Vec2 ToScreen(Vec2 point) const;

  // Held while the display and its driver are set up, and let go once the window is ready.
  std::optional<SystemLeftovers> setup_{std::in_place};
  SdlSubsystem video_{SDL_INIT_VIDEO, "reach the display"};
  SdlPtr<SDL_Window> window_;
  Renderer renderer_;
  Rect viewport_;
  std::optional<Rect> textEntryArea_;
};

}  // namespace orv
