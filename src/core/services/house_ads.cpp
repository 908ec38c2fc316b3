/*
 * Plays the part of a video service with a timed spot for a random series. Load marks a video as
 * requested, Show uses that mark up and starts a countdown, and Finish ends the spot, whether the
 * countdown ran out or the player closed it. The listener hears each step, and the two signals
 * tell whoever draws the spot when to begin and stop.
 */
#include "core/services/house_ads.h"

#include "core/config/dbase.h"
#include "engine/base/dice.h"
#include "engine/base/format.h"
#include "engine/engine.h"

namespace orv {
namespace {

// With the cosmetic dice, so that watching a spot never changes a draw.
int PickSeries() {
  const auto ids = DBase::allMHStories().Keys();
  return ids.empty() ? 0 : ids[CosmeticRandom().Range(0, static_cast<int>(ids.size()))];
}

}  // namespace

void HouseAds::Provide() {
  const auto ads = std::make_shared<HouseAds>();
  Engine::Current().Provide(ads);
  Engine::Current().Provide<RewardedVideoService>(ads);
}

void HouseAds::Load(std::string_view, const Extras&) {
  requested_ = true;
  if (!listener_) return;
  if (outcome == AdOutcome::None) {
    listener_->OnLoadFailed("1", "no video");
  } else {
    listener_->OnLoaded();
  }
}

bool HouseAds::IsReady(std::string_view) const {
  return listener_ && requested_ && outcome != AdOutcome::None;
}

void HouseAds::Show(std::string_view placement) {
  if (!IsReady(placement)) return;
  // One Load pays for one Show, so IsReady stays false until the next Load.
  requested_ = false;
  const int series = PickSeries();
  spot_ = AdSourceInfo{.sourceId = Format("series-{}", series)};
  // The outcomes other than Play get a countdown of zero length but still end through OnComplete,
  // in the same order as a real spot.
  secondsLeft_ = outcome == AdOutcome::Play ? kSpotSeconds : 0;
  listener_->OnPlayStarted(*spot_);
  onSpotStarted(series);
  countdown_ = tween::Field(*this, secondsLeft_, 0.0f, secondsLeft_).SetEase(Ease::Linear).Unscaled();
  // The outcome is copied as the spot starts, so changing it meanwhile affects only later spots.
  countdown_.OnComplete([this, ending = outcome] {
    if (ending == AdOutcome::Fail) listener_->OnPlayFailed("2", "the video broke off");
    Finish(ending == AdOutcome::Play || ending == AdOutcome::Reward);
  });
}

void HouseAds::Click() {
  if (spot_) listener_->OnClicked(*spot_);
}

void HouseAds::Finish(bool isReward) {
  if (!spot_) return;
  // Emptying spot_ before the callbacks makes Playing() false while they run, and a second Finish
  // returns at the check above, so a reward is given at most once per spot.
  const AdSourceInfo ad = *std::exchange(spot_, std::nullopt);
  countdown_.Kill();
  if (isReward) {
    listener_->OnReward();
    listener_->OnPlayEnded();
  }
  onSpotClosed();
  listener_->OnClosed(isReward, ad);
}

}  // namespace orv
