#include "engine/platform/desktop.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "app/game_root.h"
#include "engine/platform/files.h"
#include "engine/platform/lifecycle.h"
#include "state/game_manager.h"

namespace orv {
namespace {

// The program's own loop and window, with no display or sound device behind them.
class Desktop : public testing::Test {
 protected:
  static Routine QuitAfterAFrame() {
    co_await NextFrame();
    Service<Lifecycle>().request = Lifecycle::Request::Quit;
  }

  // In a process of its own, as the window and the sound device are opened once in a program's life.
  [[noreturn]] void PlayAndTakeASnapshot() const {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const char* arguments[] = {"orvessa", "--data-dir", folder.Path().c_str(), "--profile", "dev",
                               "--size",  "180x320"};
    std::_Exit(RunOnDesktop(std::size(arguments), arguments, "Orvessa", [](const LaunchOptions& options) {
      GameRoot::StartInMainScene(options);
      GameManager::Instance().TakeSnapShot();
      GameManager::Instance().StartExternalCoroutine(QuitAfterAFrame());
    }));
  }

  TemporaryFolder folder;
  std::string picture = folder.Path() + "/Temp/screenShot.jpg";
};

TEST_F(Desktop, ASnapshotIsAJpegOfThePark) {
  constexpr std::size_t kMoreThanABlankPicture = 5000;
  EXPECT_EXIT(PlayAndTakeASnapshot(), testing::ExitedWithCode(0), "");
  const std::string bytes = ReadFile(picture).value_or("");
  EXPECT_TRUE(bytes.starts_with("\xFF\xD8\xFF"));
  EXPECT_GT(bytes.size(), kMoreThanABlankPicture);
}

TEST_F(Desktop, ASnapshotThatCannotBeWrittenIsOnlyLogged) {
  CreateFolders(picture);
  EXPECT_EXIT(PlayAndTakeASnapshot(), testing::ExitedWithCode(0), "screenShot.jpg");
  EXPECT_TRUE(FileExists(folder.Path() + "/Save_Debug.json"));
}

}  // namespace
}  // namespace orv
