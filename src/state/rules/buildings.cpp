// Facilities, collection houses, and the marks over the plots where they are yet to be built.

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/services/user_analytics_system.h"
#include "state/game_manager.h"
#include "state/rules/achievement_system.h"
#include "state/rules/checked.h"
#include "state/rules/tasks.h"

namespace orv {
namespace {

using namespace UserAnalyticsSystem;

// Gives null for an unknown id and also for a facility of another type, so callers need only one
// test before they change anything.
const DecorationInfo* FacilityRow(int type, int decoId) {
  const DecorationInfo* row = CheckedRow(DBase::AllDecos(), decoId, "设施");
  if (!row || row->type == type) return row;
  LogCheck("设施{0}不属于种类{1}", decoId, type);
  return nullptr;
}

void AnnounceProduction() {
  EventManager::OnSendEvent(EventCode::UpdateProductMoney_UI, true);
  EventManager::OnSendEvent(EventCode::UpdateProductTicket_UI, true);
}

// The record is stored first, so the achievement, task and production steps that follow run with
// the house already in place.
void RaiseHouse(GameData& game, int type, const std::string& seriesName) {
  game.baseInfo.builtHouse[type] = HouseInfo{.type = type};
  LogCyan("[房间] 新建了{0}主题房间", seriesName);
  AchievementSystem::CheckAchieves(AchieveType::Houses);
  FunctionScript::TryFinishTask(TaskType::BuildHouse, type, 1);
  Event(Event_house_build, {{Property_target, seriesName}});
  AnnounceProduction();
}

// Needs a house that exists, since the index operator would otherwise create one. BuildHouse comes
// here only after finding it, and has checked that the next level has a row.
void UpgradeHouse(GameData& game, int type, const std::string& seriesName) {
  const int level = ++game.baseInfo.builtHouse[type].houseRoomLvl;
  ++game.recNums.buildLevelUpTimes;
  Event(Event_house_levelup, {{Property_target, seriesName}, {Property_level, level}});
  AchievementSystem::CheckAchieves(AchieveType::HouseUpgrades);
  FunctionScript::TryFinishTask(TaskType::HouseLevel, type, level);
  GameManager::Instance().worldManager->SetHouse(type);
  AnnounceProduction();
  LogCyan("[房间]{0}等级提升为{1}", seriesName, level);
}

// A balance equal to the price is enough for the Add mark.
PlotMark MarkForPrice(float price) {
  return price <= static_cast<float>(Game().Money()) ? PlotMark::Add : PlotMark::None;
}

}  // namespace

// Production changes by the difference between the new and the old facility: replacing 30 with 50
// adds 20. The old id has to be read before currentLeveldDeco is overwritten, or the difference
// would be zero.
void GameData::BuildDeco(int type, int decoId) {
  const DecorationInfo* row = FacilityRow(type, decoId);
  if (!row) return;
  const DecorationInfo* old = DBase::AllDecos().Find(ValueOrZero(baseInfo.currentLeveldDeco, type));
  baseInfo.ChangeCoinPerMin(TruncToInt(row->product - (old ? old->product : 0)));
  baseInfo.currentLeveldDeco[type] = decoId;
  UseDeco(type, decoId);
  ++recNums.buildFacilityTimes;
  FunctionScript::TryFinishTask(TaskType::BuildFacility, decoId, 1);
  Event(Event_deco_build, {{Property_id, decoId}});
}

// Changes only which facility is shown; production follows currentLeveldDeco and stays as it is.
// The row is checked again because this can be called without BuildDeco.
void GameData::UseDeco(int type, int decoId) {
  if (!FacilityRow(type, decoId)) return;
  baseInfo.currentUseDeco[type] = decoId;
  GameManager::Instance().worldManager->BuildDeco(type, decoId, /*isAnim=*/true, /*isNeedFocus=*/true);
}

void BaseInfo::ChangeCoinPerMin(int changedV) {
  const float after = coinProduct_Deco + static_cast<float>(changedV);
  LogCyan("每分钟产出金币变化, 从{0}变为{1}", coinProduct_Deco, after);
  coinProduct_Deco = after;
  EventManager::OnSendEvent(EventCode::UpdateProductMoney_UI, true);
}

// The level is a row index: 0 for a house not yet built, otherwise one above the current level. At
// the last level the look-up finds no row, so the call ends with nothing changed.
void GameData::BuildHouse(int type) {
  const auto house = baseInfo.builtHouse.find(type);
  const int level = house == baseInfo.builtHouse.end() ? 0 : house->second.houseRoomLvl + 1;
  const MHStoryInfo* series = CheckedRow(DBase::allMHStories(), type, "盲盒系列");
  if (!series || !CheckedLevel(DBase::AllRoomAccsByType(), type, level, "房间")) return;
  if (level == 0) {
    RaiseHouse(*this, type, series->name);
  } else {
    UpgradeHouse(*this, type, series->name);
  }
}

void GameData::PutMHInHouse(int housetype, int pos, int mhIndex) {
  if (!baseInfo.builtHouse.contains(housetype)) {
    return LogError("[房间错误] 该房间还没有建造，但是却试图往其中放盲盒");
  }
  // The check above guarantees the entry, so indexing here cannot create an empty house.
  std::vector<int>& slots = baseInfo.builtHouse[housetype].shownMH;
  if (pos < 0 || pos >= std::ssize(slots)) {
    return LogError(Format("[房间错误] 房间只有{0}个盲盒展示位，但是却试图放在{1}位置", slots.size(), pos));
  }
  // Zero stands for an empty slot and skips the look-up; TryRemoveToyFromHouse uses it to take a
  // toy away.
  if (mhIndex != 0 && !CheckedRow(DBase::AllMHs(), mhIndex, "盲盒")) return;

  slots[pos] = mhIndex;
  const std::string& seriesName = DBase::allMHStories()[housetype].name;
  if (mhIndex == 0) {
    LogCyan("[房间]{0}位置{1}置为空", seriesName, pos);
  } else {
    LogCyan("[房间]{0}中摆放了盲盒{1}:{2}, 放在位置{3}", seriesName, mhIndex, DBase::AllMHs()[mhIndex].name,
            pos);
  }
  GameManager::Instance().worldManager->SetHouse(housetype);
  AnnounceProduction();
}

void GameManager::CheckBuildingMark() {
  CheckHouseMark();
  CheckDecoMark();
}

// Goes only through series already obtained that have no house, so the Lock mark cannot result
// from this path. ChangeMoney gets here after each change of the balance, because the marks depend
// on what the player can afford.
void GameManager::CheckHouseMark() {
  for (const int series : gameData.recNums.lootedMHType) {
    if (!gameData.baseInfo.builtHouse.contains(series)) CheckSingleHouseMark(series);
  }
}

void GameManager::CheckDecoMark() {
  for (const auto& [type, levels] : DBase::AllDecosByType()) {
    if (!gameData.baseInfo.currentLeveldDeco.contains(type)) CheckSingleDeco(type);
  }
}

void GameManager::CheckSingleHouseMark(int i) {
  const bool isOpen = Contains(gameData.recNums.lootedMHType, i);
  // The first row holds the price of building from nothing, which is the one that matters while
  // the plot is empty.
  worldManager->ShowHouseMark(
      i, isOpen ? MarkForPrice(DBase::AllRoomAccsByType()[i].front()->roomExpend) : PlotMark::Lock);
}

void GameManager::CheckSingleDeco(int i) {
  const bool isOpen = !Contains(gameData.progress.lockedDecoTypes, i);
  worldManager->ShowDecoMark(
      i, isOpen ? MarkForPrice(DBase::AllDecosByType()[i].front()->expend) : PlotMark::Lock);
}

void GameManager::UnlockDecoType(int type) {
  // Nothing erased means the type was not locked, and a repeated call stops here. The erase must
  // precede CheckSingleDeco, which reads the same list and would otherwise still show the lock.
  if (std::erase(gameData.progress.lockedDecoTypes, type) == 0) return;
  LogCyan("解锁设施{0}: {1}", type, DBase::AllDecosByType()[type].front()->typename_);
  CheckSingleDeco(type);
}

}  // namespace orv
