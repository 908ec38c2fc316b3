#pragma once

#include <string>

#include "engine/base/signal.h"

namespace orv {

// The service through which the game and whatever runs it (the window, the play driver) tell each other about
// pausing, quitting and starting over.
class Lifecycle {
 public:
  enum class Request { None, Quit, Restart };

  Signal<bool> onPause;  // true when the game goes to the background, false when it is back
  Signal<> onQuit;       // the last chance to save

  // The game's wish, honoured after the frame. A restart drops the Engine without `onQuit` and starts the
  // game again in the same window.
  Request request = Request::None;
  // When set, the window writes its next frame there.
  std::string snapshotFile;

  // Called by whatever runs the game. Both write the preferences after the listeners have run.
  void SetPaused(bool paused);
  void Quit();

  bool Paused() const { return paused_; }

 private:
  bool paused_ = false;
};

}  // namespace orv
