#include "state/services/ad_base.h"

#include "core/config/game_config_data.h"
#include "core/services/user_analytics_system.h"
#include "engine/engine.h"
#include "state/save_load_manager.h"

namespace orv {
namespace {

struct ActiveLayer {
  Ref<AdBase> instance;
};

}  // namespace

AdBase* AdBase::Instance() {
  return Service<ActiveLayer>().instance.Get();
}

bool AdBase::CanWatch() {
  return !GameConfig().isADActive || Instance()->IsVideoReady();
}

void AdBase::Init() {
  Service<ActiveLayer>().instance = this;
}

void AdBase::ShowRewardedAdVideo(Action fAct, const AnalyticsProps& adSource) {
  finishAct_Reward = std::move(fAct);
  if (!adSource.empty()) adSourcePara = adSource;
  isRewardOver = false;
}

// The reward is taken along, so that a request made during the wait can neither lose it nor get it.
void AdBase::ReWardTakeEffect() {
  StartRoutine(RewardCo(std::exchange(finishAct_Reward, nullptr), adSourcePara));
}

// Two frames let the game come back on screen first.
Routine AdBase::RewardCo(Action reward, AnalyticsProps adSource) {
  co_await NextFrame();
  co_await NextFrame();
  if (reward) reward();
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_ad_complete, adSource);
  SaveLoadManager::SaveData();
}

}  // namespace orv
