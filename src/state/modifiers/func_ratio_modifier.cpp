/*
 * Applies bonus changes to the running ratios and counts, and logs each value before and after.
 * All the methods go through Change, which adds, so bonuses from different sources pile up and a
 * negative change lowers the value. The two coin output ratios also send an event that refreshes
 * the display. The last two methods write to the progress record of Game() and not to this object.
 */
#include "state/records/func_ratio_modifier.h"

#include "core/events/event_manager.h"
#include "core/log.h"
#include "state/game_data.h"

namespace orv {
namespace {

// Both arguments share the type Number, so an int field cannot be given a float change by mistake:
// that does not compile. The log line comes first because it needs the old value; 1 with a change
// of 0.5 is logged as going from 1 to 1.5. No limit is applied to the sum.
template <class Number>
void Change(Number& value, Number change, std::string_view what) {
  LogCyan("{0}, 从{1}变为{2}", what, value, value + change);
  value += change;
}

}  // namespace

// The event follows the change, so a listener that recomputes production reads the new ratio.
void FuncRatioModifier::ChangeCoinPerMin_Deco_Ratio(float change) {
  Change(coinProduct_Deco_Ratio, change, "设施金币产出倍数变化");
  EventManager::OnSendEvent(EventCode::UpdateProductMoney_UI, true);
}

void FuncRatioModifier::ChangeCoinPerMin_House_Ratio(float change) {
  Change(coinProduct_House_Ratio, change, "收藏屋金币产出倍数变化");
  EventManager::OnSendEvent(EventCode::UpdateProductMoney_UI, true);
}

// Sends no event, unlike the two output ratios above; the new value counts from the next time the
// ratio is read.
void FuncRatioModifier::ChangeCoinPerMinTime(float change) {
  Change(coinPerMinTime_Ratio, change, "每分钟金币CD倍数变化");
}

void FuncRatioModifier::ChangetrainCD_Ratio(float change) {
  Change(trainCD_Ratio, change, "电车发车时间倍数变化");
}

// A count and not a ratio: a change of 1 means one more.
void FuncRatioModifier::ChangetrainTicket(int change) {
  Change(trainTicket, change, "电车车票变化");
}

void FuncRatioModifier::ChangeSellBidPrice(float change) {
  Change(sellBidPrice_Ratio, change, "出娃买家出价倍数变化");
}

void FuncRatioModifier::ChangeDecoBuildCost(float change) {
  Change(decoBuildingCost_Ratio, change, "乐园装饰造价倍数变化");
}

void FuncRatioModifier::ChangeHouseBuildCost(float change) {
  Change(houseBuildingCost_Ratio, change, "房间造价倍数变化");
}

void FuncRatioModifier::ChangeOhManRecruitCost(float change) {
  Change(ohManRecruitCost_Ratio, change, "普通欧仔招募价格倍数变化");
}

void FuncRatioModifier::ChangeExtraBodyPartChance(float change) {
  Change(extraBodyPartChance_Ratio, change, "盲盒工厂产出额外部件几率变化");
}

void FuncRatioModifier::ChangeGachaPrice(float change) {
  Change(gachaPrice_Ratio, change, "扭蛋价格倍数变化");
}

void FuncRatioModifier::ChangeFashionManRefreshCD(float change) {
  Change(fashionManRefreshCD_Ratio, change, "潮玩达人的刷新CD倍数变化");
}

void FuncRatioModifier::ChangeFashionPrice(float change) {
  Change(fashionManPrice_Ratio, change, "潮玩达人的售卖价格倍数变化");
}

void FuncRatioModifier::ChangeHiddenMH_Ratio(float change) {
  Change(hIddenMHRatio, change, "隐藏款抽取概率变化");
}

void FuncRatioModifier::ChangeCoinBubbleRatio(float change) {
  Change(coinBubbleRatio, change, "金币气泡收益倍率变化");
}

void FuncRatioModifier::ChangeTravelGoldReward(float change) {
  Change(travelGoldRewardRatio, change, "旅行金币收益");
}

void FuncRatioModifier::ChangeTravelDesRefreshCD(float change) {
  Change(travelDesRefreshCDRatio, change, "旅行目的地刷新cd变化");
}

void FuncRatioModifier::ChangeHighValueDesRatio(float change) {
  Change(travelHighValueDesRatio, change, "旅行高级地图刷新几率变化");
}

// The limit is kept in the progress record, so this changes the running game's value whichever
// FuncRatioModifier it is called on. A limit of 3 with a change of 1 becomes 4.
void FuncRatioModifier::ChangeTravelTimes(int change) {
  Change(Game().progress.maxTravelTimes, change, "旅行次数变化");
}

// Also writes to the running game's progress record, as a whole number of clicks.
void FuncRatioModifier::ChangeBalloonClickTimes(int change) {
  Change(Game().progress.balloonClickTimes, change, "点击气球次数变化");
}

}  // namespace orv
