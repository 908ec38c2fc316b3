/*
 * Passes pausing and quitting on to the listeners, then writes the preferences, so that what
 * listeners set is saved too.
 */
#include "engine/platform/lifecycle.h"

#include "engine/audio/audio_output.h"
#include "engine/input/input.h"
#include "engine/platform/preferences.h"

namespace orv {

void Lifecycle::SetPaused(bool paused) {
  // Window events often repeat the same state, and listeners should hear only changes.
  if (paused == paused_) return;
  paused_ = paused;
  if (paused) TheInput().CancelPointers();
  if (AudioOutput* output = Engine::Current().Find<AudioOutput>()) output->SetPaused(paused);
  onPause(paused);
  Service<Preferences>().Flush();
}

void Lifecycle::Quit() {
  onQuit();
  Service<Preferences>().Flush();
}

}  // namespace orv
