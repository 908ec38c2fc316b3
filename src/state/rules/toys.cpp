// Toys, badges, body parts and assembled toys.

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/checked.h"
#include "state/rules/gallery.h"
#include "state/save_load_manager.h"

namespace orv {
namespace {

// Both tests are about crossing zero: 0 to 2 is a first arrival, 2 to 0 a last departure, and 3 to
// 5 or 0 to 0 neither.
struct CountChange {
  int before = 0;
  int after = 0;

  bool FirstCameIn() const { return before <= 0 && after > 0; }
  bool LastLeft() const { return before > 0 && after <= 0; }
};

// Keeps only positive counts in the map. With 2 held, a change of -5 gives 0, erases the entry and
// returns {2, 0}, so callers can tell the change made from the one asked for.
CountChange ChangeCount(OrderedMap<int, int>& counts, int id, int change) {
  const int before = ValueOrZero(counts, id);
  const int after = std::max(0, SaturatingAdd(before, change));
  if (after > 0) {
    counts[id] = after;
  } else {
    counts.erase(id);
  }
  return {before, after};
}

// Runs whenever a toy's count rises from zero, so also when a toy comes back after the last one
// left. AddOnce keeps the two records free of repeats and limits the house mark check and the red
// dot to a series that is new.
void WelcomeToy(GameData& game, const MHInfo& toy) {
  FunctionScript::CheckGalleryReward(toy.mhType);
  std::vector<int>& seriesOwned = game.recNums.lootedMHType;
  if (AddOnce(seriesOwned, toy.mhType)) {
    GameManager::Instance().CheckHouseMark();
    game.progress.ChangeRedDotHint(WindowType::RoomDeco, true, static_cast<int>(seriesOwned.size()) - 1);
  }
  AddOnce(game.recNums.lootedMH, toy.id);
  FunctionScript::CheckMHCollectionFinishd(toy.id);
  AchievementSystem::CheckAchieves(AchieveType::DistinctToys);
}

std::string DescribePart(int id) {
  return Format("{0}{1}", id, DBase::allBodyParts()[id].name);
}

}  // namespace

void GameData::ChangeMHNumber(int id, int number, bool isSaving) {
  const MHInfo* toy = CheckedRow(DBase::AllMHs(), id, "盲盒");
  if (!toy) return;

  const CountChange count = ChangeCount(baseInfo.lootedMH, id, number);
  // The series total moves by what really changed, not by `number`: taking 3 from a stock of 1
  // lowers it by 1, which keeps it in step with the toys' own counts.
  ChangeCount(lootedMHByType, toy->mhType, count.after - count.before);
  if (count.FirstCameIn() || count.LastLeft()) EventManager::OnSendEvent(EventCode::UpdateToyNums_UI);
  if (count.FirstCameIn()) WelcomeToy(*this, *toy);

  UserAnalyticsSystem::UserAdd({{UserAnalyticsSystem::Property_User_mhamount, number}});
  LogCyan("盲盒{0}{1}数量改变,变为{2}", id, toy->name, count.after);
  if (isSaving) SaveLoadManager::SaveData(false);
}

// Badges are counted under the id of their toy, hence the check against the toy table.
void GameData::ChangeBadgeNum(int id, int number) {
  const MHInfo* toy = CheckedRow(DBase::AllMHs(), id, "盲盒");
  if (!toy) return;
  const CountChange count = ChangeCount(baseInfo.lootedBadge, id, number);
  if (count.FirstCameIn()) AchievementSystem::CheckAchieves(AchieveType::DistinctBadges);
  LogCyan("盲盒徽章{0}{1}数量改变,变为{2}", id, toy->name, count.after);
}

void GameData::ChangeBodyPartNum(int id, int number) {
  const AssembleInfo* part = CheckedRow(DBase::allBodyParts(), id, "身体部件");
  if (!part) return;
  const CountChange count = ChangeCount(baseInfo.lootedBodyPart, id, number);
  LogCyan("盲盒身体部件{0}{1}数量改变,变为{2}", id, part->name, count.after);
}

// Each part is checked before either list grows, so an unknown part leaves both as they were. The
// counts of loose parts are not touched here.
void GameData::AddAssembledMH(const AssembledMH& am) {
  for (const int part : {am.headID, am.bodyID, am.armID, am.legID}) {
    if (!CheckedRow(DBase::allBodyParts(), part, "身体部件")) return;
  }
  const AssembledMH toy = am;  // The argument may be an element of the lists that grow here.
  baseInfo.currentAssembledMhs.push_back(toy);
  // The looted list is the lasting record; BidStruct::Unlist puts a toy back into the current list
  // only.
  baseInfo.lootedAssembledMhs.push_back(toy);
  AchievementSystem::CheckAchieves(AchieveType::AssembledToys);
  LogCyan("获得组装盲盒，手部{0}，头部{1}，腿部{2}，躯干{3}", DescribePart(toy.armID),
          DescribePart(toy.headID), DescribePart(toy.legID), DescribePart(toy.bodyID));
}

// The mean of the four parts, rounded: qualities 3, 3, 4 and 3 add up to 13, which gives 3.25 and
// so 3.
int AssembledMH::CalculateQuality() const {
  int sum = 0;
  for (const int part : {headID, bodyID, armID, legID}) sum += DBase::allBodyParts()[part].quality;
  return RoundToInt(sum * 0.25);
}

// `index` is a toy id for a normal toy, but a position in currentAssembledMhs for an assembled
// one. Setting either kind clears the other, and a refused index returns before anything changes.
void BaseInfo::SetHP(int index, bool isNormalMH) {
  if (isNormalMH) {
    if (index > 0 && !CheckedRow(DBase::AllMHs(), index, "盲盒")) return;
    hearProtrait_DIY.reset();
    myHeadProtrait = index;
  } else {
    if (index < 0 || index >= std::ssize(currentAssembledMhs)) return LogCheck("没有第{0}个组装盲盒", index);
    myHeadProtrait = 0;
    // Holds a copy, so the portrait stays when the toy leaves the list or its position shifts.
    hearProtrait_DIY = currentAssembledMhs[index];
  }
  EventManager::OnSendEvent(EventCode::UpdateHeadProtrait_UI);
}

}  // namespace orv
