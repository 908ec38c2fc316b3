/*
 * Shows one week of daily gifts and takes the player's sign-in. Build makes seven empty cards
 * once; each opening asks SignIn for the current page, and ShowContent looks up the seven days and
 * fills the cards through Show, which gets icon, name and count from GiftOf. InitPanel then shows
 * either the button or a hint, never both, by whether a sign-in is possible. Signing closes the
 * window, so the cards are next refreshed when it opens again.
 */
#include "ui/activity/sign_in/ui_sign_in.h"

#include "core/config/dbase.h"
#include "core/const/lookups.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

constexpr Vec2 kDay{264, 316};
// The seventh card fills a whole row: three cards of 264 and two gaps of 20 make 832.
constexpr Vec2 kLastDay{832, 250};
constexpr float kDayGap = 20;
constexpr int kColumns = 3;
constexpr Tone kDayTones[SignIn::kDaysAWeek] = {Tone::Sky,   Tone::Butter, Tone::Pink,  Tone::Mint,
                                                Tone::Lilac, Tone::Leaf,   Tone::Orange};

struct Gift {
  const Sprite* icon;
  // Not yet translated; Show passes it through ToLocal.
  std::string name;
  int count;
};

// Turns a day's reward into what its card shows. Of the cases here only a collection reads
// day.type, both for its icon and as the key of its group.
Gift GiftOf(const SignInInfo& day) {
  switch (const auto type = static_cast<ItemType>(day.reward)) {
    case ItemType::Coin:
    case ItemType::MHTicket:
    case ItemType::Wrench:
      return {FunctionScript::GetItemIconByType(type), Const::itemTypeToItemName.At(type), day.number};
    case ItemType::Collection:
      // The first member's name stands for the whole type, so the type must have at least one
      // entry.
      return {FunctionScript::GetItemIconByType(type, day.type),
              DBase::allCollectionsByType()[day.type].front()->name, day.number};
    case ItemType::Badge:
      return {RequireSprite("SignIn/badges"), "随机徽章", day.number};
    case ItemType::HiddenMH:
      // The count is fixed at 1 here and for a whole set, whatever day.number says.
      return {RequireSprite("SignIn/hidden_toy"), "隐藏款玩偶", 1};
    case ItemType::WholeSet:
      return {RequireSprite("SignIn/whole_set"), "整套玩偶", 1};
    default:
      return {RequireSprite("UI/question"), "", day.number};
  }
}

}  // namespace

void UISignIn::SingleFrameStruct::Build(Node& parent, int index) {
  const bool last = index == SignIn::kDaysAWeek - 1;
  // Column and row, with rows going down as negative y. Index 4 gives (1, -1), so its card sits at
  // (284, -336); index 6 gives (0, -2), the start of the third row.
  const Vec2 cell(index % kColumns, -(index / kColumns));
  card = &theme::Card(parent, Format("Day{0}", index + 1), kDayTones[index], last ? kLastDay : kDay)
              .Pin(anchor::TopLeft, cell * (kDay + kDayGap));
  // The wide last card has its gift on the right and its words on the left; the others stack them.
  Node& gift = card->AddChild("Gift").At(last ? Vec2(120, 8) : Vec2(0, 18));
  rotationLightAnim = &theme::Rays(gift, "Light", 300, theme::ColorOf(Tone::Butter)).GetNode();
  iconImg = &theme::Picture(gift, "Icon", "", last ? Vec2(520, 220) : Vec2(160, 150));
  nameTxt = &theme::Line(*card, "Name", "", last ? Style::Heading : Style::Small, 230);
  nameTxt->GetNode().At(last ? Vec2(-272, 6) : Vec2(0, -110));
  numTxt = &theme::Line(*card, "Count", "", Style::Light, 230);
  numTxt->GetNode().At(last ? Vec2(-272, -56) : Vec2(0, -62));
  if (last) theme::Sparkles(gift, "Sparkles", {520, 190});

  signedMask = &card->AddChild("SignedMask").Stretch();
  theme::Cover(*signedMask, "Wash", "UI/rounded", {4, 4, 4, 10}).color =
      theme::ColorOf(Tone::Cream).WithAlpha(0.66f);
  theme::Localized(theme::Picture(*signedMask, "Stamp", "SignIn/stamp"))
      .GetNode()
      .At(gift.position)
      .Rotated(index % 2 == 0 ? 12 : -9);
  rim = &theme::Cover(*card, "Rim", "UI/highlight", {-18, -18, -18, -12}).GetNode();
  theme::Pulse(*rim, 0.015f);
  dayTxt = &theme::Tag(*card, "Day", "", kDayTones[index]);
  theme::Float(theme::Holder(*dayTxt), anchor::Top, {last ? -272 : 0, last ? -50 : -26});
}

void UISignIn::SingleFrameStruct::Show(const SignInInfo& day, bool isSigned, bool isLit) const {
  const Gift gift = GiftOf(day);
  dayTxt->text = Format(ToLocal("第{0}天"), day.id);
  iconImg->sprite = gift.icon;
  nameTxt->text = ToLocal(gift.name);
  numTxt->text = Format("×{0}", gift.count);
  signedMask->SetActive(isSigned);
  rotationLightAnim->SetActive(isLit);
  rim->SetActive(isLit);
}

void UISignIn::Build(Node& root) {
  theme::Veil(root);
  Node& bg = root.AddChild("BG").Sized(960, 1500).At(0, -70);
  theme::Bob(theme::Picture(bg, "Friends", "SignIn/friends").GetNode().AnchorTo(anchor::Top, {0, 50}), 6,
             2.2f);
  theme::Surface(bg, "Page", "SignIn/page").Stretch();
  theme::Float(theme::Picture(bg, "Header", "SignIn/header").GetNode(), anchor::Top, {0, -100});
  theme::Float(theme::Line(bg, "Title", "每日签到", Style::Display, 520).GetNode(), anchor::Top, {0, -136});
  weekTxt_ = &theme::Line(bg, "Week", "", Style::Body, 800);
  theme::Float(weekTxt_->GetNode(), anchor::Top, {0, -298});

  // No height of its own: the cards are pinned to its top left corner and hang down from there.
  Node& days = bg.AddChild("Days").Sized(kLastDay.x, 0).Pin(anchor::Top, {0, -350});
  for (int k = 0; k < SignIn::kDaysAWeek; ++k) frameStructs[k].Build(days, k);

  constexpr Vec2 kFoot{0, 136};
  signInBtn = &theme::Button(bg, "SignInBtn", "签 到", [this] { OnClickSignInBtn(); }, {.size = {440, 140}})
                   .GetNode();
  theme::Pulse(theme::Float(*signInBtn, anchor::Bottom, kFoot), 0.04f);
  Node& hint = theme::Float(theme::Row(bg, "SignInHint", {.gap = 14}), anchor::Bottom, kFoot);
  theme::Icon(hint, "Check", "UI/check_disc", 70);
  signInHint = &theme::Label(hint, "Text", "", Style::Number);
  closeBtn = &theme::CloseCorner(bg);
}

int UISignIn::openS() const {
  return UISound::kOpen;
}

void UISignIn::OpenWindow() {
  WindowBase::OpenWindow();
  InitPanel();
}

void UISignIn::InitPanel() {
  ShowContent(SignIn::CurrentPage());
  signInBtn->SetActive(SignIn::CanSign());
  theme::Holder(*signInHint).SetActive(!SignIn::CanSign());
  signInHint->text = ToLocal(SignIn::IsOver() ? "礼物全部领完啦，谢谢你的陪伴" : "今天已签到，明天再来吧");
}

void UISignIn::ShowContent(const SignIn::Page& page) {
  weekTxt_->text = Format(ToLocal("第{0}周 · 每天来坐坐，都有小礼物"), page.weekNum + 1);
  for (int k = 0; k < SignIn::kDaysAWeek; ++k) {
    // Day ids count from 1 across the weeks: weekNum 1 and k 2 give 1 * 7 + 2 + 1 = 10.
    const SignInInfo* day = DBase::AllSignIns().Find(page.weekNum * SignIn::kDaysAWeek + k + 1);
    // In a week that runs past the last configured day, the cards left over are hidden.
    frameStructs[k].card->SetActive(day != nullptr);
    // With marked at 3, cards 0 to 2 get the stamp. The lit card is chosen apart from that, by its
    // own index.
    if (day) frameStructs[k].Show(*day, k < page.marked, k == page.lit);
  }
}

void UISignIn::OnClickSignInBtn() {
  CloseWindow();
  SignIn::Sign();
}

}  // namespace orv
