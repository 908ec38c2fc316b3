// Hiring staff. The number hired of a class is also its level.
#pragma once

#include <vector>

#include "core/enums/park_enums.h"

namespace orv {

struct OHmanInfo;

namespace Hiring {

// Travellers only apply once the park has somewhere to send them.
bool IsOffered(OHManClass cls);
// The classes offered, in table order.
std::vector<OHManClass> Offered();
int Hired(OHManClass cls);
// Null once the class is at its top level.
const OHmanInfo* NextLevel(OHManClass cls);
int Price(const OHmanInfo& level);
// False, and nothing changes, when the coins are short or no level is left.
bool Hire(OHManClass cls);

}  // namespace Hiring

}  // namespace orv
