#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orv {

// Where a video came from, and what showing it earns.
struct AdSourceInfo {
  int networkId = 0;
  std::string sourceId;
  double price = 0;
};

// Hears what becomes of each video, on the main thread. Every start is followed by a close.
class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;

  virtual void OnLoaded() = 0;
  virtual void OnLoadFailed(std::string_view code, std::string_view message) = 0;
  virtual void OnPlayStarted(const AdSourceInfo& ad) = 0;
  virtual void OnReward() = 0;
  virtual void OnPlayEnded() = 0;
  virtual void OnPlayFailed(std::string_view code, std::string_view message) = 0;
  virtual void OnClicked(const AdSourceInfo& ad) = 0;
  virtual void OnClosed(bool isReward, const AdSourceInfo& ad) = 0;
};

// The rewarded-video service. This base never has a video; a build provides a real one to the engine.
class RewardedVideoService {
 public:
  using Extras = std::map<std::string, std::string>;

  virtual ~RewardedVideoService() = default;

  virtual void SetLogDebug(bool /*on*/) {}
  virtual void Init(std::string_view /*appId*/, std::string_view /*appKey*/) {}
  // The listener must last as long as the service reports.
  virtual void SetListener(RewardedVideoListener&) {}
  virtual void Load(std::string_view /*placement*/, const Extras&) {}
  virtual bool IsReady(std::string_view /*placement*/) const { return false; }
  virtual void Show(std::string_view /*placement*/) {}
};

}  // namespace orv
