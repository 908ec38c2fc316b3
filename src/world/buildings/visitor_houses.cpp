/*
 * Opens a building's door on a timed animation and lets a visitor out while it stands open.
 * OpenDoor stores the visitor and fires the trigger; the timeline then calls CreateOhMan, where
 * OhManHouse and FamousHouse each pick their own route. FamousHouse adds a presentation that lasts
 * until its guest is accepted or sent away.
 */
#include "world/buildings/visitor_houses.h"

#include "core/audio/play_sam.h"
#include "core/effects/vfx_manager.h"
#include "engine/motion/animator.h"
#include "state/game_manager.h"
#include "world/park_sounds.h"
#include "world/scene/effects.h"
#include "world/scene/pieces.h"
#include "world/visitors/oh_man_base.h"
#include "world/visitors/oh_man_manager.h"
#include "world/world_manager.h"

namespace orv {

namespace {

constexpr float kOpenAt = 0.6f, kClosingAt = 1.6f, kClosedAt = 2;
constexpr float kOpenDoorWidth = 0.15f;
constexpr float kStepOutSeconds = 0.3f, kPoseSeconds = 2;

}  // namespace

void DoorBuilding::Build(const LayoutEntry& layout) {
  TimedBuilding::Build(layout);
  animator = &GetNode().Add<Animator>();
  animator->AddState("Shut");
  Timeline& opening = animator->AddState("Opening", kClosedAt)
                          .OnTrigger("Open")
                          .Event(kOpenAt, [this] { CreateOhMan(); })
                          .Event(kClosedAt, [this] { OpenCollider(); })
                          .Then("Shut");
  Node& picture = houseSprite->GetNode();
  AddPicture(picture, "Doorway", layout["doorway"].Picture(), 1);
  for (const LayoutEntry& door : layout["doors"].Items(1)) {
    // Each door narrows to 15% of its width by 0.6 s, stays so until 1.6 s, and is back at full
    // width at 2 s.
    opening.ScaleX(AddPicture(picture, "Door", door, 2).GetNode(),
                   {{0, 1}, {kOpenAt, kOpenDoorWidth}, {kClosingAt, kOpenDoorWidth}, {kClosedAt, 1}});
  }
}

void DoorBuilding::OpenDoor(int visitor) {
  // The timeline creates the visitor 0.6 s later, so the choice waits in this field. The collider
  // comes back with the timeline's last event, at 2 s.
  ohManType = visitor;
  houseCollider->SetEnabled(false);
  animator->SetTrigger("Open");
}

void DoorBuilding::OpenCollider() {
  houseCollider->SetEnabled(true);
}

void OhManHouse::CreateOhMan() {
  Park().ohManManager->SpawnRecruitOhMan(Park()._routeManager->GetRecruitRoute(), /*isFamous=*/false,
                                         ohManType);
}

void FamousHouse::SpawnOhMan(int ohManID) {
  // The flag is raised before the door moves, so a second call cannot replace ohManType, even
  // while the guest does not exist yet.
  if (!std::exchange(presenting_, true)) OpenDoor(ohManID);
}

void FamousHouse::CreateOhMan() {
  m_OhMan = &Park().ohManManager->SpawnRecruitOhMan(Park()._routeManager->GetFamousRoute(), /*isFamous=*/true,
                                                    ohManType);
  vfx = GameManager::Instance().vfxManager->CreateVFX(m_OhMan->Position(), VFXName::SpotLightVFX);
  StopAllRoutines();
  StartRoutine(PresentCo());
  FunctionScript::PlaySAM(ParkSound::FamousStepsOut);
}

Routine FamousHouse::PresentCo() {
  // The guest walks for 0.3 s and poses for 2 s, so the pop-out is asked for about 2.9 s after the
  // door starts to open.
  co_await Seconds(kStepOutSeconds);
  m_OhMan->Hold();
  co_await Seconds(kPoseSeconds);
  EventManager::OnSendEvent(EventCode::ShowFamousVisitingPopOut, ohManType);
}

void FamousHouse::OhManAccept() {
  // There is no guest before the door stands open or after an answer, so an early or repeated
  // answer does nothing.
  if (!m_OhMan) return;
  m_OhMan->Release(OhManAnimationStat::Walk);
  FunctionScript::PlaySAM(ParkSound::FamousReceived);
  EndPresentation();
}

void FamousHouse::OhmanDisappear() {
  if (!m_OhMan) return;
  Park().ohManManager->ReturnToPool(*m_OhMan);
  EndPresentation();
}

void FamousHouse::EndPresentation() {
  // An answer may come during the pose; stopping PresentCo keeps its pop-out from following.
  StopAllRoutines();
  ShowVfx(VFXName::BuildingSmoke, std::exchange(m_OhMan, nullptr)->Position());
  if (vfx) std::exchange(vfx, nullptr)->CollectVFX();
  presenting_ = false;
}

}  // namespace orv
