/*
 * Checks the park's layout files from both ends. One test damages a copy of them and expects
 * loading to fail with the file and the place in the message; the others load the shipped layout
 * and check its geometry, that objects can be tapped and that walkers' routes cross the trigger
 * areas.
 */
#include <filesystem>

#include "engine/base/format.h"
#include "engine/input/collider.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "tests/support/full_park.h"
#include "tests/world/park_fixture.h"
#include "world/routes.h"

namespace orv {

namespace {

using Layout = ParkFixture;

TEST_F(Layout, AFaultIsReportedWithItsFileAndPlace) {
  namespace fs = std::filesystem;
  const TemporaryFolder folder;
  // From here on packaged paths lead into the temporary folder, so the edits below never touch the
  // shipped files.
  const fs::path shipped = std::exchange(Service<Folders>().packaged, folder.Path());
  for (const char* shared : {"pictures", "puppets", "fonts"})
    fs::create_symlink(shipped / shared, PackagedPath(shared));
  // The park folder is copied because its files get rewritten; the shared folders are only read,
  // so links will do.
  fs::copy(shipped / "park", PackagedPath("park"));

  const struct {
    const char *file, *good, *bad, *message;
  } cases[] = {
      {"houses", "\"series\": 2,", "\"series\": 1,", "houses[1].series: used twice"},
      {"houses", "Park/toy_shadow", "nothing", "common.toyShadow: there is no picture named \"nothing\""},
      {"buildings", "\"Travel\"", "\"Trvel\"", "buildings[1].windowType: there is no window"},
      {"facilities", "\"coinPT\"", "\"coin\"", "facilities[2]: \"coinPT\" is missing"},
      {"routes", "\"gate\":", "\"gait\":", "allRoutes[1]["},
      {"templates", "\"run-back\"", "\"dash\"", "visitor.clips.run[1]: the puppet has no clip"},
      {"lights", "{", "", "[json.exception.parse_error.101] parse error at line"},
  };
  for (const auto& [file, good, bad, message] : cases) {
    const std::string path = PackagedPath(Format("park/{}.json", file));
    const std::string text = *ReadFile(path);
    // Only the first match is replaced. If the good text were no longer in the file, replace would
    // throw instead of leaving the file whole.
    ReplaceFile(path, std::string(text).replace(text.find(good), std::string_view(good).size(), bad));
    EXPECT_THAT([&] { Open(); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr(path + ": " + message)));
    // Put back so that the next case has just one fault to report.
    ReplaceFile(path, text);
  }
}

TEST_F(Layout, EveryObjectTakesATapAtItsFeetInANewParkAndInAFullOne) {
  // The empty park has to come first, as FillPark changes the state that Open builds from.
  for (const bool full : {false, true}) {
    if (full) FillPark();
    Open();
    for (const ParkObject* object : Park().GetNode().GetAllInChildren<ParkObject>()) {
      const Vec2 point = object->Position() + Vec2(0, 0.3f);
      ParkCamera().JumpTo(point);
      EXPECT_TRUE(Camera::Main()->View().Contains(point)) << object->GetNode().name;
      // The hit must be this very object, so a neighbour that covers its feet fails the test.
      EXPECT_EQ(HitWorld(Camera::Main()->WorldToScreen() * point), &object->GetNode())
          << object->GetNode().name;
    }
  }
}

TEST_F(Layout, PassersByCrossTheGateAndBetweenThemEveryRide) {
  Open();
  for (const TriggerArea* area : TriggerArea::All()) {
    const Vec2 origin = area->GetNode().WorldPosition();
    bool crossed = false;
    for (const int route : {RouteManager::kFirstFolkRoute, RouteManager::kSecondFolkRoute}) {
      const std::vector<CheckPt>& pts = Park()._routeManager->allRoutes[route].pts;
      for (size_t i = 1; i < pts.size(); ++i) {
        // The shape is given relative to its own node, so both ends of the stretch are moved by
        // the area's origin.
        crossed |= area->shape.Touches(pts[i - 1].position - origin, pts[i].position - origin);
      }
    }
    EXPECT_TRUE(crossed) << area->GetNode().Path();
  }
}

}  // namespace

}  // namespace orv
