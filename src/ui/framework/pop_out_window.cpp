/*
 * Opening and closing switch the window's node on and off and keep the game manager's popWindows
 * list in step with it.
 */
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
  // The test comes before SetActive, so a window that is opened again while showing is not listed
  // twice.
  if (!IsOpen()) GameManager::Instance().popWindows.push_back(this);
  GetNode().SetActive(true);
  GetNode().BringToFront();
  // Zero, the default of openS, means no opening sound.
  if (openS() > 0) FunctionScript::PlaySAM(openS());
  if (bg) SpringIn(*bg);
}

void PopOutWindow::CloseWindow() {
  GetNode().SetActive(false);
  FunctionScript::PlaySAM(UISound::kClose);
  Unstack(GameManager::Instance().popWindows, *this);
}

void PopOutWindow::CloseWindowSilently() {
  GetNode().SetActive(false);
  Unstack(GameManager::Instance().popWindows, *this);
}

}  // namespace orv
