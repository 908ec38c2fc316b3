/*
 * Maps enum values and small numbers to display names, frame names, help ids and bar positions, as
 * compile-time Lookup tables. The tables are independent and many cover just some of their
 * possible keys. Reading with Find leaves the caller to handle a gap, while At throws on one.
 */
#pragma once

#include "core/const/lookup.h"
#include "core/enums/item_type.h"
#include "core/enums/park_enums.h"
#include "core/enums/window_type.h"

// Display names and other small fixed tables.
namespace orv::Const {

// The resident classes (Null, Null2, Null3, Null4) have no frame here, though they do have a class
// name below.
inline constexpr auto OhManClassToFrameName = MakeLookup<OHManClass, const char*>({
    {OHManClass::Butler, "管家底框"},
    {OHManClass::Traveller, "旅行家底框"},
    {OHManClass::Pilot, "飞行员底框"},
    {OHManClass::Artist, "艺术家底框"},
    {OHManClass::Collector, "收藏家底框"},
    {OHManClass::Merchant, "商人底框"},
});

// Keep this apart from the frame names, since one cannot be built from the other: Collector reads
// 列车员 here, but its frame is 收藏家底框.
inline constexpr auto OhManClassToClassName = MakeLookup<OHManClass, const char*>({
    {OHManClass::Null, "居民"},
    {OHManClass::Butler, "管家"},
    {OHManClass::Traveller, "旅行家"},
    {OHManClass::Pilot, "飞行员"},
    {OHManClass::Artist, "艺术家"},
    {OHManClass::Collector, "列车员"},
    {OHManClass::Merchant, "商人"},
    {OHManClass::Null2, "居民2"},
    {OHManClass::Null3, "居民3"},
    {OHManClass::Null4, "居民4"},
});

// Keys run from 1 to 6 without a gap; 0 finds nothing.
inline constexpr auto merchantTypeName = MakeLookup<int, const char*>({
    {1, "徽章商人"},
    {2, "爱心糖商人"},
    {3, "盲盒券商人"},
    {4, "杂货商人"},
    {5, "兑换商人"},
    {6, "道具商人"},
});

// MH and MHBox share the name 盲盒, so a name cannot be turned back into one item type.
inline constexpr auto itemTypeToItemName = MakeLookup<ItemType, const char*>({
    {ItemType::Coin, "金币"},
    {ItemType::Heart, "爱心糖"},
    {ItemType::MH, "盲盒"},
    {ItemType::Badge, "徽章"},
    {ItemType::Collection, "收藏品"},
    {ItemType::CollectionShards, "收藏品碎片"},
    {ItemType::MHNormalTicketShards, "普通盲盒券碎片"},
    {ItemType::MHTicket, "盲盒券"},
    {ItemType::MHLimitedTicket, "限定盲盒券"},
    {ItemType::MHLimitedTicketShards, "限定盲盒券碎片"},
    {ItemType::Star, "星级"},
    {ItemType::Wrench, "扳手"},
    {ItemType::BadgeCoin, "徽章币"},
    {ItemType::OhPoint, "欧气"},
    {ItemType::BodyPart, "组装部件"},
    {ItemType::MHBox, "盲盒"},
    {ItemType::WheelTicket, "转盘钥匙"},
});

// The hint shown while a window is locked.
inline constexpr auto unlockStarts = MakeLookup<WindowType, const char*>({
    {WindowType::Travel, "需要招募旅行家欧仔才能解锁"},
    {WindowType::Collections, "需要获得收藏品碎片才能解锁"},
});

// Windows without an entry have no help id: Find gives nullopt for Gallery, for example. The ids
// are not consecutive, so they cannot be computed from the window type.
inline constexpr auto windowTypeToHelpID = MakeLookup<WindowType, int>({
    {WindowType::Travel, 2},
    {WindowType::UISell, 4},
    {WindowType::Collections, 5},
    {WindowType::FashionMan, 7},
    {WindowType::VendorMachine, 8},
    {WindowType::DIY, 9},
    {WindowType::UIGacha, 16},
    {WindowType::RoomDeco, 17},
    {WindowType::UIRate, 18},
    {WindowType::UITrainVist, 19},
});

// The keys are not the same set as in windowTypeToHelpID: UIRate is only there, and Gallery only
// here. Having an entry in one table says nothing about the other.
inline constexpr auto windowName = MakeLookup<WindowType, const char*>({
    {WindowType::ToyWindow, "玩偶界面"},
    {WindowType::Gallery, "图鉴界面"},
    {WindowType::Travel, "旅行界面"},
    {WindowType::Achievement, "成就界面"},
    {WindowType::Merchant, "商人界面"},
    {WindowType::RoomDeco, "房间装饰界面"},
    {WindowType::Collections, "收藏品界面"},
    {WindowType::UISell, "售娃界面"},
    {WindowType::FashionMan, "潮玩达人界面"},
    {WindowType::VendorMachine, "盲盒机界面"},
    {WindowType::DIY, "DIY界面"},
    {WindowType::UIGacha, "扭蛋界面"},
    {WindowType::UITrainVist, "电车门票界面"},
    {WindowType::OhManWindow, "欧仔招募界面"},
    {WindowType::UIPayBack, "开发者回馈界面"},
    {WindowType::UIWheel, "转盘界面"},
});

// The order is not a plain shift by one: type 1 gives tab 1, type 2 gives tab 0 and type 3 gives
// tab 2. Tabs count from 0, types from 1.
inline constexpr auto navigateTypeToMenuTabIndex = MakeLookup<int, int>({
    {1, 1},
    {2, 0},
    {3, 2},
});

// How full the pay-back bar is for a number of rewards claimed.
inline constexpr auto payBackFill = MakeLookup<int, float>({
    {0, 0.0f},
    {1, 0.14f},
    {2, 0.3f},
    {3, 0.44f},
    {4, 0.6f},
    {5, 0.74f},
    {6, 0.85f},
    {7, 1.0f},
});

// Ascending, and each number is also a key of payBackFill: 2 fills the bar to 0.3, 4 to 0.6 and 7
// to 1.0. Change the two together, or the bar and these steps no longer agree.
inline constexpr std::array paybackThreshold = {2, 4, 7};

}  // namespace orv::Const
