// Trips, the wheel and random events: what their play scripts cannot see.

#include "core/config/dbase.h"
#include "core/config/game_config_data.h"
#include "core/events/event_manager.h"
#include "engine/base/format.h"
#include "state/features/random_event.h"
#include "state/features/wheel.h"
#include "tests/ui/ui_fixture.h"
#include "ui/activity/wheel/ui_wheel.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

// Steps the spin alone, without a scene. The targets run from -33 to -383 in steps of 7, and the
// loop gives each one 8 simulated seconds, which is 24 steps at 3 frames a second and 1152 at 144.
// A spin still running after that fails the assertion.
TEST(WheelSpin, RestsOnItsAngleAtAnyFrameRate) {
  for (const float fps : {3.0f, 10.0f, 20.0f, 30.0f, 45.0f, 144.0f}) {
    for (int degrees = -33; degrees >= -388; degrees -= 7) {
      const auto rest = static_cast<float>(degrees);
      WheelSpin spin;
      spin.Start(rest);
      for (int frame = 0; frame < static_cast<int>(8 * fps) && spin.Running(); ++frame) spin.Step(1 / fps);
      ASSERT_FALSE(spin.Running()) << fps << " frames a second, to " << rest;
      EXPECT_NEAR(spin.Angle(), rest, 1);
    }
  }
}

class Outings : public UITest {
 protected:
  void Open(WindowType type) {
    OnSendEvent(EventCode::OpenBaseWindow, {type});
    Pass(1);
  }

  // The wait comes first because the reward pop-up ignores its close button during its entrance.
  void TakeReward() {
    Pass(1);
    Tap("UICollectReward2_PopOut/CloseBtn");
  }

  void Spin(int prize) {
    Game().ChangeWheelTicket(1);
    Open(WindowType::UIWheel);
    // Set after the window opens and before the draw, so that the test and not chance decides the
    // prize.
    At("UIWheel").Get<UIWheel>()->pickedRollID = prize;
    Tap("Machine/DrawBtn");
  }

  // Starts the event with a follow-up that only counts its runs. The count is never reset within a
  // test, so later checks expect running totals.
  void StartEvent(int id) {
    Game().AddOrDeleteAnEvent(id);
    GameManager::Instance().StartRandomEvent([this] { ++followUps; });
    Pass(1.2f);
  }

  int followUps = 0;
};

TEST_F(Outings, ATripPaysTheBoostedCoinsThatItsCardShowed) {
  Game().modifier.travelGoldRewardRatio = 0.5f;
  GameManager::Instance().RefreshTravelProgress();
  TravelProgress& trip = Game().progress.travelProgress[0];
  trip.rewardItems[ItemType::Coin] = 101;
  trip.FinishTravel();
  Open(WindowType::Travel);
  // 101 coins with a bonus of 0.5 make 151.5, shown as 152. The payment below must match this
  // rounded figure, so the card and the grant have to round alike.
  EXPECT_EQ(TextAt("SingleTravelItem0/Message/RewardPack/Rewards/Reward0"), "×152");
  const int coins = Game().Money();
  Tap("SingleTravelItem0/Message/FuncBtn");
  TakeReward();
  EXPECT_EQ(Game().Money(), coins + 152);
}

TEST_F(Outings, ThePrizeGivenIsTheOneUnderThePointer) {
  for (const int id : {2, 5, 6}) {
    const int tickets = Game().baseInfo.MHTicket;
    Spin(id);
    Pass(7);
    const Vec2 prize = At("RollPanel/Sector" + std::to_string(id) + "/Prize").WorldPosition();
    // The y of a unit vector is the cosine of its angle from straight up, so this asks for the
    // prize to rest within 30 degrees of the top of the wheel.
    EXPECT_GT(Normalized(prize - At("RollPanel").WorldPosition()).y, std::cos(Radians(30)));
    TakeReward();
    // Prize 6 pays no tickets; the toy counted after the loop is what it leaves behind.
    EXPECT_EQ(Game().baseInfo.MHTicket - tickets, id == 6 ? 0 : Wheel::Amount(DBase::allWheels()[id]));
  }
  ASSERT_EQ(Game().recNums.lootedMH.size(), 1u);
}

TEST_F(Outings, QuittingPaysASpinAndAChoiceThatWereUnderWay) {
  // The expected total is worked out before the spin, which is cut off after one second, long
  // before the seven that the test above allows for it to rest.
  const int tickets = Game().baseInfo.MHTicket + Wheel::Amount(DBase::allWheels()[5]);
  Spin(5);
  Pass(1);
  Quit();
  Enter();
  EXPECT_EQ(Game().baseInfo.MHTicket, tickets);

  Game().baseInfo.money = 500;
  StartEvent(3);
  Tap("Choice1/Btn");
  // No time passes between the choice and the quit, so its result has not been played out. The
  // price of 500 and the gain of 60 tickets must both be in the state that the restart loads.
  Quit();
  Enter();
  EXPECT_EQ(Game().Money(), 0);
  EXPECT_EQ(Game().baseInfo.MHTicket, tickets + 60);
}

TEST_F(Outings, AnEventsFollowUpRunsOnceHoweverItEnds) {
  StartEvent(9);
  OnSendEvent(EventCode::OpenBaseWindow, {WindowType::Null});  // replaces every window's closeAct
  Tap("Choice2/Btn");
  Pass(3);
  // The choice leads to a message window, and the follow-up waits until that is confirmed, however
  // much time passes.
  EXPECT_EQ(followUps, 0);
  Tap("UIWarningContent_PopOut/BG/ConfirmBtn");
  EXPECT_EQ(followUps, 1);

  StartEvent(2);
  Tap("UIRandomEvent/BG/CloseBtn");
  EXPECT_EQ(followUps, 2);
  EXPECT_TRUE(Game().progress.currentRandomEvents.empty());

  // In this state the event does not open its window, yet whoever started it still gets the
  // follow-up, so nothing is left waiting.
  GameManager::Instance().gameStat = GameStat::Anim;
  StartEvent(4);
  EXPECT_FALSE(Shown("UIRandomEvent"));
  EXPECT_EQ(followUps, 3);
  GameManager::Instance().gameStat = GameStat::Normal;

  // An id that the table lacks is named, and ends the event all the same.
  OnSendEvent(EventCode::OpenBaseWindow, {WindowType::RandomEvent, 9999, 0, [this] { ++followUps; }});
  Pass(1.2f);
  EXPECT_FALSE(Shown("UIRandomEvent"));
  EXPECT_EQ(followUps, 4);
  EXPECT_EQ(log.Count("没有id为9999的事件"), 1);
}

// What a choice may bring shows the pictures of its items in either language.
TEST_F(Outings, AChoicesProspectShowsTheSamePicturesInEnglish) {
  const auto pictures = [](std::string_view path) {
    const std::string text = At(path).Get<Text>()->text;
    int count = 0;
    // The search goes on one character past the last match, so each tag counts once and the loop
    // ends at npos.
    for (size_t at = text.find("<sprite"); at != text.npos; at = text.find("<sprite", at + 1)) ++count;
    return count;
  };
  int pictured = 0;
  for (const auto& [id, event] : DBase::allRandomEvents()) {
    std::array<int, 2> chinese{};
    // Chinese has to come first: its counts fill the array that the English pass is compared with.
    for (const LanguageType language : {LanguageType::Chinese, LanguageType::English}) {
      GameConfig().languageType = language;
      StartEvent(id);
      for (int i = 0; i < 2; ++i) {
        const std::string path = Format("Choice{0}/ResultDes", i + 1);
        if (language == LanguageType::Chinese) {
          chinese[i] = pictures(path);
        } else {
          EXPECT_EQ(pictures(path), chinese[i]) << "event " << id << ", choice " << i + 1;
        }
        pictured += chinese[i] > 0;
      }
      Tap("UIRandomEvent/BG/CloseBtn");
    }
  }
  GameConfig().languageType = LanguageType::Chinese;
  // Without a single picture the comparisons above would hold as 0 against 0 and prove nothing.
  EXPECT_GT(pictured, 0);
}

// The three thresholds fit a roll from 1 to 100 that must be strictly below the threshold: nothing
// is below 1, everything is below 101, and a roll of 100 misses 100. If the rolls are even, the
// chance that 2000 of them never hit 100 is about 2 in a billion, so the middle check is steady
// enough.
TEST_F(Outings, ARollMustBeBelowTheThreshold) {
  const auto firstOutcomes = [](int threshold) {
    const RandomEvent::Choice choice{.threshold = threshold, .outcomes = {{{"first"}, {"second"}}}};
    int count = 0;
    for (int roll = 0; roll < 2000; ++roll) count += RandomEvent::Take(choice).text == "first";
    return count;
  };
  EXPECT_EQ(firstOutcomes(1), 0);
  EXPECT_LT(firstOutcomes(100), 2000);
  EXPECT_EQ(firstOutcomes(101), 2000);
}

}  // namespace
}  // namespace orv
