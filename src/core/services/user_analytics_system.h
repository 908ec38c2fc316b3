#pragma once

#include <string_view>

#include "core/enum_names.h"
#include "core/services/analytics_names.h"
#include "core/services/analytics_props.h"

// How the game reports what the player does. Every report does nothing when the profile has its service off.
namespace orv::UserAnalyticsSystem {

#define ORV_ANALYTICS_SOURCES(X) X(umeng, 0) X(Reyun, 1)
ORV_NAMED_ENUM(AnalyticsSource, ORV_ANALYTICS_SOURCES)

bool ShuShuActive();  // event analytics
bool ReyunActive();   // install attribution

// With `isTrackingTime`, the next report of the same event carries the time since this one.
void Event(std::string_view id, const AnalyticsProps& para = {}, bool isTrackingTime = false);
void UserSet(const AnalyticsProps& para, bool isOnce = false);
void UserAdd(const AnalyticsProps& para);

void ReyunInit(std::string_view appKey);

}  // namespace orv::UserAnalyticsSystem
