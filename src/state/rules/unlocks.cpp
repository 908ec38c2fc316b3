/*
 * Compares each reported figure with the conditions still pending for its type, and carries out
 * those that are met: collectibles, a dialog, then a window, tutorial or offer chosen by the
 * condition's id. Conditions that fired leave remainedUnlocks, so they do not fire again. The
 * window functions answer from the resulting locks and word the hint for the player.
 */
#include "state/rules/unlocks.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/const/messages.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "state/features/collector_rating.h"
#include "state/game_manager.h"
#include "state/rules/screen_buttons.h"

namespace orv::FunctionScript {
namespace {

constexpr int kSoundRefused = 37;

// The conditions that do more than show their text and unlock their collectibles.
enum ConditionId {
  kSecondBubble = 1,
  kConsignment = 5,
  kFactory = 6,
  kAdOffer = 10,
  kCapsules = 24,
  kRating = 27,
  kFirstFacility = 29,
  kMerchant = 32,
  kTravel = 33,
  kDealer = 34,
};
constexpr int kFacilityTutorial = 1;

// A task condition's trigger to the advertisement offer it shows.
constexpr auto kAdOfferOfTrigger = MakeLookup<int, int>({{25, 1}, {24, 3}});

// A star total going from 28 to 31 fires a condition at 30. For other types only the exact amount
// counts, as it may be an id, where a larger number means something else.
bool Fires(const UnlockConditionInfo& condition, int number) {
  // Stars come several at a time, so a total can jump over a threshold.
  const auto reported = static_cast<float>(number);
  return condition.type == UnlockType::StarTotal ? reported >= condition.amount
                                                 : reported == condition.amount;
}

// Ids without a case do nothing here; CheckUnlock has already handled their text and collectibles.
void ApplyEffect(int conditionId) {
  GameManager& manager = GameManager::Instance();
  ProgressInfo& progress = Game().progress;
  switch (conditionId) {
    case kSecondBubble:
      return progress.UnlockBubble(2);
    case kConsignment:
      return progress.UnlockWindow(WindowType::UISell);
    case kFactory:
      return progress.UnlockWindow(WindowType::DIY);
    case kAdOffer:
      return manager.CreateAnADReward();
    case kCapsules:
      return progress.UnlockWindow(WindowType::UIGacha);
    case kRating:
      // Opened before the tutorial section starts, so the section does not meet a locked window.
      progress.UnlockWindow(WindowType::UIRate);
      return manager.tutorialManager->ExcuteTutorialStepSection(CollectorRating::kRatingTutorial);
    case kFirstFacility:
      manager.UnlockDecoType(1);
      return manager.tutorialManager->ExcuteTutorialStepSection(kFacilityTutorial);
    case kMerchant:
      return progress.UnlockWindow(WindowType::Merchant);
    case kTravel:
      return progress.UnlockWindow(WindowType::Travel);
    case kDealer:
      return progress.UnlockWindow(WindowType::FashionMan);
    default:
      return;
  }
}

}  // namespace

void CheckUnlock(int type, int number) {
  ProgressInfo& progress = Game().progress;
  // A type whose conditions have all fired keeps its empty list, so it passes here quietly; only a
  // type with no list at all is logged.
  if (!progress.remainedUnlocks.contains(type)) return LogRed("注意检查： 解锁条件里没有{0}", type);

  std::vector<int> fired;
  // Walking a copy keeps the loop valid when an effect calls CheckUnlock for the same type and
  // shortens the stored list.
  const std::vector<int> pending = progress.remainedUnlocks[type];  // The effects may report in turn.
  for (const int id : pending) {
    const UnlockConditionInfo& condition = DBase::allUnlockConditions()[id];
    if (!Fires(condition, number)) continue;
    fired.push_back(id);
    for (const int collection : condition.unlockCollection) progress.UnlockCollections(collection);
    if (!condition.des.empty()) GameManager::Instance().tutorialManager->StartADialog(condition.des, {});

    const auto offer = kAdOfferOfTrigger.Find(condition.trigger);
    // An offer ends the check and stays pending, to be made again whenever its task enters a slot.
    if (condition.type == UnlockType::TaskInSlot && offer) {
      // Returning here skips the removal at the end, which is what keeps the offer pending.
      return ShowScreenButton(OnScreenDynamicBtn::ADReward, *offer);
    }
    ApplyEffect(id);
  }
  // Looks the list up afresh and removes only the ids that fired here, so removals made by nested
  // calls stand.
  std::erase_if(progress.remainedUnlocks[type], [&](int id) { return Contains(fired, id); });
}

// Still true while a condition's own effect runs, because CheckUnlock removes ids only after its
// loop.
bool IsUnlockPending(int type, int conditionID) {
  const auto& remained = Game().progress.remainedUnlocks;
  const auto pending = remained.find(type);
  return pending != remained.end() && Contains(pending->second, conditionID);
}

// Sends the warning itself, so a caller only has to stop when this returns true.
bool CheckWindowLock(WindowType type) {
  if (!Game().progress.IsLocked(type)) return false;
  EventManager::OnSendEvent(EventCode::ShowWarningContent, FuncLockedStr(type));
  return true;
}

std::string FuncLockedStr(WindowType type) {
  PlaySAM(kSoundRefused);
  const auto& stars = Game().unlockedStars;
  // A star requirement comes first, as its text names the number; next the window's own text, and
  // last the general one.
  if (stars.contains(type)) return Format(AllExtension::ToLocal(Const::FuncLocked_Star), stars.at(type));
  return AllExtension::ToLocal(Const::unlockStarts.Find(type).value_or(Const::FuncLocked));
}

}  // namespace orv::FunctionScript
