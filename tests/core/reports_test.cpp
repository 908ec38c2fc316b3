/*
 * Checks the analytics and attribution reports that are written to local journal files. The
 * fixture sends files to a temporary folder, replaces the clock by a field that tests move by
 * hand, and then installs the local services. Tests report through the public functions and
 * compare the journal text, which is exact because the clock stands still between changes.
 */
#include <gmock/gmock.h>

#include "core/config/game_config_data.h"
#include "core/services/local_reports.h"
#include "core/services/user_analytics_system.h"
#include "core/time/game_time.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

using namespace UserAnalyticsSystem;
using testing::HasSubstr;

class Reports : public testing::Test {
 protected:
  Reports() {
    Service<Folders>().data = folder.Path();
    Service<GameClock>().utcSource = [this] { return now; };
    ProvideLocalReports();
  }

  // A journal that does not exist reads as empty, so "nothing was written" needs no separate check
  // for the file.
  static std::string Journal(const char* name) { return ReadFile(DataPath(name)).value_or(""); }

  // Members are destroyed in reverse order, so the folder outlasts the engine and whatever the
  // engine still writes on its way out.
  TemporaryFolder folder;
  Engine engine;
  LogCapture log;
  DateTime now = DateTime::FromUnixTicks(0);
};

TEST_F(Reports, NothingIsReportedWhileTheServiceIsOff) {
  // The test leaves isShuShuActive at its default, so these calls must neither write nor log.
  Event(Event_Login, {}, true);
  UserSet({{Property_User_drawtimes, 1}});
  UserAdd({{Property_User_adAmount, 1}});
  EXPECT_EQ(Journal("analytics.jsonl"), "");
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(Reports, AnEventCarriesItsDynamicPropertiesAndTheTimeSinceTheLast) {
  GameConfig().isShuShuActive = true;
  Service<AnalyticsService>().SetDynamicSuperProperties([] { return AnalyticsProps{{Property_gold, 9}}; });
  // The final true starts the timing for this event name. The next event of that name then carries
  // the 2.5 s the clock moved, as "duration", while this one has none. Dynamic properties come
  // before the event's own.
  Event(Event_task_completed, {{Property_id, 1}}, true);
  now = now.AddSeconds(2.5);
  Event(Event_task_completed, {{Property_target, "房"}});
  EXPECT_EQ(
      Journal("analytics.jsonl"),
      R"({"time":"1970-01-01T00:00:00Z","type":"event","name":"task_completed","properties":{"gold":9,"id":1}})"
      "\n"
      R"({"time":"1970-01-01T00:00:02.5Z","type":"event","name":"task_completed",)"
      R"("properties":{"gold":9,"target":"房","duration":2.5}})"
      "\n");
  EXPECT_EQ(log.Count("发送数数事件task_completed"), 2);
}

TEST_F(Reports, AttributionNeverWritesItsKey) {
  ReyunInit("topsecret");
  EXPECT_THAT(Journal("attribution.jsonl"),
              testing::AllOf(HasSubstr("accountId"), testing::Not(HasSubstr("topsecret"))));
}

TEST_F(Reports, AJournalStaysBoundedAndAFailureIsLoggedOnce) {
  constexpr std::size_t kLimit = 1000;
  ReportJournal journal(DataPath("small"), kLimit);
  // The folder does not exist, so its 200 appends fail, and they must leave a single line in the
  // log.
  ReportJournal broken(DataPath("no/such/folder"));
  for (int i = 0; i < 200; ++i) {
    journal.Append("event", "tick", {{"n", i}});
    broken.Append("event", "tick", {});
  }
  const std::string kept = Journal("small.1") + Journal("small");
  // An entry takes a little over 80 bytes, so 200 of them come to more than 16000. What may remain
  // is the current file and one older file, each near the limit of 1000 with room for one entry
  // beyond it.
  EXPECT_LT(kept.size(), 2.2 * kLimit);
  EXPECT_THAT(kept, HasSubstr(R"("n":199)"));
  EXPECT_EQ(log.Count("no/such/folder"), 1);
}

}  // namespace
}  // namespace orv
