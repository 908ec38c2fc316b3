#pragma once

#include <deque>

#include "core/services/analytics_props.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace orv {

enum class ADMode { Builtin = 0, AT = 1 };

// The advertising layer, beside the manager. It keeps the reward of the video last asked for, and grants it
// only once the service has reported a reward and the video has closed.
class AdBase : public Component {
 public:
  // The one initialised last; null before start-up.
  static AdBase* Instance();
  // False when a request made now would be turned away for want of a video.
  static bool CanWatch();

  bool isRewardOver = false;    // the service has reported a reward for the current video
  AnalyticsProps adSourcePara;  // reported with "ad_complete"

  virtual ADMode adMode() const { return ADMode::Builtin; }
  virtual void Init();
  virtual bool IsVideoReady() const { return true; }
  // An empty `adSource` keeps the previous one.
  virtual void ShowRewardedAdVideo(Action fAct, const AnalyticsProps& adSource);
  virtual void RequestRewardBasedVideo() {}
  virtual void ReWardTakeEffect();

 protected:
  std::string adDes;  // for a layer that describes its videos
  Action finishAct_Reward;

 private:
  struct Earned {
    Action reward;
    AnalyticsProps adSource;
  };

  Routine RewardCo();
  // The oldest reward still waiting; false when none is.
  bool GrantEarned();

  // Videos that have closed with a reward that is not yet granted. Each is taken along when it is earned, so
  // that a request made during the wait can neither lose it nor get it.
  std::deque<Earned> earned_;
};

}  // namespace orv
