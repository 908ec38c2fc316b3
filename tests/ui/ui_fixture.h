#pragma once

#include <gtest/gtest.h>

#include "app/main_scene.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/text/text_block.h"
#include "engine/widgets/text.h"
#include "tests/support/log_capture.h"
#include "tests/support/saved_game.h"

namespace orv {

// The whole main scene on the shipped content, with the tutorial off and the day's offers out of the way.
class UITest : public testing::Test, public SavedGame {
 protected:
  UITest() { Enter(); }

  // Starts the game again from whatever was last saved.
  void Enter() {
    Init();
    Game().dailyNums.isContracted = Game().dailyNums.isSigned = true;
    TheScene().Load(GameManager::kMainScene, BuildMainScene);
    Pass(1);
  }

  static bool Shown(std::string_view path) { return TheScene().Find(path) != nullptr; }

  static Node& At(std::string_view path) {
    Node* node = TheScene().Find(path);
    if (!node) throw std::runtime_error("not shown: " + std::string(path));
    return *node;
  }

  static std::string TextAt(std::string_view path) { return StripTags(At(path).GetInChildren<Text>()->text); }

  // A press and a release at two points of the canvas.
  void Swipe(Vec2 from, Vec2 to, float seconds) {
    TheInput().Press(0, TheScreen().ToPixels(from));
    Pass(seconds);
    TheInput().Release(0, TheScreen().ToPixels(to));
    Pass(kFrame);
  }

  void Tap(std::string_view path) {
    TheScene().Layout();
    const Vec2 point = At(path).WorldRect().Center();
    Swipe(point, point, kFrame);
  }

  LogCapture log;
};

}  // namespace orv
