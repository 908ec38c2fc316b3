/*
 * Plays the rating back as a score sheet. Build lays out one pack per part; OpenWindow keeps the
 * action for the close and starts Animate, which fills the packs in turn while LateUpdate adds up
 * what they show at that moment. Closing stops the playback at whatever point it has reached and
 * then runs the action, so the player can skip ahead to the result.
 */
#include "ui/activity/rating/ui_rating_pop_out.h"

#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "state/game_data.h"
#include "ui/activity/rating/rate_pack.h"
#include "ui/activity/rating/score_parts.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

// Indices into packs, in the order of kScoreParts, which Build walks with the same index.
enum Pack { kRooms, kToys, kBadges, kOther };

// A remark gets a line only when the judges made one.
std::vector<int> LinesOf(const OtherRateStruct& other, UIRating_PopOut_RatePack& pack) {
  // The title and the points of a remark share an index, the size of the list so far. The first
  // remark present takes 3: with no negStr, posStr gets title 3 beside rate[4]; with both, it gets
  // title 4.
  std::vector<int> lines{other.rate[0], other.rate[1], other.rate[2]};
  for (const auto& [remark, points] :
       {std::pair(other.negStr, other.rate[3]), {other.posStr, other.rate[4]}}) {
    if (remark.empty()) continue;
    pack.titles.at(lines.size())->text =
        Format(AllExtension::ToLocal("{0} :"), AllExtension::ToLocal(remark));
    lines.push_back(points);
  }
  return lines;
}

}  // namespace

void UIRating_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG",
                     {.title = "评分明细",
                      .tone = Tone::Lilac,
                      .size = {920, 1580},
                      .close = &closeBtn,
                      .crest = "Rating/judges"});
  Node& sheet = theme::AsColumn(theme::Wide(theme::Panel(*bg, "Sheet")),
                                {.gap = 6, .padding = Insets::All(16), .align = anchor::Top});
  // It takes all its room from the start, so that the button below stays put as the lines come.
  theme::Flexible(sheet);
  // The rooms have no lines, since they get a single score. The two blanks in the last part are
  // for the remarks that LinesOf fills in.
  const std::array<std::vector<const char*>, 4> lines{{
      {},
      {"成套玩偶 :", "一星玩偶 :", "二星玩偶 :", "三星玩偶 :", "四星玩偶 :", "五星玩偶 :"},
      {"成套徽章 :", "徽章种类 :"},
      {"乐园设施 :", "名人欧仔 :", "", ""},
  }};
  for (size_t i = 0; i < packs.size(); ++i) {
    packs[i] =
        &theme::Card(sheet, "Pack" + std::to_string(i), kScoreParts[i].tone).Add<UIRating_PopOut_RatePack>();
    packs[i]->Build(kScoreParts[i], lines[i]);
  }

  Node& foot = theme::Wide(theme::Row(*bg, "Foot", {.gap = 16, .padding = {.left = 20}}), 124);
  theme::Label(foot, "Caption", "总评分", Style::Heading);
  totalTxt_ = &theme::Label(foot, "Total", "", Style::Display);
  theme::Spacer(foot);
  theme::Button(foot, "ContinueBtn", "继续", [this] { CloseWindow(); }, {.size = {290, 124}});
}

void UIRating_PopOut::OpenWindow(const Action& args) {
  closeAct = args;
  PopOutWindow::OpenWindow();
  Reset();
  StartRoutine(Animate());
}

void UIRating_PopOut::CloseWindow() {
  PopOutWindow::CloseWindow();
  Reset();
  // The action is taken out before it runs, so closing again from inside it, or later, can't run
  // it twice.
  if (const Action action = std::exchange(closeAct, nullptr)) action();
}

void UIRating_PopOut::Reset() {
  StopAllRoutines();
  for (auto* pack : packs) pack->Reset();
}

void UIRating_PopOut::LateUpdate() {
  int64_t total = 0;
  for (const auto* pack : packs) total += pack->ShownTotal();
  totalTxt_->text = std::to_string(total);
}

Routine UIRating_PopOut::Animate() {
  // A copy, because the routine reads it across several waits and the saved rating could change in
  // between.
  const CollectorRateStruct rate = *Game().progress.collectorRateStruct;
  packs[kRooms]->ShowSingle(rate.roomScore);
  co_await Seconds(packs[kRooms]->Duration());
  packs[kToys]->ShowLines({rate.toyScore.begin(), rate.toyScore.end()});
  co_await Seconds(packs[kToys]->Duration());
  packs[kBadges]->ShowLines({rate.badgeScore.begin(), rate.badgeScore.end()});
  co_await Seconds(packs[kBadges]->Duration());
  packs[kOther]->ShowLines(LinesOf(rate.otherScore, *packs[kOther]));
}

}  // namespace orv
