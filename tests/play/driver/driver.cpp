/*
 * Runs the game frame by frame for a script and manages its lifetime across restarts. Start builds
 * an engine, applies the options and calls the game's own start; Step moves the clock and the
 * engine together, then honours a request to quit or start again. Skip moves time alone, and the
 * time passed is added to the launch time at the next start. Start must come before Step, and
 * again after Quit, which destroys the engine. Shots and frame checks share one offscreen surface.
 */
#include "tests/play/driver/driver.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <utility>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/platform/files.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/lifecycle.h"
#include "engine/render/offscreen.h"
#include "engine/render/screen.h"
#include "engine/scene/draw_scene.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "tests/play/driver/inspection.h"

namespace orv {
namespace {

constexpr const char* kTimeFormat = "%Y-%m-%dT%H:%M:%S";

std::string Later(const std::string& localTime, double seconds) {
  // Leaves it to mktime to work out whether daylight saving applies on that date.
  std::tm fields{.tm_isdst = -1};
  const char* rest = strptime(localTime.c_str(), kTimeFormat, &fields);
  // Text left over after the seconds is refused as well, such as a "Z" at the end.
  if (!rest || *rest)
    throw std::runtime_error("--now: expected a time like 2030-01-01T10:00:00, not " + localTime);
  // Rounded up because the format holds whole seconds and a restart must not open earlier than the
  // clock had reached: 0.2 seconds after 10:00:00 gives 10:00:01.
  const std::time_t later = std::mktime(&fields) + static_cast<std::time_t>(std::ceil(seconds));
  char text[32];
  return {text, std::strftime(text, sizeof text, kTimeFormat, localtime_r(&later, &fields))};
}

}  // namespace

Driver::Driver(const DrivenGame& game, LaunchOptions options, float notch)
    : game(game), options_(std::move(options)), notch_(notch) {}

Driver::~Driver() = default;

void Driver::Start(double secondsLater) {
  // The time passed is emptied as it moves into the launch time, or the next start would add it
  // again.
  options_.now = Later(options_.now, std::exchange(elapsed_, 0) + secondsLater);
  // Destroys an engine that is still running, so a start without Quit drops the old game.
  engine_.emplace();
  ApplyLaunchOptions(options_);
  if (options_.size) TheScreen().size = Letterbox(*options_.size).Size();
  TheScreen().unsafe.top = notch_;
  game.start(options_);
  Step();
}

void Driver::Quit() {
  // A game that ends as a failure says why in the log, where a script may allow it.
  try {
    Service<Lifecycle>().Quit();
  } catch (const std::exception& error) {
    LogError(error.what());
  }
  // Reached even when quitting threw an exception caught above, so the next start begins without
  // the old engine.
  engine_.reset();
}

void Driver::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so the frame sees the time at its end.
    Skip(kFrame);
    engine_->Step(kFrame);
    ++frames_;
    if (checkFrames) CheckFrame();
    // Comes last, since it may replace the engine that the lines above use; the loop then goes on
    // with the new one.
    HonourRequest();
  }
}

void Driver::HonourRequest() {
  const Lifecycle::Request request = Service<Lifecycle>().request;
  if (request == Lifecycle::Request::None) return;
  // A script goes on after the game has closed itself, like a player who opens it again.
  if (request == Lifecycle::Request::Quit) Quit();
  // A request other than Quit comes straight here, and Start itself replaces the engine.
  Start();
}

void Driver::Wait(double seconds) {
  constexpr double kRoundingError = 0.01;
  // Rounds up to whole frames, less a small allowance for inexact division: 30.000001 frames give
  // 30, and 30.5 give 31.
  Step(CeilToInt(seconds / kFrame - kRoundingError));
}

void Driver::Skip(double seconds) {
  elapsed_ += seconds;
  if (game.advanceClock) game.advanceClock(seconds);
}

Offscreen& Driver::Screen() {
  // The screen size and `keeping` are read at this first use, so both must be settled before it.
  if (!offscreen_) {
    offscreen_ = std::make_unique<Offscreen>(TheScreen().size);
    offscreen_->Keep(keeping);
  }
  return *offscreen_;
}

void Driver::BuildList(DrawList& list) const {
  // Text is at its sharpest once it has been drawn twice at one size.
  for (int pass = 0; pass < 2; ++pass) {
    list.Begin(TheScreen().size);
    DrawScene(list);
  }
}

void Driver::CheckFrame() {
  DrawList list;
  list.Begin(TheScreen().size);
  DrawScene(list);
  const Offscreen::Difference apart = Screen().DrawChecked(list);
  ++checkedFrames;
  // Kept for the whole run, and includes differences small enough to pass.
  mostApart = std::max(mostApart, apart.most);
  if (apart.most <= kMostApart) return;
  const std::string kept = Format("frame-{}-kept.png", frames_),
                    whole = Format("frame-{}-whole.png", frames_);
  // Both pictures are saved before the throw, because its message points to them.
  Screen().SavePng(kept);
  Screen().SaveWholePng(whole);
  throw std::runtime_error(
      Format("frame {}: drawn with what is kept, it differs from the frame drawn whole by "
             "{}/255 at {},{}: see {} and {}",
             frames_, apart.most, apart.x, apart.y, kept, whole));
}

void Driver::Shot(const std::string& file) {
  DrawList list;
  BuildList(list);
  Screen().Draw(list);
  Screen().SavePng(file);
  Log(Format("{}: {} quads in {} draw calls", file, list.Quads().size(), list.DrawCalls()));
  if (!textsFile.empty()) RecordTexts(file);
}

// Sorted, so that a node moved within its window changes nothing.
void Driver::RecordTexts(const std::string& shot) const {
  std::vector<std::string> texts;
  for (const Text* text : TheScene().Top().GetAllInChildren<Text>()) {
    if (!IsShown(text->GetNode())) continue;
    std::string shown = ShownText(text->GetNode());
    if (!shown.empty()) texts.push_back(std::move(shown));
  }
  std::ranges::sort(texts);
  // Appends, so the shots gather in one file, each under its own heading line.
  std::ofstream out(textsFile, std::ios::app);
  out << "== " << shot << '\n';
  for (const std::string& text : texts) out << text << '\n';
  // A stream that has failed stays failed, so this test also catches a file that could not be
  // opened.
  if (!out) throw FileError("write", textsFile);
}

}  // namespace orv
