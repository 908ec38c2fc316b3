/*
 * Hands reports to the engine's analytics and attribution services. Event and user-property
 * reports read the profile's switch afresh on each call.
 */
#include "core/services/user_analytics_system.h"

#include "core/config/game_config_data.h"
#include "core/log.h"
#include "core/services/report_services.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace orv::UserAnalyticsSystem {

bool ShuShuActive() {
  return GameConfig().isShuShuActive;
}

bool ReyunActive() {
  return GameConfig().isReyunActive;
}

void Event(std::string_view id, const AnalyticsProps& para, bool isTrackingTime) {
  if (!ShuShuActive()) return;
  auto& service = Service<AnalyticsService>();
  service.Track(id, para);
  // Starts after the report, so the time runs from this event to the next one with the same id.
  // Started before it, the timing would go to this very report.
  if (isTrackingTime) service.TimeEvent(id);
  Log(Format("发送数数事件{}", id));
}

void UserSet(const AnalyticsProps& para, bool isOnce) {
  if (!ShuShuActive()) return;
  auto& service = Service<AnalyticsService>();
  // A set-once report goes through its own service call, so the choice is made here and the
  // properties pass on unchanged.
  if (isOnce) {
    service.UserSetOnce(para);
  } else {
    service.UserSet(para);
  }
}

void UserAdd(const AnalyticsProps& para) {
  if (ShuShuActive()) Service<AnalyticsService>().UserAdd(para);
}

void ReyunInit(std::string_view appKey) {
  auto& service = Service<AttributionService>();
  service.Init(appKey, EnumName(AnalyticsSource::Reyun));
  service.Register(DeviceId());
  service.Login("accountId", std::nullopt);
}

}  // namespace orv::UserAnalyticsSystem
