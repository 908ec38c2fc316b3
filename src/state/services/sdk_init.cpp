/*
 * Starts the video service in every case, and the analytics and attribution hooks only where their
 * checks say they are active. It also supplies the current park figures that accompany events.
 */
#include "state/services/sdk_init.h"

#include "core/services/report_services.h"
#include "core/services/rewarded_video_service.h"
#include "core/services/user_analytics_system.h"
#include "engine/engine.h"
#include "state/game_manager.h"

namespace orv {

AnalyticsProps DynamicProp::GetDynamicSuperProperties() {
  using namespace UserAnalyticsSystem;
  // Takes the manager only if there is one, so an event sent before the game exists goes out
  // without figures.
  const GameManager* manager = GameManager::Existing();
  if (!manager) return {};
  const GameData& game = manager->gameData;
  return {{Property_gold, game.baseInfo.money},
          {Property_star, game.baseInfo.currentStarLvl},
          {Property_ticket, game.baseInfo.MHTicket},
          {Property_totalsec, game.PlayTime()},
          {Property_wrench, game.baseInfo.wrench}};
}

void SDKInit::Init() {
  const ServiceSettings& settings = GameConfig().services;
  auto& videos = Service<RewardedVideoService>();
  videos.SetLogDebug(true);
  if (UserAnalyticsSystem::ShuShuActive()) {
    // Registers the function itself, not its result, so the figures are read afresh at each call.
    Service<AnalyticsService>().SetDynamicSuperProperties(DynamicProp::GetDynamicSuperProperties);
  }
  videos.Init(settings.TopOnAPPID_Android, settings.TopOnAPPKey);
  if (UserAnalyticsSystem::ReyunActive()) UserAnalyticsSystem::ReyunInit(settings.ReYunAppKey);
}

}  // namespace orv
