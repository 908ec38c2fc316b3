/*
 * Boils a save down to one count per kind, then compares two such counts. HoldingsOf adds what the
 * player already has to what waits in held rewards, so something that moves from one to the other
 * leaves the sum unchanged. CheckNothingMissing takes one tally as the debt and the other as what
 * was kept.
 */
#include "tests/play/holdings.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "core/helpers/containers.h"
#include "engine/base/format.h"
#include "state/saved_data.h"
#include "tests/play/driver/script.h"

namespace orv {
namespace {

// Compared as text, so each word must be spelled as the kind is in kCurrencies.
constexpr const char* kPrices[] = {"tickets", "wrenches", "luck", "wheel keys"};

int64_t Total(const OrderedMap<int, int>& counts) {
  return std::accumulate(counts.begin(), counts.end(), int64_t{0},
                         [](int64_t sum, const auto& entry) { return sum + entry.second; });
}

struct Currency {
  ItemType type;
  const char* kind;
  int BaseInfo::*held;
};
// Luck counts the points in the machine too, which are the player's until its gauge is full.
constexpr Currency kCurrencies[] = {
    {ItemType::Coin, "coins", &BaseInfo::money},
    {ItemType::MHTicket, "tickets", &BaseInfo::MHTicket},
    {ItemType::Heart, "hearts", &BaseInfo::heart},
    {ItemType::Wrench, "wrenches", &BaseInfo::wrench},
    {ItemType::OhPoint, "luck", &BaseInfo::ohPoint},
    {ItemType::WheelTicket, "wheel keys", &BaseInfo::wheelTicket},
};

}  // namespace

Holdings HoldingsOf(const SavedData& saved) {
  const BaseInfo& base = saved.baseInfo;
  Holdings held;
  for (const Currency& currency : kCurrencies) held[currency.kind] = base.*currency.held;
  // Has to follow the loop above, which assigns and would wipe this out.
  held["luck"] += saved.progress.currentOhPoint_VendorMachines;
  held["toys"] = Total(base.lootedMH);
  // Toys on show count beside the loot; a zero in shownMH counts as none.
  for (const auto& [series, house] : base.builtHouse)
    held["toys"] += std::ranges::count_if(house.shownMH, [](int toy) { return toy != 0; });
  held["badges"] = Total(base.lootedBadge);
  held["parts"] = Total(base.lootedBodyPart);
  for (const auto& [reward, followUp] : saved.progress.heldRewards) {
    for (const Currency& currency : kCurrencies)
      held[currency.kind] += ValueOrZero(reward.rewardItems, currency.type);
    held["toys"] += Total(reward.mhToy);
    held["badges"] += Total(reward.mhBadge);
    held["parts"] += Total(reward.bodyParts);
  }
  return held;
}

void CheckNothingMissing(const Holdings& owed, const Holdings& saved) {
  std::vector<std::string> missing;
  bool priceBack = false;
  for (const auto& [kind, count] : owed) {
    const int64_t kept = ValueOrZero(saved, kind);
    if (kept < count) missing.push_back(Format("{} {} of {}", kind, kept, count));
    if (kept > count && std::ranges::find(kPrices, kind) != std::end(kPrices)) priceBack = true;
  }
  // One price back excuses every shortfall. Owed 3 toys and 5 tickets, a save with 2 toys and 6
  // tickets passes; with 5 tickets it throws "toys 2 of 3".
  if (missing.empty() || priceBack) return;
  throw std::runtime_error("the save lacks what was paid for: " + JoinWords(missing));
}

}  // namespace orv
