// The nodes of the rating window.

#include "ui/activity/rating/rating_stage.h"
#include "ui/activity/rating/score_parts.h"
#include "ui/activity/rating/ui_rate.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

// As wide as BG, 980, and 720 of its 1630 high, which leaves 910 above the pages for the stage.
constexpr Vec2 kBoard{980, 720};
constexpr Vec2 kFoot{0, 126};  // where each page has its button

// The three pages take turns on the board under the stage.
Node& AddPage(Node& bg, std::string name) {
  // The pages share one size and place, so they lie on top of each other and SetStatPanel must
  // keep just one active.
  return bg.AddChild(std::move(name)).Sized(kBoard).Pin(anchor::Bottom);
}

}  // namespace

// Creates the nodes and keeps pointers to those that change later. SetBasePanel and SetStatPanel
// use these pointers unchecked, so they must be set here before the window first opens.
void UIRate::Build(Node& root) {
  theme::Veil(root);
  Node& bg = root.AddChild("BG").Sized(980, 1630).At(0, -24);
  theme::Board(bg, "Board", kBoard - Vec2(30, 0)).Pin(anchor::Bottom);
  stage_ = &bg.AddChild("Stage").Pin(anchor::Top).Add<RatingStage>();
  theme::Float(theme::Holder(theme::Ribbon(bg, "Title", "收藏家评级", Tone::Butter, 660)), anchor::Top,
               {0, -8});
  BuildScores(bg);

  // The button and the top-level hint share the foot of the board; SetStatPanel shows one or the
  // other during the offer. Both hang from bg rather than from the scores page, so they need
  // switching on their own.
  rateBtnPack = &theme::Float(bg.AddChild("RateBtnPack"), anchor::Bottom, kFoot);
  ratePriceTxt = theme::PriceButton(*rateBtnPack, "RateBtn", "开始评级", ItemType::Coin, [this] {
                   OnClickNormalRate();
                 }).price;
  theme::Pulse(*rateBtnPack, 0.03f);
  fullLevelHint = &theme::Float(theme::Row(bg, "FullLevelHint", {.gap = 14}), anchor::Bottom, kFoot);
  theme::Icon(*fullLevelHint, "Crown", "UI/hidden", 84);
  theme::Label(*fullLevelHint, "Text", "已经是最高等级的收藏家啦", Style::Heading);
  BuildSuccessPage(bg);
  BuildFailPage(bg);

  closeBtn = &theme::CloseCorner(bg);
  helpBtn = &theme::HelpCorner(bg);
}

void UIRate::BuildScores(Node& bg) {
  scores_ = &AddPage(bg, "Scores");
  Node& total = theme::Row(*scores_, "Total").At(0, 226);
  theme::Label(total, "Caption", "上次总评分", Style::Heading);
  ratedetailNums[0] = &theme::Label(total, "Number", "", Style::Gold);

  Node& parts = theme::Row(*scores_, "Parts", {.gap = 14}).At(0, 18);
  // Four cards of 202 and three gaps of 14 make 850, inside the board's 950. Slot 0 holds the
  // total, so part i writes to slot i + 1: the badges, part 2, go to slot 3.
  for (size_t i = 0; i < kScoreParts.size(); ++i) {
    const ScorePart& part = kScoreParts[i];
    Node& card = theme::AsColumn(theme::Card(parts, "Part", part.tone, {202, 270}),
                                 {.gap = 4, .padding = {.bottom = 8}});
    theme::Icon(card, "Icon", part.icon, 110);
    theme::Line(card, "Name", part.name, Style::Small, 170);
    ratedetailNums[i + 1] = &theme::Line(card, "Number", "", Style::Heading, 170);
  }
}

void UIRate::BuildSuccessPage(Node& bg) {
  Node& page = AddPage(bg, "SuccessPack");
  succeessPack = &page.Add<Group>();
  Node& rank = page.AddChild("Rank").At(0, 26);
  // A group of its own inside the page's group: ShowSuccess keeps it at alpha 0 while the title
  // and the page fade in, then fades the rank by itself.
  rateCG = &rank.Add<Group>();
  theme::Rays(rank, "Rays", 620, theme::ColorOf(Tone::Butter));
  theme::Picture(rank, "Laurel", "Rating/laurel");
  theme::Label(rank, "Caption", "本次排名", Style::Caption).GetNode().At(0, 68);
  Node& place = theme::Row(rank, "Place", {.gap = 12}).At(0, -14);
  theme::Label(place, "Before", "第", Style::Strong);
  rankNumTxt = &theme::Label(place, "RankNum", "", Style::Display);
  theme::Label(place, "After", "名", Style::Strong);
  theme::Label(page, "Title", "恭喜，评级通过！", Style::Gold).GetNode().At(0, 240);

  claimBtn =
      &theme::Button(page, "ClaimBtn", "领取奖励", [this] { OnClickClaimRewardBtn(); }, {.size = {440, 144}})
           .GetNode();
  theme::Pulse(theme::Float(*claimBtn, anchor::Bottom, kFoot), 0.04f);
  // A child of bg, so that it can cover the whole window instead of the board. Hiding the success
  // page doesn't hide it, which is why SetStatPanel turns it off as well.
  successEffect = &bg.AddChild("SuccessEffect").Stretch();
  for (const Vec2 at : {Vec2(-300, 0), Vec2(300, 0), Vec2(0, 460)})
    theme::Confetti(*successEffect, "Confetti").GetNode().At(at);
  theme::Sparkles(*successEffect, "Sparkles", {960, 1500});
}

void UIRate::BuildFailPage(Node& bg) {
  Node& page = AddPage(bg, "FailPack");
  // One group is enough here, as the whole page fades in at once.
  failPack = &page.Add<Group>();
  theme::Label(page, "Title", "还差一点点……", Style::Title).GetNode().At(0, 236);
  theme::Bob(theme::Picture(page, "Guide", "UI/guide", {290, 310}).GetNode().At(-290, 24), 4);
  Node& advice = theme::Card(page, "Advice", Tone::Sky, {540, 270}).At(140, 18);
  theme::TextBox(advice, "Text",
                 "这次没能通过评级。\n多收集玩偶和徽章，\n把收藏屋布置得更漂亮，\n评委们过一阵还会再来！",
                 Style::Body, {480, 220});
  theme::Float(theme::Button(page, "KnowBtn", "知道了", [this] { OnClickKnowBtn(); },
                             {.tone = Tone::Orange, .size = {400, 144}})
                   .GetNode(),
               anchor::Bottom, kFoot);
}

}  // namespace orv
