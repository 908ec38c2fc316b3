/*
 * Starts the clip of each state and, where the clip's end matters, listens for it. The jump and
 * the look around register ContinueWalkDelegate, the plays at the rides
 * CustomAnimCompleteDelegate, and each Exit removes what its Entry added. Since states share these
 * delegates, the old state's Exit must run before the new one's Entry.
 */
#include "world/visitors/oh_man_states.h"

#include "world/visitors/oh_man_base.h"

namespace orv {

void OhManIdleState::Entry(OhManBase& ohMan) const {
  ohMan.animCtrl->StartIdleAnim();
}

void OhManRunState::Entry(OhManBase& ohMan) const {
  ohMan.animCtrl->StartRunAnim(ohMan.Pace());
}

void OhManWalkState::Entry(OhManBase& ohMan) const {
  ohMan.animCtrl->StartWalkAnim(ohMan.Pace());
}

void OhManJumpState::Entry(OhManBase& ohMan) const {
  ohMan.EnterJumpState();
  // Were a look around entered before this state's Exit, its own add would do nothing, as the id
  // is still set, and the late Exit would then remove the only handler.
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->ContinueWalkDelegate);
}

// Also when the clip is cut short: a jump or a look around that is over must not send on whoever holds the
// visitor now.
void OhManJumpState::Exit(OhManBase& ohMan) const {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->ContinueWalkDelegate);
}

void OhManKanState::Entry(OhManBase& ohMan) const {
  ohMan.EnterKanState();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->ContinueWalkDelegate);
}

void OhManKanState::Exit(OhManBase& ohMan) const {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->ContinueWalkDelegate);
}

// The clip is started as a loop, so the listening stops with Exit and not with the clip's first
// end.
void OhManHHTState::Entry(OhManBase& ohMan) const {
  ohMan.animCtrl->StartHHTAnim();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManHHTState::Exit(OhManBase& ohMan) const {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManBBCState::Entry(OhManBase& ohMan) const {
  ohMan.animCtrl->StartBBCAnim();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManBBCState::Exit(OhManBase& ohMan) const {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManYYYState::Entry(OhManBase& ohMan) const {
  ohMan.animCtrl->StartYYYAnim();
  ohMan.animCtrl->AddCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

void OhManYYYState::Exit(OhManBase& ohMan) const {
  ohMan.animCtrl->RemoveCompleteDelegate(ohMan.animCtrl->CustomAnimCompleteDelegate);
}

}  // namespace orv
