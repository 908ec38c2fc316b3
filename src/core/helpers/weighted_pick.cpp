/*
 * Draws a key with a chance in proportion to its weight. The overloads convert their input to a
 * map of float weights, and the draw is then matched against a running total.
 */
#include "core/helpers/weighted_pick.h"

#include "core/log.h"
#include "engine/base/dice.h"

namespace orv::FunctionScript {

// With weights 2 and 3 for keys 7 and 9, a draw of 2 gives 7 and 2.5 gives 9. A draw above the
// total of 5 gives 0.
int PickItemAt(const OrderedMap<int, float>& possibleItems, float draw) {
  float total = 0;
  for (const auto& [key, weight] : possibleItems) {
    total += weight;
    if (total >= draw) return key;
  }
  return 0;
}

int PickItemByWeight(const OrderedMap<int, float>& possibleItems) {
  if (possibleItems.empty()) return 0;
  float sum = 0;
  for (const auto& [key, weight] : possibleItems) sum += weight;
  return PickItemAt(possibleItems, Random().Range(0.0f, sum));
}

int PickItemByWeight(const OrderedMap<int, int>& possibleItems) {
  OrderedMap<int, float> weights;
  for (const auto& [key, weight] : possibleItems) weights.emplace(key, static_cast<float>(weight));
  return PickItemByWeight(weights);
}

int PickItemByWeight(const std::vector<int>& keys, const std::vector<int>& weight) {
  OrderedMap<int, int> weights;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    // Weights beyond the last key are ignored.
    if (i >= weight.size() || !weights.emplace(keys[i], weight[i]).second) {
      LogError(Format("PickItemByWeight: key {} is repeated or has no weight", keys[i]));
      return 0;
    }
  }
  return PickItemByWeight(weights);
}

}  // namespace orv::FunctionScript
