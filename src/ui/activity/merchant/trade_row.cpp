/*
 * Shows an exchange offer and carries it out. SetTrade copies price and goods into the row and
 * draws them; a click checks the price through GetEnoughResource and then either calls Purchase or
 * sends a warning. The merchant's row leaves the exchange to Merchant::Trade and locks its button
 * afterwards, while the vending row overrides SetTrade and Purchase to change the items itself and
 * keep its held amount current.
 */
#include "ui/activity/merchant/trade_row.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/features/merchant.h"
#include "state/rules/item_sprites.h"
#include "state/rules/items.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/item_slot.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

constexpr int kItemMerchant = 6;
constexpr float kSlotSide = 146;

SingleItemSlot_Common& AddSlot(Node& row, std::string name) {
  auto& slot = row.AddChild(std::move(name)).Sized(Vec2(kSlotSide)).Add<SingleItemSlot_Common>();
  slot.id = SingleItemSlot_Common::kEmptyID;
  return slot;
}

bool IsShard(ItemType type) {
  return type == ItemType::CollectionShards || type == ItemType::MHNormalTicketShards ||
         type == ItemType::MHLimitedTicketShards;
}

// Blind boxes share one item type, so their name comes from the series in subID.
std::string NameOf(const GoodsInfo& goods) {
  if (goods.type != ItemType::MHBox) return ToLocal(Merchant::ItemName(goods.type));
  return Format(ToLocal("{0}盲盒"), ToLocal(DBase::allMHStories()[goods.subID].name));
}

}  // namespace

void UIMechant_SingleTradeP::OnAttach() {
  Node& row = theme::AsRow(theme::Wide(GetNode(), kSlotSide), {.gap = 10, .padding = {18, 0, 18, 0}});
  Node& card = theme::Cover(row, "Card", "UI/card", {0, -2, 0, -10}).GetNode();
  valuableBG = &theme::Card(card, "ValuableBG", Tone::Butter).Stretch();
  theme::Sparkles(*valuableBG, "Sparkles", {820, kSlotSide});
  sourceSlot_ = &AddSlot(row, "Source");
  theme::Icon(row, "Arrow", "UI/next", 56);
  targetSlot_ = &AddSlot(row, "Target");
  details = &theme::Flexible(
      theme::Column(row, "Details", {.gap = 2, .padding = {8, 0, 0, 0}, .align = anchor::Left}));
  // Room for two lines: a series' boxes take two in English.
  goodsName_ = &theme::TextBox(*details, "Name", "", Style::Number, {0, 0}, Align::Start);
  theme::Wide(goodsName_->GetNode(), 104);
  // Starts hidden and is only switched by the base SetTrade, so the vending row never shows it.
  onlyOnceHint = &theme::Holder(theme::Tag(*details, "OnlyOnceHint", "限兑一次", Tone::Mint)).Hidden();
  theme::Float(theme::Holder(theme::Tag(*valuableBG, "Rare", "稀有", Tone::Coral)), anchor::TopRight,
               {-56, -14})
      .Rotated(-8);
  tradeBtn = &theme::Button(row, "TradeBtn", "兑 换", [this] { OnClickPurchase(); }, {.size = {200, 104}});
}

void UIMechant_SingleTradeP::ShowOffer(const GoodsInfo& price, const GoodsInfo& goods) {
  sourceInfo = price;
  targetInfo = goods;
  SetGoodInfoToUI(*sourceSlot_, price);
  SetGoodInfoToUI(*targetSlot_, goods);
  goodsName_->text = NameOf(goods);
  // Rarity is looked up through the price's merchantID, so that line must carry a valid one; the
  // goods' own is not read.
  valuableBG->SetActive(DBase::AllMerchant()[price.merchantID].isRare == 1);
}

void UIMechant_SingleTradeP::SetTrade(const GoodsInfo& _sourceInfo, const GoodsInfo& _desInfo,
                                      int merchantType) {
  ShowOffer(_sourceInfo, _desInfo);
  onlyOnceHint->SetActive(merchantType != kItemMerchant);
  SetPurchaseBtn();
}

void UIMechant_SingleTradeP::SetPurchaseBtn() {
  tradeBtn->interactable = !targetInfo.IsUsedUp();
  tradeBtn->label->text = ToLocal(tradeBtn->interactable ? "兑 换" : "已兑换");
}

void UIMechant_SingleTradeP::SetGoodInfoToUI(SingleItemSlot_Common& slot, const GoodsInfo& info) {
  slot.ShowItem(FunctionScript::GetItemIconByType(info.type, info.subID), info.number);
  // Written after ShowItem, so this form of the number is the one that stays: 5 appears as "×5".
  slot.numTxt->text = Format("×{0}", info.number);
  slot.frameImg->sprite = FunctionScript::GetItemFrameByType(info.type);
  slot.shardMark->GetNode().SetActive(IsShard(info.type));
}

// Also refills hintStr, so call it before reading the hint; a price that can be paid clears it.
bool UIMechant_SingleTradeP::GetEnoughResource() {
  const bool enough = FunctionScript::GetResourceEnough(sourceInfo.type, sourceInfo.number, sourceInfo.subID);
  hintStr = enough ? "" : Format(ToLocal("{0}数量不足"), ToLocal(Merchant::ItemName(sourceInfo.type)));
  return enough;
}

void UIMechant_SingleTradeP::OnClickPurchase() {
  if (GetEnoughResource()) return Purchase();
  EventManager::OnSendEvent(EventCode::ShowWarningContent, hintStr);
}

void UIMechant_SingleTradeP::Purchase() {
  // A refused trade leaves the row as it was, and purchaseAct does not run.
  if (!Merchant::Trade(offerIndex)) return;
  // The row holds its own copy of the goods, which SetPurchaseBtn asks next, so the copy has to be
  // marked too.
  targetInfo.isBought = true;
  SetPurchaseBtn();
  if (purchaseAct) purchaseAct();
}

void UIVendorMachine_SingleTradeP::OnAttach() {
  // Must come first, as it creates the details column that the next lines add to.
  UIMechant_SingleTradeP::OnAttach();
  titleTxt = &theme::Label(*details, "Title", "", Style::Small);
  AmountLabel& held = theme::Amount(*details, "Held", ItemType::Null, Style::Small);
  icon = held.icon;
  numTxt = held.text;
}

// Leaves out SetPurchaseBtn, so the button stays as it was built and the offer can be taken again.
void UIVendorMachine_SingleTradeP::SetTrade(const GoodsInfo& _sourceInfo, const GoodsInfo& _desInfo, int) {
  ShowOffer(_sourceInfo, _desInfo);
  UpdateCurrentHave();
}

void UIVendorMachine_SingleTradeP::UpdateCurrentHave() {
  titleTxt->text = Format(ToLocal("拥有{0}数量"), ToLocal(Merchant::ItemName(sourceInfo.type)));
  icon->sprite = FunctionScript::GetItemIconByType(sourceInfo.type, sourceInfo.subID);
  numTxt->text = Format("×{0}", FunctionScript::GetItemNumber(sourceInfo.type));
}

// Does not check the price itself: OnClickPurchase has done so, and any other caller must too. A
// price of 10 is booked as -10 before the goods are added, and the held amount is redrawn after
// both.
void UIVendorMachine_SingleTradeP::Purchase() {
  constexpr char kSource[] = "盲盒机兑换";
  FunctionScript::ChangeItem(sourceInfo.type, -sourceInfo.number, kSource, sourceInfo.subID);
  FunctionScript::ChangeItem(targetInfo.type, targetInfo.number, kSource, targetInfo.subID);
  targetInfo.isBought = true;
  UpdateCurrentHave();
  if (purchaseAct) purchaseAct();
}

}  // namespace orv
