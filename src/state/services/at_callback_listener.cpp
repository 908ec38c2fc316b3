/*
 * Passes the video service's reports on to sound, analytics and the advertising layer. In a
 * rewarded run the start mutes the game, the reward report sets isRewardOver, and the close hands
 * the reward over, asks for the next video and unmutes. The load and play-end reports are only
 * logged.
 */
#include "state/services/at_callback_listener.h"

#include "core/audio/sound.h"
#include "core/const/lookup.h"
#include "core/helpers/text_helpers.h"
#include "core/log.h"
#include "core/services/report_services.h"
#include "core/services/user_analytics_system.h"
#include "engine/engine.h"
#include "state/services/ad_base.h"

namespace orv {
namespace {

constexpr auto netWorkFirmIDToPlatForm =
    MakeLookup<int, const char*>({{6, "MTG"}, {8, "腾讯"}, {15, "穿山甲"}});

// An id outside the table still gets a readable name made from its number: 8 gives "腾讯", while 9
// gives "平台9".
std::string PlatformName(const AdSourceInfo& ad) {
  if (const auto name = netWorkFirmIDToPlatForm.Find(ad.networkId)) return *name;
  return Format("平台{0}", ad.networkId);
}

}  // namespace

void ATCallbackListener::OnLoaded() {
  Log("Developer onRewardedVideoAdLoaded------");
}

void ATCallbackListener::OnLoadFailed(std::string_view code, std::string_view message) {
  Log(Format("Developer onRewardedVideoAdLoadFail------:code{}--message:{}", code, message));
}

void ATCallbackListener::OnPlayStarted(const AdSourceInfo& ad) {
  const std::string platform = PlatformName(ad);
  Log(Format("Developer onRewardedVideoAdPlayStart------{0}平台：{1} {2}", ad.sourceId, ad.networkId,
             platform));
  if (UserAnalyticsSystem::ReyunActive()) Service<AttributionService>().AdShown(platform, ad.sourceId, true);
  Sound::Instance().SetAdMute(true);
}

void ATCallbackListener::OnReward() {
  Log("Developer onReward------");
  // Nothing is granted yet, because the video has not closed; OnClosed reads this flag.
  AdBase::Instance()->isRewardOver = true;
}

void ATCallbackListener::OnPlayEnded() {
  Log("Developer onRewardedVideoAdPlayEnd------");
}

void ATCallbackListener::OnPlayFailed(std::string_view code, std::string_view message) {
  EventManager::OnSendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal("广告加载失败,请稍后尝试"));
  Log(Format("Developer onRewardedVideoAdPlayFail------code:{}---message:{}", code, message));
}

void ATCallbackListener::OnClicked(const AdSourceInfo& ad) {
  const std::string platform = PlatformName(ad);
  Log(Format("Developer onRewardVideoAdPlayClicked------ {0}平台：{1} {2}", ad.sourceId, ad.networkId,
             platform));
  if (UserAnalyticsSystem::ReyunActive()) Service<AttributionService>().AdClicked(platform, ad.sourceId);
}

// Only the reward report counts; the flag that comes with the close decides nothing.
void ATCallbackListener::OnClosed(bool isReward, const AdSourceInfo& ad) {
  using namespace UserAnalyticsSystem;
  Log(Format("Developer onRewardedVideoAdPlayClosed------isReward:{} {}", LogText(isReward), ad.sourceId));
  AdBase& layer = *AdBase::Instance();
  if (layer.isRewardOver) {
    layer.ReWardTakeEffect();
    // ReWardTakeEffect has queued the reward by now. Clearing the flag keeps a repeated close from
    // queuing a second entry for the same report.
    layer.isRewardOver = false;
  }
  Event(Event_ad_ecpm, {{Property_view_ecpm, ad.price}});
  // The next video is requested whether or not a reward was earned. This path does not consult
  // isCanRequest, which limits only the requests made after a miss.
  layer.RequestRewardBasedVideo();
  Sound::Instance().SetAdMute(false);
}

}  // namespace orv
