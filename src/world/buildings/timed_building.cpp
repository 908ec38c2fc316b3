/*
 * Shows a building as an empty site, as a scaffold with a countdown, or finished. Init starts from
 * the saved state, BuildHouse from a new purchase and OnHouseBuildOver from the end of the work;
 * all three go through SetBuilding, which switches the nodes, the colliders and the countdown
 * together. The countdown only prints the time left, so OnHouseBuildOver has to be called from
 * outside.
 */
#include "world/buildings/timed_building.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/time/game_time.h"
#include "engine/motion/particles.h"
#include "state/features/timed_buildings.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "world/camera_move.h"
#include "world/park_sounds.h"
#include "world/scene/effects.h"
#include "world/scene/living_sprite.h"
#include "world/scene/name_label.h"
#include "world/scene/pieces.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr Stir kHammering{.period = 0.5f, .sway = 0, .breath = 0.012f};
constexpr int kSmokeOffset = 2;
constexpr float kGrowSeconds = 0.5f;

}  // namespace

void TimedBuilding::Build(const LayoutEntry& layout) {
  Node& node = GetNode();
  // Read first because the name below is looked up by it; the deadline's key and the saved state
  // depend on it later.
  buildingIndex = layout["index"].Integer();
  windowType = layout["windowType"].Window();
  site_ = &AddPicture(node, "Site", layout["site"].Picture()).GetNode();
  houseSprite = &AddPicture(node, "Picture", layout["picture"].Picture());
  scaffold_ = &node.AddChild("Scaffold");
  SortAt(scaffold_->Add<LivingSprite>(layout["scaffold"].Picture(), kHammering), node);
  // The smoke hangs from the scaffold, so switching or scaling the scaffold takes the smoke along.
  SortAt(AddPoint(*scaffold_, "Smoke", layout["smokeAt"]).Add<Particles>(BuildingDust()), node, kSmokeOffset);

  nameFrame = &NameLabel::AddName(node, layout["nameAt"]);
  nameFrame->SetText(AllExtension::ToLocal(DBase::allTimedBuildings()[buildingIndex].name));
  buildTimerPack = &NameLabel::AddTimer(node, layout["timerAt"]);
  baseCollider = &AddCollider(node, layout["plotCollider"]);
  houseCollider = &AddCollider(node, layout["houseCollider"]);
}

std::string TimedBuilding::TheEventName() const {
  return Deadline::TimedBuildingKey(buildingIndex);
}

TimedBuidingState& TimedBuilding::SavedStat() const {
  return TimedBuildings::SavedStat(buildingIndex);
}

void TimedBuilding::Init() {
  SetBuilding(SavedStat());
}

// Sets only what is shown and leaves the saved state alone, so a caller must see that the two
// agree.
void TimedBuilding::SetBuilding(TimedBuidingState stat) {
  const bool rising = stat == TimedBuidingState::Building;
  const bool built = stat == TimedBuidingState::Built;
  site_->SetActive(!rising && !built);
  scaffold_->SetActive(rising);
  buildTimerPack->GetNode().SetActive(rising);
  houseSprite->GetNode().SetActive(built);
  nameFrame->GetNode().SetActive(rising || built);
  // The plot's collider stays on while the building rises, so a tap on the scaffold can still
  // offer to speed it up.
  baseCollider->SetEnabled(!built);
  houseCollider->SetEnabled(built);

  CountSystem& clock = *GameManager::Instance().countSystem;
  // Init also comes here for a building that is not rising, when this object has registered no
  // callback yet.
  if (!rising) return clock.UnRegisterUpdateAct(TheEventName());
  clock.RegisterUpdateAction([this](DateTime now) { ShowBuildingTimer(now); }, TheEventName(), this);
}

void TimedBuilding::ShowBuildingTimer(DateTime now) {
  const FixTimeEvent* deadline = Game().progress.impromptuEvents.Find(TheEventName());
  // With no deadline under this key, the label simply keeps its last text.
  if (deadline)
    buildTimerPack->SetText(FunctionScript::PrintTime(deadline->dl_TriggerTime - now, true, true));
}

void TimedBuilding::BuildHouse() {
  FunctionScript::PlaySAM(ParkSound::Build);
  // StartWork goes before SetBuilding, so the work is under way in the rules before the countdown
  // is registered.
  TimedBuildings::StartWork(buildingIndex);
  SetBuilding(TimedBuidingState::Building);
  PopIn(*scaffold_, kGrowSeconds);
}

void TimedBuilding::OnHouseBuildOver() {
  Celebrate(Position());
  SetBuilding(TimedBuidingState::Built);
  // PopIn follows SetBuilding, which is what makes the finished picture active.
  PopIn(houseSprite->GetNode(), kGrowSeconds);
}

void TimedBuilding::UponClickOnBuilding() {
  if (GameManager::Instance().gameStat != GameStat::Normal) return;
  // Goes by the saved state and not by what is shown: finished opens the window, rising offers the
  // speed-up, and unbuilt offers the purchase and moves the camera in.
  switch (SavedStat()) {
    case TimedBuidingState::Built:
      return EventManager::OnSendEvent(EventCode::OpenBaseWindow, {.windowType = windowType});
    case TimedBuidingState::Building:
      return EventManager::OnSendEvent(EventCode::ShowSpdUPBuildPopOut,
                                       DBase::allTimedBuildings()[buildingIndex]);
    case TimedBuidingState::NotBuilt:
      EventManager::OnSendEvent(EventCode::ShowTimedBuildPopOut, {.type = buildingIndex});
      FunctionScript::PlaySAM(ParkSound::PlotTap);
      return ParkCamera().ZoomInOnPlot(Position());
  }
}

}  // namespace orv
