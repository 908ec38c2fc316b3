/*
 * Presents an investor's grant as a contract to be signed. OpenWindow fetches the terms, writes
 * them on the paper and drops the seal onto it. The terms stay in terms_ until the claim button
 * passes them to Contract::Accept, so the player receives what was shown.
 */
#include "ui/activity/offers/ui_contract_pop_out.h"

#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/motion/tween.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

// Returns the amount's text, whose holder is the whole block.
Text& AddGrant(Node& row, std::string name, ItemType type, Tone tone) {
  Node& slot = theme::Slot(row, std::move(name), tone, 220).GetNode();
  theme::Rays(slot, "Rays", 220, theme::ColorOf(Tone::Butter));
  theme::Bob(
      theme::Picture(slot, "Icon", FunctionScript::GetItemIconByType(type), {150, 150}).GetNode().At(0, 10),
      4);
  Text& amount = theme::Line(slot, "Amount", "", Style::Strong, 250);
  amount.GetNode().At(0, -96);
  return amount;
}

}  // namespace

void UIContract_PopOut::Build(Node& root) {
  theme::Veil(root, theme::Shade::Deep);
  bg = &root.AddChild("BG").Sized(1000, 1640);
  theme::Bob(theme::Picture(*bg, "Investor", "Contract/investor").GetNode().At(0, 712), 5, 2.4f);
  Node& paper = theme::Picture(*bg, "Paper", "Contract/scroll").GetNode().At(0, -20);
  theme::Line(paper, "Title", "投资合同", Style::Gold, 420).GetNode().At(0, 432).Scaled(1.25f);
  desText = &theme::TextBox(paper, "Description", "", Style::Light, {650, 230});
  // ShowContent breaks the text into three lines itself, and wrapping would add breaks of its own.
  desText->style.wrap = false;
  desText->style.lineHeight = 1.7f;
  desText->GetNode().At(0, 202);

  Node& grants = theme::Row(paper, "Grants", {.gap = 70}).At(0, -80);
  coinNumTxt = &AddGrant(grants, "CoinPack", ItemType::Coin, Tone::Butter);
  ticketNumTxt = &AddGrant(grants, "TicketPack", ItemType::MHTicket, Tone::Sky);
  // The holders are the whole grant blocks: ShowContent hides the coin block through its holder,
  // and ClaimReward takes both positions as starting points.
  coinPack = &theme::Holder(*coinNumTxt);
  ticketPack = &theme::Holder(*ticketNumTxt);

  theme::Line(paper, "Giver", "投资方", Style::Small, 130, Align::Start).GetNode().At(-270, -310);
  theme::Line(paper, "Taker", "园　长", Style::Small, 130, Align::Start).GetNode().At(-270, -420);
  seal_ = &theme::Picture(paper, "Seal", "Contract/seal");
  seal_->GetNode().At(262, -392);
  theme::Sway(theme::Picture(paper, "Quill", "Contract/quill").GetNode().At(-150, -440), 5, 1.4f);
  theme::Pulse(theme::Button(*bg, "ClaimBtn", "签约收下", [this] { ClaimReward(); }, {.size = {460, 150}})
                   .GetNode()
                   .At(0, -740),
               0.04f);
}

void UIContract_PopOut::OpenWindow(const bool& isInitial) {
  PopOutWindow::OpenWindow();
  ShowContent(isInitial);
  StampSeal();
}

void UIContract_PopOut::ShowContent(bool isInitial) {
  // Stored rather than asked for again on claiming, so the amounts accepted cannot differ from
  // those displayed.
  terms_ = Contract::Offer(isInitial);
  ticketNumTxt->text = Format("×{0}", terms_.ticketNum);
  coinNumTxt->text = Format("×{0}", terms_.moneyNum);
  coinPack->SetActive(isInitial);
  // The coin part, with its trailing comma, is left out when there are no coins. With 500 coins
  // and 3 tickets the line reads 金币×500,盲盒券×3; with 0 coins just 盲盒券×3.
  const std::string offer = (terms_.moneyNum != 0 ? Format(ToLocal("金币×{0},"), terms_.moneyNum) : "") +
                            Format(ToLocal("盲盒券×{0}"), terms_.ticketNum);
  desText->text =
      Format("{0}\n{1}\n{2}", ToLocal("我们将给您的乐园投资"), AllExtension::WrapColorDeco(offer, "FEC431"),
             ToLocal("希望您将盲盒乐园打造的更加美丽, 加油!"));
}

void UIContract_PopOut::StampSeal() {
  constexpr float kDelay = 0.35f, kFall = 0.22f;
  Node& seal = seal_->GetNode();
  // The scale runs on the node and the fade on the image, so each target needs its own kill before
  // a new stamping starts.
  tween::Kill(seal);
  tween::Kill(*seal_);
  seal.Scaled(2.2f);
  seal_->color.a = 0;
  // The seal stays large and invisible for 0.35 s, then shrinks and appears together over 0.22 s,
  // landing 0.57 s after opening. InQuad speeds it up towards the paper like a blow.
  tween::Scale(seal, 1, kFall).SetDelay(kDelay).SetEase(Ease::InQuad);
  tween::Fade(*seal_, 1, kFall).SetDelay(kDelay);
}

void UIContract_PopOut::ClaimReward() {
  // The positions are read while the window is still open, so the reward can start from the blocks
  // the player sees.
  Contract::Accept(terms_, coinPack->WorldPosition(), ticketPack->WorldPosition());
  CloseWindow();
}

}  // namespace orv
