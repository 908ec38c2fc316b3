#pragma once

#include <optional>

#include "core/services/rewarded_video_service.h"
#include "engine/motion/tween.h"

namespace orv {

// How the next advertisements end. Players get Play; the rest are for tests, and take a frame.
enum class AdOutcome {
  Play,    // the whole spot, which the player may close early
  Reward,  // as if watched to the end
  Close,   // as if closed early
  Fail,    // starts and breaks off
  None,    // there is no video
};

// The game's own rewarded-video service: a short spot for one of its toy series. This is the timing and the
// reports; whoever draws the spot follows the two signals and passes the player's taps on.
class HouseAds : public RewardedVideoService, public Object {
 public:
  static constexpr float kSpotSeconds = 5;

  // Makes one the engine's rewarded-video service; it is also Service<HouseAds>().
  static void Provide();

  AdOutcome outcome = AdOutcome::Play;
  Signal<int> onSpotStarted;  // with the id of the series it is for
  Signal<> onSpotClosed;

  bool Playing() const { return spot_.has_value(); }
  float SecondsLeft() const { return secondsLeft_; }
  // The player taps the spot, or its close button, which forfeits the reward.
  void Click();
  void Close() { Finish(false); }

  void SetListener(RewardedVideoListener& listener) override { listener_ = &listener; }
  void Load(std::string_view placement, const Extras& extras) override;
  bool IsReady(std::string_view placement) const override;
  void Show(std::string_view placement) override;

 private:
  void Finish(bool isReward);

  RewardedVideoListener* listener_ = nullptr;
  bool requested_ = false;
  std::optional<AdSourceInfo> spot_;
  float secondsLeft_ = 0;
  Tween countdown_;
};

}  // namespace orv
