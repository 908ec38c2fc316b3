// The random choices of content: what the tables offer, less what the player's progress still locks.
#pragma once

#include <array>
#include <vector>

#include "core/enums/park_enums.h"
#include "engine/base/ordered_map.h"

namespace orv {

struct AdEventInfo;
struct BubbleInfo;
struct TravelInfo;

// The classes of the ordinary passers-by, and of the train's passengers.
inline constexpr std::array folkClass = {OHManClass::Null, OHManClass::Null3, OHManClass::Null4};
inline constexpr OHManClass specialfolkClass = OHManClass::Null2;

namespace FunctionScript {

// The series a box may come from. The first draws of a game can be preset to one series.
std::vector<int> PickAvailableMHSeries(bool isAffectedByPreset);
// Leans towards the series the player holds little of. 0 for an empty list.
int PickSeriesFromList(const std::vector<int>& series);
// A draw with the luck gauge full gives only the better toys. 0 when no toy qualifies.
int DrawMHFromSeries(int seriesID, bool isOhPintInject, int exceptID = 0);

// Any collection type that is not limited.
int PickAvailableCollection();
// The next famous visitor not yet owned, in visiting order; 0 when all are owned. Moves the order on.
int PickAvailableFamous();

OHManClass GetFolkOhMan(bool isSpecial);
// Whether a visitor of this class and famous id (0 for none) is an ordinary passer-by.
bool IsNormalOhMan(OHManClass visitorClass, int famous);

const AdEventInfo& PickAvailableADEvent();
// `bubbleOhManTypes` counts the bubbles now shown, by type.
const BubbleInfo& PickAvailableOhManBubble(const OrderedMap<int, int>& bubbleOhManTypes);
std::vector<const TravelInfo*> PickAvailableTravels();
// The merchant types to stock.
std::vector<int> PickAvailableMerchant();

}  // namespace FunctionScript
}  // namespace orv
