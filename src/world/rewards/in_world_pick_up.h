#pragma once

#include "world/park_object.h"

namespace orv {

class Collider;
class SortingOrder_PickUp;

// A heap of coins in the park. It takes a tap only once it lies at its point, so a copy can also serve as a
// mere picture.
class InWorldPickUp : public ParkObject {
 public:
  static constexpr char kCoin[] = "InWordPickUp_Coin";
  static constexpr char kDiamond[] = "InWordPickUp_Diamond";

  static InWorldPickUp& Create(const char* templateName, Node& parent);
  void Build(const LayoutEntry& layout);

  Action returnAct;  // gives it back to its pool

  void Spawn(int coins, int point);
  void Land();
  void ResetSortingOrder();
  // Draws it above the buildings and without its shadow, for a throw.
  void KeepInTheAir();
  int Number() const { return number; }
  void AddNumber(int coins);
  void PickUp();

 private:
  void OnTap() override;

  int number = 0;
  int ptIndex = 0;
  SortingOrder_PickUp* sortingOrder = nullptr;
  Collider* collider_ = nullptr;
};

}  // namespace orv
