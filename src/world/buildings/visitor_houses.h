#pragma once

#include "world/buildings/timed_building.h"

namespace orv {

class Animator;
class OhManBase;
class VFXController;

// A timed building whose door opens to let a visitor out. It takes no taps meanwhile.
class DoorBuilding : public TimedBuilding {
 public:
  void Build(const LayoutEntry& layout) override;
  void OpenCollider();

 protected:
  void OpenDoor(int visitor);
  // Runs when the door stands open.
  virtual void CreateOhMan() = 0;

  int ohManType = 0;  // a staff class, or a famous visitor's id

 private:
  Animator* animator = nullptr;
};

// Where newly hired staff step into the park.
class OhManHouse : public DoorBuilding {
 public:
  void SpawnOhMan(int ohManClass) { OpenDoor(ohManClass); }

 private:
  void CreateOhMan() override;
};

// Presents a famous visitor in a spotlight, who waits there until the player receives or dismisses them.
class FamousHouse : public DoorBuilding {
 public:
  // From SpawnOhMan until the player's answer. Ask before locking the camera or picking the next guest.
  bool IsPresenting() const { return presenting_; }
  // Does nothing during a presentation.
  void SpawnOhMan(int ohManID);
  void OhManAccept();
  void OhmanDisappear();

 private:
  void CreateOhMan() override;
  Routine PresentCo();
  void EndPresentation();

  OhManBase* m_OhMan = nullptr;
  VFXController* vfx = nullptr;
  bool presenting_ = false;
};

}  // namespace orv
