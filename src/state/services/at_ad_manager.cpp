/*
 * Plays rewarded videos through the platform service and limits how often a miss may ask for a new
 * one. Init loads the first video; a show request either plays it or ends in OnNoVideo. The gate
 * flag lives in a Service object, so the deadline handler can reopen it without a pointer to the
 * manager.
 */
#include "state/services/at_ad_manager.h"

#include "core/config/game_config_data.h"
#include "core/const/deadlines.h"
#include "core/events/event_manager.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"
#include "state/rules/deadlines.h"
#include "state/services/at_callback_listener.h"

namespace orv {
namespace {

constexpr double kRequestPauseSeconds = 11;

struct RequestGate {
  bool open = false;
};

}  // namespace

bool& ATADManager::isCanRequest() {
  return Service<RequestGate>().open;
}

void ATADManager::Init() {
  AdBase::Init();
  jsonmap["UserId"] = DeviceId();
  // The id must be set before the request below, which loads by it.
  rewarded_AD_ID = GameConfig().services.rewarded_AD_ID_Android;
  isCanRequest() = true;
  RequestRewardBasedVideo();
}

bool ATADManager::IsVideoReady() const {
  return Service<RewardedVideoService>().IsReady(rewarded_AD_ID);
}

void ATADManager::ShowRewardedAdVideo(Action fAct, const AnalyticsProps& adSource) {
  // Stores the reward and clears isRewardOver before the video can start to report.
  AdBase::ShowRewardedAdVideo(std::move(fAct), adSource);
  if (!IsVideoReady()) return OnNoVideo();
  Log("Developer show video....");
  Service<RewardedVideoService>().Show(rewarded_AD_ID);
}

void ATADManager::OnNoVideo() {
  EventManager::OnSendEvent(EventCode::ShowWarningContent,
                            AllExtension::ToLocal("广告加载失败:( 请稍后再尝试一下吧"));
  if (isCanRequest()) {
    RequestRewardBasedVideo();
    isCanRequest() = false;
  } else {
    EventManager::OnSendEvent(EventCode::ShowWarningContent,
                              AllExtension::ToLocal("点击过于频繁,请休息一下再来哦~"));
    // A second miss 4 seconds after the first only warns, and the pause already running is not
    // extended. With the gate shut and no deadline armed, a new one is armed, since otherwise
    // nothing here would reopen the gate.
    if (Deadline::IsArmed(Const::TEvent_RequestADCD)) return;
  }
  Deadline::ArmIn(Const::TEvent_RequestADCD, TimeSpan::FromSeconds(kRequestPauseSeconds));
}

void ATADManager::RequestRewardBasedVideo() {
  auto& service = Service<RewardedVideoService>();
  if (!callbackListener) {
    callbackListener = std::make_unique<ATCallbackListener>();
    Log("Developer init video....placementId:");
    service.SetListener(*callbackListener);
  }
  service.Load(rewarded_AD_ID, jsonmap);
}

}  // namespace orv
