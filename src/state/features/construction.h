// Buying the levels of collection houses and facilities.
#pragma once

namespace orv {

struct DecorationInfo;
struct MHRoomInfo;

namespace Construction {

// Levels up to this one are bought with coins. The one after it is the roof decoration.
inline constexpr int kLastPaidHouseLevel = 5;

// Level 0 for a house not yet built; null for one that has its roof decoration.
const MHRoomInfo* NextHouseLevel(int series);
int Price(const MHRoomInfo& level);
// Builds the house or raises it by a level. False, and nothing changes, when the coins are short or there is
// no level left to buy.
bool BuyHouseLevel(int series);
// An advertisement may make up a shortfall below this share of the price.
inline constexpr float kTopUpShare = 0.3f;
bool OffersTopUp(int price);
// After the advertisement: whatever coins there are pay for the level. False when there is no paid level
// left.
bool TopUpHouseLevel(int series);
// Costs no coins. False unless the house stands at its last paid level.
bool AddRoof(int series);

// The highest level built and the one that the park shows; null for a facility not yet built.
const DecorationInfo* BuiltDecoLevel(int type);
const DecorationInfo* DecoSkin(int type);
// Null once every level is built.
const DecorationInfo* NextDecoLevel(int type);
int Price(const DecorationInfo& level);
// Coins a production period, with the facility bonus.
float Product(const DecorationInfo& level);
bool BuyDecoLevel(int type);

}  // namespace Construction
}  // namespace orv
