/*
 * Runs the merchant's shop window. Build lays out the street scene and the counter once, and each
 * opening fills them from the current stock. InitNormalMerchant brings the deadline, offers,
 * greeting and sale controls in line with the game state, and an opening, a changed deadline and a
 * started sale all go through it. An update action registered on opening and removed on closing
 * drives the countdown.
 */
#include "ui/activity/merchant/ui_merchant.h"

#include "core/const/deadlines.h"
#include "core/helpers/text_helpers.h"
#include "core/services/analytics_names.h"
#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/features/merchant.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "ui/activity/shop/shop_scene.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

constexpr Vec2 kListSize{930, 920};
constexpr float kLineRoom = 30;

// Few offers spread out, and five just fit.
float RowHeight(int offers) {
  // Five offers give 920 / 5 - 30 = 154, just above the least height; three give 276.7, which is
  // cut to 270. From six on, rows stay at 150 and the list has to scroll.
  constexpr float kLeast = 150, kMost = 270;
  return std::clamp(kListSize.y / static_cast<float>(offers) - kLineRoom, kLeast, kMost);
}

const char* Greeting(const MechantStruct& stock) {
  if (stock.targetItems.empty()) return "货还在路上，\n过一会儿再来看看吧";
  // all_of is true for an empty list, so the test for no stock has to come first or an absent
  // stock would be greeted as sold out.
  if (std::ranges::all_of(stock.targetItems, &GoodsInfo::IsUsedUp)) return "都换完啦！\n我这就去进新货";
  return stock.isOnSale ? "全场五折！\n今天就当交个朋友" : "远方带来的好东西，\n慢慢挑，慢慢换～";
}

}  // namespace

void UIMerchant::Build(Node& root) {
  Node& stage = shop::Stage(
      root, {.tone = Tone::Sky, .ribbon = Tone::Orange, .close = &closeBtn, .titleText = &titleTxt},
      "Merchant/street", 420);
  theme::Prop(stage, "Shelves", "Merchant/shelves");
  keeper_ = &shop::Keeper(stage, "Merchant/keeper", {-250, 286}, {190, 590}, {480, 200});
  theme::Prop(stage, "Awning", "Merchant/awning");
  theme::Sway(theme::Prop(stage, "Lantern", "Merchant/lantern", {-474, 700}).GetNode(), 6, 2.6f);
  saleSign_ = &theme::Localized(theme::Prop(stage, "SaleSign", "Merchant/sale", {468, 700})).GetNode();
  theme::Sway(*saleSign_, 7, 1.8f);
  theme::Prop(stage, "Cart", "Merchant/cart");
  shop::Purse(stage).At(330, 306);
  BuildCounter(stage);
}

void UIMerchant::BuildCounter(Node& stage) {
  Node& board = theme::Board(stage, "Offers", kListSize + Vec2(20, 36)).At(0, -206);
  tradPParent = &theme::ScrollList(board.AddChild("Viewport").Sized(kListSize), "List", 11).Content();
  emptyNote_ = &theme::EmptyNote(board, "EmptyHint", "DIY/parcels", "货架还空着呢", "商人带着新货赶来的路上");
  tradePs.Init(*tradPParent, "SingleTradePack", [this](UIMechant_SingleTradeP& row, int index) {
    row.offerIndex = index;
    row.purchaseAct = [this] { keeper_->Say(ToLocal("成交！\n你可真有眼光")); };
    // The first row brings no separator, so lines[i] ends up between rows i and i + 1. That holds
    // only while rows are created in index order.
    if (index == 0) return;
    lines.push_back(&theme::Separator(*tradPParent));
    lines.back()->name = "Sepline_UIMerchant";
    // The separator joins the parent after its row, so the row is moved past it to come below the
    // line.
    row.GetNode().BringToFront();
  });
  merchantTimerHint = theme::Countdown(stage, "TimerHint").text;
  theme::Holder(*merchantTimerHint).At(-200, -746).Scaled(1.1f);
  saleBtn_ = &theme::AdButton(stage, "SaleBtn", "", [this] { ADSale(); }, {370, 124});
  saleBtn_->GetNode().At(262, -752);
}

int UIMerchant::openS() const {
  return UISound::kOpen;
}

void UIMerchant::SetPara(const OpenWindowArgs& args) {
  merchantType = args.para1;
}

void UIMerchant::OpenWindow() {
  WindowBase::OpenWindow();
  // The base class may leave the window closed, in which case no update action must be registered.
  if (IsOpen()) InitMerchant();
}

void UIMerchant::InitMerchant() {
  titleTxt->text = ToLocal("商人");
  InitNormalMerchant();
  GameManager::Instance().countSystem->RegisterUpdateAction([this](DateTime now) { ShowTimer(now); },
                                                            Const::TUpdate_MechantRefreshInWindow, this);
}

void UIMerchant::InitNormalMerchant() {
  // Kept as the value ShowTimer compares against; without storing it here every tick would rebuild
  // the window.
  merchantRefreshTime = Deadline::DueAt(Const::TEvent_ActiveMechant);
  theme::Holder(*merchantTimerHint).SetActive(merchantRefreshTime.has_value());
  // Without a current merchant a default stock stands in, so the code below needs no separate
  // case.
  const MechantStruct stock = gd->progress.currentMerchant.value_or(MechantStruct{});
  ShowOffers(stock);
  keeper_->Say(ToLocal(Greeting(stock)));
  saleSign_->SetActive(stock.isOnSale);
  saleBtn_->interactable = Merchant::CanStartSale();
  saleBtn_->label->text = ToLocal(stock.isOnSale ? "五折进行中" : "全场五折");
}

void UIMerchant::ShowOffers(const MechantStruct& stock) {
  const int offers = static_cast<int>(stock.targetItems.size());
  for (int i = 0; i < offers; ++i) {
    UIMechant_SingleTradeP& row = tradePs.Get(i);
    // Sources and targets are paired by index, so sourceItems must be at least as long as
    // targetItems.
    row.SetTrade(stock.sourceItems.at(i), stock.targetItems[i], merchantType);
    theme::Wide(row.GetNode(), RowHeight(offers));
  }
  HideOffersFrom(offers);
  emptyNote_->SetActive(offers == 0);
}

void UIMerchant::HideOffersFrom(int index) {
  tradePs.HideFrom(index);
  for (int i = 0; i < std::ssize(lines); ++i) lines[i]->SetActive(i + 1 < index);
}

void UIMerchant::ShowTimer(DateTime now) {
  // Comparing optionals also catches a deadline that appears or vanishes, not just one that moves.
  if (Deadline::DueAt(Const::TEvent_ActiveMechant) != merchantRefreshTime) InitNormalMerchant();
  if (!merchantRefreshTime) return;
  merchantTimerHint->text = Format(ToLocal("商品将在{0}后刷新"),
                                   FunctionScript::PrintTime(*merchantRefreshTime - now, true, false));
}

void UIMerchant::ADSale() {
  const auto halvePrices = [this] {
    Merchant::StartSale();
    // The sale starts even if the window was closed during the ad; only the redraw needs it open.
    if (IsOpen()) InitNormalMerchant();
  };
  GameManager::Instance().WatchAD(WhileAlive(*this, halvePrices),
                                  {{UserAnalyticsSystem::Property_reason, "商人全场五折"}});
}

void UIMerchant::CloseWindow() {
  WindowBase::CloseWindow();
  GameManager::Instance().countSystem->UnRegisterUpdateAct(Const::TUpdate_MechantRefreshInWindow);
  HideOffersFrom(0);
}

}  // namespace orv
