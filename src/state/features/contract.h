// The investor's contract: tickets in step with the park's income, and coins the first time.
#pragma once

#include "engine/base/math.h"

namespace orv::Contract {

struct Terms {
  int moneyNum = 0;
  int ticketNum = 0;
};

Terms Offer(bool isInitial);
// The points are where the coins and the tickets fly from.
void Accept(Terms terms, Vec2 coinsFrom, Vec2 ticketsFrom);

}  // namespace orv::Contract
