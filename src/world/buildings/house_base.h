#pragma once

#include <vector>

#include "world/buildings/building_mark.h"

namespace orv {

class Collider;
class SpriteRenderer;

// The collection house of one series: a signposted plot, and then the house with the player's toys on it.
class HouseBase : public BuildingMark {
 public:
  struct MHOnHouse {
    Node* shadow;
    Node* parent;
    SpriteRenderer* mh;
  };

  void Build(const LayoutEntry& layout);

  SpriteRenderer* houseSprite = nullptr;
  std::vector<Node*> diamonParents;  // where its dropped coins land
  std::vector<MHOnHouse> onHouseMHStages;

  void InitHouse(int houseType);
  // Shows the house at its saved level, at once or with the build show.
  void SetHouse();
  void BuildHouse();
  void SetHouseMHStage();
  void ShowHouseName(bool isShow) { ShowName(isShow); }
  void UponClickOnHouse();

 private:
  void OnTap() override { UponClickOnHouse(); }
  void BuildSlots(const LayoutEntry& layout);
  Routine BuildHouseCo();

  int mhTypeID = 0;
  Node* site_ = nullptr;
  Collider* baseCollider = nullptr;
  Collider* houseCollider = nullptr;
};

}  // namespace orv
