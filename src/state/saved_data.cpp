/*
 * Vets a loaded game in two stages: the shape of the raw JSON document, then the ids in the
 * decoded records against the configuration tables. Neither stage changes the save. The helpers
 * build the dotted path of the field being checked, so that the error names the value at fault.
 */
#include "state/saved_data.h"

#include <algorithm>
#include <array>

#include "core/config/dbase.h"
#include "core/persistence/json_text.h"
#include "engine/base/format.h"

namespace orv {
namespace {

void Require(bool known, std::string_view field, int value) {
  if (!known) throw JsonError(Format("{}: the tables have no {}", field, value));
}

void CheckHouse(int series, const HouseInfo& house) {
  const std::string place = Format("baseInfo.builtHouse.{}.", series);
  const Rows<MHRoomInfo>* levels = DBase::AllRoomAccsByType().Find(house.type);
  Require(levels, place + "type", house.type);
  // Levels count from 0: a type with 3 rows accepts 0 to 2. The dereference relies on the check
  // above, which throws when the type has no rows entry.
  Require(house.houseRoomLvl >= 0 && house.houseRoomLvl < std::ssize(*levels), place + "houseRoomLvl",
          house.houseRoomLvl);
  // Only a short array is refused here. Elements beyond kSlots pass, but the loop below still
  // looks them up.
  if (house.shownMH.size() < HouseInfo::kSlots) {
    throw JsonError(Format("{}shownMH: expected {} elements", place, HouseInfo::kSlots));
  }
  for (const int toy : house.shownMH)
    Require(toy == 0 || DBase::AllMHs().contains(toy), place + "shownMH", toy);
}

void CheckPortrait(const BaseInfo& player) {
  const int toy = player.myHeadProtrait;
  // Zero and negative values skip the lookup, whereas shownMH exempts 0 alone.
  Require(toy <= 0 || DBase::AllMHs().contains(toy), "baseInfo.myHeadProtrait", toy);
  if (const auto& own = player.hearProtrait_DIY) {
    for (const int part : {own->headID, own->bodyID, own->armID, own->legID}) {
      Require(DBase::allBodyParts().contains(part), "baseInfo.hearProtrait_DIY", part);
    }
  }
}

}  // namespace

void SavedData::CheckJson(const JsonValue& root) {
  constexpr std::array<std::string_view, 5> kRecords = {"baseInfo", "modifier", "recNums", "dailyNums",
                                                        "progress"};
  bool hasRecord = false;
  root.ForEachMember([&](const JsonValue& member) {
    // Members outside the list, such as versionID, neither count as a record nor are refused when
    // null. A document holding nothing but versionID therefore fails at the end.
    if (std::ranges::count(kRecords, member.Name()) == 0) return;
    if (member.IsNull()) member.Fail("is null");
    hasRecord = true;
  });
  if (!hasRecord) root.Fail("is not a saved game");
}

void SavedData::CheckAgainstTables() const {
  for (const auto& [series, house] : baseInfo.builtHouse) CheckHouse(series, house);
  for (const auto& [type, id] : baseInfo.currentUseDeco) {
    Require(DBase::AllDecos().contains(id), "baseInfo.currentUseDeco", id);
  }
  CheckPortrait(baseInfo);
  if (const auto& rating = progress.collectorRateStruct) {
    Require(DBase::allRates().contains(rating->level), "progress.collectorRateStruct.level", rating->level);
  }
}

}  // namespace orv
