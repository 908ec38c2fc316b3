#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/services/analytics_props.h"

namespace orv {

// The event-analytics service. This base drops everything; a build provides a real one to the engine.
class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;

  virtual void Track(std::string_view /*event*/, const AnalyticsProps&) {}
  // The next report of the event carries the time since this call.
  virtual void TimeEvent(std::string_view /*event*/) {}
  virtual void UserSet(const AnalyticsProps&) {}
  virtual void UserSetOnce(const AnalyticsProps&) {}
  virtual void UserAdd(const AnalyticsProps&) {}
  // The source is asked at every event for properties to add to it.
  virtual void SetDynamicSuperProperties(std::function<AnalyticsProps()>) {}
};

// The install-attribution service. This base drops everything; a build provides a real one to the engine.
class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Init(std::string_view /*appKey*/, std::string_view /*channelId*/) {}
  virtual void Register(std::string_view /*account*/) {}
  virtual void Login(std::string_view /*account*/, std::optional<std::string_view> /*serverId*/) {}
  virtual void AdShown(std::string_view /*platform*/, std::string_view /*adId*/, bool /*success*/) {}
  virtual void AdClicked(std::string_view /*platform*/, std::string_view /*adId*/) {}
};

}  // namespace orv
