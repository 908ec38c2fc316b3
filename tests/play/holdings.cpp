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

constexpr const char* kPrices[] = {"tickets", "wrenches", "luck", "wheel keys"};

int64_t Total(const OrderedMap<int, int>& counts) {
  return std::accumulate(counts.begin(), counts.end(), int64_t{0},
                         [](int64_t sum, const auto& entry) { return sum + entry.second; });
}

const char* KindOf(ItemType type) {
  switch (type) {
    case ItemType::Coin:
      return "coins";
    case ItemType::MHTicket:
      return "tickets";
    case ItemType::Heart:
      return "hearts";
    case ItemType::Wrench:
      return "wrenches";
    case ItemType::OhPoint:
      return "luck";
    case ItemType::WheelTicket:
      return "wheel keys";
    default:
      return nullptr;
  }
}

}  // namespace

Holdings HoldingsOf(const SavedData& saved) {
  const BaseInfo& base = saved.baseInfo;
  Holdings held;
  held["coins"] = base.money;
  held["tickets"] = base.MHTicket;
  held["hearts"] = base.heart;
  held["wrenches"] = base.wrench;
  held["luck"] = int64_t{base.ohPoint} + saved.progress.currentOhPoint_VendorMachines;
  held["wheel keys"] = base.wheelTicket;
  held["toys"] = Total(base.lootedMH);
  for (const auto& [series, house] : base.builtHouse)
    held["toys"] += std::ranges::count_if(house.shownMH, [](int toy) { return toy != 0; });
  held["badges"] = Total(base.lootedBadge);
  held["parts"] = Total(base.lootedBodyPart);
  for (const auto& [reward, followUp] : saved.progress.heldRewards) {
    for (const auto& [type, count] : reward.rewardItems) {
      if (const char* kind = KindOf(type)) held[kind] += count;
    }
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
  if (missing.empty() || priceBack) return;
  throw std::runtime_error("the save lacks what was paid for: " + JoinWords(missing));
}

}  // namespace orv
