#pragma once

namespace orv::Const {

// Titles of the saved deadlines. They are keys of the save file. The travel and capsule titles take "_"
// and an id; the timed-building, buyer and unlisting titles take their index directly.
inline constexpr char TEvent_ActiveMechant[] = "激活商人";
inline constexpr char TEvent_RefreshFashionMan[] = "激活潮玩达人";
inline constexpr char TEvent_ActiveRate[] = "激活评级";
inline constexpr char TEvent_DeactiveRate[] = "关闭评级";
inline constexpr char TEvent_TravelFinish[] = "旅行完成";
inline constexpr char TEvent_GachaCountDown[] = "扭蛋倒计时";
inline constexpr char TEvent_TimedBuildingCounter[] = "时间建筑倒计时";
inline constexpr char TEvent_TravelRefresh[] = "刷新旅行团";
inline constexpr char TEvent_DailyRefresh[] = "每日刷新";
inline constexpr char TEvent_RefreshBuyer[] = "刷新物品栏的买家";
inline constexpr char TEvent_UnlistSellingBid[] = "盲盒寄售下架";
inline constexpr char TEvent_ProductGold[] = "每分钟产出";
inline constexpr char TEvent_DayNightChange[] = "昼夜交替";
inline constexpr char TEvent_FamousEvent[] = "名人欧仔事件";
inline constexpr char TEvent_TicketRefresh[] = "门票";
inline constexpr char TEvent_TorvishCount[] = "托维什十二小时";
inline constexpr char TEvent_ZadricCount[] = "扎德十二小时";
inline constexpr char TEvent_BalloonComing[] = "气球到来";
inline constexpr char TEvent_ADEvent[] = "看广告免费拿券";
inline constexpr char TEvent_PiggyBank[] = "小猪存钱罐储蓄";
inline constexpr char TEvent_RequestADCD[] = "广告获取cd";

// Marks of the per-second actions of CountSystem.
inline constexpr char TUpdate_MerchantLeaveOnScreen[] = "商人离开倒计时——主界面";
inline constexpr char TUpdate_MechantRefreshInWindow[] = "商人离开倒计时_窗口内";
inline constexpr char TUpdate_TicketRefreshInWindow[] = "观光电车倒计时_窗口内";
inline constexpr char TUpdate_FashionManLeaveOnScreen[] = "潮玩离开倒计时——主界面";
inline constexpr char TUpdate_FashionManLeaveInWindow[] = "潮玩离开倒计时——窗口内";
inline constexpr char TUpdate_RateLeaveOnScreen[] = "评级离开倒计时——主界面";
inline constexpr char TUpdate_TicketOnScreen[] = "门票倒计时——主界面";
inline constexpr char TUpdate_TravelUICounter[] = "旅行界面倒计时";
inline constexpr char TUpdate_GachaUICounter[] = "扭蛋界面倒计时";
inline constexpr char TUpdate_TimedBuildingCounter[] = "时间建筑倒计时";
inline constexpr char TUpdate_TimedBuildingCounterInPopOut[] = "时间建筑弹窗倒计时";
inline constexpr char TUpdate_RefreshBuyer[] = "计时物品栏的买家";
inline constexpr char TUpdate_UnlistSellingBid[] = "计时盲盒寄售下架";
inline constexpr char TUpdate_RefreshDailyLimit[] = "计时刷新盲盒机限定池";

// The title of a bonus modifier is one of these heads and a number.
inline constexpr char FuncHead_Collection[] = "Collection";
inline constexpr char FuncHead_OhMan[] = "OhMan";
inline constexpr char FuncHead_Famous[] = "Famous";

}  // namespace orv::Const
