#include "ui/framework/pop_out_window.h"

#include "core/audio/play_sam.h"
#include "engine/base/log.h"
#include "engine/scene/node.h"
#include "state/game_manager.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/window_base.h"

namespace orv {

bool PopOutWindow::IsOpen() const {
  return GetNode().ActiveSelf();
}

void PopOutWindow::OpenWindow() {
  if (!IsOpen()) GameManager::Instance().popWindows.push_back(this);
  GetNode().SetActive(true);
  GetNode().BringToFront();
  if (openS() > 0) FunctionScript::PlaySAM(openS());
  if (bg) SpringIn(*bg);
}

void PopOutWindow::CloseWindow() {
  GetNode().SetActive(false);
  FunctionScript::PlaySAM(UISound::kClose);
  auto& stack = GameManager::Instance().popWindows;
  if (!stack.empty()) stack.pop_back();
}

void PopOutWindow::CloseWindowSilently() {
  GetNode().SetActive(false);
  auto& stack = GameManager::Instance().popWindows;
  if (stack.empty()) return;
  if (stack.back().Get() != this) LogError("SomethingErrorHere");
  stack.pop_back();
}

}  // namespace orv
