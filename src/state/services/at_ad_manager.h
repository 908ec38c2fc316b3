#pragma once

#include <memory>
#include <string>

#include "core/services/rewarded_video_service.h"
#include "state/services/ad_base.h"

namespace orv {

// The advertising layer over the rewarded-video service: it keeps a video loaded, and when there is none
// warns the player and spaces out the requests.
class ATADManager : public AdBase {
 public:
  // Whether a miss may ask for a new video. The end of the request pause sets it again.
  static bool& isCanRequest();

  ADMode adMode() const override { return ADMode::AT; }
  void Init() override;
  bool IsVideoReady() const override;
  void ShowRewardedAdVideo(Action fAct, const AnalyticsProps& adSource) override;
  void RequestRewardBasedVideo() override;

 private:
  void OnNoVideo();

  std::string rewarded_AD_ID;
  std::unique_ptr<RewardedVideoListener> callbackListener;
  RewardedVideoService::Extras jsonmap;
};

}  // namespace orv
