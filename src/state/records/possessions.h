// The small saved records of things the player owns.
#pragma once

#include <string>
#include <vector>

#include "core/enums/item_type.h"
#include "core/fields.h"

namespace orv {

// A built collection house and the toys on show in it.
struct HouseInfo {
  static constexpr int kSlots = 5;

  int type = 0;  // The toy series it shows.
  int houseRoomLvl = 0;
  std::vector<int> shownMH = std::vector<int>(kSlots);  // Toy ids; 0 is an empty slot.
  ORV_FIELDS(type, houseRoomLvl, shownMH);

  int GetCoinProduct() const;      // Per production period, with the house bonus.
  int GetMHTicketProduct() const;  // Per train run.
};

// Something lying in the park, waiting for a tap.
struct PickUpStruct {
  ItemType type = ItemType::Null;
  int number = 0;
  ORV_FIELDS(type, number);
};

// A toy put together in the DIY factory. It never changes, so copies stand for the same toy.
struct AssembledMH {
  int headID = 0;
  int bodyID = 0;
  int armID = 0;
  int legID = 0;
  std::string mhName;
  ORV_FIELDS(headID, bodyID, armID, legID, mhName);

  int CalculateQuality() const;
  bool operator==(const AssembledMH&) const = default;
};

// One collectible: its level and the shards gathered towards the next.
struct CollectionStruct {
  static constexpr int kTopLevel = 5;

  int id = 0;  // The collection type.
  int level = 0;
  int shardNumbers = 0;
  // What the level-up animation starts from.
  int previousSharNumbers = 0;
  int previousLvl = 0;
  ORV_FIELDS(id, level, shardNumbers, previousSharNumbers, previousLvl);

  void ChangeShards(int changedNumber);
  // Climbs one level, and then as many more as the shards pay for.
  void LevelUp();
  void ResetPreviouseCache();
};

}  // namespace orv
