/*
 * Draws numbers from a 64-bit Mersenne Twister and keeps two separate generators in one service.
 * Results are worked out from the raw output, since the standard distributions may differ between
 * libraries.
 */
#include "engine/base/dice.h"

#include <random>

#include "engine/engine.h"

namespace orv {
namespace {

struct GameDice {
  Dice rules;
  Dice cosmetic;
};

}  // namespace

struct Dice::Generator : std::mt19937_64 {
  using std::mt19937_64::mt19937_64;
};

Dice::Dice(uint64_t seed) : generator_(std::make_unique<Generator>(seed)) {}
Dice::Dice(Dice&&) noexcept = default;
Dice& Dice::operator=(Dice&&) noexcept = default;
Dice::~Dice() = default;

void Dice::Seed(uint64_t seed) {
  generator_->seed(seed);
}

int Dice::Range(int low, int high) {
  // The difference of two ints can overflow an int, so it is taken in 64 bits.
  const int64_t span = int64_t{high} - low;
  // Equal bounds use up no draw.
  if (span == 0) return low;
  const auto step = static_cast<int64_t>((*generator_)() % static_cast<uint64_t>(std::abs(span)));
  // Range(5, 2) has span -3, so steps 0 to 2 give 5, 4 or 3.
  return static_cast<int>(span > 0 ? low + step : low - step);
}

float Dice::Range(float low, float high) {
  return low + (high - low) * Value();
}

float Dice::Value() {
  // A float holds 24 bits exactly.
  constexpr uint64_t kSteps = (1 << 24) - 1;
  return static_cast<float>((*generator_)() & kSteps) / static_cast<float>(kSteps);
}

Dice& Random() {
  return Service<GameDice>().rules;
}

Dice& CosmeticRandom() {
  return Service<GameDice>().cosmetic;
}

}  // namespace orv
