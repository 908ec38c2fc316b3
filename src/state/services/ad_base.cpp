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
  // The wait is too short to count a reward as held: a save or a quit during it grants the reward first.
  SaveLoadManager::HoldInTransit(*this, {.finish = [this] { return GrantEarned(); }});
}

void AdBase::ShowRewardedAdVideo(Action fAct, const AnalyticsProps& adSource) {
  finishAct_Reward = std::move(fAct);
  if (!adSource.empty()) adSourcePara = adSource;
  isRewardOver = false;
}

void AdBase::ReWardTakeEffect() {
  earned_.push_back({std::exchange(finishAct_Reward, nullptr), adSourcePara});
  StartRoutine(RewardCo());
}

// Two frames let the game come back on screen first.
Routine AdBase::RewardCo() {
  co_await NextFrame();
  co_await NextFrame();
  if (GrantEarned()) SaveLoadManager::SaveData();
}

bool AdBase::GrantEarned() {
  if (earned_.empty()) return false;
  const Earned earned = std::move(earned_.front());
  earned_.pop_front();
  if (earned.reward) earned.reward();
  UserAnalyticsSystem::Event(UserAnalyticsSystem::Event_ad_complete, earned.adSource);
  return true;
}

}  // namespace orv
