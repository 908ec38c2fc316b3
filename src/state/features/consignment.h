// Putting toys up for sale, and answering the buyers that the deadlines bring.
#pragma once

namespace orv {

struct BidStruct;
struct BuyerStruct;

namespace Consignment {

// Null for an empty slot.
const BidStruct* Listing(int slot);
// Any toy held may be sold, except a last copy that stands in its house.
bool CanSell(int toy);

// Each takes the toy from the player. False, and nothing changes, when the slot is taken or the toy not held.
bool ListToy(int slot, int toy);
bool ListAssembledToy(int slot, int position);

// Sells the toy and sends the bid to the reward pop-out. False unless the slot holds that buyer.
bool Accept(int slot, const BuyerStruct& buyer);
// Sends the buyer away, which makes room for the next.
void Refuse(int slot, const BuyerStruct& buyer);

}  // namespace Consignment
}  // namespace orv
