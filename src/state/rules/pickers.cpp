/*
 * Makes the random choices of content from the config tables, leaving out what the player's
 * progress locks or what is already owned. Some pickers build a map of ids to weights and hand it
 * to the weighted pick; others filter a list of ids and draw from it or return it whole. They read
 * the shared game data, and PickAvailableFamous also writes to it, since it remembers how far the
 * visiting order has come.
 */
#include "state/rules/pickers.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/helpers/random_picks.h"
#include "core/helpers/weighted_pick.h"
#include "state/game_data.h"

namespace orv::FunctionScript {
namespace {

// A series weighs one less for each copy held, down to the floor.
constexpr int kSeriesWeight = 20;
constexpr int kSeriesWeightFloor = 5;
constexpr int kBestFirstToyQuality = 2;
constexpr int kFallbackBubble = 1;
constexpr int kNeverStockedMerchant = 5;

std::vector<int> Without(std::vector<int> ids, const std::vector<int>& excluded) {
  std::erase_if(ids, [&](int id) { return Contains(excluded, id); });
  return ids;
}

// Scans the whole table for the smallest visitOrder above the given one, so the rows need not be
// sorted. Null when no unowned visitor comes later.
const FamousInfo* NextFamousAfter(int visitOrder) {
  const FamousInfo* next = nullptr;
  for (const auto& [id, famous] : DBase::allFamous()) {
    if (famous.visitOrder <= visitOrder || Contains(Game().baseInfo.lootedFamousOhMan, id)) continue;
    if (!next || famous.visitOrder < next->visitOrder) next = &famous;
  }
  return next;
}

}  // namespace

std::vector<int> PickAvailableMHSeries(bool isAffectedByPreset) {
  const std::vector<int>& presets = DBase::SValue().drawedMHSeries;
  const auto draws = static_cast<size_t>(Game().recNums.totalDrawedTimes);
  // The count of draws so far indexes the presets. With presets {3, 0}, the first draw gives only
  // series 3; the second, and those past the list, fall through to the unlocked series.
  if (isAffectedByPreset && draws < presets.size() && presets[draws] > 0) return {presets[draws]};
  return Without(DBase::allMHStories().Keys(), Game().progress.lockedMHSeries);
}

int PickSeriesFromList(const std::vector<int>& series) {
  OrderedMap<int, int> weights;
  for (const int id : series) {
    // Holding 4 copies gives 20 - 4 = 16. From 15 copies on the weight stays at 5, so a series
    // never drops out.
    weights[id] = std::max(kSeriesWeight - ValueOrZero(Game().lootedMHByType, id), kSeriesWeightFloor);
  }
  return PickItemByWeight(weights);
}

int DrawMHFromSeries(int seriesID, bool isOhPintInject, int exceptID) {
  const bool isFirstToy = Game().baseInfo.lootedMH.empty();
  OrderedMap<int, float> weights;
  for (const MHInfo* toy : DBase::AllMHs_Series()[seriesID]) {
    // The quality cap on a first toy applies to ordinary draws only; a draw with the full gauge
    // tests the guarantee alone.
    const bool qualifies = isOhPintInject ? toy->quality >= DBase::SValue().opGuarantee
                                          : !isFirstToy || toy->quality <= kBestFirstToyQuality;
    if (!qualifies || toy->id == exceptID) continue;
    const float weight = isOhPintInject ? toy->opChance : toy->chance;
    weights[toy->id] = toy->special == 1 ? weight * (1 + Game().modifier.hIddenMHRatio) : weight;
  }
  return PickItemByWeight(weights);
}

int PickAvailableCollection() {
  return AllExtension::GetRandom(Without(DBase::allCollectionsByType().Keys(), Game().LimitedCollections()));
}

int PickAvailableFamous() {
  // Returns before the stored order is touched.
  if (Without(DBase::allFamous().Keys(), Game().baseInfo.lootedFamousOhMan).empty()) return 0;
  int& lastOrder = Game().progress.currentVisitingFamousSeq;
  const FamousInfo* next = NextFamousAfter(lastOrder);
  // Wraps round to the start: with orders 2 and 5 unowned and 5 visited last, the next is 2.
  if (!next) next = NextFamousAfter(0);
  lastOrder = next ? next->visitOrder : 0;
  return next ? next->famouID : 0;
}

OHManClass GetFolkOhMan(bool isSpecial) {
  return isSpecial ? specialfolkClass : AllExtension::GetRandom(folkClass);
}

bool IsNormalOhMan(OHManClass visitorClass, int famous) {
  return famous == 0 && (visitorClass == specialfolkClass || Contains(folkClass, visitorClass));
}

const AdEventInfo& PickAvailableADEvent() {
  // One of these two kinds is left out of every draw: tickets when the flag is set, coins when it
  // is not.
  const ItemType restingKind = Game().isLastAdTicket ? ItemType::MHTicket : ItemType::Coin;
  OrderedMap<int, int> weights;
  for (const auto& [id, offer] : DBase::allADEvents()) {
    const auto kind = static_cast<ItemType>(offer.rewardType);
    const bool isUseless = kind == ItemType::Wrench && Game().progress.IsLocked(WindowType::DIY);
    if (kind != restingKind && !isUseless) weights[id] = offer.weight;
  }
  return DBase::allADEvents()[PickItemByWeight(weights)];
}

const BubbleInfo& PickAvailableOhManBubble(const OrderedMap<int, int>& bubbleOhManTypes) {
  OrderedMap<int, int> weights;
  for (const auto& [id, bubble] : DBase::allOhManBubbles()) {
    const auto shown = bubbleOhManTypes.find(bubble.type);
    // A type absent from the counts has no bubble on show, so it has room.
    const bool hasRoom = shown == bubbleOhManTypes.end() || shown->second < bubble.limit;
    if (hasRoom && !Contains(Game().progress.lockedOhManBubbleType, id)) weights[id] = bubble.chance;
  }
  // With every bubble full or locked there is nothing to weigh, so the fallback is used even past
  // its own limit.
  return DBase::allOhManBubbles()[weights.empty() ? kFallbackBubble : PickItemByWeight(weights)];
}

std::vector<const TravelInfo*> PickAvailableTravels() {
  std::vector<const TravelInfo*> open = DBase::allTravels().Values();
  std::erase_if(open, [](const TravelInfo* row) { return Contains(Game().progress.lockedMaps, row->id); });
  return open;
}

std::vector<int> PickAvailableMerchant() {
  std::vector<int> types = Without(DBase::allMerchantsByType().Keys(), Game().progress.lockedMerchantType);
  std::erase(types, kNeverStockedMerchant);
  // Without a toy in hand the badge exchange is not stocked, even if it is unlocked.
  if (Game().baseInfo.lootedMH.empty()) std::erase(types, MechantStruct::kBadgeExchange);
  return types;
}

}  // namespace orv::FunctionScript
