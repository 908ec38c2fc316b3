/*
 * Runs the desktop program whole, in child processes, and judges it by its exit code, its error
 * output and the files it leaves. The test and its child work on the same temporary folder, so the
 * test can read afterwards what the child wrote. Each child ends itself by putting a Quit request
 * to Lifecycle: a routine does so after the snapshot, and Reader once the failure message is up.
 */
#include "engine/platform/desktop.h"

#include <gmock/gmock.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "app/game_root.h"
#include "engine/platform/files.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"
#include "state/game_manager.h"

namespace orv {
namespace {

// The program's own loop and window, with no display or sound device behind them.
class Desktop : public testing::Test {
 protected:
  static Routine QuitAfterAFrame() {
    // Leaves the loop a frame to run after TakeSnapShot was called, before it is told to quit.
    co_await NextFrame();
    Service<Lifecycle>().request = Lifecycle::Request::Quit;
  }

  // In a process of its own, as the window and the sound device are opened once in a program's life.
  [[noreturn]] void PlayAndTakeASnapshot() const {
    // SDL reads these variables when it starts its video and audio, so they are set before
    // RunOnDesktop.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* arguments[] = {"orvessa", "--data-dir", folder.Path().c_str(), "--profile", "dev",
                               "--size",  "180x320"};
    // The loop's result becomes the exit code that the tests check. _Exit skips the exit handlers
    // and static destructors that the child shares with the test program.
    std::_Exit(RunOnDesktop(std::size(arguments), arguments, "Orvessa", [](const LaunchOptions& options) {
      GameRoot::StartInMainScene(options);
      GameManager::Instance().TakeSnapShot();
      GameManager::Instance().StartExternalCoroutine(QuitAfterAFrame());
    }));
  }

  TemporaryFolder folder;
  // Built from `folder`, so it must stay declared after it.
  std::string picture = folder.Path() + "/Temp/screenShot.jpg";
};

// A second start on a folder that a running copy holds shows why in its window, and ends.
class SecondCopy : public Desktop {
 protected:
  // Prints the message once it is on screen, and closes the window as the player would.
  class Reader : public Component {
   public:
    void Update() override {
      const Node* advice = TheScene().Find("StartupFailure/Sheet/Panel/Advice");
      const Node* title = TheScene().Find("StartupFailure/Sheet/Panel/Title");
      const Node* cause = TheScene().Find("StartupFailure/Sheet/Panel/Well/Cause");
      // The window's content may take some frames to appear, so Reader tries again on each update
      // until all three texts are there.
      if (!advice || !title || !cause) return;
      // EXPECT_EXIT matches its pattern against the error output, so the message goes there.
      std::fprintf(stderr, "shown: %s / %s\ncause: %s\n", title->Get<Text>()->text.c_str(),
                   advice->Get<Text>()->text.c_str(), cause->Get<Text>()->text.c_str());
      Service<Lifecycle>().request = Lifecycle::Request::Quit;
    }
  };

  [[noreturn]] void StartAgain(const char* language) const {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* arguments[] = {"orvessa", "--data-dir", folder.Path().c_str(), "--size", "180x320",
                               "--lang",  language};
    // Code 3 marks a start that went ahead as if the folder were free. The tests expect 1, so that
    // case cannot pass for a refusal.
    std::_Exit(RunOnDesktop(
        std::size(arguments), arguments, "Orvessa", [](const LaunchOptions&) { std::_Exit(3); },
        [](const LaunchOptions& options) {
          GameRoot::ShowFolderInUse(options);
          TheScene().Persistent().AddChild("Reader").Add<Reader>();
        }));
  }

  // What the running copy has in its folder.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> files;
    // Folders are entered with an empty text and unreadable files with "?", so comparing two maps
    // shows entries added, removed or changed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
      files[entry.path()] = entry.is_regular_file() ? ReadFile(entry.path()).value_or("?") : "";
    return files;
  }
};

TEST_F(SecondCopy, SaysInTheWindowThatTheGameIsOpenAndLeavesTheFolderAlone) {
  // The test itself plays the running copy and holds the lock until its end, through both starts.
  const FolderLock running(folder.Path());
  ReplaceFile(folder.Path() + "/Save.json", "the running copy's save");
  ReplaceFile(folder.Path() + "/orvessa.log", "the running copy's log\n");
  // Taken after the lock and the two files are in place, so that only what the second copy does
  // can make a difference.
  const auto before = Files();
  EXPECT_EXIT(StartAgain("zh"), testing::ExitedWithCode(1),
              "shown: 游戏无法启动 / 游戏已经开着了.*cause: 存档文件夹：\n" + folder.Path());
  EXPECT_EXIT(StartAgain("en"), testing::ExitedWithCode(1),
              "shown: The game cannot start / The game is already open, and it is using this save.*"
              "cause: Save folder:\n" +
                  folder.Path());
  EXPECT_EQ(Files(), before);
}

TEST_F(Desktop, ASnapshotIsAJpegOfThePark) {
  constexpr std::size_t kMoreThanABlankPicture = 5000;
  EXPECT_EXIT(PlayAndTakeASnapshot(), testing::ExitedWithCode(0), "");
  // A missing picture reads as empty and fails the checks below instead of stopping the test here.
  const std::string bytes = ReadFile(picture).value_or("");
  // These three bytes open every JPEG file.
  EXPECT_TRUE(bytes.starts_with("\xFF\xD8\xFF"));
  EXPECT_GT(bytes.size(), kMoreThanABlankPicture);
}

TEST_F(Desktop, ASnapshotThatCannotBeWrittenIsOnlyLogged) {
  // A folder at the picture's own path makes writing the file fail. The run must still end with
  // code 0 and name the picture in its error output.
  CreateFolders(picture);
  EXPECT_EXIT(PlayAndTakeASnapshot(), testing::ExitedWithCode(0), "screenShot.jpg");
  // The save shows that the run still did its other work.
  EXPECT_TRUE(FileExists(folder.Path() + "/Save_Debug.json"));
}

}  // namespace
}  // namespace orv
