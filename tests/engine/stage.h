#pragma once

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"

namespace orv {

// A running engine without a screen, with one canvas and a notebook for what callbacks saw.
class Stage : public testing::Test {
 protected:
  static constexpr float kFrame = 0.02f;

  Stage() { canvas.Add<Canvas>(); }

  void Run(float seconds) {
    for (int i = 0; i < RoundToInt(seconds / kFrame); ++i) engine.Step(kFrame);
  }

  // Each takes one frame; points are on the canvas.
  void Press(Vec2 point) { Feed(&Input::Press, point); }
  void MoveTo(Vec2 point) { Feed(&Input::Move, point); }
  void Release(Vec2 point) { Feed(&Input::Release, point); }
  void Tap(Vec2 point) {
    Press(point);
    Release(point);
  }

  auto Note(const std::string& line) {
    return [this, line](auto&&...) { notes.push_back(line); };
  }

  // What was noted since the last call, joined by spaces.
  std::string Notes() {
    std::string all;
    for (const std::string& line : std::exchange(notes, {})) all += (all.empty() ? "" : " ") + line;
    return all;
  }

  std::vector<std::string> notes;
  Engine engine;
  Node& world = TheScene().Root().AddChild("World");
  Node& canvas = TheScene().Root().AddChild("Canvas");

 private:
  void Feed(void (Input::*feed)(int, Vec2), Vec2 point) {
    (TheInput().*feed)(0, TheScreen().ToPixels(point));
    Run(kFrame);
  }
};

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is at " << arg.x << ", " << arg.y;
  return Distance(arg, Vec2(x, y)) < 0.01f;
}

}  // namespace orv
