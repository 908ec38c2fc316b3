// The saved currencies and possessions. Read them freely; change them through GameData.
#pragma once

#include <optional>
#include <vector>

#include "core/enums/park_enums.h"
#include "core/fields.h"
#include "engine/base/ordered_map.h"
#include "state/records/possessions.h"

namespace orv {

struct BaseInfo {
  int MHTicket = 0;
  int wrench = 0;  // The only currency that may go below zero.
  int money = 0;
  int heart = 0;
  int ohPoint = 0;
  int currentStarLvl = 0;
  int wheelTicket = 0;
  float coinProduct_Deco = 0;               // Coins a period from facilities, before the bonus.
  OrderedMap<int, HouseInfo> builtHouse;    // By series.
  OrderedMap<OHManClass, int> lootedOHMan;  // Staff hired; the count is also the class's level.
  // Id to count. An entry exists only while its count is above zero.
  OrderedMap<int, int> lootedMH;
  OrderedMap<int, int> lootedBadge;
  OrderedMap<int, int> lootedBodyPart;
  OrderedMap<int, PickUpStruct> onScreenPickUps;  // By spawn point.
  std::vector<AssembledMH> currentAssembledMhs;
  std::vector<AssembledMH> lootedAssembledMhs;  // Every toy ever assembled.
  std::vector<int> lootedFamousOhMan;
  OrderedMap<int, int> currentLeveldDeco;         // Facility type to the highest row built.
  OrderedMap<int, int> currentUseDeco;            // Facility type to the row shown in the park.
  OrderedMap<int, CollectionStruct> collections;  // By collection type.
  int myHeadProtrait = 0;                         // A toy id, or 0 for none.
  std::optional<AssembledMH> hearProtrait_DIY;    // Shown instead of myHeadProtrait when set.
  float totalTime = 0;                            // Minutes played up to the last save.
  ORV_FIELDS(MHTicket, wrench, money, heart, ohPoint, currentStarLvl, wheelTicket, coinProduct_Deco,
             builtHouse, lootedOHMan, lootedMH, lootedBadge, lootedBodyPart, onScreenPickUps,
             currentAssembledMhs, lootedAssembledMhs, lootedFamousOhMan, currentLeveldDeco, currentUseDeco,
             collections, myHeadProtrait, hearProtrait_DIY, totalTime);

  void ChangeCoinPerMin(int changedV);
  // Chooses the portrait: a toy id, or else a position in currentAssembledMhs.
  void SetHP(int index, bool isNormalMH);
};

}  // namespace orv
