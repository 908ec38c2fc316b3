// The trend-toy dealer's one sealed box.
#pragma once

namespace orv::Dealer {

// In coins. It follows the park's production.
int Price();
bool IsBoxForSale();
// Rules out one wrong series and returns it; 0 when there is no shake, or no wrong series, left.
int Shake();
// Uses the offer up and returns the toy inside, which is not yet the player's; 0 when it is not for sale.
int TakeBox();
// TakeBox for that many coins; 0, and nothing changes, when they are short.
int BuyBox(int price);
// Gives the player the toy of a box taken earlier, whether or not the dealer is still there.
void Receive(int toy);

}  // namespace orv::Dealer
