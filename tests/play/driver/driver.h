#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/platform/desktop.h"
#include "engine/render/keeping.h"
#include "tests/play/driver/script.h"

namespace orv {

class Driver;
class DrawList;
class Node;
class Offscreen;

// One verb of the script language. It fails by throwing.
struct Command {
  static constexpr size_t kAny = 1000;

  std::string name;
  size_t minArguments;
  size_t maxArguments;
  std::function<void(Driver&, Arguments)> run;
};

// What a game tells the driver about itself. Only `start` is required.
struct DrivenGame {
  // Its clock starts at `options.now`; after a restart that is where the last run left off.
  StartGame start;
  // Moves the game's wall clock on: called before every frame, and for time spent away.
  std::function<void(double seconds)> advanceClock;
  // Moves the camera to an object of the world.
  std::function<void(Node&)> bringIntoView;
  std::vector<Command> commands;
};

// Runs a game off screen on a virtual clock, as fast as it can go.
class Driver {
 public:
  static constexpr float kFrame = 1.0f / 45;

  Driver(const DrivenGame& game, LaunchOptions options, float notch);
  ~Driver();

  // Starts the game in a fresh Engine. One that is running is dropped as if it were killed.
  void Start(double secondsLater = 0);
  // Closes the game in order.
  void Quit();
  bool Running() const { return engine_.has_value(); }
  const LaunchOptions& Options() const { return options_; }

  void Step(int frames = 1);
  void Wait(double seconds);
  // Moves the clock without running frames.
  void Skip(double seconds);
  void Shot(const std::string& file);

  const DrivenGame& game;
  // How `leave` ends the game: in order, or by a pause, which saves, and a kill.
  bool leaveInOrder = false;
  // When set, each shot also appends the texts then shown to this file, so that two builds can be compared.
  std::string textsFile;
  // What the renderer keeps from frame to frame.
  Keeping keeping;
  // Every frame is drawn, as in the game, and must be within this of the same frame drawn whole, in each
  // channel of each pixel: a picture kept from frame to frame rounds a little otherwise at its edges.
  static constexpr int kMostApart = 2;
  bool checkFrames = false;
  // What the checks found so far.
  int checkedFrames = 0;
  int mostApart = 0;

 private:
  void HonourRequest();
  Offscreen& Screen();
  void BuildList(DrawList& list) const;
  void CheckFrame();
  void RecordTexts(const std::string& shot) const;

  LaunchOptions options_;
  float notch_;
  double elapsed_ = 0;
  int64_t frames_ = 0;
  std::unique_ptr<Offscreen> offscreen_;  // made for the first screenshot: OpenGL is slow to start
  std::optional<Engine> engine_;
};

// The whole of a driver's `main`; tests/play/README.md describes the options and the scripts.
int RunDriver(int argc, const char* const* argv, const DrivenGame& game);

}  // namespace orv
