#pragma once

#include <cstdint>
#include <memory>

namespace orv {

// A seeded source of random numbers that gives the same sequence with every standard library.
class Dice {
 public:
  explicit Dice(uint64_t seed = 1);
  Dice(Dice&&) noexcept;
  Dice& operator=(Dice&&) noexcept;
  ~Dice();

  void Seed(uint64_t seed);
  // From `low` up to but not including `high`; `low` when the two are equal. Reversed bounds count downwards.
  int Range(int low, int high);
  // Both bounds included.
  float Range(float low, float high);
  // From 0 to 1, both included.
  float Value();

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

// The dice of the game's rules.
Dice& Random();
// The dice of sparks and wobbles, kept apart so that changing an effect never changes a draw.
Dice& CosmeticRandom();

}  // namespace orv
