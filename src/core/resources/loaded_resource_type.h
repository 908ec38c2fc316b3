/*
 * Gives each kind of asset a number and the folder its files are found in. The loaders that take a
 * kind look its folder up here and join it to the file name with a slash, so MHBadge with the name
 * "gold" leads to "Icons/Badge/gold".
 */
#pragma once

#include "core/const/lookup.h"

namespace orv {

// The kinds of asset that are loaded by name.
enum class LoadedResourceType {
  // The numbers are written out, so moving a line or adding one in between leaves the others
  // unchanged. A new kind also needs its row in resourcePath below, or its folder can't be looked
  // up.
  Prefab = 0,
  SFX = 1,
  Music = 2,
  Icon = 3,
  // Some folders lie inside another kind's: Icon with the name "MH/a" and MHShopIcon with the name
  // "a" both lead to "Icons/MH/a".
  MHShopIcon = 4,
  MHBadge = 5,
  OHManIcon = 6,
  MHSeriesIcon = 7,
  TravelDes = 8,
  Decoration = 9,
  RoomAcc = 10,
  MHInWorld = 11,
  RoomBG = 12,
  Collections = 13,
  TitleImg = 14,
  HouseInWorld = 15,
  FamousHP = 16,
  BodyPart = 17,
  BodyPartIcon = 18,
  mhBox = 19,
  TravelGroup = 20,
  AdReward = 21,
  NotEnoughHint = 22,
};

namespace ResourceManager {

// The folder of each kind.
inline constexpr auto resourcePath = MakeLookup<LoadedResourceType, const char*>({
    {LoadedResourceType::Prefab, "Prefabs"},
    {LoadedResourceType::SFX, "Sound"},
    {LoadedResourceType::Music, "Music"},
    {LoadedResourceType::Icon, "Icons"},
    {LoadedResourceType::MHShopIcon, "Icons/MH"},
    {LoadedResourceType::MHBadge, "Icons/Badge"},
    {LoadedResourceType::OHManIcon, "Icons/OHManType"},
    {LoadedResourceType::MHSeriesIcon, "Icons/MHSeriesType"},
    {LoadedResourceType::TravelDes, "TravelDes"},
    {LoadedResourceType::Decoration, "Decorations"},
    {LoadedResourceType::RoomAcc, "Icons/RoomUpgrade"},
    {LoadedResourceType::MHInWorld, "MH"},
    {LoadedResourceType::RoomBG, "RoomBG"},
    {LoadedResourceType::Collections, "Icons/Collections"},
    {LoadedResourceType::TitleImg, "RoomTitles"},
    {LoadedResourceType::HouseInWorld, "Houses"},
    {LoadedResourceType::FamousHP, "Icons/Famous"},
    {LoadedResourceType::BodyPart, "BodyParts"},
    {LoadedResourceType::BodyPartIcon, "Icons/BodyParts"},
    {LoadedResourceType::mhBox, "MHBoxes"},
    {LoadedResourceType::TravelGroup, "TravelGroup"},
    {LoadedResourceType::AdReward, "AdReward"},
    {LoadedResourceType::NotEnoughHint, "Icons/NotEnoughHints"},
});

}  // namespace ResourceManager
}  // namespace orv
