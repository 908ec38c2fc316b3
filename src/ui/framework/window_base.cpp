/*
 * Shows and hides full windows. Init subscribes each window to OpenBaseWindow; the one whose type
 * matches takes its arguments in SetPara, then OpenWindow goes through ShowAndStack, which puts it
 * on GameManager's openedWindow. Both ways of closing hide the node and take the window off that
 * stack.
 */
#include "ui/framework/window_base.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/services/user_analytics_system.h"
#include "engine/base/log.h"
#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/button.h"
#include "state/game_manager.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

void WindowBase::Init() {
  gd = &Game();
  if (windowType != WindowType::Null) GetNode().SetActive(false);
  if (closeBtn) closeBtn->onClick.Add([this] { CloseWindow(); });
  if (helpBtn) helpBtn->onClick.Add([this] { ShowHelp(); });
  if (redDotshandler) redDotshandler->Init();
  Listen(EventCode::OpenBaseWindow, [this](const OpenWindowArgs& args) {
    if (windowType == WindowType::Null) return;
    closeAct = args.closeAct;
    if (args.windowType != windowType) return;
    // Comes before OpenWindow, so that an override of it finds the arguments already taken in.
    SetPara(args);
    OpenWindow();
  });
}

int WindowBase::closeS() const {
  return UISound::kClose;
}

bool WindowBase::IsOpen() const {
  return GetNode().ActiveSelf();
}

void WindowBase::OpenWindow() {
  if (!ShowAndStack()) return;
  SpringIn(GetNode());
  const auto known = Const::windowName.Find(windowType);
  UserAnalyticsSystem::Event(
      UserAnalyticsSystem::Event_OpenPanel,
      {{UserAnalyticsSystem::Property_target, std::string(known ? *known : EnumName(windowType))}});
}

bool WindowBase::ShowAndStack() {
  auto& manager = GameManager::Instance();
  if (manager.gameStat != GameStat::Normal) return false;
  // Tested before the node is shown, since IsOpen reads its active state. A window opened twice
  // gets one entry, though its sound plays again.
  if (!IsOpen()) manager.openedWindow.push_back(this);
  GetNode().SetActive(true);
  if (openS() > 0) FunctionScript::PlaySAM(openS());
  return true;
}

void WindowBase::CloseWindow() {
  GetNode().SetActive(false);
  FunctionScript::PlaySAM(closeS());
  Unstack(GameManager::Instance().openedWindow, *this);
}

void WindowBase::CloseWindow_Silence() {
  GetNode().SetActive(false);
  Unstack(GameManager::Instance().openedWindow, *this);
}

void WindowBase::ShowHelp() {
  SendEvent(EventCode::ShowHelpPanel, DBase::allHelps()[Const::windowTypeToHelpID.At(windowType)]);
}

void SpringIn(Node& node) {
  // An older scale tween left running would go on writing the scale while the new one starts from
  // half size.
  tween::Kill(node);
  node.Scaled(0.5f);
  tween::Scale(node, 1, 0.3f).SetEase(Ease::OutBack);
}

}  // namespace orv
