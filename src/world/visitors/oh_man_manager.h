#pragma once

#include <vector>

#include "core/const/lookup.h"
#include "core/enums/park_enums.h"
#include "core/resources/resource_manager.h"
#include "engine/base/ordered_map.h"
#include "world/routes.h"

namespace orv {

class OhManBase;

// Decides who walks the park and where, keeps the counts that cap the crowd, and pools the visitors. Now and
// then it hands one a bubble, or makes one look around.
class OhManManager : public Component {
 public:
  // Skins of the "visitor" puppet, seen from the front. The view from behind adds kBackSkinSuffix.
  static constexpr char kBackSkinSuffix[] = "-1";
  static constexpr auto classToSkin = MakeLookup<OHManClass, const char*>({
      {OHManClass::Null, "folk"},
      {OHManClass::Butler, "butler"},
      {OHManClass::Traveller, "travel"},
      {OHManClass::Pilot, "flight"},
      {OHManClass::Artist, "artist"},
      {OHManClass::Collector, "collect"},
      {OHManClass::Merchant, "butler"},
      {OHManClass::Null2, "folk2"},
      {OHManClass::Null3, "folk3"},
      {OHManClass::Null4, "folk4"},
  });
  static constexpr auto famousToSkin = MakeLookup<int, const char*>({
      {1, "UKbutler"},
      {2, "TravelerVEKA"},
      {3, "TravelerTOLU"},
      {4, "Germanyflight"},
      {5, "AritistTorvish"},
      {6, "Italycollect"},
      {7, "Franceseller"},
      {8, "Plumbeak"},
  });

  std::vector<OhManBase*> ohManBasePool;
  // Everybody out in the park; each is also in exactly one of the three counts below.
  std::vector<OhManBase*> walkingOhMan;
  std::vector<int> walkingFamous;
  OrderedMap<OHManClass, int> walkingClasses;
  int walkingNormals = 0;
  int maxWalkingNormalOhMan = 5;
  int bubbleOhManNumber = 0;
  OrderedMap<int, int> bubbleOhManTypes;
  Prefab ohManPrefab;

  void Init();
  void SpawnRandomOhMan(const std::vector<SingleRoute>& singleRoutes, bool isOffboard, bool isReversable);
  // `ohManType` is a famous visitor's id, or else a staff class.
  OhManBase& SpawnRecruitOhMan(const SingleRoute& singleRoute, bool isFamous, int ohManType);
  void SpawnFamousOhMan(int ohmanID, const SingleRoute& singleRoute);
  // Takes a visitor out of the park, wherever on its route it is.
  void ReturnToPool(OhManBase& ohMan);

 private:
  OhManBase& PickOhManFromPool();
  OhManBase& GetAOhMan();
  OhManBase& GetAOhMan_Normal(bool isSpecial);
  OhManBase& GetFamousOhMan(int ohmanID);
  OhManBase& GetStaffOhMan(OHManClass ohManClass);
  // Who is due next: 0 and Null when nobody of the kind is.
  int CheckFamous() const;
  OHManClass CheckClass() const;
  void Send(OhManBase& ohMan, const std::vector<Vec2>& pts);
  Routine BubbleCo();
  Routine LookAroundCo();
};

}  // namespace orv
