#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/engine.h"

namespace orv {

// A finger on the screen, or the mouse while its button is down.
struct Pointer {
  int id = 0;
  Vec2 position{0, 0};  // screen pixels
  Vec2 previous{0, 0};  // at the end of the last frame
  Vec2 start{0, 0};
  bool began = false;  // this frame
  bool ended = false;  // this frame
  bool cancelled = false;
  bool moved = false;   // has strayed beyond the slop of a shaky tap
  bool overUi = false;  // the press landed on the interface

  Vec2 Delta() const { return position - previous; }
};

// What the player's hands did this frame. The platform and the play driver feed it; the game reads it.
class Input {
 public:
  // Feeding: queued, and seen from the next frame on. Positions are screen pixels, y up.
  void Press(int pointerId, Vec2 pixel);
  void Move(int pointerId, Vec2 pixel);
  void Release(int pointerId, Vec2 pixel);
  void Scroll(Vec2 pixel, float notches);  // positive is away from the player
  void PressKey(std::string name);         // "F2", "Backspace", "Return", "Escape"...
  void Type(std::string text);
  void Compose(std::string text);  // what the input method has not committed yet

  // Lets go of everything at once, without a click: the game is being paused.
  void CancelPointers();

  const std::vector<Pointer>& Pointers() const { return pointers_; }
  // Where the pointer last was, in screen pixels and on the canvas.
  Vec2 Position() const { return position_; }
  Vec2 CanvasPosition() const;
  // Wheel notches that no part of the interface took.
  float Wheel() const { return wheel_; }
  bool KeyPressed(std::string_view name) const;
  const std::vector<std::string>& Keys() const { return keys_; }
  const std::string& Typed() const { return typed_; }
  const std::string& Composition() const { return composition_; }

  // Set by the focused text field, in screen pixels: the platform runs the input method while it is there.
  std::optional<Rect> textEntryArea;

  // Takes in what was queued and delivers it to the scene.
  void BeginFrame();

 private:
  struct Queued {
    enum class Kind { Press, Move, Release, Scroll, Key, Text, Composition } kind;
    int pointerId = 0;
    Vec2 pixel{0, 0};
    float notches = 0;
    std::string text;
  };

  // False when the event has to wait for the next frame.
  bool Apply(const Queued& event);
  Pointer* Held(int pointerId);
  void Follow(Pointer& pointer, Vec2 pixel);

  std::vector<Queued> queue_;
  std::vector<Pointer> pointers_;
  Vec2 position_{0, 0};
  float wheel_ = 0;
  std::vector<std::string> keys_;
  std::string typed_;
  std::string composition_;
};

inline Input& TheInput() {
  return Service<Input>();
}

}  // namespace orv
