/*
 * Sets the park up from the saved state and passes requests on to the houses, facilities, visitors
 * and balloons. Houses and facilities are looked up by their type or index in the maps, which must
 * be filled before Init. Visitors come from VisitingCo or from the train: this class takes routes
 * from the route manager and hands them to the visitor manager, which picks who walks.
 */
#include "world/world_manager.h"

#include <stdexcept>

#include "core/config/dbase.h"
#include "core/config/game_config_data.h"
#include "engine/base/format.h"
#include "engine/scene/camera.h"
#include "engine/scene/node.h"
#include "state/game_data.h"
#include "world/buildings/house_base.h"
#include "world/buildings/visitor_houses.h"
#include "world/facilities/deco_base.h"
#include "world/facilities/tree_base.h"
#include "world/fixtures/park_gate.h"
#include "world/fixtures/static_anim_deco.h"
#include "world/fixtures/toy_drawer.h"
#include "world/fixtures/traffice_light.h"
#include "world/light_ctrl.h"
#include "world/rewards/balloon_manager.h"
#include "world/visitors/oh_man_manager.h"

namespace orv {

WorldManager* FindPark() {
  return WorldManager::All().empty() ? nullptr : WorldManager::All().front();
}

WorldManager& Park() {
  WorldManager* park = FindPark();
  if (!park) throw std::logic_error("this scene has no park");
  return *park;
}

CameraMove& ParkCamera() {
  return *Park().camMove;
}

void WorldManager::Init() {
  // The visitor manager goes first, because VisitingCo asks for a visitor before its first wait.
  ohManManager->Init();
  StartOhManVisiting();
  ParkTrain();
  for (const auto& [index, building] : timedBuildings) building->Init();
  for (const auto& [series, house] : houses) house->InitHouse(series);
  for (const auto& [type, deco] : decos) deco->InitDeco(type);
  for (TrafficeLight* signal : trafficLights) signal->Init();
  const auto& shownDecos = Game().baseInfo.currentUseDeco;
  // The trees stand in a map of their own, so their saved picture is put back here, without
  // animation. A save with no tree type in use skips this.
  if (shownDecos.contains(kTreesType)) BuildTree(DBase::AllDecos()[shownDecos.at(kTreesType)], false);
  RestorePickUps();
  light->Init();
}

FamousHouse& WorldManager::GetFamousHouse() const {
  // The cast is not checked at run time: the building under kFamousHouse has to be a FamousHouse.
  return static_cast<FamousHouse&>(*timedBuildings.at(kFamousHouse));
}

void WorldManager::BuildHouse(int houseType) {
  houses.at(houseType)->BuildHouse();
}

void WorldManager::SetHouse(int houseType) {
  houses.at(houseType)->SetHouse();
}

void WorldManager::BuildDeco(int decoType, int decoID, bool isAnim, bool isNeedFocus) {
  // Trees take both steps: the pictures all over the park change here, and the facility of that
  // type is then built like the others.
  if (decoType == kTreesType) BuildTree(DBase::AllDecos()[decoID], isAnim);
  decos.at(decoType)->BuildDeco(decoID, isAnim, isNeedFocus);
}

void WorldManager::BuildTree(const DecorationInfo& info, bool isAnim) {
  // Cuts the name at its first underscore: "oak_2" gives "oak", so variant 0 loads "oak" and
  // variant 3 loads "oak_3". A name without an underscore is used whole.
  const std::string base = info.resourcename.substr(0, info.resourcename.find('_'));
  for (const auto& [variant, group] : trees) {
    const Sprite* sprite = ResourceManager::LoadSprite(LoadedResourceType::Decoration,
                                                       variant == 0 ? base : Format("{}_{}", base, variant));
    for (TreeBase* tree : group) tree->ShowTree(sprite, isAnim);
  }
}

void WorldManager::ShowHouseMark(int houseType, PlotMark mark) {
  houses.at(houseType)->ShowMark(mark);
}

void WorldManager::ShowDecoMark(int decoType, PlotMark mark) {
  decos.at(decoType)->ShowMark(mark);
}

void WorldManager::OnHouseBuildOver(int buildingIndex) {
  timedBuildings.at(buildingIndex)->OnHouseBuildOver();
}

void WorldManager::ShowHouseName(bool isShow) {
  for (const auto& [series, house] : houses) house->ShowHouseName(isShow);
}

void WorldManager::ShowNames(bool isShow) {
  ShowHouseName(isShow);
  toyDrawer->ShowName(isShow);
  for (const auto& [index, building] : timedBuildings) building->ShowName(isShow);
  for (StaticAnimDeco* deco : StaticAnimDecos) deco->ShowName(isShow);
}

void WorldManager::StartOhManVisiting() {
  // Each call that passes this test starts another endless VisitingCo, so one such call per park
  // keeps the pace at one try every two seconds.
  if (Game().progress.startOhManVisiting || !GameConfig().isTutorial) StartRoutine(VisitingCo());
}

Routine WorldManager::VisitingCo() {
  constexpr float kSecondsApart = 2;
  // Trying comes before waiting, so the first visitor is asked for at once. When the crowd is full
  // the try does nothing, and the next round asks again.
  for (;;) {
    CreateWalkingOhMan();
    co_await Seconds(kSecondsApart);
  }
}

void WorldManager::CreateWalkingOhMan() {
  // Only normal visitors count towards this cap. With the default of 5, a fifth one out stops the
  // spawning until the count falls.
  if (ohManManager->walkingNormals >= ohManManager->maxWalkingNormalOhMan) return;
  ohManManager->SpawnRandomOhMan(_routeManager->GetAOhManRoutes(), /*isOffboard=*/false,
                                 /*isReversable=*/true);
}

void WorldManager::CreateOffBoardOhMan() {
  // The cap is not tested here, so passengers are sent in even when the park already has its fill
  // of walkers.
  ohManManager->SpawnRandomOhMan(_routeManager->GetAOhManOffBoardRoutes(), /*isOffboard=*/true,
                                 /*isReversable=*/false);
}

void WorldManager::SpawnOhMan(OHManClass ohManClass) {
  static_cast<OhManHouse&>(*timedBuildings.at(kOhManHouse)).SpawnOhMan(static_cast<int>(ohManClass));
}

void WorldManager::SwitchLight(bool isAnim) {
  light->SwitchLight(isAnim);
}

void WorldManager::CreateABalloon(bool isNormal) {
  _balloonManager->Spawnballoon(_routeManager->GetABalloonRoute(), isNormal);
}

Vec2 WorldManager::GateCoinPoint() {
  // The result depends on where the camera is now, so ask again after the camera has moved.
  return Camera::Main()->WorldToCanvas(parkGate->pigBank->WorldPosition());
}

}  // namespace orv
