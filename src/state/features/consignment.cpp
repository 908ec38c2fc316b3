/*
 * Moves a toy from the player into a sale slot, then lets the player take a buyer's bid or turn
 * the buyer away. A slot is an optional in the saved progress, and an empty one means free. Each
 * listing runs with two deadlines keyed by its slot, one for the next buyer and one for unlisting,
 * so filling and emptying a slot must arm and remove them too.
 */
#include "state/features/consignment.h"

#include "core/config/dbase.h"
#include "core/events/event_manager.h"
#include "core/helpers/containers.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/rules/payments.h"
#include "state/rules/schedule.h"

namespace orv::Consignment {
namespace {

// Returned by reference, so callers fill or reset the saved slot itself; a number out of range
// throws.
std::optional<BidStruct>& Slot(int slot) {
  return Game().progress.mhSellingBids.at(slot);
}

void BeginListing(int slot, BidStruct listing) {
  Schedule::NextBuyer(slot);
  Deadline::ArmIn(Deadline::UnlistKey(slot), TimeSpan::FromHours(DBase::SValue().sellBidLasting));
  Slot(slot) = std::move(listing);
}

}  // namespace

const BidStruct* Listing(int slot) {
  return Slot(slot) ? &*Slot(slot) : nullptr;
}

bool CanSell(int toy) {
  const BaseInfo& held = Game().baseInfo;
  const int copies = ValueOrZero(held.lootedMH, toy);
  // No copy gives false and two or more give true; just a single copy needs the look into its
  // house.
  if (copies != 1) return copies > 1;
  return !Contains(ValueOrZero(held.builtHouse, DBase::AllMHs()[toy].mhType).shownMH, toy);
}

bool ListToy(int slot, int toy) {
  if (Slot(slot) || !Game().baseInfo.lootedMH.contains(toy)) return false;
  BeginListing(slot, {.mhID = toy});
  // The listing is stored before this call because giving up a toy saves, and that save should
  // hold the toy in its slot.
  Payments::GiveUpToy(toy, 1);
  return true;
}

bool ListAssembledToy(int slot, int position) {
  auto& toys = Game().baseInfo.currentAssembledMhs;
  if (Slot(slot) || position < 0 || position >= std::ssize(toys)) return false;
  BeginListing(slot, {.assembledMH = toys[position]});
  // The listing has its own copy by now. Later toys move down one, so positions held by a caller
  // go stale.
  toys.erase(toys.begin() + position);
  return true;
}

bool Accept(int slot, const BuyerStruct& buyer) {
  if (!Slot(slot) || !Contains(Slot(slot)->buyers, buyer)) return false;
  // The bid is copied out before the slot is reset, because the buyer may be a reference into the
  // listing that the reset destroys.
  CollectReward2Args bid{.rewardItems = buyer.items, .source = "售娃系统"};
  if (buyer.hasCollection) bid.rewardCollectionShards[buyer.collectionType] = buyer.collectionNumber;
  GameManager::Instance().RemoveDeadLine(Deadline::UnlistKey(slot));
  GameManager::Instance().RemoveDeadLine(Deadline::BuyerKey(slot));
  Slot(slot).reset();
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut, bid);
  return true;
}

void Refuse(int slot, const BuyerStruct& buyer) {
  if (!Slot(slot)) return;
  Game().RemoveABuyer(slot, buyer);
  // A pending buyer deadline is left to run, so refusing does not restart the wait; a new one is
  // needed only when none was armed.
  if (!Slot(slot)->IsFull() && !Deadline::IsArmed(Deadline::BuyerKey(slot))) Schedule::NextBuyer(slot);
}

}  // namespace orv::Consignment
