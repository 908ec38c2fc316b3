// The gallery on tables that fill only its first book.

#include "core/config/tables.h"
#include "core/events/event_manager.h"
#include "tests/ui/ui_fixture.h"

namespace orv {
namespace {

class GalleryTest : public UITest {
 protected:
  // Keeps the series of the first book, nine of them.
  static void DropTheSecondBook() {
    KeyedView<MHStoryInfo> kept{"MHStory", "id"};
    for (const auto& [id, series] : Service<Tables>().allMHStories) {
      if (id <= 9) kept.Add(id, MHStoryInfo(series));
    }
    Service<Tables>().allMHStories = std::move(kept);
  }
};

TEST_F(GalleryTest, NeitherAnArrowNorASwipeLeadsToABookWithoutSeries) {
  Game().ChangeBadgeNum(103, 1);
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, {WindowType::Gallery});
  Pass(1);
  ASSERT_TRUE(Shown("DownArrowBtn")) << "the shipped tables fill both books";
  Tap("UIGallery/BackBtn");
  Pass(0.5f);

  DropTheSecondBook();
  EventManager::OnSendEvent(EventCode::OpenBaseWindow, {WindowType::Gallery});
  Pass(1);
  EXPECT_FALSE(Shown("DownArrowBtn"));
  Swipe({0, -560}, {0, 160}, 0.2f);
  Pass(1);
  EXPECT_TRUE(Shown("BookUp"));
  EXPECT_FALSE(Shown("BookDown"));
  EXPECT_FALSE(Shown("DownArrowBtn"));
}

}  // namespace
}  // namespace orv
