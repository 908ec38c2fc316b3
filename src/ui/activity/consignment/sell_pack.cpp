/*
 * Shows one consignment slot in one of two states: empty, with an add button and an inviting
 * clerk, or listed, with the toy, its buyers and two countdowns. SetAuctionPanel switches between
 * them from what Consignment holds for posIndex, and runs again after a toy is chosen, a bid is
 * accepted or the listing ends. Refusing a buyer redraws just the buyers' side. The panel keeps no
 * copy of the listing, only the two due times that its ticks count towards.
 */
#include "ui/activity/consignment/sell_pack.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/deadlines.h"
#include "core/events/event_manager.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/features/consignment.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "ui/activity/consignment/single_buyer.h"
#include "ui/activity/shop/shop_scene.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/diy_figure.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

constexpr Vec2 kSize{1020, 840};
constexpr float kWindowScale = 0.95f;
constexpr Vec2 kToySize{300, 320};

CountSystem& Clock() {
  return *GameManager::Instance().countSystem;
}

std::string Countdown(std::string_view caption, TimeSpan left) {
  return ToLocal(caption) + FunctionScript::PrintTime(left, true, false);
}

}  // namespace

void UISell_SellPack::OnAttach() {
  theme::Board(GetNode().Sized(kSize), "Front").Stretch();
  BuildWindow();
  BuildBuyersSide();
  theme::Prop(GetNode(), "Awning", "Consignment/awning", {0, kSize.y / 2});
}

void UISell_SellPack::BuildWindow() {
  Node& window =
      theme::Prop(GetNode(), "AddToyBtn", "Consignment/window", {-320, -128}).GetNode().Scaled(kWindowScale);
  adToyBtn = &theme::Tappable(window, [this] { OnClickAddToyBtn(); });
  // The button is disabled while a toy is listed, and the window picture has to keep its colours
  // behind the stand.
  adToyBtn->greysOut = false;
  adBtnImg = &theme::Icon(window, "Add", "UI/add", 160);
  theme::Pulse(adBtnImg->GetNode().At(0, -30), 0.1f);

  // The stand takes the position and scale of the window, so the toy appears inside it, and the
  // two stay aligned if the window is moved here.
  platTrans = &GetNode().AddChild("Stand").At(window.position).Scaled(kWindowScale);
  theme::Prop(*platTrans, "Plinth", "Consignment/stand");
  Node& toy = platTrans->AddChild("Toy");
  theme::Sway(toy, 2, 3);
  toyImg = &theme::Picture(toy, "Figure", "", kToySize);
  toyImg->GetNode().At(0, 136);
  // The plain picture and the assembled figure share the swaying parent, and ShowToy turns on just
  // one of them.
  diyPack = &toy.AddChild("DiyFigure").Sized(kToySize).At(0, 140).Add<DiyFigure>();
  theme::Sparkles(*platTrans, "Sparkles", {260, 300}).GetNode().At(0, 180);
  toyStars_ = &theme::Stars(*platTrans, "Stars", 50, 5, false);
  toyStars_->GetNode().At(0, -114);
  toyName_ = &theme::Line(*platTrans, "Name", "", Style::Number, 330);
  toyName_->GetNode().At(0, -178);
  // An assembled toy brings its own name, so markup characters in a name are shown as plain text.
  toyName_->style.rich = false;
  unlistCounterTxt = &theme::Line(*platTrans, "UnlistCounter", "", Style::Small, 330);
  unlistCounterTxt->GetNode().At(0, -234);
}

void UISell_SellPack::BuildBuyersSide() {
  constexpr float kSideX = 174;
  buyerParent = &theme::Column(GetNode(), "Buyers", {.gap = 10}).At(kSideX, -34);
  // The heading is 630 - 12 = 618 wide, a little narrower than the buyer rows below it.
  Node& heading =
      theme::Fixed(theme::Row(*buyerParent, "Heading"), {UIBuyAndSell_SingleBuyer::kSize.x - 12, 56});
  currentBuyerNumTxt = &theme::Label(heading, "BuyerCount");
  theme::Spacer(heading);
  nextBuyerCounterTxt = &theme::Well(heading, "NextBuyerCounter");

  invitation_ = &GetNode().AddChild("Invitation").At(kSideX, 0);
  shop::Keeper(*invitation_, "Consignment/clerk", {-110, -250}, {30, 180}, {540, 210})
      .Say(ToLocal("橱窗还空着呢，\n点加号摆上一个玩偶吧！"));
  // The x of -174 cancels the invitation's own 174, so the hint is centred on the whole pack and
  // not on the buyers' side.
  theme::Line(*invitation_, "Hint", "买家会陆续上门出价，挑最满意的成交", Style::Body, 900)
      .GetNode()
      .At(-kSideX, -334);
}

void UISell_SellPack::Init() {
  // Each seat holds a vacancy line and a buyer row of the seat's full size. Hiding the row is
  // enough to show the vacancy, so the vacancy itself is never switched.
  for (int i = 0; i < BidStruct::kMostBuyers; ++i) {
    Node& seat = theme::Panel(*buyerParent, Format("Seat{0}", i), UIBuyAndSell_SingleBuyer::kSize);
    Node& vacancy = theme::Row(seat, "Vacancy", {.gap = 16});
    theme::Icon(vacancy, "Face", "Consignment/buyer_5", 80).color = kWhite.WithAlpha(0.4f);
    theme::Label(vacancy, "Text", "买家正在路上……", Style::Small);
    auto& row = seat.AddChild("SingleBuyer").Add<UIBuyAndSell_SingleBuyer>();
    row.removeThisBuyer = [this](const auto& tapped) { RemoveBuyer(tapped); };
    row.onClickBuyAct = [this](const auto& tapped) { AcceptBuyer(tapped); };
    row.SetEmpty();
    buyers.push_back(&row);
  }
}

void UISell_SellPack::Show() {
  SetAuctionPanel();
}

void UISell_SellPack::Close() {
  Clock().UnRegisterUpdateAct(Mark(Const::TUpdate_RefreshBuyer));
  Clock().UnRegisterUpdateAct(Mark(Const::TUpdate_UnlistSellingBid));
}

void UISell_SellPack::OnClickAddToyBtn() {
  const auto select = [this](int toyIndex, bool isNormalMH) { SelectToyCallBack(toyIndex, isNormalMH); };
  // The choice arrives later from another window, so the callback is bound to the life of this
  // component.
  EventManager::OnSendEvent(EventCode::ShowToyChosenPopOut,
                            {.onClickSlot = WhileAlive(*this, select), .isSell = true});
  FunctionScript::PlaySAM(UISound::kPick);
}

// The flag decides which of the two listing calls gets toyIndex, so index and flag must come from
// the same choice.
void UISell_SellPack::SelectToyCallBack(int toyIndex, bool isNormalMH) {
  (isNormalMH ? Consignment::ListToy : Consignment::ListAssembledToy)(posIndex, toyIndex);
  SetAuctionPanel();
  SpringIn(theme::Holder(*toyImg));
}

void UISell_SellPack::SetAuctionPanel() {
  // Both countdowns stop first, so an empty slot, which returns early below, is left with none
  // running.
  Close();
  const BidStruct* listing = Consignment::Listing(posIndex);
  adToyBtn->interactable = !listing;
  adBtnImg->GetNode().SetActive(!listing);
  invitation_->SetActive(!listing);
  platTrans->SetActive(listing != nullptr);
  buyerParent->SetActive(listing != nullptr);
  if (!listing) return;
  ShowToy(*listing);
  ShowBuyers();
  // The due time is stored once and each tick subtracts the current time from it, so a late tick
  // does not make the countdown drift.
  unlistTime = Deadline::DueAt(Deadline::UnlistKey(posIndex));
  Clock().RegisterUpdateAction([this](DateTime now) { CountDownListing(now); },
                               Mark(Const::TUpdate_UnlistSellingBid), this);
}

void UISell_SellPack::ShowToy(const BidStruct& listing) {
  // An assembled toy supplies its own name, shown untranslated, and a computed quality. Otherwise
  // mhID looks up the picture, name and stars in the toy table, and the name is translated.
  const auto& assembled = listing.assembledMH;
  toyImg->GetNode().SetActive(!assembled);
  diyPack->GetNode().SetActive(assembled.has_value());
  if (assembled) {
    diyPack->Show(*assembled);
    toyName_->text = assembled->mhName;
    toyStars_->Set(assembled->CalculateQuality());
    return;
  }
  const MHInfo& toy = DBase::AllMHs()[listing.mhID];
  toyImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHInWorld, toy.mhobjname);
  toyName_->text = ToLocal(toy.name);
  toyStars_->Set(toy.quality);
}

void UISell_SellPack::ShowBuyers() {
  const BidStruct* listing = Consignment::Listing(posIndex);
  if (!listing) return;
  currentBuyerNumTxt->text = Format(ToLocal("买家数量: {0}/3"), listing->buyers.size());
  for (size_t i = 0; i < buyers.size(); ++i) {
    // Every row is hidden before it may be filled, so rows left from an earlier, longer list
    // vanish. With two buyers, rows 0 and 1 are shown and later seats show their vacancy.
    buyers[i]->SetEmpty();
    if (i < listing->buyers.size()) buyers[i]->Show(listing->buyers[i]);
  }
  // A full listing awaits nobody, so it has no due time. That hides the counter and stops its
  // tick.
  nextBuyerTime = listing->IsFull() ? std::nullopt : Deadline::DueAt(Deadline::BuyerKey(posIndex));
  theme::Holder(*nextBuyerCounterTxt).SetActive(nextBuyerTime.has_value());
  if (!nextBuyerTime) return Clock().UnRegisterUpdateAct(Mark(Const::TUpdate_RefreshBuyer));
  Clock().RegisterUpdateAction([this](DateTime now) { CountDownBuyer(now); },
                               Mark(Const::TUpdate_RefreshBuyer), this);
}

void UISell_SellPack::CountDownListing(DateTime now) {
  // The listing can end while the window is open. The switch to the empty state also removes this
  // tick, and returning here skips the countdown text.
  if (!Consignment::Listing(posIndex)) return SetAuctionPanel();
  // Without a due time the fallback makes the difference zero.
  unlistCounterTxt->text = Countdown("剩余寄售时间 ", unlistTime.value_or(now) - now);
}

void UISell_SellPack::CountDownBuyer(DateTime now) {
  // A due time other than the stored one means the buyers' timer has moved on since the last
  // drawing, so the list is read again. ShowBuyers stores the new time, and the next tick then
  // finds them equal.
  if (Deadline::DueAt(Deadline::BuyerKey(posIndex)) != nextBuyerTime) ShowBuyers();
  nextBuyerCounterTxt->text = Countdown("下次买家报价 ", nextBuyerTime.value_or(now) - now);
}

void UISell_SellPack::AcceptBuyer(const UIBuyAndSell_SingleBuyer& row) {
  // A failed Accept leaves the panel as it was.
  if (Consignment::Accept(posIndex, row.m_Buyer)) SetAuctionPanel();
}

void UISell_SellPack::RemoveBuyer(const UIBuyAndSell_SingleBuyer& row) {
  Consignment::Refuse(posIndex, row.m_Buyer);
  // The toy stays listed after a refusal, so its side is left alone. The redraw also picks up the
  // buyer timer, which a full listing did not show.
  ShowBuyers();
}

}  // namespace orv
