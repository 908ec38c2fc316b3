#include "world/visitors/oh_man_states.h"

#include "world/visitors/oh_man_base.h"

namespace orv {

void OhManIdleState::Entry(OhManBase& ohMan) {
  ohMan.animCtrl->StartIdleAnim();
}

void OhManRunState::Entry(OhManBase& ohMan) {
  ohMan.animCtrl->StartRunAnim(ohMan.Pace());
}

void OhManWalkState::Entry(OhManBase& ohMan) {
  ohMan.animCtrl->StartWalkAnim(ohMan.Pace());
}

void OhManJumpState::Entry(OhManBase& ohMan) {
  ohMan.EnterJumpState();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->ContinueWalkDelegate);
}

// Also when the clip is cut short: a jump or a look around that is over must not send on whoever holds the
// visitor now.
void OhManJumpState::Exit(OhManBase& ohMan) {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->ContinueWalkDelegate);
}

void OhManKanState::Entry(OhManBase& ohMan) {
  ohMan.EnterKanState();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->ContinueWalkDelegate);
}

void OhManKanState::Exit(OhManBase& ohMan) {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->ContinueWalkDelegate);
}

void OhManHHTState::Entry(OhManBase& ohMan) {
  ohMan.animCtrl->StartHHTAnim();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManHHTState::Exit(OhManBase& ohMan) {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManBBCState::Entry(OhManBase& ohMan) {
  ohMan.animCtrl->StartBBCAnim();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManBBCState::Exit(OhManBase& ohMan) {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManYYYState::Entry(OhManBase& ohMan) {
  ohMan.animCtrl->StartYYYAnim();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManYYYState::Exit(OhManBase& ohMan) {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

}  // namespace orv
