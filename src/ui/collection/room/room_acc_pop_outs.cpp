/*
 * Shows a house's furnishings as slots, as a full list with progress, and as a detail card for a
 * single one. The windows read the per-type level table, where index 0 is the bare room and the
 * last entry the roof, and compare levels with houseRoomLvl to tell bought from unbought. The slot
 * and the detail card share the helpers that place and tint the picture, so a furnishing is tinted
 * by the same rule in both.
 */
#include "ui/collection/room/room_acc_pop_outs.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/effects/image_extent.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/game_data.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/item_slot.h"

namespace orv {
namespace {

ImageExtent& AddFurnishing(Node& frame) {
  return frame.AddChild("Icon").Stretch({22, 18, 22, 28}).Add<ImageExtent>();
}

// The tint is switched on for a furnishing not yet bought, and set both ways because pooled slots
// are filled again for other furnishings.
void ShowFurnishing(ImageExtent& icon, const MHRoomInfo& info, bool isPurchased) {
  icon.sprite = ResourceManager::LoadSprite(LoadedResourceType::RoomAcc, info.iconResourceName);
  icon.toggleTint = !isPurchased;
}

// Builds one captioned card and returns just its number text, which the caller fills in on each
// opening.
Text& AddGain(Node& parent, std::string name, std::string_view caption, ItemType item, Tone tone) {
  Node& card =
      theme::AsRow(theme::Card(parent, std::move(name), tone, {460, 100}), {.padding = {30, 0, 34, 10}});
  theme::Label(card, "Caption", caption);
  theme::Spacer(card);
  return *theme::Amount(card, "Amount", item).text;
}

}  // namespace

void SingleItemSlot_RoomAcc::OnAttach() {
  Node& node = GetNode().Sized(SingleItemSlot_Common::kSize);
  frameImg = &node.Add<Image>();
  iconImg = &AddFurnishing(node);
  levelTxt_ = &theme::Well(node, "Level");
  theme::Holder(*levelTxt_).AnchorTo(anchor::Bottom, {0, 8});
  theme::Tappable(node, [this] { OnClickBtn(); });
}

// An unbought furnishing also gets the frame of the Null item type, so frame and picture change
// together.
void SingleItemSlot_RoomAcc::ShowRoomAcc(const MHRoomInfo& info, bool isPurchased) {
  frameImg->sprite = FunctionScript::GetItemFrameByType(isPurchased ? ItemType::MH : ItemType::Null);
  ShowFurnishing(*iconImg, info, isPurchased);
  levelTxt_->text = Format("Lv. {0}", info.level);
}

void SingleItemSlot_RoomAcc::OnClickBtn() {
  // Works on a copy, so the running action survives even if it replaces _onClickBtnAct. With no
  // action set, the tap still plays its sound.
  if (const Action action = _onClickBtnAct) action();
  FunctionScript::PlaySAM(UISound::kPick);
}

void UIRoomAccList_PopOut::Build(Node& root) {
  bg = &theme::Frame(
      root, "BG",
      {.title = "房间家具", .tone = Tone::Mint, .close = &closeBtn, .crest = "Room/furniture_crest"});
  Node& panel = theme::AsColumn(theme::Wide(theme::Panel(*bg, "Panel")), {.padding = {24, 28, 24, 48}});
  Node& accParent = theme::Grid(panel, "AccParent", 3, {232, 232}, {.gap = 32});
  accParent.Get<GridLayout>()->centersLastRow = true;
  roomAccs.Init(accParent, "SingleItemSlot_RoomAcc");
  progress_ = &theme::Bar(*bg, "Progress", {620, 56}, Tone::Mint);
  theme::Label(*bg, "Hint", "收藏屋每升一级，房间里就多一件新家具");
}

void UIRoomAccList_PopOut::OpenWindow(const HouseInfo& houseInfo) {
  PopOutWindow::OpenWindow();
  const auto& levels = DBase::AllRoomAccsByType()[houseInfo.type];
  const int count = static_cast<int>(levels.size()) - 2;  // without the bare room and the roof
  // Slot i shows level i + 1, so i < houseRoomLvl means that level is reached. With 12 entries,
  // count is 10 and levels 1 to 10 are listed; at room level 3, slots 0 to 2 count as bought.
  for (int i = 0; i < count; ++i) roomAccs.Get(i).ShowRoomAcc(*levels[i + 1], i < houseInfo.houseRoomLvl);
  roomAccs.HideFrom(count);
  // Capped because the roof level lies beyond the listed ones: a house at level 11 with 10 listed
  // furnishings shows 10 of 10.
  progress_->Set(std::min(houseInfo.houseRoomLvl, count), count);
}

void UIRoomAccInfo_Popout::Build(Node& root) {
  bg = &theme::Frame(
      root, "BG",
      {.tone = Tone::Mint, .close = &closeBtn, .titleText = &nameTxt, .crest = "Room/furniture_crest"});
  Node& row = theme::Row(*bg, "Facts");
  Node& frame = theme::Slot(row, "Picture", Tone::Mint, 330).GetNode();
  theme::Rays(frame, "Rays", 290);
  iconImg = &AddFurnishing(frame);
  theme::Bob(iconImg->GetNode(), 5);
  Node& gains = theme::Column(row, "Gains", {.gap = 14});
  moneyTxt = &AddGain(gains, "Coins", "乐园收益", ItemType::Coin, Tone::Butter);
  ticketTxt = &AddGain(gains, "Tickets", "电车收益", ItemType::MHTicket, Tone::Sky);
  levelRewardNumTxt = &AddGain(gains, "Stars", "星级奖励", ItemType::Star, Tone::Pink);
}

void UIRoomAccInfo_Popout::OpenWindow(const MHRoomInfo& info) {
  PopOutWindow::OpenWindow();
  // Needs a level of at least 1, since the level before it is looked up as the base for the gains.
  const MHRoomInfo& before = *DBase::AllRoomAccsByType()[info.roomType].at(info.level - 1);
  // Expects the house to be built already, as its entry is fetched with at rather than tested for.
  ShowFurnishing(*iconImg, info, Game().baseInfo.builtHouse.at(info.roomType).houseRoomLvl >= info.level);
  nameTxt->text = Format(AllExtension::ToLocal("{0}系列"),
                         AllExtension::ToLocal(DBase::allMHStories()[info.roomType].name));
  // The difference is rounded, not its two parts: going from 10.4 to 12.6 gives 2.2 and shows +2,
  // where rounding first would show +3.
  moneyTxt->text = Format("+{0}", RoundToInt(info.roomGold - before.roomGold));
  ticketTxt->text = Format("+{0}", RoundToInt(info.roomTicket - before.roomTicket));
  // Shown as stored, not as a difference from the level before.
  levelRewardNumTxt->text = AllExtension::ToText(info.starReward);
}

}  // namespace orv
