#pragma once

#include <array>
#include <string_view>

#include "ui/framework/pop_out_window.h"

namespace orv {

// The switches for music and sound effects, and in development builds the way to the cheat panel.
class UISetting : public PopOut<> {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

  void InitPanel();
  void OnclickMusicBtn();
  void OnclickSoundBtn();
  void OpenCheatPanel();

 private:
  void ShowSwitches();

  std::array<const Sprite*, 4> iconSprites{};  // music off, on; effects off, on
  std::array<const Sprite*, 2> btnSprites{};   // off, on
  Image* musicIconImg = nullptr;
  Image* soundIconImg = nullptr;
  Image* musicBtnImg = nullptr;
  Image* soundBtnImg = nullptr;
  Node* cheatToolPanel = nullptr;
};

}  // namespace orv
