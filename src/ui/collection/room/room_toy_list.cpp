/*
 * Shows the toys of one series that are not on display, a page at a time. ShowToys reads the list
 * afresh and UpdateToys spreads the current page over four fixed items, which are reused and never
 * rebuilt. A press on an item goes to the window, which starts the carry and calls ShowLifted to
 * pale the item. After a drop the window calls ShowToys again, so the tray follows the saved
 * state.
 */
#include "ui/collection/room/room_toy_list.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/features/toy_display.h"
#include "ui/collection/room/ui_room_deco.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/item_slot.h"

namespace orv {
namespace {

constexpr float kItemSide = 184;
constexpr float kItemPitch = 198;
constexpr float kArrowX = 462;
constexpr float kLiftedAlpha = 0.3f;

// Placed by hand: the tutorial borrows the first item, and the others must stay where they are.
Vec2 PlaceOf(int index) {
  // Centres the row on the tray: for four items the factors are -1.5, -0.5, 0.5 and 1.5, so x is
  // -297, -99, 99 and 297.
  return {(static_cast<float>(index) - (UIRoomDeco_ToyListPack::kPageSize - 1) / 2.0f) * kItemPitch, 2};
}

// An empty tray has two causes: the player owns no toy of the series, or every one owned is
// already in the room. The text tells them apart.
std::string EmptyHint(int series) {
  const size_t owned = ToyDisplay::Owned(series).size();
  return AllExtension::ToLocal(owned == 0 ? "还没有这个系列的玩偶\n去盲盒机抽一个吧"
                                          : "玩偶们都住进房间啦\n去盲盒机认识更多新朋友吧");
}

}  // namespace

void SingleToyItem_RoomDecoList::OnAttach() {
  Node& node = GetNode().Sized(kItemSide, kItemSide);
  frameImg = &node.Add<Image>();
  itemImg = &AddSlotIcon(node);
  itemImg->GetNode().Scaled(1.16f);
  stars = &theme::Stars(node, "Stars", 38, 5, false);
  stars->GetNode().AnchorTo(anchor::Bottom, {0, 18});
}

void SingleToyItem_RoomDecoList::SetItem(const MHInfo& toy) {
  // Kept by address, for the press and for ShowLifted, so the record has to outlive its use here.
  mhInfo = &toy;
  frameImg->sprite = theme::Toned("slot", theme::QualityTone(toy.quality));
  itemImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHShopIcon, toy.mhobjname);
  stars->Set(toy.quality);
}

void SingleToyItem_RoomDecoList::SetLifted(bool lifted) {
  itemImg->color.a = lifted ? kLiftedAlpha : 1;
}

void UIRoomDeco_ToyListPack::OnAttach() {
  Node& tray = GetNode();
  tray.Add<Image>("Room/tray");
  sockets_ = &tray.AddChild("Sockets");
  emptyTxt_ = &theme::TextBox(tray, "EmptyHint", "", Style::Body, {560, 150});
  emptyTxt_->GetNode().At(70, 2);
  theme::Bob(theme::Icon(emptyTxt_->GetNode(), "Boxes", "UI/box_fan", 230)
                 .GetNode()
                 .AnchorTo(anchor::Left, {-70, 0}),
             4);

  for (int i = 0; i < kPageSize; ++i) {
    theme::Icon(*sockets_, "Socket", "Icons/菜单_物品框_未解锁", kItemSide - 8).GetNode().At(PlaceOf(i));
    Node& item = tray.AddChild(Format("SingleToyItem_RoomDeco{0}", i)).At(PlaceOf(i));
    toyListItems[i] = &item.Add<SingleToyItem_RoomDecoList>();
    // Reacts to the press and not to a finished click, so that the same touch can go on to carry
    // the toy.
    item.Add<EventTrigger>().onDown.Add([this, i](const PointerEvent&) { OnMouseDownOnBtn(i); });
  }
  leftBtn = &theme::IconButton(
                 tray, "LeftBtn", "UI/arrow_left", [this] { OnClickArrowBtn(false); }, 96)
                 .GetNode()
                 .At(-kArrowX, 0);
  rightBtn = &theme::IconButton(
                  tray, "RightBtn", "UI/arrow_right", [this] { OnClickArrowBtn(true); }, 96)
                  .GetNode()
                  .At(kArrowX, 0);
}

// A new house starts at the first page; after a drop the page is kept. The hint and the sockets
// take turns, depending on whether the list is empty.
void UIRoomDeco_ToyListPack::ShowToys(int type, bool isResetPageIndex) {
  if (isResetPageIndex) pageIndex = 0;
  availableMHs = ToyDisplay::OffDisplay(type);
  emptyTxt_->text = EmptyHint(type);
  emptyTxt_->GetNode().SetActive(availableMHs.empty());
  sockets_->SetActive(!availableMHs.empty());
  UpdateToys();
}

void UIRoomDeco_ToyListPack::UpdateToys() {
  const int count = static_cast<int>(availableMHs.size());
  for (int i = 0; i < kPageSize; ++i) {
    // With six toys on page 1 the indices are 4 to 7: items 0 and 1 show toys 4 and 5, the other
    // two are hidden. The left arrow shows, the right one does not, as 8 < 6 is false.
    const int index = pageIndex * kPageSize + i;
    toyListItems[i]->GetNode().SetActive(index < count);
    if (index < count) toyListItems[i]->SetItem(*availableMHs[index]);
  }
  leftBtn->SetActive(pageIndex > 0);
  rightBtn->SetActive((pageIndex + 1) * kPageSize < count);
}

void UIRoomDeco_ToyListPack::OnClickArrowBtn(bool isRight) {
  // Only the lower end is held here; at the upper end UpdateToys hides the right arrow on the last
  // page.
  pageIndex = std::max(0, pageIndex + (isRight ? 1 : -1));
  UpdateToys();
}

void UIRoomDeco_ToyListPack::OnMouseDownOnBtn(int index) {
  parentUI.OnPointDownOnListItem(*toyListItems[index]->mhInfo);
}

void UIRoomDeco_ToyListPack::ShowLifted(int mhIndex) {
  // An item that has never been filled has no record yet. Passing kNoToy gives all items back
  // their full colour.
  for (auto* item : toyListItems) item->SetLifted(item->mhInfo && item->mhInfo->id == mhIndex);
}

}  // namespace orv
