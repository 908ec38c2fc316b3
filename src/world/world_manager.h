#pragma once

#include <deque>
#include <map>
#include <vector>

#include "core/enums/item_type.h"
#include "engine/base/ordered_map.h"
#include "engine/scene/roster.h"
#include "state/ports/park_port.h"

namespace orv {

class BalloonManager;
class CameraMove;
class DecoBase;
class FamousHouse;
class HouseBase;
class InWorldPickUp;
class LightCtrl;
class OhManManager;
class ParkGate;
class PiggyBank;
class RouteManager;
class StaticAnimDeco;
class TimedBuilding;
class ToyDrawer;
class TrafficeLight;
class TreeBase;
struct DecorationInfo;

// The root of the park: it knows every object in it, sets them up from the saved state, and is how the rules
// and the windows reach them. BuildPark fills its fields.
class WorldManager : public Rostered<WorldManager>, public ParkPort {
 public:
  static constexpr int kTreesType = 1;
  static constexpr int kOhManHouse = 1;
  static constexpr int kFamousHouse = 7;

  CameraMove* camMove = nullptr;
  RouteManager* _routeManager = nullptr;
  OhManManager* ohManManager = nullptr;
  BalloonManager* _balloonManager = nullptr;
  OrderedMap<int, HouseBase*> houses;              // by series
  OrderedMap<int, DecoBase*> decos;                // by facility type
  OrderedMap<int, std::vector<TreeBase*>> trees;   // by picture variant
  OrderedMap<int, TimedBuilding*> timedBuildings;  // by index
  std::vector<Node*> pickUpPts;                    // saves hold indices into this
  Node* train = nullptr;
  ToyDrawer* toyDrawer = nullptr;
  std::vector<StaticAnimDeco*> StaticAnimDecos;
  std::vector<TrafficeLight*> trafficLights;
  ParkGate* parkGate = nullptr;
  PiggyBank* piggyBank = nullptr;
  LightCtrl* light = nullptr;
  std::deque<InWorldPickUp*> coinsPickUpPool, diamondPickUpPool;

  void Init();
  FamousHouse& GetFamousHouse() const;

  // Buildings.
  void BuildHouse(int houseType);
  void SetHouse(int houseType) override;
  void BuildDeco(int decoType, int decoID, bool isAnim, bool isNeedFocus) override;
  void BuildTree(const DecorationInfo& info, bool isAnim);
  void ShowHouseMark(int houseType, PlotMark mark) override;
  void ShowDecoMark(int decoType, PlotMark mark) override;
  void OnHouseBuildOver(int buildingIndex) override;
  void ShowHouseName(bool isShow);
  // The labels of the houses and of everything else.
  void ShowNames(bool isShow);

  // Visitors. During the tutorial none come until it has opened the park.
  void StartOhManVisiting();
  void CreateWalkingOhMan();
  void CreateOffBoardOhMan();
  void SpawnOhMan(OHManClass ohManClass) override;

  void SwitchLight(bool isAnim) override;
  void CreateABalloon(bool isNormal) override;
  Vec2 GateCoinPoint() override;

  void TrainIn(Action finalAct) override;
  void TrainOffBoard(Action finalAct) override;
  void TrainOut(Action finalAct) override;

  // Coins lying in the park. `target` is one of pickUpPts.
  InWorldPickUp& GetPickUp(ItemType itemtype);
  void CreatePickUp(ItemType itemtype, int number, Node& from, Node& target);
  void SpawnCoinPickUps();

 private:
  Routine VisitingCo();
  Routine OffBoardCo(Action finalAct);
  void ParkTrain();
  void RestorePickUps();
  void LandPickUp(InWorldPickUp& pickUp, ItemType itemtype, int ptIndex);

  RoutineHandle offBoardCo;
};

// The live park and its camera. Outside the main scene there is none: FindPark gives null, the others throw.
WorldManager* FindPark();
WorldManager& Park();
CameraMove& ParkCamera();

}  // namespace orv
