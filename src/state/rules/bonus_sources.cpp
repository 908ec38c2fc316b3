// The three things that bring lasting bonuses: collectibles, staff and famous visitors.

#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/helpers/containers.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/checked.h"
#include "state/rules/deadlines.h"
#include "state/rules/tasks.h"

namespace orv {
namespace {

constexpr int kCoinBubbleCollection = 14;
constexpr int kBubbleUnlockCollection = 15;

// The tables hold each level's total, while a modifier adds to what it gave before.
std::vector<float> Gain(std::vector<float> total, const std::vector<float>& before) {
  // Only the positions both lists share are reduced; further entries of the total stay whole. With
  // {5, 3} and {2} the result is {3, 3}.
  for (size_t i = 0; i < std::min(total.size(), before.size()); ++i) total[i] -= before[i];
  return total;
}

void ApplyModifier(const char* head, int number, const std::vector<float>& params) {
  GameManager::Instance().ActiveModifier(head + std::to_string(number), params);
}

const CollectionInfo* CollectionRow(int type, int level) {
  return CheckedLevel(DBase::allCollectionsByType(), type, level, "收藏品");
}

}  // namespace

// The level 0 row is looked up before anything is stored, so an unknown type leaves no empty entry
// behind.
void GameData::ChangeCollectionShards(int typeID, int changedNumber) {
  if (!CollectionRow(typeID, 0)) return;
  // emplace reports true only for a type not held before, so shards for a known collectible raise
  // no new dot. The dot's index is the zero-based place in the count: the first collectible gives
  // 0.
  if (baseInfo.collections.emplace(typeID, CollectionStruct{.id = typeID}).second) {
    progress.ChangeRedDotHint(WindowType::Collections, true,
                              static_cast<int>(baseInfo.collections.size()) - 1);
  }
  baseInfo.collections[typeID].ChangeShards(changedNumber);
  progress.UnlockWindow(WindowType::Collections);
}

void CollectionStruct::ChangeShards(int changedNumber) {
  // `level` is also the index of the row that pays for the next level. At the top there is no next
  // row, so the last one stands in and shards can still be added.
  const CollectionInfo* row = CollectionRow(id, std::min(kTopLevel - 1, level));
  if (!row) return;
  // Must come before the sum, so that the cached values show the state before this change.
  ResetPreviouseCache();
  shardNumbers = SaturatingAdd(shardNumbers, changedNumber);
  if (row->number <= static_cast<float>(shardNumbers)) LevelUp();
  Log(Format("功能性道具{0}碎片数量发生改变,增加了{1}", row->name, changedNumber));
}

// The first pass takes its cost unchecked, because ChangeShards has already compared it; later
// passes check for themselves. With costs of 10 and 20 and 35 shards, level 0 becomes 2 and 5
// shards remain.
void CollectionStruct::LevelUp() {
  for (bool first = true; level < kTopLevel; first = false) {
    const CollectionInfo* row = CollectionRow(id, level);
    if (!row || (!first && row->number > static_cast<float>(shardNumbers))) return;

    const bool appliesInFull =
        level == 0 || row->type == kCoinBubbleCollection || row->type == kBubbleUnlockCollection;
    if (level > 0) ++Game().recNums.upgradeCollections;
    AchievementSystem::CheckAchieves(AchieveType::CollectionUpgrades);
    // The row below exists whenever it is read: level 0 takes the full branch, and this level's
    // row has just been found.
    ApplyModifier(Const::FuncHead_Collection, row->type,
                  appliesInFull ? row->param : Gain(row->param, CollectionRow(id, level - 1)->param));
    ++level;
    shardNumbers -= TruncToInt(row->number);
  }
}

void CollectionStruct::ResetPreviouseCache() {
  previousLvl = level;
  previousSharNumbers = shardNumbers;
}

// Levels count from 1 and rows from 0. Holding 1 and adding 2 gives level 3, so row 2 is applied
// less row 0, which covers the skipped level too. Nothing is stored until the row is known to
// exist.
void GameData::ChangeOHMAn(OHManClass cls, int number) {
  if (number < 1) return LogCheck("欧仔{0}的数量不能改变{1}", EnumName(cls), number);
  const int before = ValueOrZero(baseInfo.lootedOHMan, cls);
  const int level = SaturatingAdd(before, number);
  const OHmanInfo* row = CheckedLevel(DBase::AllOHMans(), cls, level - 1, "欧仔");
  if (!row) return;

  baseInfo.lootedOHMan[cls] = level;
  GameManager::Instance().worldManager->SpawnOhMan(cls);
  if (cls == OHManClass::Pilot && !Deadline::IsArmed(Const::TEvent_BalloonComing)) {
    progress.UnlockBalloon(ProgressInfo::kNormalBalloons);
  }
  if (cls == OHManClass::Traveller) progress.UnlockWindow(WindowType::Travel);
  ++recNums.ohManRecruitTimes;
  AchievementSystem::CheckAchieves(AchieveType::Recruits);

  ApplyModifier(Const::FuncHead_OhMan, static_cast<int>(cls),
                before > 0 ? Gain(row->param, DBase::AllOHMans()[cls][before - 1]->param) : row->param);
  LogCyan("欧仔{0}数量改变,变为{1}", EnumName(cls), level);
  FunctionScript::TryFinishTask(TaskType::Recruit, static_cast<int>(cls), level);
}

void GameData::GetFamousMan(int id) {
  const FamousInfo* famous = CheckedRow(DBase::allFamous(), id, "名人欧仔");
  if (!famous) return;
  // A visitor already held ends here, so the modifier is not applied twice.
  if (!AddOnce(baseInfo.lootedFamousOhMan, id)) return LogCheck("已经拥有了{0}", famous->famouName);
  AchievementSystem::CheckAchieves(AchieveType::FamousVisitors);
  ApplyModifier(Const::FuncHead_Famous, id, {});
  LogCyan("获得名人欧仔{0}", famous->famouName);
}

}  // namespace orv
