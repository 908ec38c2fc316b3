/*
 * Shows one reward: a frame toned by the kind of item, its icon, its amount and perhaps a name.
 * OnAttach builds the parts from the node's width, SetItem fills them, and ShowName may follow.
 * SetItem also stores the type and sub-id, from which OnClick decides whether there are details to
 * open.
 */
#include "ui/framework/widgets/reward_slot.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "engine/base/format.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/item_slot.h"

namespace orv {
namespace {

// Between the ends of "×N" and the sides of the frame.
constexpr float kAmountMargin = 14;

Tone ToneOf(ItemType type) {
  switch (type) {
    case ItemType::Coin:
      return Tone::Butter;
    case ItemType::MHTicket:
      return Tone::Sky;
    case ItemType::OhPoint:
      return Tone::Leaf;
    case ItemType::Wrench:
    case ItemType::BodyPart:
      return Tone::Mint;
    case ItemType::Heart:
    case ItemType::MH:
      return Tone::Pink;
    default:
      return Tone::Lilac;
  }
}

}  // namespace

void SingleRewardItem_Travel::OnAttach() {
  Node& node = GetNode();
  if (node.size == Vec2(0, 0)) node.Sized(Vec2(kSide));
  // The width is read once, here. The frame, shard and text sizes come from it and do not follow a
  // later resize.
  const float side = side_ = node.size.x;
  frame_ = &theme::Slot(node, "Frame", Tone::Cream, side);
  Node& frame = frame_->GetNode().Pin(anchor::Top);
  iconImg = &AddSlotIcon(frame);
  shardImg = &theme::Icon(frame, "Shard", "UI/shard", side * 0.34f);
  shardImg->GetNode().Pin(anchor::TopLeft, {-2, 4});
  // The amount has 176 of a side of 190, and shrinks beyond that. Frames under 160 use the smaller
  // style.
  numTxt = &theme::Line(frame, "Num", "", side < 160 ? Style::Caption : Style::Light, side - kAmountMargin,
                        Align::End);
  numBG = &numTxt->GetNode().Pin(anchor::Bottom, {0, 2});
  itemName = &theme::Line(frame, "Name", "", Style::Small, side + 10);
  itemName->GetNode().AnchorTo(anchor::Bottom, {0, -26});
  theme::Tappable(node, [this] { OnClick(); });
}

void SingleRewardItem_Travel::EnlargeAmount(float zoom) {
  const float width = side_ - kAmountMargin;
  // The box is narrowed by the same zoom that enlarges it, so it still covers the inner width: 176
  // / 1.6 is 110, and 110 * 1.6 is 176 again. Starting from side_ keeps a second call from
  // narrowing it further.
  numBG->Sized(width / zoom, numBG->size.y)
      .Pin(anchor::BottomRight, {(width * zoom - side_) / 2, 2})
      .Scaled(zoom);
}

void SingleRewardItem_Travel::SetItem(ItemType itemType, int number, Color tint, int itemSubID) {
  type = itemType;
  subID = itemSubID;
  // An amount of 0 or less is hidden; unlike in an item slot, a 1 is shown.
  numBG->SetActive(number > 0);
  numTxt->text = Format("×{0}", number);
  numTxt->color = tint;
  // A coloured number would drown in the brown outline.
  numTxt->style.outlineColor = tint == kWhite ? theme::kInk : kWhite;
  frame_->sprite = theme::Toned("slot", ToneOf(type));
  iconImg->sprite = FunctionScript::GetItemIconByType(type, subID);
  shardImg->SetEnabled(type == ItemType::CollectionShards);
  // A reused slot must not keep the last reward's name, so ShowName has to come after SetItem.
  itemName->text.clear();
}

void SingleRewardItem_Travel::ShowName(std::string nameStr) {
  itemName->text = std::move(nameStr);
}

void SingleRewardItem_Travel::OnClick() {
  if (type == ItemType::Collection || type == ItemType::CollectionShards) {
    // A possible reward names no collectible yet.
    if (const auto* rows = DBase::allCollectionsByType().Find(subID)) {
      // Rows are grouped under the sub-id, and the first stands for the group.
      EventManager::OnSendEvent(EventCode::ShowCollectionPopOut, *rows->front());
    }
  }
  // Played for any reward, even one that opens nothing.
  FunctionScript::PlaySAM(UISound::kPick);
}

}  // namespace orv
