/*
 * Plays short games, saves them and loads them again, comparing the state's JSON, the bytes of the
 * file and the recorded last time. Start, Away, Quit and Init stand for a player's session, and
 * what each may write depends on whether a game is under way. The parameterised tests run once
 * with plain files and once with enciphered ones. Others cut a save short, kill the process or
 * move the clock, and check that the last good save and the time away survive.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <csignal>

#include "core/const/deadlines.h"
#include "core/persistence/encrypt_decipher_tool.h"
#include "core/persistence/json.h"
#include "core/persistence/player_prefs_manager.h"
#include "state/saved_data.h"
#include "tests/support/finished_game.h"
#include "tests/support/log_capture.h"
#include "tests/support/saved_game.h"

namespace orv {
namespace {

using namespace SaveLoadManager;
using testing::HasSubstr;

// The UTF-8 byte order mark, three bytes that open each save file.
const std::string kMark = "\xEF\xBB\xBF";

class Saving : public testing::Test, public SavedGame {
 protected:
  LogCapture log;
};

class SavingInEachMode : public Saving, public testing::WithParamInterface<bool> {
 protected:
  // Set in the constructor so that the mode is already chosen when a test's body calls Start.
  SavingInEachMode() { profile.isEncryptSaveData = GetParam(); }

  // The mark stays outside the cipher: it comes first, in clear, in both modes.
  static std::string AsFile(const std::string& json) {
    return kMark + (GetParam() ? EncryptDecipherTool::Encrypt(json) : json);
  }
};
INSTANTIATE_TEST_SUITE_P(Enciphered, SavingInEachMode, testing::Bool());

TEST_P(SavingInEachMode, APlayedStateComesBackUnchanged) {
  Start();
  UnlockEverything();
  GainEverything();
  // The quotes need escaping in JSON, and the emoji lies outside the basic plane and takes four
  // bytes in UTF-8, so the name tests the text handling both ways.
  Game().AddAssembledMH({1, 6, 13, 18, "小\"熊\" 🙂"});
  Pass(12);
  Quit();
  const std::string json = StateAsJson();
  EXPECT_THAT(json, testing::StartsWith(R"({"baseInfo":{"MHTicket":)"));
  EXPECT_THAT(json, HasSubstr(R"("dl_TriggerTime":"2030-01-16T00:00:01+08:00")"));
  EXPECT_EQ(ReadFile(DataPath(GetParam() ? "Save.json" : "Save_Debug.json")), AsFile(json));

  // Deadlines come back from their text, and the task lookup is built anew.
  for (auto& [key, event] : Game().progress.impromptuEvents) {
    // Brings the state in memory to what a load makes of it: the deadline's text loses its +08:00,
    // as the last check on the text confirms.
    if (key != Const::TEvent_ADEvent) event.SetDateTime();
  }
  Game().progress.SetTaskDetector();
  // Taken before Init, which replaces the state it is compared with.
  const std::string expected = StateAsJson();
  Init();
  EXPECT_EQ(StateAsJson(), expected);
  EXPECT_THAT(expected, HasSubstr(R"("dl_TriggerTime":"2030-01-16T00:00:01",)"));

  // Each mode has its own file name, so after switching modes the save just written is not found.
  GameConfig().isEncryptSaveData = !GetParam();
  EXPECT_FALSE(HasSaveFile());
}

TEST_P(SavingInEachMode, ABadSaveStopsStartUpAndIsLeftAlone) {
  Start();
  const std::string path = SaveFilePath();
  const std::string good = AsFile(StateAsJson());
  // In turn: an empty file, a bare mark, a save cut in half, one with the 20 bytes after the mark
  // zeroed, and one enciphered with another key.
  std::vector<std::string> files = {
      "", kMark, good.substr(0, good.size() / 2), std::string(good).replace(3, 20, 20, '\0'),
      kMark + EncryptDecipherTool::Encrypt(StateAsJson(), std::string(32, 'k'))};
  // These parse as JSON but do not make a usable state: a wrong type, a missing or null record, an
  // id or level the tables do not have, or a shownMH with one place instead of five.
  for (const char* json :
       {"null", "[]", "{}", R"({"baseInfo":{"money":"all"}})", R"({"baseInfo":{},"progress":null})",
        R"({"baseInfo":{"lootedMH":{"99999":1}}})", R"({"baseInfo":{"builtHouse":{"1":null}}})",
        R"({"baseInfo":{"builtHouse":{"1":{"type":1,"houseRoomLvl":99}}}})",
        R"({"baseInfo":{"builtHouse":{"1":{"type":1,"shownMH":[0]}}}})",
        R"({"baseInfo":{"builtHouse":{"1":{"type":1,"shownMH":[0,0,0,0,99999]}}}})",
        R"({"baseInfo":{"currentUseDeco":{"1":99999}}})", R"({"baseInfo":{"myHeadProtrait":99999}})",
        R"({"baseInfo":{"hearProtrait_DIY":{"headID":99999}}})",
        R"({"progress":{"collectorRateStruct":{"level":99999}}})"}) {
    files.push_back(AsFile(json));
  }
  for (const char* record : {"baseInfo", "modifier", "recNums", "dailyNums", "progress"}) {
    // Parsed afresh for each record, so that exactly one is null and the failure can only come
    // from that one. All the files are built before the first bad one is loaded, while the state
    // is still good.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(StateAsJson());
    json[record] = nullptr;
    files.push_back(AsFile(json.dump()));
  }
  for (const std::string& file : files) {
    ReplaceFile(path, file);
    EXPECT_THAT([&] { Init(); }, testing::ThrowsMessage<std::exception>(HasSubstr(path))) << file;
    // Going away and quitting save a running game; after a failed start they must not write over
    // the file, which may still be rescued.
    Away(1);
    Quit();
    EXPECT_EQ(ReadFile(path), file);
  }
}

TEST_F(Saving, AFailedWriteKeepsTheOldSaveAndSaysSo) {
  Start();
  SaveData();
  const auto before = SaveFile();
  const DateTime savedAt = PlayerPrefsManager::GetLastTime();
  Pass(1);
  // Changes the state, so that a write that went through would differ from the first save.
  Game().ChangeMoney(5, "test");

  // A disk that fills up part of the way through.
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // The limit is half the size of the first save, so the write begins and then fails. Only the
  // soft limit is lowered, because an ordinary process cannot raise its hard limit again.
  const rlimit small{before->size() / 2, limit.rlim_max};
  // By default this signal ends the process; ignored, it lets the write return an error instead.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &small);
  SaveData();
  // Lifted before the checks, whose own output may go to a file.
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, handler);

  EXPECT_EQ(SaveFile(), before);
  // The last time must stay with the save it belongs to, or the time since then would be lost.
  EXPECT_EQ(PlayerPrefsManager::GetLastTime(), savedAt);
  EXPECT_EQ(log.Count("保存失败"), 1);
  EXPECT_EQ(log.Count("已成功保存"), 1);
}

TEST_F(Saving, AKillAtAnyMomentLeavesASaveThatLoads) {
  Start();
  SaveData();
  const int money = Game().Money();
  // The kill comes later on each attempt, from 0 to 24 * 431 = 10344 microseconds after the first
  // save, to strike at different points of a write.
  for (int attempt = 0; attempt < 25; ++attempt) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {  // saves until it is killed
        ++Game().baseInfo.money;
        SaveData();
        // Closing the pipe tells the parent that one save is done. From the second round on this
        // closes -1, which fails without effect.
        close(std::exchange(ready[1], -1));
      }
    }
    // The parent's copy has to go as well, or the read below would never see the end of the pipe.
    close(ready[1]);
    char byte = 0;
    EXPECT_EQ(read(ready[0], &byte, 1), 0);  // until its first save is through
    close(ready[0]);
    usleep(attempt * 431);
    kill(child, SIGKILL);
    // Waits until the child is gone, so that nothing writes while the save is loaded.
    waitpid(child, nullptr, 0);
    ASSERT_NO_THROW(LoadData());
    // Each child starts from the money loaded last and completes at least one save, so attempt 0
    // leaves at least money + 1 and attempt 24 at least money + 25.
    EXPECT_GT(Game().Money(), money + attempt);
  }
}

TEST_F(Saving, BeforeTheFirstTutorialSectionOnlyAForcedSaveIsWritten) {
  profile.isTutorial = true;
  Start();
  Pass(31);
  Away(1);
  Quit();
  EXPECT_FALSE(SaveFile());
  SaveData(true);
  EXPECT_TRUE(SaveFile());
}

TEST_F(Saving, PlayTimeLeavesOutTimeAwayAndAClockSetBack) {
  Start();
  clock.Advance(120);
  Away(3600);
  clock.Advance(-600);
  SaveData();
  clock.Advance(60);
  SaveData();
  // The total is in minutes: 120 and 60 seconds of play make 3. The hour away adds nothing, and
  // the clock set back by 600 seconds takes nothing off.
  EXPECT_FLOAT_EQ(Game().baseInfo.totalTime, 3);
}

TEST_F(Saving, LeavingTheTitleScreenKeepsTheTimeAway) {
  Start();
  Quit();
  const DateTime left = FunctionScript::GetCurrentTime();
  clock.Advance(3600);
  // Init loads the save without beginning play, so the Away and Quit that follow must not move the
  // last time forward by the hour.
  Init();
  Away(5);
  Quit();
  EXPECT_EQ(PlayerPrefsManager::GetLastTime(), left);
}

TEST_F(Saving, ClosingInTheBackgroundKeepsTheTimeAway) {
  Start();
  clock.Advance(60);
  Service<Lifecycle>().SetPaused(true);
  const DateTime left = FunctionScript::GetCurrentTime();
  clock.Advance(3600);
  Quit();
  Init();
  EXPECT_EQ(PlayerPrefsManager::GetLastTime(), left);
  // Only the 60 seconds before the pause count, although the game closes an hour later.
  EXPECT_FLOAT_EQ(Game().baseInfo.totalTime, 1);
}

TEST_F(Saving, WhatIsOnlyLentOutIsSavedAsHeldWhileItsOwnerLives) {
  Start();
  auto workbench = std::make_unique<Object>();
  HoldInTransit(*workbench, {.countAsHeld = [](SavedData& data) { ++data.baseInfo.lootedBodyPart[1]; }});
  SaveData();
  // The second save shows that the part is added to what is written and not to the game: the file
  // holds 1 rather than 2, and the state in memory none.
  SaveData();
  EXPECT_TRUE(Game().baseInfo.lootedBodyPart.empty());
  workbench.reset();
  EXPECT_THAT(StateAsJson(), HasSubstr(R"("lootedBodyPart":{})"));
  Start();
  // Nothing was saved after the owner went, so this loads the file in which the part still counts.
  EXPECT_EQ(Game().baseInfo.lootedBodyPart[1], 1);
}

TEST_F(Saving, AQuitFinishesWhatWasEarnedEvenInAChain) {
  Start();
  Object owner;
  bool spinning = true;
  int onShow = 0;
  const auto held = [](SavedData&) {};
  // A finish that throws must not keep the others from running.
  HoldInTransit(owner, {.countAsHeld = held, .finish = []() -> bool { throw std::runtime_error("broken"); }});
  HoldInTransit(owner, {.countAsHeld = held, .finish = [&] {
                          Game().baseInfo.wrench += onShow;
                          return std::exchange(onShow, 0) > 0;
                        }});
  // In the order of registering, the second finish finds nothing on show and returns false; this
  // one then puts up 7 and returns true. The second has to be called again to bank the 7.
  HoldInTransit(owner, {.countAsHeld = held, .finish = [&] {
                          if (spinning) onShow = 7;
                          return std::exchange(spinning, false);
                        }});
  Away(1);
  // Going away only counts what is held; finishing is left to Quit.
  EXPECT_TRUE(spinning);
  Quit();
  Start();
  EXPECT_EQ(Game().baseInfo.wrench, 7);
}

// An advertisement's reward waits for two frames: too short to be counted, so a save hands it over first.
TEST_F(Saving, WhatCannotBeCountedIsHandedOverBeforeEachSaveWhileItsOwnerLives) {
  Start();
  int waiting = 1;
  // Returns whether anything was handed over. Emptying waiting in the same step makes a repeated
  // call add nothing.
  const auto handOver = [&waiting] {
    Game().baseInfo.wrench += waiting;
    return std::exchange(waiting, 0) > 0;
  };
  auto layer = std::make_unique<Object>();
  HoldInTransit(*layer, {.finish = handOver});
  Away(1);
  EXPECT_EQ(Game().baseInfo.wrench, 1);
  layer.reset();
  waiting = 5;
  Away(1);
  // The 5 is not handed over, because its owner was gone before the save.
  EXPECT_EQ(Game().baseInfo.wrench, 1);

  Object another;
  HoldInTransit(another, {.finish = handOver});
  waiting = 2;
  Quit();
  Init();
  // The 1 from before plus the 2 that Quit handed over; the 5 was replaced and never paid.
  EXPECT_EQ(Game().baseInfo.wrench, 3);
}

}  // namespace
}  // namespace orv
