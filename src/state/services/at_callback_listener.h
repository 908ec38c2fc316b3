#pragma once

#include "core/services/rewarded_video_service.h"

namespace orv {

// Turns the video service's reports into the game's reactions: muting, the reward, and the next request.
class ATCallbackListener : public RewardedVideoListener {
 public:
  void OnLoaded() override;
  void OnLoadFailed(std::string_view code, std::string_view message) override;
  void OnPlayStarted(const AdSourceInfo& ad) override;
  void OnReward() override;
  void OnPlayEnded() override;
  void OnPlayFailed(std::string_view code, std::string_view message) override;
  void OnClicked(const AdSourceInfo& ad) override;
  void OnClosed(bool isReward, const AdSourceInfo& ad) override;
};

}  // namespace orv
