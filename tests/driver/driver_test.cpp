/*
 * Plays short scripts through RunDriver against a small scene and checks the exit code, the last
 * log line and what the scene recorded. Play() writes the script to a file; the driver calls the
 * game's start function, which notes the launch options and loads the nodes that Build() makes.
 * Each button adds its own word to the events, so their order shows which presses arrived. The
 * exit code is 0 for a script that passed and 1 for one that failed.
 */
#include "tests/play/driver/driver.h"

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/input/collider.h"
#include "engine/platform/files.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/group.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace orv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DriverTest : public testing::Test {
 protected:
  // The file's name matters: the same alarming line fails "test.play" but not "by_hand.txt". The
  // sink lives only for the run and keeps just the latest line, which after a failure is the
  // driver's report.
  int Play(const std::string& script, const std::string& name = "test.play") {
    const std::string path = folder.Path() + "/" + name;
    ReplaceFile(path, script);
    const LogSink sink([this](LogLevel, std::string_view line) { lastLine = line; });
    const char* argv[] = {"drive", path.c_str(), "--seed", "5"};
    return RunDriver(std::size(argv), argv, game);
  }

  Node& AddButton(Node& parent, const std::string& name, const std::string& event) {
    Node& node = parent.AddChild(name).Sized(200, 100);
    node.Add<Button>([this, event] { events.push_back(event); });
    return node;
  }

  void Build(Node& root) {
    root.AddChild("Camera").Add<Camera>();
    // The kiosk has no size of its own and stands outside the canvas, so only its collider can
    // take a press, once the camera has been moved to it.
    Node& kiosk = AddButton(root, "Far Kiosk", "kiosk").Sized(0, 0).At(50, 0);
    kiosk.Add<Collider>(Rect{{-1, -1}, {1, 1}});

    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>();
    AddButton(canvas, "Corner", "corner")
        .Pin(anchor::TopLeft)
        .AddChild("Label")
        .Add<Text>("<size=9>x</size> 12");
    // Measured from their centres, Peeking spans -40 to 160 and the cover -110 to 110, which
    // leaves a strip of 50 to press. Covered spans -100 to 100 and has nothing free.
    AddButton(canvas, "Peeking", "peeking").At(60, 700);
    AddButton(canvas, "Covered", "covered").At(0, 700);
    canvas.AddChild("Cover").Sized(220, 120).At(0, 700).Add<HitBlocker>();
    AddButton(canvas, "Faded", "faded").At(400, 400).Add<Group>().alpha = 0;
    Node& rows = canvas.AddChild("List").Sized(300, 300).At(0, -700).Add<ScrollView>().Content();
    rows.Add<ColumnLayout>();
    rows.Add<SizeFitter>(SizeFitter::Height);
    // All rows share one name, so a script picks them by number, counted from 1. Thirty rows of
    // 100 in a window of 300 make the driver scroll.
    for (int row = 1; row <= 30; ++row) AddButton(rows, "Row", "row " + std::to_string(row));
  }

  // Runs once per launch, so a restart adds another entry to the launches.
  void Start(const LaunchOptions& options) {
    launches.push_back(options);
    TheScene().Load(0, [this](Node& root) { Build(root); });
    Service<Lifecycle>().onPause.Add([this](bool paused) { events.push_back(paused ? "pause" : "resume"); });
    Service<Lifecycle>().onQuit.Add([this] { events.push_back("quit"); });
  }

  TemporaryFolder folder;
  std::vector<std::string> events;
  std::vector<LaunchOptions> launches;
  std::string lastLine;
  DrivenGame game{
      .start = [this](const LaunchOptions& options) { Start(options); },
      .bringIntoView = [](Node& node) { Camera::Main()->GetNode().SetWorldPosition(node.WorldPosition()); },
      .commands = {{"log", 1, 1, [](Driver&, Arguments line) { Log(line[0]); }}}};
};

TEST_F(DriverTest, ReachesTargetsThatAreHalfCoveredScrolledAwayOrOutOfView) {
  EXPECT_EQ(
      Play("tap Peeking\ntap List/**/Row[27]\ntap \"Far Kiosk\"\ntap Corner/Label # a comment\ntap 10,10\n"
           "expect Corner x 12\nabsent Faded\n"),
      0);
  // Corner comes twice: a press on its label reaches the button, and 10,10 lies inside it because
  // it is pinned to the top left.
  EXPECT_THAT(events, ElementsAre("peeking", "row 27", "kiosk", "corner", "corner"));
}

TEST_F(DriverTest, StopsAtTheFirstFailureAndSaysWhereAndWhy) {
  const std::pair<std::string, std::string> failures[] = {
      {"tap Covered", "Canvas/Cover would take the press"},
      {"tap Nothing", "is missing"},
      {"tap Faded", "is not shown"},
      {"tap 9000,1", "off the screen"},
      {"expect Corner 13", "reads \"x 12\""},
      {"absent Corner", "is shown"},
      {"until Row[31]", "is missing"},
      {"type abc", "no text field"},
      {"wait soon", "expected a number"},
      {"wait", "too few"},
      {"dance", "no such command"},
      {"log <color=red>bad</color>", "logged: bad"},
      {"log Icons/x是无效路径", "logged"}};
  for (const auto& [command, reason] : failures) {
    EXPECT_EQ(Play("# a comment\n\n" + command + "\ntap Corner\n"), 1) << command;
    EXPECT_THAT(lastLine, testing::AllOf(HasSubstr("line 3"), HasSubstr(reason)));
  }
  EXPECT_THAT(events, testing::IsEmpty());
}

TEST_F(DriverTest, AnAlarmingLineFailsOnlyATestThatDidNotAllowIt) {
  EXPECT_EQ(Play("allow bad\nlog <color=red>bad</color>\n"), 0);
  EXPECT_EQ(Play("log <color=red>bad</color>\n", "by_hand.txt"), 0);
}

TEST_F(DriverTest, TheClockCarriesOverRestartsAndOnlyAnOrderlyEndSaves) {
  // The waits add up to 3659.5 seconds, half a second short of 01:00:00 on the next day, which is
  // the time the second launch is given. The seed 5 from the command line wins over the 9 in the
  // script.
  EXPECT_EQ(Play("# options: --now 2031-03-01T23:59:00 --seed 9\nwait 9.5\naway 50\nrestart 3600\ncrash\n"),
            0);
  // Going away gives the pause and the resume, and the restart gives the only quit: the crash ends
  // the game without one, though a third launch follows it.
  EXPECT_THAT(events, ElementsAre("pause", "resume", "quit"));
  ASSERT_EQ(launches.size(), 3u);
  EXPECT_EQ(launches[1].now, "2031-03-02T01:00:00");
  EXPECT_EQ(launches[1].seed, 5u);
  EXPECT_EQ(launches[1].dataDir, launches[0].dataDir);
}

}  // namespace
}  // namespace orv
