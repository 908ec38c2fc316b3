#include "engine/platform/desktop.h"

#include <chrono>
#include <cstdlib>
#include <thread>
#include <utility>

#include "engine/audio/audio_output.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/host_window.h"
#include "engine/platform/lifecycle.h"
#include "engine/platform/log_output.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_library.h"
#include "engine/scene/draw_scene.h"

namespace orv {
namespace {

// After a stall the game goes on from where it was instead of leaping.
constexpr float kLongestFrame = 1.0f / 3;

// Spaces frames evenly at the target rate.
class FramePacer {
 public:
  // Sleeps until the next frame is due, and gives the seconds since the last.
  float Wait(int frameRate) {
    const auto period = Clock::duration(std::chrono::seconds(frameRate > 0 ? 1 : 0)) / std::max(frameRate, 1);
    due_ = std::max(due_ + period, Clock::now());
    std::this_thread::sleep_until(due_);
    const Clock::time_point before = std::exchange(last_, Clock::now());
    return std::min(std::chrono::duration<float>(last_ - before).count(), kLongestFrame);
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

// With ORVESSA_FRAME_RATE set, logs the frames drawn a second every few seconds, for bench/drawing_cost.sh.
class FrameCounter {
 public:
  void Count() {
    if (!on_) return;
    ++frames_;
    const double seconds = std::chrono::duration<double>(Clock::now() - since_).count();
    if (seconds < kSeconds) return;
    Log(Format("frames a second: {:.1f}", frames_ / seconds));
    frames_ = 0;
    since_ = Clock::now();
  }

 private:
  using Clock = std::chrono::steady_clock;
  static constexpr double kSeconds = 5;

  bool on_ = std::getenv("ORVESSA_FRAME_RATE") != nullptr;
  int frames_ = 0;
  Clock::time_point since_ = Clock::now();
};

Lifecycle::Request RunFrames(Engine& engine, HostWindow& window) {
  auto& lifecycle = Service<Lifecycle>();
  FramePacer pacer;
  FrameCounter counter;
  DrawList list;
  while (lifecycle.request == Lifecycle::Request::None) {
    const float seconds = pacer.Wait(Time().targetFrameRate);
    window.PumpEvents();
    if (lifecycle.Paused()) {
      pacer = {};
      continue;
    }
    engine.Step(seconds);
    list.Begin(TheScreen().size);
    DrawScene(list);
    window.Show(list);
    counter.Count();
    Service<SpriteLibrary>().TrimTextures();
  }
  return lifecycle.request;
}

// With ORVESSA_UNKEPT set to kept pictures' names, the renderer draws without them, for
// bench/drawing_cost.sh.
Keeping KeepingAsAsked() {
  const char* unkept = std::getenv("ORVESSA_UNKEPT");
  return Keeping::Without(unkept ? unkept : "");
}

void RunUntilQuit(const std::string& title, const LaunchOptions& options, const StartGame& start) {
  HostWindow window(title, options.size);
  window.Keep(KeepingAsAsked());
  const std::shared_ptr<AudioOutput> sound = OpenSoundDevice();
  while (true) {
    Engine engine;
    if (sound) engine.Provide(sound);
    ApplyLaunchOptions(options);
    window.Attach();
    start(options);
    if (RunFrames(engine, window) == Lifecycle::Request::Quit) return Service<Lifecycle>().Quit();
  }
}

}  // namespace

int RunOnDesktop(int argc, const char* const* argv, const std::string& title, const StartGame& start,
                 const StartGame& inUse) {
  LaunchOptions options;
  if (const auto status = ParseLaunchOptions(argc, argv, title, options)) return *status;
  const ConsoleLog console;
  std::optional<FolderLock> lock;
  std::optional<FileLog> log;
  try {
    if (options.dataDir.empty()) options.dataDir = DefaultDataFolder();
    try {
      lock.emplace(options.dataDir);
    } catch (const FolderInUse&) {
      if (!inUse) throw;
      // The log, like the rest of the folder, is the other copy's: this one writes to the console only.
      RunUntilQuit(title, options, inUse);
      return EXIT_FAILURE;
    }
    log.emplace(options.dataDir + "/orvessa.log");
    RunUntilQuit(title, options, start);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    LogError(error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace orv
