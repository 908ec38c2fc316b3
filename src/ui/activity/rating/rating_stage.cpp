/*
 * Draws the head of the rating window and changes it on request. OnAttach builds the medal, title,
 * stars and three judges, and must have run before the other methods, which use the stored
 * pointers. ShowLevel sets the standing display for a level, HighlightLevel animates it, and
 * ShowVerdict controls the judges' cards independently of both.
 */
#include "ui/activity/rating/rating_stage.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/helpers/tween_effects.h"
#include "engine/base/format.h"
#include "state/records/activity_records.h"
#include "ui/framework/theme/theme.h"

namespace orv {

void RatingStage::OnAttach() {
  Node& stage = GetNode().Sized(980, 960);
  theme::Picture(stage, "Curtains", "Rating/stage");
  Node& honour = stage.AddChild("Honour").At(0, 210);
  theme::Rays(honour, "Rays", 560, theme::kSunlight.WithAlpha(0.7f));
  medal_ = &theme::Icon(honour, "Medal", "", 340);
  theme::Bob(medal_->GetNode(), 6, 2.6f);
  theme::Sparkles(honour, "Sparkles", {560, 280});
  currentTitleTxt = &theme::Line(stage, "CurrentTitle", "", Style::Gold, 520);
  currentTitleTxt->GetNode().At(0, 6);
  starFills = &theme::Stars(stage, "Stars", 70, CollectorRateStruct::kTopLevel);
  starFills->GetNode().At(0, -78);

  for (int i = 0; i < std::ssize(cards_); ++i) {
    // Gives -1, 0 and 1, which puts the judges at x = -296, -16 and 264. It also varies the sway
    // and bob timings so that they do not move in step.
    const auto place = static_cast<float>(i - 1);
    Node& judge = stage.AddChild("Judge").At(place * 280 - 16, -268);
    cards_[i] = &theme::Localized(theme::Picture(judge, "Card", "", {130, 400}));
    theme::Sway(cards_[i]->GetNode().At(118, -44), 6, 0.9f + 0.1f * place);
    theme::Bob(theme::Picture(judge, "Figure", Format("Rating/judge_{0}", i)).GetNode(), 3,
               1.9f + 0.3f * place);
  }
  theme::Localized(theme::Picture(stage, "Desk", "Rating/desk")).GetNode().At(0, -400);
}

void RatingStage::ShowLevel(int level) {
  // The level is used directly as an index into the rates, so it must lie within that table.
  currentTitleTxt->text = AllExtension::ToLocal(DBase::allRates()[level].rateName);
  starFills->Set(level);
  medal_->SetSprite(Format("Rating/medal_{0}", level));
}

void RatingStage::HighlightLevel(int level) {
  // Stars count from zero, so level 3 animates star 2. The level must be at least 1.
  AllExtension::BuffHint(*starFills->stars.at(level - 1), Vec2(1));
  AllExtension::BuffHint(*currentTitleTxt);
  AllExtension::BuffHint(*medal_, Vec2(1));
}

void RatingStage::ShowVerdict(Verdict verdict) {
  for (Image* card : cards_) {
    card->GetNode().SetActive(verdict != Verdict::None);
    // None also selects the failed picture, which goes unseen because the card was just hidden.
    card->SetSprite(verdict == Verdict::Passed ? "Rating/card_passed" : "Rating/card_failed");
  }
}

}  // namespace orv
