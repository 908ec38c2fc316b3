/*
 * Writes out the tutorial's seven sections as lists of steps. Small makers such as Say, Press,
 * Drag and Do each fill in one kind of step, SightOf makes the pair that leads to something in the
 * park, and Steps picks a section's list by its number. Park objects passed to SightOf are looked
 * up when the list is built, so they must exist by then, while the body of a Do runs when its step
 * is reached. A step's place in the list is its number, which the save keeps for the first tour.
 */
#include "ui/tutorial/tutorial_script.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "state/game_manager.h"
#include "state/rules/items.h"
#include "ui/framework/window_base.h"
#include "ui/tutorial/tutorial_manager.h"
#include "world/buildings/house_base.h"
#include "world/buildings/timed_building.h"
#include "world/facilities/deco_base.h"
#include "world/fixtures/park_gate.h"
#include "world/fixtures/toy_drawer.h"
#include "world/world_manager.h"

namespace orv::TutorialScript {
namespace {

using EventManager::OnSendEvent;
using Script = std::vector<TutorialStep>;

// Both the key of the house in the tour and the series of the starter parts, so a change moves
// both.
constexpr int kFirstSeries = 1;
constexpr int kMerchantShop = 5;
// Given twice in the first tour, each time ahead of a press on the draw button.
constexpr int kTicketsForADraw = 100;

// The tour uses each of these six paths twice. They must match the names of the nodes: a step of
// the tour whose path finds nothing waits about a second and is then passed over.
constexpr char kDrawBtn[] = "BaseCanvas_EvenMatch/UIVendorMachine/DrawBtn";
constexpr char kLeaveMachineBtn[] = "BaseCanvas_EvenMatch/UIVendorMachine/BackBtn";
constexpr char kLeaveRoomBtn[] = "UIRoomDeco/BackBtn";
constexpr char kTaskBtn[] = "UIBottomPanel/TaskBtn";
constexpr char kFirstTaskBtn[] = "SingleTask0/ClaimBtn";
constexpr char kFirstToy[] = "SingleToyItem_RoomDeco0";

TutorialStep Say(std::string text) {
  return {.mode = TutorialMode::Dialog, .content = std::move(text)};
}

// Here `content` is the path of a node, where Say uses it for the text.
TutorialStep Press(std::string path) {
  return {.mode = TutorialMode::HighlightBtn, .content = std::move(path)};
}

// The goal only tells the hand where to point. The step is finished as soon as the source is
// pressed down, not when the drag arrives, so the scripts let each drag wait for a report.
TutorialStep Drag(std::string path, std::string goal) {
  return {.mode = TutorialMode::EventTrigger_Drag, .content = std::move(path), .dragGoal = std::move(goal)};
}

TutorialStep Do(Action action) {
  return {.mode = TutorialMode::ForceAction, .forceAct = std::move(action)};
}

// The two steps that send the player to something in the park.
struct Sight {
  TutorialStep spotlight, press;
};

template <class Object>
Sight SightOf(TutorialManager& tutorial, Object* object, void (Object::*click)()) {
  // Both actions keep the bare pointer, so the object must outlive the list. The press has no
  // path, as it uses the world button, which Spotlight places on the object; the spotlight step
  // must therefore come first. Dialogue may stand between the two, since clearing a step leaves
  // the spotlight on.
  return {Do([&tutorial, object] { tutorial.Spotlight(*object); }),
          {.mode = TutorialMode::WorldBtn, .clickAction = [object, click] { (object->*click)(); }}};
}

void CloseAllWindows() {
  const auto& stack = GameManager::Instance().openedWindow;
  // Walks a copy, because CloseWindow takes entries off the real stack. The reverse order closes
  // the window opened last first.
  for (const Ref<WindowBase>& window : std::vector(stack.rbegin(), stack.rend())) {
    if (window) window->CloseWindow();
  }
}

// Needs UnlockRoom after it. In the tour both pairs (15 and 19, 49 and 52) lie within one stretch
// between saving steps, so a resumed tour passes LockRoom again before its drag.
void LockRoom() {
  OnSendEvent(EventCode::DisableOtherBtns, WindowType::RoomDeco);
}

void UnlockRoom() {
  OnSendEvent(EventCode::EnableOtherBtns, WindowType::RoomDeco);
}

void OpenParkToVisitors() {
  Game().progress.startOhManVisiting = true;
  Park().StartOhManVisiting();
  GameManager::Instance().CamFocusOn(Park().parkGate->GetNode().WorldPosition(), true);
}

// One part of the first series for every slot that the player could not fill yet.
void GiveStarterBodyParts() {
  FunctionScript::SetLootedBodyPartByType();
  CollectReward2Args gift{.source = kRewardSource};
  for (const auto& [slot, parts] : DBase::allBodyPartsByType()) {
    // A slot with any looted part is skipped whole: with a head looted and no legs, only legs of
    // the first series join the gift.
    if (Game().lootedBodyPartByType.contains(slot)) continue;
    for (const AssembleInfo* part : parts) {
      if (part->series == kFirstSeries) gift.bodyParts[part->id] = 1;
    }
  }
  OnSendEvent(EventCode::ShowCollectReward2PopOut, gift);
  Game().progress.ChangeRedDotHint(WindowType::DIY, false);
}

// The numbers in the list are step numbers, and the steps marked Saving are where a restarted game
// resumes: one left at step 9 comes back at 7. So the steps from a saving one onward must not
// count on a window opened before it. A step put in or taken out shifts the later numbers, also
// against those in existing saves.
Script FirstTour(TutorialManager& tutorial) {
  // Makes a new pair at each call, since the tour goes to the house three times; the drawer is
  // visited once and needs one pair.
  const auto house = [&] {
    return SightOf(tutorial, Park().houses.at(kFirstSeries), &HouseBase::UponClickOnHouse);
  };
  Sight drawer = SightOf(tutorial, Park().toyDrawer, &ToyDrawer::OpenDrawer);
  return {
      // 1: the first box.
      Say("欢迎驾临玩偶们的盲盒Orvessa，亲爱的玩家大人，现在这里属于您啦，赶快开启新的奇幻之旅吧！"),
      Say("首先，让我们来试下手气，看看是哪个玩偶被幸运的选中啦~")
          .ThenGive(kTicketsForADraw, ItemType::MHTicket),
      Press("UIBottomPanel/BlindBoxBtn"),
      Press(kDrawBtn).After(0.1f).ThenWait(),
      Say("哇，是个超可爱的孩子呢！"),
      Press(kLeaveMachineBtn),
      // 7: a house for the toy.
      Say("来给它布置一个温馨的小家吧！").After(0.5f).Saving(),
      house().spotlight,
      house().press.After(0.7f),
      Press("PurchaseBtn"),
      // 11: moving in, and the cabinet.
      Say("这里就是收藏屋，快来看看").After(1).Saving(),
      house().spotlight,
      house().press.After(0.7f),
      Say("玩家大人，快把抽到的玩偶摆到房间里").After(0.5f),
      Do(LockRoom),
      Drag(kFirstToy, "UIRoomDeco/Rooms/Room1/Slot0").ThenWait(),
      Say("真不错，我能感受到整个收藏屋都充满了活力"),
      Say("小小的提示下，摆放玩偶也可以增加收藏屋的收益哦"),
      Do(UnlockRoom),
      Press(kLeaveRoomBtn),
      drawer.spotlight,
      Say("所有抽到的盲盒都会被小心的存放在收藏柜中"),
      drawer.press.After(0.5f).ThenWait(),
      // 24: tasks.
      Say("任务完成以后,别忘了去任务列表里领取奖励哦").Saving(),
      Press(kTaskBtn),
      Press(kFirstTaskBtn),
      Press("SingleTask1/ClaimBtn"),
      Do(CloseAllWindows),
      // 29: visitors.
      Say("欧仔游客们听说有新的Orvessa开放，迫不及待的想参观您的盲盒乐园").After(0.3f).Saving(),
      Do(OpenParkToVisitors),
      Say("一部分欧仔游客们会支付金币来参观您的Orvessa~").After(5),
      // 32: the train.
      Say("另一些游客会乘坐观光小火车进入乐园，他们支付盲盒券作为车票费用，来看看吧").Saving(),
      Press("TrainVisitBtn"),
      Press("UITrainVisit/BG/HorizontalPack/StartTrainBtn"),
      Do([&tutorial] { tutorial.FollowWithCamera(*Park().train); }).ThenWait(),
      Do([&tutorial] { tutorial.ReleaseCamera(); }),
      Say("每隔三分钟可以点击发车一次，获得盲盒券，千万不要忘了哦").Raised(),
      // 38: the second box.
      Say("哇哦，收获了好多的盲盒卷，好事成双，我再送您一些，请注意领取。让我们去试一试运气")
          .Saving()
          .ThenGive(kTicketsForADraw, ItemType::MHTicket),
      Press(kTaskBtn),
      Press(kFirstTaskBtn),
      Press(kDrawBtn).After(0.1f).ThenWait(),
      Press(kLeaveMachineBtn),
      // 43: a larger room, and farewell.
      Say("抽到新的盲盒玩偶啦，让我们把它摆到房间里").Saving(),
      house().spotlight,
      house().press.After(0.7f),
      Say("需要升级房间，才能有更多的玩偶摆放栏位"),
      Press("UIRoomDeco/LevelUpBtn"),
      Say("太棒了，现在试试把新的玩偶摆放进去吧").After(0.5f),
      Do(LockRoom),
      Drag(kFirstToy, "UIRoomDeco/Rooms/Room1/Slot1").ThenWait(),
      Say("收藏屋越来越好看啦,以后抽到玩偶也别忘了放到收藏屋里哦~"),
      Do(UnlockRoom),
      Press(kLeaveRoomBtn),
      Say("真棒！您把乐园经营的井井有条！在离开前,我还有一个礼物送给您"),
      Do([] { OnSendEvent(EventCode::ShowContractPopOut, true); }).ThenWait(),
      Say("玩家大人，Orvessa就完全交托给您啦，我相信您可以把Orvessa变成所有欧仔们的圣地，加油！")
          .After(0.3f)
          .ThenWait(),
  };
}

// Closes the windows before it sends the player into the park. The wait on the last step does not
// hold the section up, because FinishTheStep tests for the end of the list first.
Script Facility(TutorialManager& tutorial) {
  Sight trees = SightOf(tutorial, Park().decos.at(WorldManager::kTreesType), &DecoBase::UponClickOnDecos);
  return {
      Do(CloseAllWindows),  Say("现在可以建造新的装饰设施了，给您的盲盒世界布置些吧~"),   trees.spotlight,
      trees.press.After(1), Press("UIDecoInfo_PopOut/BG/BtnPack/PurchaseBtn").ThenWait(),
  };
}

Script Staff(TutorialManager& tutorial) {
  return {
      Say("辛苦了！让我们招募些欧仔员工来帮助您吧~"),
      Press("SingleOhManHirement0"),
      Do(CloseAllWindows),
      Do([&tutorial] {
        // Looked up when the step runs. Clearing a step does not free the camera, so it stays on
        // the building through the dialogue until the last step releases it; a section that cuts
        // in releases it too.
        tutorial.FollowWithCamera(Park().timedBuildings.at(WorldManager::kOhManHouse)->GetNode());
      }),
      Say("管家可以帮助您打理乐园，提高盲盒屋产生的门票收入。其他的欧仔也具有各种能力喔~").After(2.5f),
      Do([&tutorial] { tutorial.ReleaseCamera(); }).ThenWait(),
  };
}

// The unnamed parameter gives this section the same signature as the others, which the array in
// Steps needs for its single element type.
Script Rating(TutorialManager&) {
  return {
      Do(CloseAllWindows),
      Say("现在乐园发展的初具规模,可以请收藏家委员会给您的盲盒乐园进行评级啦~"),
      Press("DynamicIcons/RateBtnPack/RateBtn"),
      Say("评级是委员会对乐园的综合进度给出的评分,如果成功升级的话会有达量奖励,现在去试一试吧~"),
      Press("BG/RateBtnPack/RateBtn").ThenWait(),
  };
}

// GiveStarterBodyParts only sends the event for the gift's pop-out and returns, so its step waits;
// otherwise the next line would follow a frame later, over the gift.
Script Factory(TutorialManager&) {
  return {
      Say("欢迎来到DIY工厂，在这里可以自己制作各式各样的玩偶！").ThenGive(1, ItemType::Wrench),
      Say("每消耗一个扳手可以抽一个零件部位,来试试看吧~"),
      Press("UIDIY/FacotryPack/BoostBtn").ThenWait(),
      Say("凑齐4个不同的零件部位：头、身、手、腿便可拼装一个玩偶~"),
      Do(GiveStarterBodyParts).ThenWait(),
      Say("为了庆祝您新开的DIY工厂,欧仔们送来了其他的零件部件,试试组装一下吧~"),
      Press("UIDIY/BottomBtns/WorkBenchBtn"),
      Drag("SinglePartItem_DIY1", "FigureArea").ThenWait(),
  };
}

// No step here opens anything, so the slot must already be on the screen when the section is asked
// for.
Script Skins(TutorialManager&) {
  return {
      Say("设施每升一级都有新的外观,您可以选择您喜欢的外观~").Raised(),
      Press("SingleItemSlot_Deco0").ThenWait(),
  };
}

Script Capsules(TutorialManager& tutorial) {
  Sight drawer = SightOf(tutorial, Park().toyDrawer, &ToyDrawer::OpenDrawer);
  // Found when Init builds the list, perhaps long before the section runs, so the shop must have
  // its entry from the start. The merchant's goods are refreshed in a step of their own before the
  // player is sent there.
  Sight shop =
      SightOf(tutorial, Park().timedBuildings.at(kMerchantShop), &TimedBuilding::UponClickOnBuilding);
  return {
      Say("扭蛋功能解锁啦,让我们打开一个扭蛋试一试吧~"),
      Press("UIGacha/BG/Frame1/ClaimBtn").ThenWait(),
      Say("当你拥有了某个盲盒时,扭蛋可以开出相应的盲盒徽章"),
      Do(CloseAllWindows),
      drawer.spotlight,
      Say("恭喜你开到了3枚盲盒徽章!让我们去收藏柜看看你的徽章吧").After(0.7f),
      drawer.press,
      Press("UIToyWindow/Tabs/TabImg_Badge_Menu").After(0.4f),
      Say("收藏柜和图鉴里可以看到所有你已经收集到的徽章"),
      Do(CloseAllWindows),
      Do([] { GameManager::Instance().RefreshMerchantItems(); }),
      shop.spotlight,
      Say("当你拥有3枚同样的徽章时,就可以再商人处兑换同系列的盲盒").After(0.7f),
      shop.press,
      Press("SingleTradePack0/TradeBtn").ThenWait(),
  };
}

}  // namespace

std::vector<TutorialStep> Steps(int section, TutorialManager& tutorial) {
  // The place in the array is the section's number, so the order must match constants such as
  // kStaff and kFactory. The assertion catches a missing entry, but not two that are swapped.
  constexpr std::array kSections{FirstTour, Facility, Staff, Rating, Factory, Skins, Capsules};
  static_assert(kSections.size() == kSectionCount);
  return kSections.at(section)(tutorial);
}

// Asked when a section is built, to leave out what the player has already done without help: one
// capsule bought, for example, marks kCapsules as finished. Sections that reach the default are
// not skipped.
bool IsNeedless(int section) {
  switch (section) {
    case kStaff:
      // A class with no entry counts as zero, so a player who has no butler still gets the
      // section.
      return ValueOrZero(Game().baseInfo.lootedOHMan, OHManClass::Butler) > 0;
    case kFactory:
      return Game().recNums.DIYBootTimes > 0;
    case kCapsules:
      return Game().recNums.gachaBoughTimes > 0;
    default:
      return false;
  }
}

}  // namespace orv::TutorialScript
