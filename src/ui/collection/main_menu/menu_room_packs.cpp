/*
 * Provides the menu's two room pages: one sells a house that is not built yet, the other shows a
 * built house with its furniture, its displayed toys and its next level. Both keep the series in
 * chosenTab, which ShowPanel must set before any button is used, and both buy through
 * Construction::BuyHouseLevel. After a purchase the menu gives way to the park for a new house, or
 * to the room window for a new level. The furniture and toy lists are pooled, so each ShowPanel
 * reuses the slots of the series shown before.
 */
#include "ui/collection/main_menu/menu_room_packs.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "core/services/user_analytics_system.h"
#include "engine/base/format.h"
#include "engine/base/ref.h"
#include "state/features/construction.h"
#include "state/game_data.h"
#include "state/game_manager.h"
#include "ui/collection/main_menu/ui_main_menu.h"
#include "ui/collection/room/room_acc_pop_outs.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/expanding_list.h"
#include "world/world_manager.h"

namespace orv {
namespace {

constexpr int kEnterRoomSound = 6;
constexpr int kColumns = 4;
constexpr Vec2 kCell{186, 186};

AnalyticsProps TopUpReason() {
  // Shared by the event for showing the ad button and by the ad itself, so that both are logged
  // under the same reason.
  return {{UserAnalyticsSystem::Property_reason, "补足差价—收藏屋"}};
}

// The room window's dot for a series sits at the series' place among those owned.
void ClearRedDot(int series) {
  const std::vector<int>& owned = Game().recNums.lootedMHType;
  // With owned series 4, 7 and 9, opening series 7 clears dot 1. A series that is not in the list
  // clears nothing.
  const auto at = std::ranges::find(owned, series);
  if (at != owned.end())
    Game().progress.ChangeRedDotHint(WindowType::RoomDeco, false, static_cast<int>(at - owned.begin()));
}

Node& SlotGrid(Node& parent, std::string name) {
  Node& grid = theme::Grid(parent, std::move(name), kColumns, kCell, {.gap = 22});
  return grid;
}

}  // namespace

void UIMainMenu_RoomPack_RoomBuild::OnAttach() {
  Node& card = theme::AsColumn(theme::Card(GetNode(), "Card", Tone::Cream, {900, 0}),
                               {.gap = 24, .padding = Insets::All(36)});
  card.Pin(anchor::Top, {0, -20});
  titleTxt = &theme::Label(card, "TitleTxt", "", Style::Heading);
  houseImg_ = &theme::Picture(card, "HouseImg", "", {420, 420});
  Node& stars = theme::Row(card, "Stars", {.gap = 12});
  theme::Label(stars, "Caption", "建造奖励");
  theme::Icon(stars, "Star", "UI/star", 48);
  rewardStarsTxt = &theme::Label(stars, "RewardStarsTxt", "", Style::Accent);
  purchaseBtn = &theme::PriceButton(card, "PurchaseBtn", "建造", ItemType::Coin, [this] { OnClickBuy(); });
}

void UIMainMenu_RoomPack_RoomBuild::ShowPanel(int series) {
  chosenTab = series;
  // The first row describes the house itself; the rows after it are the furniture levels.
  const MHRoomInfo& info = *DBase::AllRoomAccsByType()[series].front();
  roomPrice = Construction::Price(info);
  // The price is always shown as payable: a tap with too few coins is told so.
  purchaseBtn->ShowPrice(roomPrice, roomPrice);
  purchaseBtn->interactable = true;
  ClearRedDot(series);
  rewardStarsTxt->text = AllExtension::ToText(info.starReward);
  titleTxt->text = AllExtension::ToLocal(DBase::allMHStories()[series].name);
  houseImg_->sprite = ResourceManager::LoadSprite(LoadedResourceType::HouseInWorld, info.exterior);
}

void UIMainMenu_RoomPack_RoomBuild::OnClickBuy() {
  // Buying comes first, and a refusal leaves the menu open with a warning. Only a paid house
  // closes the menu and is built in the park.
  if (!Construction::BuyHouseLevel(chosenTab)) {
    return EventManager::OnSendEvent(EventCode::ShowWarningContent,
                                     AllExtension::ToLocal(Const::NotEnoughMoney));
  }
  EventManager::OnSendEvent(EventCode::CloseMainMenuUI);
  Park().BuildHouse(chosenTab);
}

void UIMainMenu_RoomPack_RoomAcc::OnAttach() {
  ScrollView& list = theme::ScrollList(GetNode(), "List", 18);
  list.GetNode().Stretch();
  Node& content = list.Content();

  Node& level = theme::AsRow(theme::Wide(theme::Card(content, "LevelPack", Tone::Cream), 150),
                             {.gap = 20, .padding = Insets::Sides(30, 0)});
  lvlTxt = &theme::Label(level, "LvlTxt", "", Style::Heading);
  theme::Spacer(level);
  watchADBtnTrans = &theme::AdButton(
                         level, "WatchADBtn", "补足差价", [this] { WatchADBuy(); }, theme::kButton)
                         .GetNode();
  levelUpBtn = &theme::PriceButton(level, "LevelUpBtn", "升级", ItemType::Coin, [this] { OnClickBuy(); },
                                   {.tone = Tone::Butter, .size = theme::kButton});
  theme::Button(content, "NavigateBtn", "进入房间", [this] { Navigate(); }, {.tone = Tone::Orange});

  roomAccTitle_ = &content.AddChild("SepLine_RoomAcc").Add<SepLineAndTitle_ExpandingList>();
  // Both directions use one handler, which reads roomAccAmount at the time of the tap and so
  // follows the series now on show.
  roomAccTitle_->onClickExpand =
      roomAccTitle_->onClickFold = [this] { ShowFolded(*roomAccTitle_, roomAccs, roomAccAmount); };
  roomAccs.Init(SlotGrid(content, "AccParent"), "SingleItemSlot_RoomAcc");

  toyTitlePack = &content.AddChild("SepLine_Toy").Add<SepLineAndTitle_ExpandingList>();
  toyTitlePack->onClickExpand =
      toyTitlePack->onClickFold = [this] { ShowFolded(*toyTitlePack, toys, toyAmount); };
  toyParent = &SlotGrid(content, "ToyParent");
  toys.Init(*toyParent, "SingleItemSlot_Common", [](SingleItemSlot_Common& slot, int) {
    // The slot passes on the id it was given in ShowItem, which leads to that toy's story.
    slot.OnClickAct = [](int id) {
      EventManager::OnSendEvent(EventCode::ShowMHStoryUI, DBase::AllMHs()[id]);
    };
  });
}

void UIMainMenu_RoomPack_RoomAcc::ShowPanel(int series) {
  chosenTab = series;
  // The house must already be built, as the lookup does not allow for a missing entry.
  const int lvl = Game().baseInfo.builtHouse.at(series).houseRoomLvl;
  // Rows are indexed by level, so the next one is lvl + 1. With 6 rows and level 5, index 6 is out
  // of range and there is no next level; the same holds from the last paid level on. The upgrade
  // button is then hidden.
  const auto& rows = DBase::AllRoomAccsByType()[series];
  // This page sells no roof decoration.
  nextLevelRoomInfo =
      lvl < Construction::kLastPaidHouseLevel && lvl + 1 < std::ssize(rows) ? rows[lvl + 1] : nullptr;
  levelUpBtn->GetNode().SetActive(nextLevelRoomInfo != nullptr);
  lvlTxt->text = Format(AllExtension::ToLocal("LV: {0}"), lvl);
  UpdateRoomAcc(lvl);
  UpdateShownMH();
  ClearRedDot(series);
  // Needs the counts that UpdateRoomAcc and UpdateShownMH have just stored.
  InitContentExpand();
  UpdateLevelUpBtn();
}

void UIMainMenu_RoomPack_RoomAcc::UpdateRoomAcc(int lvl) {
  const auto& rows = DBase::AllRoomAccsByType()[chosenTab];
  // Row 0 is the house and gets no slot, so slot i shows row i + 1. At level 2, slots 0 and 1 are
  // owned and slot 2 is not.
  roomAccAmount = static_cast<int>(rows.size()) - 1;
  for (int i = 0; i < roomAccAmount; ++i) {
    SingleItemSlot_RoomAcc& slot = roomAccs.Get(i);
    const MHRoomInfo& row = *rows[i + 1];
    slot.ShowRoomAcc(row, i < lvl);
    // The reference leads to the config row, not to a variable of the loop, so the handler can
    // still use it after the loop ends.
    slot._onClickBtnAct = [&row] { EventManager::OnSendEvent(EventCode::ShowRoomAccPopOut, row); };
  }
  // A series shown earlier may have had more furniture; its surplus slots must not remain in view.
  roomAccs.HideFrom(roomAccAmount);
}

void UIMainMenu_RoomPack_RoomAcc::UpdateShownMH() {
  // Works on a copy, because removing the zeros from the saved list would shift the toys' places.
  // A saved list of 12, 0, 7 shows two toys.
  std::vector<int> shown = Game().baseInfo.builtHouse.at(chosenTab).shownMH;
  std::erase(shown, 0);
  toyAmount = toys.Show(shown, [](SingleItemSlot_Common& slot, int id) {
    slot.ShowItem(id,
                  ResourceManager::LoadSprite(LoadedResourceType::MHShopIcon, DBase::AllMHs()[id].mhobjname),
                  1, false);
  });
  // Without toys on display, heading and grid both go, so no empty section is left.
  toyTitlePack->GetNode().SetActive(toyAmount > 0);
  toyParent->SetActive(toyAmount > 0);
}

void UIMainMenu_RoomPack_RoomAcc::InitContentExpand() {
  // Both sections start folded at each showing, whatever the player left open before. The flags
  // must be reset before ShowFolded applies them to the slots.
  roomAccTitle_->isExpand = toyTitlePack->isExpand = false;
  roomAccTitle_->InitContentExpand(Format(AllExtension::ToLocal("房间家具 {0}"), roomAccAmount),
                                   roomAccAmount);
  toyTitlePack->InitContentExpand(Format(AllExtension::ToLocal("展示中的玩偶 {0}"), toyAmount), toyAmount);
  ShowFolded(*roomAccTitle_, roomAccs, roomAccAmount);
  ShowFolded(*toyTitlePack, toys, toyAmount);
}

void UIMainMenu_RoomPack_RoomAcc::OnClickExpand_Toy() {
  toyTitlePack->OnClickExpand();
}

void UIMainMenu_RoomPack_RoomAcc::OnClickExpand_RoomAcc() {
  roomAccTitle_->OnClickExpand();
}

void UIMainMenu_RoomPack_RoomAcc::UpdateLevelUpBtn() {
  // Hidden first, so that neither the early return nor a missing offer leaves the ad button over
  // from another series.
  watchADBtnTrans->SetActive(false);
  if (!nextLevelRoomInfo) return;
  roomExpend = Construction::Price(*nextLevelRoomInfo);
  levelUpBtn->ShowPrice(roomExpend, Game().Money());
  // The offer depends on the price just worked out, and the event is logged only when the button
  // does appear.
  if (Construction::OffersTopUp(roomExpend)) {
    watchADBtnTrans->SetActive(true);
    UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_show_button, TopUpReason());
  }
}

void UIMainMenu_RoomPack_RoomAcc::OnClickBuy() {
  if (!Construction::BuyHouseLevel(chosenTab)) {
    return EventManager::OnSendEvent(EventCode::ShowWarningContent,
                                     AllExtension::ToLocal(Const::NotEnoughMoney));
  }
  // Reached only after payment; a refused purchase leaves the page as it was.
  LevelUp();
}

void UIMainMenu_RoomPack_RoomAcc::WatchADBuy() {
  // The ad ends later, when the page may show another series. The series is therefore captured at
  // the tap and put back into chosenTab, so that LevelUp opens the room that was topped up. If the
  // top-up fails nothing opens, and WhileAlive drops the call once the page is gone.
  GameManager::Instance().WatchAD(WhileAlive(*this,
                                             [this, series = chosenTab] {
                                               if (!Construction::TopUpHouseLevel(series)) return;
                                               chosenTab = series;
                                               LevelUp();
                                             }),
                                  TopUpReason());
}

void UIMainMenu_RoomPack_RoomAcc::LevelUp() {
  // After an ad the menu may already be closed, hence the check.
  if (parentUI.IsOpen()) parentUI.CloseWindow();
  // The last value is 1 after an upgrade, where Navigate sends 0 for a plain visit.
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, {WindowType::RoomDeco, chosenTab, 1});
  FunctionScript::PlaySAM(kEnterRoomSound);
}

void UIMainMenu_RoomPack_RoomAcc::Navigate() {
  // The menu closes before the room window opens.
  EventManager::OnSendEvent(EventCode::CloseMainMenuUI);
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, {WindowType::RoomDeco, chosenTab, 0});
  FunctionScript::PlaySAM(kEnterRoomSound);
}

}  // namespace orv
