/*
 * Opens the SDL window, turns its events into input, pause and quit calls for the current Engine,
 * and draws that Engine's frames inside a letterboxed viewport. PumpEvents empties SDL's queue
 * through Handle, then refits the viewport and tells SDL about the text field in use. Pointer
 * positions go through ToScreen, which subtracts the corner found by the latest FitScreen. Show
 * draws the list, writes a snapshot if one was asked for, and presents last.
 */
#include "engine/platform/host_window.h"

#include <utility>

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/pixels.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"

namespace orv {
namespace {

constexpr float kShareOfDesktop = 0.9f;
constexpr SDL_Point kSmallestWindow{180, 320};
constexpr int kMousePointer = 0;
// A quit signal that reaches another thread does not end the wait for events.
constexpr int kLongestSleepMs = 500;

Vec2 SizeForDesktop() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return Screen().size;
  const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / Screen::kDesign;
  return Screen::kDesign * std::min({room.x, room.y, 1.0f});
}

SdlPtr<SDL_Window> OpenWindow(const std::string& title, Vec2 size) {
  // Fingers have their own events here, so a touch must not arrive a second time as a mouse press.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  Renderer::SetUpDriver();
  return Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              RoundToInt(size.x), RoundToInt(size.y),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
             "open a window");
}

}  // namespace

HostWindow::HostWindow(const std::string& title, std::optional<Vec2> size)
    : window_(OpenWindow(title, size ? *size : SizeForDesktop())), renderer_(*window_, true) {
  setup_.reset();
  SDL_SetWindowMinimumSize(window_.get(), kSmallestWindow.x, kSmallestWindow.y);
  // SDL holds the screen saver off unless told otherwise.
  SDL_EnableScreenSaver();
  // Text input may be on from the start in SDL. Turning it off matches the empty textEntryArea_,
  // from which FollowTextEntry works out when to start it.
  SDL_StopTextInput();
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
    LogWarning("there is no display: the game runs unseen");
  }
}

void HostWindow::Attach() {
  FitScreen();
  const Sprite* icon = FindSprite("App/icon");
  // The cut-out lives only until the end of this statement, which is enough because SDL copies the
  // icon.
  if (icon && icon->page) SDL_SetWindowIcon(window_.get(), CutOut(*icon).get());
}

void HostWindow::PumpEvents() {
  // With a null event the wait leaves what it found in the queue, so the loop below still handles
  // it.
  if (Service<Lifecycle>().Paused()) SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
  // Both steps follow the events, which may have resized the window or moved the focus. The text
  // area is placed by the viewport, so that is fitted first.
  FitScreen();
  FollowTextEntry();
}

void HostWindow::Show(const DrawList& list) {
  renderer_.Draw(list, viewport_);
  // Taking the name out clears the request, so a failed write is not repeated every frame. The
  // pixels are read before Present, after which the back buffer may no longer hold them.
  if (const std::string file = std::exchange(Service<Lifecycle>().snapshotFile, {}); !file.empty()) {
    try {
      SavePixels(*renderer_.ReadPixels(), file);
    } catch (const std::runtime_error& error) {
      LogError(error.what());  // a lost picture is no reason to lose the game
    }
  }
  renderer_.Present();
}

void HostWindow::Handle(const SDL_Event& event) {
  Input& input = TheInput();
  auto& lifecycle = Service<Lifecycle>();
  switch (event.type) {
    case SDL_QUIT:
      lifecycle.request = Lifecycle::Request::Quit;
      return;
    case SDL_WINDOWEVENT:
      // Every window event reads the flags afresh instead of tracking single changes.
      return lifecycle.SetPaused(SDL_GetWindowFlags(window_.get()) &
                                 (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (event.button.button != SDL_BUTTON_LEFT) return;
      const Vec2 pixel = ToScreen(Vec2(event.button.x, event.button.y));
      // A release counts even over the bars, so that a press begun on the screen can end. A press
      // counts only inside the viewport.
      if (event.type == SDL_MOUSEBUTTONUP) return input.Release(kMousePointer, pixel);
      if (Rect{{0, 0}, viewport_.Size()}.Contains(pixel)) input.Press(kMousePointer, pixel);
      return;
    }
    case SDL_MOUSEMOTION:
      return input.Move(kMousePointer, ToScreen(Vec2(event.motion.x, event.motion.y)));
    case SDL_MOUSEWHEEL:
      return input.Scroll(ToScreen(Vec2(event.wheel.mouseX, event.wheel.mouseY)), event.wheel.preciseY);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event.tfinger);
    case SDL_KEYDOWN: {
      // A held key repeats only for a text field.
      if (event.key.repeat && !textEntryArea_) return;
      const SDL_Keycode key = event.key.keysym.sym;
      // The keypad's Enter goes by the name of the main one, so the game needs to know only
      // "Return".
      return input.PressKey(SDL_GetKeyName(key == SDLK_KP_ENTER ? SDL_Keycode{SDLK_RETURN} : key));
    }
    case SDL_TEXTINPUT:
      return input.Type(event.text.text);
    case SDL_TEXTEDITING:
      return input.Compose(event.edit.text);
    default:
      return;
  }
}

void HostWindow::HandleFinger(const SDL_TouchFingerEvent& finger) {
  // A trackpad's fingers are placed on the pad and not on the window, so only direct touch counts.
  if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // Finger ids are cut to 16 bits and moved up by one: finger 0 becomes pointer 1, and pointer 0
  // stays the mouse's.
  const int pointer = kMousePointer + 1 + static_cast<uint16_t>(finger.fingerId);
  const Vec2 pixel = ToScreen(Vec2(finger.x, finger.y) * WindowSize());
  if (finger.type == SDL_FINGERMOTION) return TheInput().Move(pointer, pixel);
  if (finger.type == SDL_FINGERUP) return TheInput().Release(pointer, pixel);
  if (Rect{{0, 0}, viewport_.Size()}.Contains(pixel)) TheInput().Press(pointer, pixel);
}

// An output of 1920x1080 gives a viewport 810 wide from x = 555 and a screen of 810x1080. An empty
// viewport leaves the screen's last size in place.
void HostWindow::FitScreen() {
  viewport_ = Letterbox(renderer_.OutputSize());
  if (!viewport_.Empty()) TheScreen().size = viewport_.Size();
}

void HostWindow::FollowTextEntry() {
  const std::optional<Rect>& area = TheInput().textEntryArea;
  if (area == textEntryArea_) return;
  if (area) {
    // SDL wants points with y down, from the area's top left corner. With a 540x960 window and
    // 1080x1920 pixels, an area from (100, 200) to (500, 300) becomes x 50, y 810, 200 wide and 50
    // high.
    const Vec2 points = WindowSize() / renderer_.OutputSize();
    const Vec2 corner = (viewport_.min + Vec2(area->min.x, area->max.y)) * points;
    const SDL_Rect rect{RoundToInt(corner.x), RoundToInt(WindowSize().y - corner.y),
                        RoundToInt(area->Width() * points.x), RoundToInt(area->Height() * points.y)};
    SDL_SetTextInputRect(&rect);
    // Going from one field straight to another only moves the rectangle.
    if (!textEntryArea_) SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
  textEntryArea_ = area;
}

Vec2 HostWindow::WindowSize() const {
  SDL_Point size;
  SDL_GetWindowSize(window_.get(), &size.x, &size.y);
  return Vec2(size.x, size.y);
}

Vec2 HostWindow::ToScreen(Vec2 point) const {
  const Vec2 share = point / WindowSize();
  // Going by shares of the window copes with displays that have several pixels to a point. With
  // 1920x1080 for both sizes, the point (960, 0) becomes (960, 1080), and less the corner (555, 0)
  // it is (405, 1080), the middle of the top edge.
  return Vec2(share.x, 1 - share.y) * renderer_.OutputSize() - viewport_.min;
}

}  // namespace orv
