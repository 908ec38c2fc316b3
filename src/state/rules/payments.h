// Paying with coins and with toys.
#pragma once

#include <string_view>

namespace orv::Payments {

// False, and nothing changes, when the coins are short.
bool TrySpendCoins(int price, std::string_view source);
// Takes the copies and saves. A toy whose last copy goes leaves its house first.
void GiveUpToy(int toy, int copies);

}  // namespace orv::Payments
