/*
 * Drives widgets on a canvas, either by rebuilding their layout or by feeding them taps, drags,
 * wheel turns and keys, and checks the sizes, positions and values that come out. Typed keys and
 * wheel turns are followed by Run, so that frames pass before the results are read. Positions
 * count from the centre of the canvas with y upwards, and the expected numbers follow from the
 * sizes set in the same test.
 */
#include "engine/widgets/button.h"
#include "engine/widgets/dropdown.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"
#include "tests/engine/stage.h"

namespace orv {
namespace {

using WidgetsTest = Stage;

TEST_F(WidgetsTest, NestedGroupsFitAndSkipHiddenChildren) {
  Node& column = canvas.AddChild("Column").Sized(500, 0);
  column.Add<ColumnLayout>(LayoutOptions{.gap = 10, .padding = Insets::All(20), .stretch = true});
  column.Add<SizeFitter>(SizeFitter::Height);
  Node& row = column.AddChild("Row").Sized(0, 100);
  auto& rowLayout = row.Add<RowLayout>(LayoutOptions{.gap = 10});
  Node& icon = row.AddChild("Icon").Sized(100, 100);
  row.AddChild("Gone").Sized(300, 100).Hidden();
  Node& label = row.AddChild("Label").Sized(0, 40);
  label.flex = 1;
  Node& grid = column.AddChild("Grid");
  grid.Add<GridLayout>(2, Vec2(50, 50), LayoutOptions{.gap = 10});
  grid.Add<SizeFitter>(SizeFitter::Height);
  for (int i = 0; i < 3; ++i) grid.AddChild("Cell");

  RebuildLayout(column);
  // Padding 20, row 100, gap 10, grid 110 (two lines of 50 and a gap) and padding 20 make 260. The
  // hidden child takes neither width nor gap, which leaves the label 460 - 100 - 10 = 350.
  EXPECT_THAT(column.Size(), IsAt(500, 260));
  EXPECT_THAT(icon.WorldPosition(), IsAt(-180, 60));
  EXPECT_THAT(label.Size(), IsAt(350, 40));
  EXPECT_THAT(grid.Child(2).WorldPosition(), IsAt(-30, -85));

  // A working layout would widen the label to 460 once the icon goes; a disabled one must leave it
  // at 350.
  rowLayout.SetEnabled(false);
  icon.SetActive(false);
  Run(kFrame);
  EXPECT_THAT(label.Size(), IsAt(350, 40));
}

TEST_F(WidgetsTest, AScrollTakesThePressFromItsRowsCoastsAndComesBackInBounds) {
  auto& view = canvas.AddChild("List").Sized(400, 400).Add<ScrollView>();
  view.Content().Add<ColumnLayout>(LayoutOptions{.stretch = true});
  view.Content().Add<SizeFitter>(SizeFitter::Height);
  for (int i = 0; i < 10; ++i)
    view.Content().AddChild("Row").Sized(0, 100).Add<Button>(Note(std::to_string(i)));
  Run(kFrame);
  Tap({0, 50});
  Tap({0, -250});
  EXPECT_EQ(Notes(), "1") << "a clipped row takes no tap";

  Press({0, -150});
  for (const int y : {-100, -50, 0}) MoveTo({0, y});
  Release({0, 0});
  Run(3);
  EXPECT_EQ(Notes(), "");
  // Ten rows of 100 in a view of 400 leave 600 to scroll, where the throw has to end.
  EXPECT_EQ(view.Offset(), 600);

  view.Reveal(view.Content().Child(2));
  EXPECT_NEAR(view.Offset(), 200, 0.01f);
  TheInput().Scroll(TheScreen().ToPixels({0, 0}), 5);
  Run(kFrame);
  EXPECT_EQ(view.Offset(), 0);
  EXPECT_EQ(TheInput().Wheel(), 0);
}

TEST_F(WidgetsTest, ASliderAndADropDownReportThePlayersChoice) {
  auto& slider = canvas.AddChild("Slider").Sized(400, 60).At(0, 500).Add<Slider>();
  slider.interactable = true;
  Press({-100, 500});
  // The slider spans -200 to 200, so -100 lies a quarter of the way along.
  EXPECT_EQ(slider.value, 0.25f);
  Release({500, 0});
  EXPECT_EQ(slider.value, 1);

  Node& field = canvas.AddChild("Choice").Sized(300, 80);
  auto& caption = field.Add<Text>();
  field.Add<Dropdown>(caption, nullptr).options = {"甲", "乙"};
  Tap({0, 0});
  Tap(canvas.Find("Option1")->WorldPosition());
  EXPECT_EQ(caption.text, "乙");
  EXPECT_EQ(canvas.Find("Options"), nullptr);
}

TEST_F(WidgetsTest, ATextFieldEditsWholeCharactersUpToItsLimit) {
  auto& field = canvas.AddChild("Name").Sized(400, 80).Add<TextField>(TextStyle{});
  field.maxLength = 4;
  Tap({0, 0});
  TheInput().Type("小熊饼干们");
  // The limit drops the fifth character; Left then puts the caret before the fourth, so Backspace
  // takes out the third.
  TheInput().PressKey("Left");
  TheInput().PressKey("Backspace");
  TheInput().Type("晒");
  Run(4 * kFrame);
  EXPECT_EQ(field.Value(), "小熊晒干");
  EXPECT_TRUE(TheInput().textEntryArea);

  Tap({0, 500});
  TheInput().PressKey("Backspace");
  Run(kFrame);
  EXPECT_EQ(field.Value(), "小熊晒干");
  EXPECT_FALSE(TheInput().textEntryArea);
}

}  // namespace
}  // namespace orv
