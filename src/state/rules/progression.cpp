// A new game's progression, the red dots, and opening what is locked.

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/const/lookups.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "state/features/collector_rating.h"
#include "state/game_manager.h"
#include "state/rules/checked.h"
#include "state/rules/deadlines.h"
#include "state/rules/schedule.h"
#include "state/rules/screen_buttons.h"

namespace orv {
namespace {

constexpr int kOpenFromTheStart = 1;  // TravelInfo::unlock
constexpr int kSundriesMerchant = 4;
// Condition types that InitLocks keeps out of remainedUnlocks.
constexpr std::array kUntrackedUnlockTypes = {7, 8};

// Sets a newly opened feature going. UnlockWindow must take the type off the locked list before
// calling this, because ChangeRedDotHint adds no dot to a locked window.
void StartFeature(ProgressInfo& progress, WindowType type) {
  switch (type) {
    case WindowType::Travel:
    case WindowType::Achievement:
    case WindowType::UISell:
    case WindowType::UIGacha:
    case WindowType::UISignIn:
      progress.ChangeRedDotHint(type);
      break;
    case WindowType::Merchant:
      GameManager::Instance().RefreshMerchantItems();
      Schedule::NextMerchantStock();
      break;
    case WindowType::FashionMan:
      GameManager::Instance().CreateANewFashionMan();
      Deadline::ArmIn(Const::TEvent_RefreshFashionMan, TimeSpan::FromMinutes(DBase::SValue().fashionManTime));
      ShowScreenButton(OnScreenDynamicBtn::FashionMan);
      break;
    case WindowType::UIRate:
      CollectorRating::BeginOffer();
      break;
    case WindowType::DIY:
      // This merchant type starts out locked and opens together with the DIY window.
      progress.UnLockMerchantType(kSundriesMerchant);
      break;
    default:
      break;
  }
}

// The number of erased entries tells whether the id was locked, so opening something twice changes
// nothing and is only logged.
void OpenLock(std::vector<int>& locked, int id, std::string_view kind, std::string_view name) {
  if (std::erase(locked, id) > 0) {
    LogCyan("解锁{0}{1}", kind, name);
  } else {
    LogCheck("{0}{1}并没有被锁", kind, name);
  }
}

// Expects a fresh record: lockedMaps and remainedUnlocks are appended to, so a second run would
// list their ids twice.
void InitLocks(ProgressInfo& progress) {
  for (const auto& [id, destination] : DBase::allTravels()) {
    if (destination.unlock != kOpenFromTheStart) progress.lockedMaps.push_back(id);
  }
  progress.lockedMHSeries = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  progress.lockedDecoTypes = DBase::AllDecosByType().Keys();
  progress.lockedMerchantType = {4, 5, 6};
  using enum WindowType;
  // A window type not named here is open from the start, since IsLocked looks only at this list.
  progress.lockedWindows = {FashionMan, Merchant,    Travel,      UISell, Collections, DIY,
                            UIGacha,    Achievement, OhManWindow, UIRate, UISignIn};
  progress.lockedOhManBubbleType = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (const auto& [type, conditions] : DBase::allUnlockConditionsBytypes()) {
    if (Contains(kUntrackedUnlockTypes, type)) continue;
    for (const UnlockConditionInfo* condition : conditions)
      progress.remainedUnlocks[type].push_back(condition->id);
  }
}

}  // namespace

void ProgressInfo::Init() {
  InitLocks(*this);
  for (const auto& [type, levels] : DBase::AllAchieves()) AchievementProgress[type] = 0;
  gachaProgress = {GachaProgress(1), GachaProgress(2), GachaProgress(3)};
  currentTrainStat = TrainStat::ReadyToGo;
  collectorRateStruct.emplace();
  piggyBank.emplace();
  // Buildings count from 1, and each map key equals the buildingIndex of its record.
  for (int index = 1; index <= TimedBuidingProgress::kCount; ++index) {
    timedBuildingProgress[index] = {.buildingIndex = index};
  }
  currentTask = {1, 2, 3};
  for (int slot = 0; slot < std::ssize(currentTask); ++slot) SetCurrentTask(slot, currentTask[slot], false);
  unlockedCollections = DBase::SValue().initCollections;
}

void ProgressInfo::ChangeRedDotHint(WindowType type, bool isAdd, int subID) {
  if (isAdd) {
    if (IsLocked(type)) return;
    // The lookup creates the entry, so a hint without a subID is kept as an empty list, which
    // HasRedDot still reports for the window as a whole.
    std::vector<int>& marked = redDotsProgress[type];
    if (subID >= 0) AddOnce(marked, subID);
  } else {
    // With nothing to clear, no event is sent.
    if (!HasRedDot(type, subID)) return;
    std::vector<int>& marked = redDotsProgress[type];
    std::erase(marked, subID);
    // An empty list would still show as a dot, so the entry goes with its last subID. With {3, 5}
    // marked, clearing 3 keeps the window's dot and clearing 5 then ends it. A negative subID
    // clears them all at once.
    if (subID < 0 || marked.empty()) redDotsProgress.erase(type);
  }
  EventManager::OnSendEvent(EventCode::UpdateRedDot, type);
}

bool ProgressInfo::HasRedDot(WindowType type, int subID) const {
  const auto entry = redDotsProgress.find(type);
  return entry != redDotsProgress.end() && (subID < 0 || Contains(entry->second, subID));
}

bool ProgressInfo::IsLocked(WindowType type) const {
  return Contains(lockedWindows, type);
}

void ProgressInfo::UnlockWindow(WindowType type) {
  // A window that is already open stops here, so its feature is not started twice.
  if (std::erase(lockedWindows, type) == 0) return;
  LogCyan("解锁了功能{0}", EnumName(type));
  const auto name = Const::windowName.Find(type);
  UserAnalyticsSystem::Event(
      UserAnalyticsSystem::Event_Unlockfunction,
      {{UserAnalyticsSystem::Property_target, std::string(name ? *name : EnumName(type))}});
  StartFeature(*this, type);
  // Sent last, so that listeners find the feature already started.
  EventManager::OnSendEvent(EventCode::UnlockWindowType, type);
}

void ProgressInfo::UnLockMhSeries(int id) {
  // An id without a table row leaves the lock list untouched.
  if (const auto* series = CheckedRow(DBase::allMHStories(), id, "盲盒系列")) {
    OpenLock(lockedMHSeries, id, "盲盒系列", series->name);
  }
}

void ProgressInfo::UnlockMap(int id) {
  if (const auto* destination = CheckedRow(DBase::allTravels(), id, "地图")) {
    OpenLock(lockedMaps, id, "地图", destination->address);
  }
}

void ProgressInfo::UnLockMerchantType(int id) {
  if (std::erase(lockedMerchantType, id) > 0) {
    // The table is consulted only when nothing was erased, to find a name for the log; this branch
    // takes its name from the constants.
    LogCyan("解锁商人种类{0}", Const::merchantTypeName.Find(id).value_or(""));
  } else if (const auto* first = CheckedLevel(DBase::allMerchantsByType(), id, 0, "商人种类")) {
    LogCheck("商人种类{0}并没有被锁", first->name);
  }
}

void ProgressInfo::UnlockBubble(int id) {
  if (std::erase(lockedOhManBubbleType, id) > 0) {
    LogCyan("解锁气泡种类{0}", id);
  } else {
    LogCheck("气泡{0}并没有被锁", id);
  }
}

void ProgressInfo::UnlockCollections(int i) {
  const CollectionInfo* row = CheckedRow(DBase::allCollections(), i, "收藏品");
  // AddOnce is true only for a new entry, so a repeated unlock is silent.
  if (row && AddOnce(unlockedCollections, i)) LogCyan("解锁收藏品{0}: {1}", i, row->name);
}

void ProgressInfo::UnlockBalloon(int level) {
  // The level never goes down: at level 2, a call with 1 is ignored, while a second call with 2
  // goes on to check the deadline.
  if (level < balloonStat) return;
  balloonStat = level;
  // A visit already under way to its deadline keeps its time when the level rises.
  if (Deadline::IsArmed(Const::TEvent_BalloonComing)) return;
  LogCyan("{0}气球被解锁了", level == kSpecialBalloons ? "特殊" : "普通");
  // The empty span makes the first visit due at once.
  Deadline::ArmIn(Const::TEvent_BalloonComing, {});
}

}  // namespace orv
