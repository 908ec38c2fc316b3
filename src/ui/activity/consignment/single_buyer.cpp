/*
 * Draws one buyer's face, name and bid, and passes taps on its two buttons to callbacks set by the
 * owner. Show keeps a copy of the buyer in m_Buyer, which ShowBid reads and the owner uses to tell
 * whose bid was accepted or refused. The row changes no trade state itself; the owner does that
 * and then shows or hides the row.
 */
#include "ui/activity/consignment/single_buyer.h"

#include <numeric>

#include "core/audio/play_sam.h"
#include "engine/base/format.h"
#include "engine/motion/tween.h"
#include "engine/widgets/group.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/item_slot.h"

namespace orv {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kSlotSide = 106;

// The same name always has the same face.
std::string PortraitOf(const std::string& name) {
  constexpr unsigned kFaces = 6;
  // Unsigned sums wrap on long names without harm. The cast gives bytes above 127, as in Chinese
  // names, the same value whether char is signed or not.
  const auto add = [](unsigned sum, char byte) { return sum * 131 + static_cast<unsigned char>(byte); };
  // For the name "A" the sum is 65, 65 / 16 is 4 and 4 % 6 is 4, so the face is buyer_4. The
  // remainder keeps the number from 0 to 5.
  return Format("Consignment/buyer_{0}", std::accumulate(name.begin(), name.end(), 0u, add) / 16 % kFaces);
}

}  // namespace

void UIBuyAndSell_SingleBuyer::OnAttach() {
  Node& node = GetNode().Sized(kSize);
  cg = &node.Add<Group>();
  theme::Card(node, "Card").Stretch();
  portrait_ = &theme::Icon(node, "Portrait", "", 76);
  portrait_->GetNode().Pin(anchor::TopLeft, {30, -6});
  charName = &theme::Line(node, "Name", "", Style::Body, 430, Align::Start);
  charName->GetNode().Pin(anchor::TopLeft, {118, -18});
  Node& bid = theme::Row(node, "Bid", {.gap = 4}).Pin(anchor::BottomLeft, {16, 18});
  for (int i = 0; i < std::ssize(slots); ++i) {
    slots[i] = &bid.AddChild(Format("Slot{0}", i)).Sized(Vec2(kSlotSide)).Add<SingleItemSlot_Common>();
    slots[i]->SetToNull();
    slots[i]->frameImg->sprite = FunctionScript::GetItemFrameByType(ItemType::Coin);
  }
  theme::Button(node, "BuyBtn", "成交", [this] { OnClickBuyBtn(); }, {.size = {156, 96}})
      .GetNode()
      .Pin(anchor::BottomRight, {-16, 16});
  Button& refuse = theme::IconButton(
      node, "RefuseBtn", "UI/close", [this] { OnClickRefuseBtn(); }, 72);
  refuse.GetNode().Pin(anchor::TopRight, {-8, -4});
}

void UIBuyAndSell_SingleBuyer::Show(const BuyerStruct& buyer) {
  GetNode().SetActive(true);
  // A fade still running from the last buyer is ended first, so it cannot work against the new
  // one.
  tween::Kill(*cg);
  cg->alpha = 0;
  tween::Fade(*cg, 1, kFadeSeconds);
  m_Buyer = buyer;
  charName->text = buyer.ShownName();
  // The face comes from the stored name and not from ShownName, so a change in how the name is
  // displayed leaves the face alone.
  portrait_->SetSprite(PortraitOf(buyer.name));
  ShowBid();
}

void UIBuyAndSell_SingleBuyer::ShowBid() {
  size_t filled = 0;
  const auto add = [&](ItemType type, int subID, int amount, bool isShard) {
    // There are four slots, and entries beyond them are not drawn.
    if (filled == slots.size()) return;
    SingleItemSlot_Common& slot = *slots[filled++];
    slot.ShowItem(FunctionScript::GetItemIconByType(type, subID), amount);
    slot.shardMark->GetNode().SetActive(isShard);
  };
  for (const auto& [type, amount] : m_Buyer.items)
    add(type, 0, amount, type == ItemType::MHNormalTicketShards);
  // The collection shards come after the items: two items and a collection fill three slots, and
  // the loop below hides the fourth.
  if (m_Buyer.hasCollection)
    add(ItemType::CollectionShards, m_Buyer.collectionType, m_Buyer.collectionNumber, true);
  for (; filled < slots.size(); ++filled) slots[filled]->GetNode().SetActive(false);
}

void UIBuyAndSell_SingleBuyer::SetEmpty() {
  GetNode().SetActive(false);
}

void UIBuyAndSell_SingleBuyer::OnClickBuyBtn() {
  // The callback may hide this row or fill it with another buyer, so nothing after it should rely
  // on m_Buyer.
  if (onClickBuyAct) onClickBuyAct(*this);
  FunctionScript::PlaySAM(UISound::kPick);
}

void UIBuyAndSell_SingleBuyer::OnClickRefuseBtn() {
  if (removeThisBuyer) removeThisBuyer(*this);
  FunctionScript::PlaySAM(UISound::kClose);
}

}  // namespace orv
