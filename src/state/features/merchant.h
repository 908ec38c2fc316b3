// Trading with the merchant. An offer is a position in the saved stock.
#pragma once

#include <string>

#include "core/enums/item_type.h"

namespace orv::Merchant {

// The display name, or for a kind without one the name of its member.
std::string ItemName(ItemType type);

// The offer exists, is not used up, and the player holds its price.
bool CanTrade(int offer);
// Takes the price, and sends the goods to the reward pop-out or, for a box, opens it. False, and nothing
// changes, unless CanTrade.
bool Trade(int offer);

// Each stock goes on sale once.
bool CanStartSale();
void StartSale();

}  // namespace orv::Merchant
