/*
 * Gives a plot its padlock and its plus, both hidden at first, and switches between them;
 * BuildMarks must run before ShowMark, which uses both nodes.
 */
#include "world/buildings/building_mark.h"

#include "world/scene/living_sprite.h"
#include "world/scene/pieces.h"

namespace orv {

namespace {

constexpr int kAboveTheSite = 3;
constexpr Stir kBeckoning{.period = 1.1f, .sway = 0, .breath = 0.07f, .wander = {0, 0.05f}};

}  // namespace

void BuildingMark::BuildMarks(const LayoutEntry& layout) {
  Node& node = GetNode();
  Lockmark = &AddPicture(node, "LockMark", layout["lockMark"], kAboveTheSite).GetNode().Hidden();
  const LayoutEntry add = layout["addMark"];
  addMark = &AddPoint(node, "AddMark", add["at"]).Hidden();
  SortAt(addMark->Add<LivingSprite>(add["sprite"].Picture(), kBeckoning), node, kAboveTheSite);
}

void BuildingMark::ShowMark(PlotMark mark) {
  Lockmark->SetActive(mark == PlotMark::Lock);
  addMark->SetActive(mark == PlotMark::Add);
  // None counts as Buildable too, so hiding both marks also lifts the lock.
  buildingStat = mark == PlotMark::Lock ? BuildState::Lock : BuildState::Buildable;
}

}  // namespace orv
