/*
 * Turns the player state into one long text for the log. Text lets three helpers append to the
 * same string in a fixed order: currencies, then possessions, then progress, which takes in the
 * ratio text of the two-argument PrintGD. Names come from the config tables where an id can be
 * looked up. The one-argument PrintGD is the step that writes to the log; the rest only build
 * strings.
 */
#include "devtools/state_dump.h"

#include <algorithm>

#include "core/config/dbase.h"
#include "core/enum_names.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "state/game_data.h"

namespace orv::StateDump {
namespace {

// The rows of a type are its levels, and the first one gives the name. A type without rows shows
// as its number, so an id the table lacks still leaves a trace in the dump.
std::string CollectionName(int type) {
  const Rows<CollectionInfo>* levels = DBase::allCollectionsByType().Find(type);
  return levels && !levels->empty() ? levels->front()->name : std::to_string(type);
}

std::string RandomEventTitle(int id) {
  const RandomEventInfo* event = DBase::allRandomEvents().Find(id);
  return event ? event->title : std::to_string(id);
}

void AppendCurrencies(std::string& s, const GameData& game) {
  const BaseInfo& base = game.baseInfo;
  s += Format("货币: {0}\t", base.money);
  s += Format("欧气: {0}\t", base.ohPoint);
  s += Format("扳手: {0}\t", base.wrench);
  s += Format("星级: {0}\n", base.currentStarLvl);
  s += Format("普通盲盒券: {0}\t", base.MHTicket);
  s += Format("可以旅行次数: {0}\n", game.progress.maxTravelTimes);
  // The result of CoinProduct_Deco() stands beside the stored base and the ratio, so a wrong
  // income can be traced to one of them.
  s += Format("每{0}秒产出金币: {1},其中基础产出{2},加成系数{3}\n", DBase::SValue().goldCD,
              game.CoinProduct_Deco(), base.coinProduct_Deco, game.modifier.coinProduct_Deco_Ratio);
}

void AppendPossessions(std::string& s, const GameData& game) {
  const BaseInfo& base = game.baseInfo;
  s += "功能性道具: ";
  for (const auto& [type, collection] : base.collections) {
    s += Format("{0},等级{1},碎片数量{2}  ", CollectionName(type), collection.level, collection.shardNumbers);
  }
  s += "\n欧仔数量: ";
  for (const auto& [cls, count] : base.lootedOHMan) s += Format("{0},{1}\t", EnumName(cls), count);
  s += "\n拥有盲盒: ";
  for (const auto& [id, count] : base.lootedMH) s += Format("{0},{1}\t", id, count);
  s += "已解锁盲盒系列: ";
  // The progress stores the locked series, so the unlocked ones are found by leaving those out of
  // the whole table. A series newly added to the table shows as unlocked unless it is put on the
  // locked list.
  for (const auto& [id, series] : DBase::allMHStories()) {
    if (!Contains(game.progress.lockedMHSeries, id)) s += series.name + '\t';
  }
  s += "\n拥有徽章: ";
  for (const auto& [id, count] : base.lootedBadge) s += Format("[{0}, {1}], ", id, count);
  s += "\n房间信息: \n";
  for (const auto& [type, house] : base.builtHouse) {
    // Only slots with a positive toy id count as filled: 12, 0, 31 gives 2.
    const auto shown = std::ranges::count_if(house.shownMH, [](int toy) { return toy > 0; });
    s += Format("{0}: {1}级 已摆放{2}个盲盒\n", type, house.houseRoomLvl, shown);
  }
}

void AppendProgress(std::string& s, const GameData& game) {
  const ProgressInfo& progress = game.progress;
  s += "截止日期: \n";
  for (const auto& [key, deadline] : progress.impromptuEvents) {
    // Formats the time itself and not the stored dl_TriggerTime_Str, so the dump does not depend
    // on that text being up to date.
    s += key + ": " + deadline.dl_TriggerTime.ToString() + '\n';
  }
  s += "成就信息:  \n";
  for (const auto& [type, level] : progress.AchievementProgress) s += Format("{0},{1} ", type, level);
  s += Format("\n当前事件一共{0}个: ", progress.currentRandomEvents.size());
  for (const int id : progress.currentRandomEvents) s += RandomEventTitle(id) + "，";
  s += "\n\n修改系数： \n" + PrintGD(game.modifier, progress) + '\n';
  s += "当前红点提示: ";
  for (const auto& [type, subIds] : progress.redDotsProgress) {
    s += Format("\n{0}: [", EnumName(type));
    for (const int sub : subIds) s += Format("{0} ", sub);
    s += ']';
  }
  s += "\n任务进度：";
  // Walks the table and not the progress, so tasks never started are listed too. The ready list is
  // checked first and wins over a stored count. With a goal of 10, a stored 3 gives 3/10 and no
  // entry gives 0/10.
  for (const auto& [id, task] : DBase::AllTasks()) {
    s += Format("\n{0}.{1}: ", id, task.taskDes);
    if (Contains(progress.TaskReadyToClaimed, id)) {
      s += AllExtension::WrapColorDeco("已完成", "00FF00");
    } else if (const auto stored = progress.taskProgress.find(id); stored != progress.taskProgress.end()) {
      s += Format("{0}/{1}", stored->second, task.value);
    } else {
      s += Format("0/{0}", task.value);
    }
  }
}

}  // namespace

// Each ratio has its own hand-written line, so a field added to FuncRatioModifier stays out of the
// dump until a line is added here. This overload returns the text and logs nothing.
std::string PrintGD(const FuncRatioModifier& m, const ProgressInfo& progress) {
  std::string s;
  s += Format("设施金币产出倍数变化: {0}  ", m.coinProduct_Deco_Ratio);
  s += Format("收藏屋金币产出倍数变化: {0}  ", m.coinProduct_House_Ratio);
  s += Format("每分钟金币收益时间倍数变化: {0}  ", m.coinPerMinTime_Ratio);
  s += Format("电车发车时间倍数变化: {0}  ", m.trainCD_Ratio);
  s += Format("电车车票变化: {0}  ", m.trainTicket);
  s += Format("旅行金币收益变化: {0}  ", m.travelGoldRewardRatio);
  s += Format("欧仔金币气泡收益变化: {0}  ", m.coinBubbleRatio);
  s += Format("旅行目的地刷新cd变化: {0}  ", m.travelDesRefreshCDRatio);
  s += Format("旅行高级地图刷新几率变化: {0}\n", m.travelHighValueDesRatio);
  s += Format("乐园装饰造价倍数变化: {0}  ", m.decoBuildingCost_Ratio);
  s += Format("房间造价倍数变化: {0}\n", m.houseBuildingCost_Ratio);
  s += Format("潮玩达人的刷新CD倍数变化: {0}  ", m.fashionManRefreshCD_Ratio);
  s += Format("潮玩达人的售卖价格倍数变化: {0}  ", m.fashionManPrice_Ratio);
  s += Format("点击气球次数变化: {0}\n", progress.balloonClickTimes);
  s += Format("扭蛋价格倍数变化: {0}\n", m.gachaPrice_Ratio);
  s += Format("出娃买家出价倍数变化: {0}\n", m.sellBidPrice_Ratio);
  s += Format("普通欧仔招募价格倍数变化: {0}\n", m.ohManRecruitCost_Ratio);
  s += Format("盲盒工厂产出额外部件几率变化: {0}\n", m.extraBodyPartChance_Ratio);
  s += Format("隐藏款概率变化: {0}\n", m.hIddenMHRatio);
  s += Format("金币气泡收益倍率变化: {0}\n", m.coinBubbleRatio);
  return s;
}

std::string Text(const GameData& game) {
  std::string s;
  AppendCurrencies(s, game);
  AppendPossessions(s, game);
  AppendProgress(s, game);
  return s;
}

void PrintGD(const GameData& game) {
  Log(Text(game));
}

}  // namespace orv::StateDump
