/*
 * Lists ways to bring up the game's windows, tells whether one is on screen and closes them again.
 * Each Opening pairs a window type with a function that sends the event for it, and IsShown later
 * looks for that same type. Full windows are found in GameManager's openedWindow, pop-outs in
 * PopOutUI's spawnedWindows, so checking and closing both go through the two places. The functions
 * need a running game when they are called, not when the list is made.
 */
#include "bench/windows.h"

#include "core/config/dbase.h"
#include "core/events/event_code.h"
#include "core/events/event_manager.h"
#include "state/game_manager.h"
#include "ui/framework/pop_out_ui.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

// The first of whatever the window is about: a room, an event, a merchant.
Opening FullWindow(WindowType type) {
  constexpr int parameter = 1;
  return {std::string(EnumName(type)), type,
          [=] { OnSendEvent(EventCode::OpenBaseWindow, {.windowType = type, .para1 = parameter}); }};
}

std::vector<Opening> ListOpenings() {
  using enum WindowType;
  std::vector<Opening> openings;
  for (const auto& [type, name] : EnumEntries(WindowType{})) {
    // Names ending in _PopOut are left out because each pop-out needs its own event and arguments.
    // UISetting lacks that ending but also opens by an event of its own, so it is skipped here and
    // added by hand at the end.
    if (type != Null && type != UISetting && !name.ends_with("_PopOut")) openings.push_back(FullWindow(type));
  }

  const auto popOut = [&openings](WindowType type, std::function<void()> open) {
    openings.push_back({std::string(EnumName(type)), type, std::move(open)});
  };
  popOut(UIWarningContent_PopOut, [] { OnSendEvent(EventCode::ShowWarningContent, "盲盒券不够了"); });
  popOut(UIDialog_PopOut, [] { OnSendEvent(EventCode::ShowDialogPopOut, {"欢迎来到乐园！"}); });
  popOut(UIReadProgress_PopOut, [] { OnSendEvent(EventCode::ShowReadProgressContent, {"准备中", 2}); });
  // The table is read when the function runs. Openings() is also called while the program's
  // globals are being set up, before there is an engine or a table, so reading it outside the
  // lambda would be too early. The table must not be empty by then.
  popOut(UIHelp_PopOut, [] { OnSendEvent(EventCode::ShowHelpPanel, DBase::allHelps().begin()->second); });
  popOut(UIMHStory_PopOut, [] { OnSendEvent(EventCode::ShowMHStoryUI, DBase::AllMHs().begin()->second); });
  popOut(UIOpenBox_PopOut, [] { OnSendEvent(EventCode::ShowOpenBoxPopOut, {.boxIds = {101}}); });
  popOut(UIOpenBox_Tripple_PopOut, [] {
    OnSendEvent(EventCode::ShowOpenBoxPopOut_Tripple, {.boxIds = {101, 102, 103}});
  });
  popOut(UICollectReward2_PopOut, [] {
    CollectReward2Args bundle;
    bundle.rewardItems[ItemType::Coin] = 1000;
    bundle.mhToy[101] = 1;
    OnSendEvent(EventCode::ShowCollectReward2PopOut, bundle);
  });
  popOut(UIContract_PopOut, [] { OnSendEvent(EventCode::ShowContractPopOut, true); });
  popOut(UITraitInfo_PopOut, [] { OnSendEvent(EventCode::ShowTraitInfoPopOut); });
  popOut(UISetting, [] { OnSendEvent(EventCode::ShowSettingPanel); });
  return openings;
}

// Null both for a pop-out that was never spawned and for one whose object is gone.
PopOutWindow* FindPopOut(WindowType type) {
  const auto& spawned = PopOutUI::Instance().spawnedWindows;
  const auto found = spawned.find(type);
  return found == spawned.end() ? nullptr : found->second.Get();
}

}  // namespace

const std::vector<Opening>& Openings() {
  // Made on the first call and kept, so callers may hold references to its entries, and globals in
  // other files may ask for it while they are being set up.
  static const std::vector<Opening> openings = ListOpenings();
  return openings;
}

bool IsShown(const Opening& opening) {
  for (const Ref<WindowBase>& window : GameManager::Instance().openedWindow) {
    if (window && window->windowType == opening.type) return true;
  }
  // Being in spawnedWindows is not enough: a closed pop-out can stay there with its node inactive.
  const PopOutWindow* popOut = FindPopOut(opening.type);
  return popOut && popOut->GetNode().ActiveInHierarchy();
}

void CloseEverything() {
  // Works from the back until the list is empty, and so counts on CloseWindow_Silence taking its
  // window off the list; otherwise the loop would not end.
  while (!GameManager::Instance().openedWindow.empty()) {
    if (WindowBase* window = GameManager::Instance().openedWindow.back().Get()) {
      window->CloseWindow_Silence();
    } else {
      // An entry whose window is already gone has nothing to close, so it is dropped by hand.
      GameManager::Instance().openedWindow.pop_back();
    }
  }
  for (const auto& [type, popOut] : PopOutUI::Instance().spawnedWindows) {
    if (popOut && popOut->GetNode().ActiveInHierarchy()) popOut->CloseWindowSilently();
  }
}

}  // namespace orv
