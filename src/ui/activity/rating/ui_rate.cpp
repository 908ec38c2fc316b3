/*
 * Takes the player through a rating: the offer with the last scores, then a page for a pass or a
 * fail. OnClickNormalRate gets the verdict at once but closes the window and hands ShowResult to
 * the score sheet, which runs it on closing; ShowResult then opens the window again on the page
 * that currentStat names. OpenWindow refreshes the numbers first and lets SetStatPanel pick the
 * page. Between a pass and its claim, rewardDue_ tells the save hooks that a reward is still owed.
 * Both result pages end in Leave, which returns to the offer.
 */
#include "ui/activity/rating/ui_rate.h"

#include "core/audio/play_sam.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/helpers/tween_effects.h"
#include "state/features/collector_rating.h"
#include "state/game_data.h"
#include "state/rules/held_rewards.h"
#include "state/save_load_manager.h"
#include "ui/activity/rating/rating_stage.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr int kPassedSound = 49;
constexpr int kFailedSound = 50;
constexpr float kPageFade = 0.5f;
constexpr float kRankFade = 0.8f;
constexpr float kBeat = 0.5f;

// A tween left from an earlier showing would go on writing the alpha, so it is killed before the
// new fade starts from 0.
void FadeIn(Group& group, float seconds) {
  tween::Kill(group);
  AllExtension::Fade(group, 0, 1, seconds);
}

}  // namespace

void UIRate::Init() {
  WindowBase::Init();
  Listen(EventCode::EnableOtherBtns, [this](WindowType type) {
    if (type == windowType) closeBtn->interactable = true;
  });
  Listen(EventCode::DisableOtherBtns, [this](WindowType type) {
    if (type == windowType) closeBtn->interactable = false;
  });
  // The new level is saved but the page is not: a save holds its reward, and the end of the offer that comes
  // with claiming it.
  SaveLoadManager::HoldInTransit(*this, {.countAsHeld =
                                             [this](SavedData& saved) {
                                               if (rewardDue_)
                                                 HeldRewards::Hold(saved, CollectorRating::Reward(),
                                                                   HeldReward::FollowUp::EndRatingOffer);
                                             },
                                         .finish =
                                             [this] {
                                               if (!rewardDue_) return false;
                                               SendReward();
                                               CollectorRating::EndOffer();
                                               return true;
                                             }});
}

int UIRate::openS() const {
  return UISound::kOpen;
}

const CollectorRateStruct& UIRate::rateStruct() const {
  return *gd->progress.collectorRateStruct;
}

void UIRate::SetPara(const OpenWindowArgs& args) {
  // A pass waiting for its claim outlives a reopening: whatever page the arguments ask for,
  // Success stays until Leave resets it.
  if (currentStat != RateStat::Success) currentStat = static_cast<RateStat>(args.para1);
}

void UIRate::OpenWindow() {
  WindowBase::OpenWindow();
  SetBasePanel();
  SetStatPanel();
}

void UIRate::SetBasePanel() {
  const CollectorRateStruct& rate = rateStruct();
  stage_->ShowLevel(rate.level);
  ratePriceTxt->Set(CollectorRating::Price());
  ratePriceTxt->SetAffordable(gd->Money() >= CollectorRating::Price());
  // Same order as ratedetailNums: the total, then the four parts. Index 0 of the toy, badge and
  // other arrays is the figure shown for the whole part.
  const std::array scores{rate.totalScore, rate.roomScore, rate.toyScore[0], rate.badgeScore[0],
                          rate.otherScore.rate[0]};
  for (size_t i = 0; i < scores.size(); ++i) ratedetailNums[i]->text = std::to_string(scores[i]);
}

void UIRate::SetStatPanel() {
  using Verdict = RatingStage::Verdict;
  const bool passed = currentStat == RateStat::Success;
  const bool failed = currentStat == RateStat::Fail;
  const bool offering = !passed && !failed;
  StopAllRoutines();
  scores_->SetActive(offering);
  rateBtnPack->SetActive(offering && !CollectorRating::IsTopLevel());
  fullLevelHint->SetActive(offering && CollectorRating::IsTopLevel());
  succeessPack->GetNode().SetActive(passed);
  failPack->GetNode().SetActive(failed);
  successEffect->SetActive(false);
  stage_->ShowVerdict(passed ? Verdict::Passed : failed ? Verdict::Failed : Verdict::None);
  if (passed) StartRoutine(ShowSuccess());
  if (failed) FadeIn(*failPack, kPageFade);
}

void UIRate::OnClickNormalRate() {
  if (gd->Money() < CollectorRating::Price())
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughMoney));
  // Set before the window closes, so that a save made while the score sheet is open already counts
  // the reward.
  const bool passed = rewardDue_ = CollectorRating::Rate();
  CloseWindow();
  SendEvent(EventCode::ShowRatePopOut, WhileAlive(*this, [this, passed] { ShowResult(passed); }));
}

void UIRate::ShowResult(bool passed) {
  currentStat = passed ? RateStat::Success : RateStat::Fail;
  FunctionScript::PlaySAM(passed ? kPassedSound : kFailedSound);
  OpenWindow();
}

Routine UIRate::ShowSuccess() {
  SendEvent(EventCode::UpdateCollectorRate_UI);
  tween::Kill(*rankNumTxt);
  tween::Kill(*rateCG);
  // The rank stays hidden for the first beat, while the page around it fades in.
  rateCG->alpha = 0;
  claimBtn->SetActive(false);
  FadeIn(*succeessPack, kPageFade);
  stage_->HighlightLevel(rateStruct().level);
  co_await Seconds(kBeat);

  successEffect->SetActive(true);
  FadeIn(*rateCG, kRankFade);
  // Runs from the last rank to the player's own in one beat of 0.5 s. The claim button appears 1 s
  // after the start, when the 0.8 s fade of the rank still has 0.3 s to go.
  tween::Number(
      *rankNumTxt, [] { return CollectorRating::kLastRank; },
      [this](int rank) { rankNumTxt->text = std::to_string(rank); }, CollectorRating::Rank(), kBeat);
  co_await Seconds(kBeat);
  claimBtn->SetActive(true);
}

void UIRate::OnClickClaimRewardBtn() {
  FunctionScript::PlaySAM(UISound::kClose);
  SendReward();
  Leave();
}

void UIRate::SendReward() {
  // Cleared before the reward goes out, so that a save from here on doesn't hold it a second time.
  rewardDue_ = false;
  CollectorRating::SendReward();
}

void UIRate::OnClickKnowBtn() {
  Leave();
}

void UIRate::Leave() {
  // SetPara ignores its argument while this is Success, so it must be reset for the next opening
  // to show the offer.
  currentStat = RateStat::Rate;
  CloseWindow();
  CollectorRating::EndOffer();
}

}  // namespace orv
