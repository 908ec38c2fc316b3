/*
 * Counts one block of the score sheet up on screen. Build creates a heading row and the lines
 * below it, Reset puts them back to zero, and ShowSingle or ShowLines starts the counting. Titles
 * and numbers sit in two parallel vectors, so a row index is valid for both. Each running number
 * goes through Count, which also keeps shownTotal_ equal to what row 0 displays.
 */
#include "ui/activity/rating/rate_pack.h"

#include "core/audio/play_sam.h"
#include "core/helpers/tween_effects.h"
#include "ui/activity/rating/score_parts.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr int kLineSound = 51;
constexpr float kStep = 0.3f;
constexpr float kFade = 0.5f;
constexpr float kSingleCount = 0.4f;

}  // namespace

void UIRating_PopOut_RatePack::Build(const ScorePart& part, const std::vector<const char*>& lines) {
  theme::AsColumn(theme::Wide(GetNode()), {.padding = {26, 12, 34, 22}});
  AddRow(part.icon, part.name);
  for (const char* line : lines) AddRow(nullptr, line);
}

void UIRating_PopOut_RatePack::AddRow(const char* icon, const char* title) {
  constexpr float kIconSide = 68;
  Node& row =
      theme::Wide(theme::Row(GetNode(), "Row" + std::to_string(titles.size()), {.gap = 14}), icon ? 74 : 54);
  if (icon) {
    theme::Icon(row, "Icon", icon, kIconSide);
  } else {
    // An empty node as wide as the icon keeps line titles aligned with the heading.
    row.AddChild("Indent").Sized(kIconSide, 0);
  }
  titles.push_back(&theme::Label(row, "Title", title, icon ? Style::Heading : Style::Body));
  theme::Spacer(row);
  numTxts.push_back(&theme::Label(row, "Number", "", icon ? Style::Strong : Style::Body));
}

void UIRating_PopOut_RatePack::Reset() {
  GetNode().SetActive(false);
  shownTotal_ = 0;
  for (size_t row = 0; row < titles.size(); ++row) {
    for (Text* text : {titles[row], numTxts[row]}) {
      tween::Kill(*text);
      // A fade cut short by the kill would leave the text half transparent.
      text->color.a = 1;
    }
    SetRowEnabled(row, false);
    numTxts[row]->text = "0";
  }
}

void UIRating_PopOut_RatePack::ShowSingle(int score) {
  GetNode().SetActive(true);
  FadeInRow(0);
  Count(0, 0, score, kSingleCount);
}

void UIRating_PopOut_RatePack::ShowLines(std::vector<int> scores) {
  StopAllRoutines();
  GetNode().SetActive(true);
  // Rows without a score are hidden: three scores in a block of five rows leave out rows 3 and 4.
  for (size_t row = 0; row < titles.size(); ++row) theme::Holder(*titles[row]).SetActive(row < scores.size());
  SetRowEnabled(0, true);
  StartRoutine(CountLines(std::move(scores)));
}

Routine UIRating_PopOut_RatePack::CountLines(std::vector<int> scores) {
  int sum = 0;
  // With scores {0, 20, 30}, row 1 counts to 20 after 0.3 s while the total goes from 0 to 20; at
  // 0.6 s row 2 counts to 30 and the total goes on to 50. Count and wait last equally long, so one
  // step of the total ends as the next begins.
  for (size_t row = 1; row < scores.size(); ++row) {
    co_await Seconds(kStep);
    FadeInRow(row);
    if (scores[row] != 0) FunctionScript::PlaySAM(kLineSound);
    Count(row, 0, scores[row], kStep);
    Count(0, sum, sum + scores[row], kStep);
    sum += scores[row];
  }
}

float UIRating_PopOut_RatePack::Duration() const {
  // Five rows take four waits and one last count, 5 × 0.3 = 1.5 s. The count covers every built
  // row, even those ShowLines hides, and leaves out the tail of the last fade.
  return static_cast<float>(titles.size()) * kStep;
}

void UIRating_PopOut_RatePack::SetRowEnabled(size_t row, bool enabled) {
  titles[row]->SetEnabled(enabled);
  numTxts[row]->SetEnabled(enabled);
}

void UIRating_PopOut_RatePack::FadeInRow(size_t row) {
  SetRowEnabled(row, true);
  for (Text* text : {titles[row], numTxts[row]}) AllExtension::Fade(*text, 0, 1, kFade);
}

void UIRating_PopOut_RatePack::Count(size_t row, int from, int to, float seconds) {
  tween::Number(
      *numTxts[row], [from] { return from; },
      [this, row](int value) {
        numTxts[row]->text = std::to_string(value);
        // Follows the animation, so it holds the number on screen and not the final score.
        if (row == 0) shownTotal_ = value;
      },
      to, seconds);
}

}  // namespace orv
