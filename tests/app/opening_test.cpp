/*
 * Plays the opening scene through simulated time and checks what is on screen at chosen moments,
 * both when startup goes well and when a file is spoiled or absent. A test starts the scene
 * through GameRoot, steps the clock with Pass, and reads widgets or the manager's flags between
 * the steps. Two flags mark the way: isInit turns true after the splash, inMainScene once the park
 * is entered. The failure tests spoil the files before they start the scene, then read the panel
 * that appears and the quit request that follows.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/game_root.h"
#include "app/opening/start_scene.h"
#include "engine/input/input.h"
#include "engine/widgets/text.h"
#include "tests/support/log_capture.h"
#include "tests/support/saved_game.h"

namespace orv {
namespace {

using testing::HasSubstr;

class Opening : public testing::Test, public SavedGame {
 protected:
  // Looks the controller up afresh on each call, so a test may restart the scene without holding
  // an old one. It is dereferenced unchecked, so call it while the opening scene is up.
  static StartScene& Controller() { return *TheScene().Root().GetInChildren<StartScene>(); }

  // Gives an empty string when no failure panel is in the scene, so a comparison fails with a
  // readable message instead of a null dereference.
  static std::string FailureShown() {
    const Node* cause = TheScene().Find("StartupFailure/Sheet/Panel/Well/Cause");
    return cause ? cause->Get<Text>()->text : "";
  }

  LogCapture log;
};

TEST_F(Opening, TheSplashTheTitleAndTheBarLeadToThePark) {
  GameRoot::StartInOpeningScene({});
  Pass(1.9f);
  EXPECT_TRUE(Controller().splash_studio->ActiveSelf());
  EXPECT_FALSE(Manager().isInit);
  Pass(1);
  // The note is opened and closed before the bar is done, which must not hold up the park.
  Controller().OnClickAgeNote();
  Controller().CloseNote();
  Pass(2);
  EXPECT_EQ(Controller().versionTxt->text, "V" + GameConfig().versionID);
  // 4.9 seconds have passed here (1.9 + 1 + 2) and the bar still waits at 99%; by 5.4 the park is
  // open.
  EXPECT_EQ(Controller().progressNum->text, "99%");
  Pass(0.5f);
  EXPECT_TRUE(Manager().inMainScene);
}

TEST_F(Opening, AChannelsOwnSplashComesFirst) {
  GameRoot::StartInOpeningScene({});
  GameConfig().myChannel = AppChannel::taptap;
  // The channel changes after the scene has started, so the load handler is run again by hand. No
  // time has passed yet, so the 3.9 and 4.1 seconds below count from this call.
  Controller().UponLoadInOpeningScene();
  EXPECT_TRUE(Controller().splash_taptap->ActiveSelf());
  Pass(3.9f);
  EXPECT_FALSE(Manager().isInit);
  Pass(0.2f);
  EXPECT_TRUE(Manager().isInit);
}

TEST_F(Opening, TheParkWaitsForTheAgeNote) {
  GameRoot::StartInOpeningScene({});
  Pass(3);
  Controller().OnClickAgeNote();
  Pass(10);
  // An ASSERT, because CloseNote needs the opening scene to be still there.
  ASSERT_FALSE(Manager().inMainScene);
  Controller().CloseNote();
  // One frame is enough, so nothing but the open note was holding the park back.
  Pass(kFrame);
  EXPECT_TRUE(Manager().inMainScene);
}

// The translation table is read before the opening is built, and the rest of the tables after the splash.
TEST_F(Opening, SpeaksEnglishFromItsFirstFrame) {
  GameRoot::StartInOpeningScene({.lang = "en"});
  // Hidden nodes are searched too, because the note is still closed. No time passes before the
  // texts are read.
  const auto shown = [](const char* path) {
    return TheScene().Find(path, Search::HiddenToo)->Get<Text>()->text;
  };
  EXPECT_EQ(shown("StartScene/Splash_Studio/Mark/Text"), "Little surprises in every box");
  EXPECT_EQ(shown("StartScene/AgeNoteBtn/Legend/Text"), "Age 8+");
  EXPECT_EQ(shown("StartScene/NoteDetial/Panel/CloseBtn/Legend/Text"), "Got it");
  EXPECT_FALSE(Manager().isInit);
}

TEST_F(Opening, ABadSaveIsNamedOnScreenAndEndsTheProgramAsAFailure) {
  const std::string path = DataPath("Save.json");
  ReplaceFile(path, "junk");
  GameRoot::StartInOpeningScene({});
  Pass(3);
  EXPECT_EQ(FailureShown(), "文件：\n" + path);
  EXPECT_EQ(log.Count("Save.json: cannot be deciphered"), 1);  // the reason in full, for whoever mends it
  // Nothing is pressed, so the request to quit must come from the panel itself within these 30
  // seconds.
  Pass(30);
  EXPECT_EQ(Service<Lifecycle>().request, Lifecycle::Request::Quit);
  EXPECT_THROW(Quit(), std::runtime_error);
  // Neither the failed start nor the quitting may overwrite the player's file.
  EXPECT_EQ(ReadFile(path), "junk");
}

TEST_F(Opening, AFailureSpeaksThePlayersLanguage) {
  ReplaceFile(DataPath("Save.json"), "junk");
  GameRoot::StartInOpeningScene({.lang = "en"});
  Pass(3);
  const auto shown = [](const char* path) { return TheScene().Find(path)->Get<Text>()->text; };
  EXPECT_EQ(shown("StartupFailure/Sheet/Panel/Title"), "The game cannot start");
  EXPECT_EQ(FailureShown(), "File:\n" + DataPath("Save.json"));
  // The number is matched by pattern, so the test does not depend on its value after 3 seconds.
  EXPECT_THAT(shown("StartupFailure/Sheet/Panel/QuitBtn/Text"), testing::MatchesRegex("Quit \\([0-9]+\\)"));
}

TEST_F(Opening, ReturnAndEscapeCloseAFailureAsItsButtonDoes) {
  ReplaceFile(DataPath("Save.json"), "junk");
  for (const char* key : {"Return", "Escape"}) {
    // Each key needs a fresh start, since the round before ends with a quit request.
    Boot();
    GameRoot::StartInOpeningScene({});
    Pass(3);
    // Another key comes first, to show that the panel does not close on just any press.
    TheInput().PressKey("Left");
    Pass(kFrame);
    ASSERT_EQ(Service<Lifecycle>().request, Lifecycle::Request::None) << key;
    TheInput().PressKey(key);
    Pass(kFrame);
    EXPECT_EQ(Service<Lifecycle>().request, Lifecycle::Request::Quit) << key;
    EXPECT_THROW(Quit(), std::runtime_error);
  }
}

TEST_F(Opening, AMissingTableIsNamedOnScreenEvenWithoutPictures) {
  const TemporaryFolder packaged;
  for (const std::string file : {"profiles/release.json", "blocked_words.txt"}) {
    ReplaceFile(packaged.Path() + "/" + file, ReadFile(PackagedPath(file)).value());
  }
  // The order matters: PackagedPath follows this setting. The loop above had to read the shipped
  // files first, and the link below must land in the temporary folder.
  Service<Folders>().packaged = packaged.Path();
  std::filesystem::create_directory_symlink(DefaultPackagedFolder() + "/fonts", PackagedPath("fonts"));
  GameRoot::StartInOpeningScene({});
  Pass(3);
  EXPECT_THAT(FailureShown(), HasSubstr("Localization_data.bytes"));
}

}  // namespace
}  // namespace orv
