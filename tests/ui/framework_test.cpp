/*
 * Exercises the shared UI parts: the stacks of windows and pop-outs, red dots, tabs, swipes,
 * pooled slots, the translation of texts and pictures, and the typing and fan-out animations.
 * Windows are opened by event and tracked in openedWindow and popWindows of the manager, which the
 * tests compare with what is on screen. Widgets are tried alone on a canvas from Stage(). Where
 * timing matters, a test passes time itself, to put a tap before or after the end of an animation.
 */
#include "core/config/dbase.h"
#include "core/config/game_config_data.h"
#include "core/const/messages.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "core/text/localized_elements.h"
#include "engine/base/format.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "state/rules/item_sprites.h"
#include "state/rules/screen_buttons.h"
#include "tests/ui/ui_fixture.h"
#include "ui/framework/animation/animation_base.h"
#include "ui/framework/animation/typewriter.h"
#include "ui/framework/canvas_base.h"
#include "ui/framework/pop_out_window.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/expanding_list.h"
#include "ui/framework/widgets/item_slot.h"
#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/widgets/sliding_control.h"
#include "ui/framework/widgets/tab_window.h"
#include "ui/framework/window_base.h"

namespace orv {
namespace {

using EventManager::OnSendEvent;

class FrameworkTest : public UITest {
 protected:
  // A canvas above everything else, for trying a widget by itself.
  static Node& Stage() {
    // Each call adds another node of this name. A test that needs a stage per round destroys the
    // old one first, so that a path such as Stage/ChineseOnly leads to the current one. The order
    // above the tutorial's canvas lets taps reach the widget before anything else.
    Node& stage = TheScene().Root().AddChild("Stage");
    stage.Add<Canvas>(CanvasOrder::kTutorial + 1);
    return stage;
  }
};

TEST_F(FrameworkTest, AWindowOpenedTwiceIsStackedOnce) {
  OnSendEvent(EventCode::OpenBaseWindow, {WindowType::UIMusic});
  OnSendEvent(EventCode::OpenBaseWindow, {WindowType::UIMusic});
  EXPECT_TRUE(Manager().windows->IsWindowOpen(WindowType::UIMusic));
  auto* window = At("UIMusic").Get<WindowBase>();
  window->CloseWindow();
  EXPECT_FALSE(Manager().windows->IsAnyWindowOpen());
  // The window is already off the stack, and a second close must pass without logging the error.
  // The pointer is still used here, so closing must not destroy the window.
  window->CloseWindow();
  EXPECT_EQ(log.Count("SomethingErrorHere"), 0);
}

// A window may open late above another, as the toy window after the drawer's animation; the player then
// closes the one below.
TEST_F(FrameworkTest, ClosingAWindowBelowAnotherLeavesTheOtherStacked) {
  OnSendEvent(EventCode::OpenBaseWindow, {WindowType::UIMusic});
  OnSendEvent(EventCode::OpenBaseWindow, {WindowType::ToyWindow});
  // Called directly instead of by a tap, since ToyWindow was opened over it. The close must remove
  // this very window from the stack, not simply the last one.
  At("UIMusic").Get<WindowBase>()->CloseWindow();
  EXPECT_FALSE(Manager().windows->IsWindowOpen(WindowType::UIMusic));
  EXPECT_TRUE(Manager().windows->IsWindowOpen(WindowType::ToyWindow));

  EXPECT_EQ(log.Count("SomethingErrorHere"), 0);
}

TEST_F(FrameworkTest, ClosingAPopOutBelowAnotherLeavesTheOtherStacked) {
  // Both ways of closing must take out the pop-out they are called on, not whichever is last in
  // popWindows.
  for (const auto close : {&PopOutWindow::CloseWindow, &PopOutWindow::CloseWindowSilently}) {
    OnSendEvent(EventCode::ShowSettingPanel);
    auto* setting = At("UISetting").Get<PopOutWindow>();
    OnSendEvent(EventCode::ShowWarningContent, Const::NotEnoughMoney);
    const Ref<PopOutWindow> above = Manager().popWindows.back();
    (setting->*close)();
    ASSERT_EQ(Manager().popWindows.size(), 1u);
    EXPECT_EQ(Manager().popWindows.back().Get(), above.Get());
    // Empties popWindows; a leftover would make the next round count two.
    Manager().popWindows.back()->CloseWindow();
  }
  EXPECT_EQ(log.Count("SomethingErrorHere"), 0);
}

TEST_F(FrameworkTest, OnlyPopOutsOpenWhileTheCameraFollowsATarget) {
  Manager().gameStat = GameStat::Anim;
  OnSendEvent(EventCode::OpenBaseWindow, {WindowType::UIMusic});
  // The same state lets a pop-out through. Only the ordinary window is held back, and it must not
  // be left in openedWindow either, where it would count as open.
  OnSendEvent(EventCode::ShowSettingPanel);
  EXPECT_FALSE(Shown("UIMusic"));
  EXPECT_TRUE(Manager().openedWindow.empty());
  EXPECT_TRUE(Shown("UISetting"));
}

TEST_F(FrameworkTest, AWindowBlocksTheHudFromItsFirstFrame) {
  OnSendEvent(EventCode::OpenBaseWindow, {WindowType::UIMusic});
  // No time is passed between the opening and this tap, so the window has to cover the button at
  // once. Otherwise a quick second tap would open the settings as well.
  Tap("SettingBtn");
  EXPECT_FALSE(Shown("UISetting"));
}

TEST_F(FrameworkTest, APopOutWithoutAClassOnlyLogs) {
  OnSendEvent(EventCode::ShowChooseTraitPopOut);
  EXPECT_EQ(log.Count("UIChooseTrait_PopOut是无效路径"), 1);
  // The failed pop-out must not leave an entry behind, as it would count as an open one that
  // nothing on screen can close.
  EXPECT_TRUE(Manager().popWindows.empty());
}

TEST_F(FrameworkTest, OnlyAPlainShortageTextOpensTheShortagePopOut) {
  int closed = 0;
  // The same shortage text, but with an action to run on closing. That makes it more than a plain
  // text, so it goes to the ordinary warning, whose close button runs the action once.
  OnSendEvent(EventCode::ShowWarningContent, DialogArgs{Const::NotEnoughMoney, [&] { ++closed; }});
  EXPECT_FALSE(Shown("UINotEnough_PopOut"));
  Pass(0.5f);
  Tap("UIWarningContent_PopOut/BG/CloseBtn");
  EXPECT_EQ(closed, 1);

  OnSendEvent(EventCode::ShowWarningContent, Const::NotEnoughMHTicket);
  // The second shortage joins the pop-out that is already open: two names in it, but one entry in
  // popWindows.
  OnSendEvent(EventCode::ShowWarningContent, Const::NotEnoughStar);
  EXPECT_EQ(At("UINotEnough_PopOut").FindAll("Name").size(), 2u);
  EXPECT_EQ(Manager().popWindows.size(), 1u);
}

TEST_F(FrameworkTest, ADialogueKeepsAPendingActionUnlessItBringsItsOwn) {
  std::string ran;
  OnSendEvent(EventCode::ShowDialogPopOut, {"一", [&] { ran += "first"; }});
  OnSendEvent(EventCode::ShowDialogPopOut, {"二", [&] { ran += "second"; }});
  // Brings no action, so the one from the second dialogue stays pending; the first was replaced by
  // it and never runs.
  OnSendEvent(EventCode::ShowDialogPopOut, {"这句话要打上好一会儿才打得完"});
  Pass(0.6f);
  // The dialogue takes a tap wherever it lands, so SettingBtn is just a place on the screen. While
  // the text is still being typed, a tap completes it; the next one closes the dialogue and runs
  // the action.
  Tap("SettingBtn");
  EXPECT_EQ(TextAt("Dialog"), "这句话要打上好一会儿才打得完");
  EXPECT_EQ(ran, "");
  Tap("SettingBtn");
  EXPECT_EQ(ran, "second");
  EXPECT_TRUE(Manager().popWindows.empty());

  // The earlier action is used up by now. A new dialogue without one must close without running it
  // again.
  OnSendEvent(EventCode::ShowDialogPopOut, {"三"});
  Tap("SettingBtn");
  EXPECT_FALSE(Shown("UIDialog_PopOut"));
  EXPECT_EQ(ran, "second");
}

TEST_F(FrameworkTest, APopOutInFrontOfADialogueKeepsItsOwnTaps) {
  bool ran = false;
  OnSendEvent(EventCode::ShowDialogPopOut, {"一", [&] { ran = true; }});
  // Lets the dialogue finish typing, so that a single tap reaching it would close it and run its
  // action. The tap on the warning's button below must therefore not get through.
  Pass(1);
  OnSendEvent(EventCode::ShowWarningContent, std::string("有话要说"));
  Pass(1);
  Tap("UIWarningContent_PopOut/BG/CloseBtn");
  Pass(1);
  EXPECT_FALSE(Shown("UIWarningContent_PopOut"));
  EXPECT_TRUE(Shown("UIDialog_PopOut"));
  EXPECT_FALSE(ran);
  Tap("SettingBtn");
  EXPECT_TRUE(ran);
}

TEST_F(FrameworkTest, RedDotsFollowTheRegistry) {
  Node& stage = Stage();
  auto& list = stage.Add<RedDotsHandler>();
  auto& paged = stage.Add<RedDotsHandler_TurnAble>();
  for (int i = 0; i < 3; ++i) {
    list.AddRedDot(WindowType::Gallery, RedDotCtrl::AddTo(stage));
    paged.redDots[WindowType::Gallery].push_back(&RedDotCtrl::AddTo(stage));
  }
  // Must leave the paged handler's dots as they are: the pattern below still has three characters,
  // for the three put into redDots directly.
  paged.AddRedDot(WindowType::Gallery, RedDotCtrl::AddTo(stage));
  paged.countPerPage = 3;
  paged.SetPage(1);
  list.Init();
  paged.Init();
  const auto lit = [](const RedDotsHandler::Dots& dots) {
    std::string pattern;
    for (RedDotCtrl* dot : dots.at(WindowType::Gallery)) pattern += dot->IsLit() ? '*' : '-';
    return pattern;
  };
  // The plain list takes the sub-ID as the index, so 0 lights its first dot while 4 and 9 lie past
  // its three dots. On page 1 with three per page, the paged handler shows 3 to 5, so 4 lights its
  // second dot.
  for (const int subID : {0, 4, 9}) Game().progress.ChangeRedDotHint(WindowType::Gallery, true, subID);
  EXPECT_EQ(lit(list.redDots), "*--");
  EXPECT_EQ(lit(paged.redDots), "-*-");
  EXPECT_TRUE(Shown("GalleryBtn/RedDot/Lit"));

  // Handlers on an inactive stage do not follow the registry, so sub-ID 2 leaves the third dot
  // unlit.
  stage.SetActive(false);
  Game().progress.ChangeRedDotHint(WindowType::Gallery, true, 2);
  EXPECT_EQ(lit(list.redDots), "*--");
}

TEST_F(FrameworkTest, TabsReportTapsOnOtherTabsAndEveryChoiceByCode) {
  auto& tabs = theme::Tabs(Stage(), "Strip", {{"A", "甲"}, {"B", "乙"}});
  std::string chosen;
  tabs.onClickTab = [&](int index) { chosen += std::to_string(index); };
  tabs.Init();
  tabs.OpenWindow();
  Tap("Strip/B");
  Tap("Strip/B");
  tabs.OpenWindow();
  tabs.CloseWindow();
  tabs.OpenWindow();
  // In order: 0 on opening, 1 for the first tap on B, nothing for the second tap, 1 because
  // OpenWindow() reports the current tab again, and 0 because closing went back to the first tab.
  EXPECT_EQ(chosen, "0110");
  // With the first tab chosen again, B must be back to sprite 0, the frame of a tab that is not
  // chosen.
  EXPECT_EQ(tabs.tabList[1]->tabFrameImg->sprite, tabs.tabFrameSprites[0]);
}

TEST_F(FrameworkTest, OnlyAQuickLongSwipeAlongAnAllowedAxisCounts) {
  auto& control = Stage().Add<SlidingControl>(true, false);
  std::string swipes;
  control.slideLeftAct = [&] { swipes += 'L'; };
  control.slideRightAct = [&] { swipes += 'R'; };
  control.slideUpAct = [&] { swipes += 'U'; };
  // The first two count: far enough, quick enough and mainly sideways, even with 100 of drift. Of
  // the rest, 210 is too short, 0.6 seconds is too slow, and the last runs mainly upwards, which
  // this control does not allow, so it must not pass for a swipe to the right.
  Swipe({0, 0}, {220, 0}, 0.4f);
  Swipe({0, 0}, {-220, 100}, 0.4f);
  Swipe({0, 0}, {210, 0}, 0.4f);
  Swipe({0, 0}, {400, 0}, 0.6f);
  Swipe({0, 0}, {300, 600}, 0.1f);
  EXPECT_EQ(swipes, "RL");
}

TEST_F(FrameworkTest, SlotsArePooledAndEmptyOnesIgnoreTaps) {
  PooledList<SingleItemSlot_Toy> slots;
  std::vector<int> tapped;
  // The action is attached once, when the slots are set up, and must hand over the item shown at
  // the time of the tap: slot 1 first holds 6 and later reports 2.
  slots.Init(theme::Row(Stage(), "Slots"), "Slot",
             [&](auto& slot, int) { slot.OnClickAct = [&](int id) { tapped.push_back(id); }; });
  const auto fill = [](auto& slot, int id) {
    slot.ShowItem(id, nullptr, id, false);
    slot.SetStar(3);
  };
  slots.Show(std::vector{5, 6, 7, 8}, fill);
  // Slot 2 held item 7 with three stars just before; as padding it must lose them and ignore taps,
  // and slot 3 must vanish. A number of 1 is not written, so slot 0 has no label while slot 1
  // shows 2.
  slots.PadWithEmpty(slots.Show(std::vector{1, 2}, fill), 3);
  EXPECT_FALSE(Shown("Slots/Slot0/NumLab"));
  EXPECT_EQ(TextAt("Slots/Slot1/NumLab"), "2");
  EXPECT_FALSE(Shown("Slots/Slot2/StarPack"));
  EXPECT_FALSE(Shown("Slots/Slot3"));
  Tap("Slots/Slot1");
  Tap("Slots/Slot2");
  EXPECT_EQ(tapped, std::vector{2});
}

TEST_F(FrameworkTest, ASectionOfMoreThanFourItemsCanBeExpanded) {
  auto& header = Stage().AddChild("Header").Add<SepLineAndTitle_ExpandingList>();
  std::string calls;
  header.onClickExpand = [&] { calls += "expand "; };
  header.onClickFold = [&] { calls += "fold"; };
  header.InitContentExpand("系列", 4);
  EXPECT_FALSE(Shown("Header/ExpandBtn"));
  header.InitContentExpand("系列", 5);
  // The one button switches between the two states, so the first tap expands and the second folds.
  // Four items fit without it, which is why it is hidden above.
  Tap("Header/ExpandBtn");
  Tap("Header/ExpandBtn");
  EXPECT_EQ(calls, "expand fold");
}

// A text given to the theme is translated once: a second look-up of English would drop its spaces, and a text
// that a window puts in before the first frame is already in its language.
TEST_F(FrameworkTest, TheThemeTranslatesTheTextsItIsGivenOnce) {
  for (const auto& [language, given, shown] : {std::tuple(LanguageType::Chinese, "抽一次", "抽一次"),
                                               {LanguageType::English, "抽一次", "Draw 1"},
                                               {LanguageType::English, "前 往", "Go"},
                                               {LanguageType::English, "Orvessa", "Orvessa"}}) {
    GameConfig().languageType = language;
    Node& stage = Stage();
    Text& label = theme::Label(stage, "Label", given);
    Text& filled = theme::Label(stage, "Filled", "确定");
    // Does what a window does when it fills in a text before the first frame. The frame passed
    // next gives a second translation its chance to spoil the spaces.
    filled.text = AllExtension::ToLocal("每{0}秒乐园收益");
    Pass(kFrame);
    EXPECT_EQ(label.text, shown);
    EXPECT_EQ(filled.text, language == LanguageType::Chinese ? "每{0}秒乐园收益" : "Coins every {0} s");
    stage.Destroy();
  }
  // The configuration is shared state, so Chinese is put back for whatever runs next.
  GameConfig().languageType = LanguageType::Chinese;
}

// A picture with words shows its English version, and so does one that its window sets later; a picture
// without words shows as it is, and a localized picture without an English version is hidden.
TEST_F(FrameworkTest, APictureWithWordsFollowsTheLanguage) {
  for (const LanguageType language : {LanguageType::Chinese, LanguageType::English}) {
    GameConfig().languageType = language;
    const std::string_view suffix = language == LanguageType::English ? "_en" : "";
    Node& stage = Stage();
    Image& banner = theme::Localized(theme::Picture(stage, "Banner", "Build/hint_built"));
    // Checked before a frame has passed: the picture is in the right language from the start.
    EXPECT_EQ(banner.sprite->name, Format("Build/hint_built{0}", suffix));
    for (const auto& [set, shown] :
         {std::pair("Build/hint_upgraded", Format("Build/hint_upgraded{0}", suffix)),
          {"Capsules/video", "Capsules/video"},
          {"Build/hint_built", Format("Build/hint_built{0}", suffix)}}) {
      // Sets the picture by its plain name, as a window would; one frame later it must have been
      // exchanged where there is an English version. The last of the three returns to the first
      // picture, so going back has to work too.
      banner.sprite = RequireSprite(set);
      Pass(kFrame);
      EXPECT_EQ(banner.sprite->name, shown) << set;
    }
    auto& chineseOnly = stage.AddChild("ChineseOnly").Add<LocalizedImg>();
    chineseOnly.GetNode().Add<Image>();
    // Only Chinese has an entry, so in English there is nothing to show and the node is hidden
    // instead of falling back to the Chinese picture.
    chineseOnly.sprites = {{LanguageType::Chinese, RequireSprite("Capsules/video")}};
    Pass(kFrame);
    EXPECT_EQ(Shown("Stage/ChineseOnly"), language == LanguageType::Chinese);
    stage.Destroy();
  }
  GameConfig().languageType = LanguageType::Chinese;
}

// A picture loaded by name comes in the language, whatever image shows it: a series' title, and its box as a
// window's picture or as an item's icon. Its lid, which has no words, is the same in both.
TEST_F(FrameworkTest, APictureLoadedByNameComesInTheLanguage) {
  using enum LoadedResourceType;
  const auto& [id, series] = *DBase::allMHStories().begin();
  for (const LanguageType language : {LanguageType::Chinese, LanguageType::English}) {
    GameConfig().languageType = language;
    const std::string_view suffix = language == LanguageType::English ? "_en" : "";
    // The language suffix comes after any other one: the open box of a series X is X_open_en in
    // English, not X_en_open.
    for (const auto& [kind, name] :
         {std::pair(TitleImg, series.name), {mhBox, series.name}, {mhBox, series.name + "_open"}})
      EXPECT_EQ(ResourceManager::LoadSprite(kind, name)->name,
                Format("{0}/{1}{2}", ResourceManager::resourcePath.At(kind), name, suffix));
    EXPECT_EQ(FunctionScript::GetItemIconByType(ItemType::MHBox, id)->name,
              Format("MHBoxes/{0}{1}", series.name, suffix));
    // The name stays without a suffix in English too, so the loader has to fall back to the plain
    // picture where there is no translated one.
    EXPECT_EQ(ResourceManager::LoadSprite(mhBox, series.name + "_lid")->name,
              Format("MHBoxes/{0}_lid", series.name));
  }
  GameConfig().languageType = LanguageType::Chinese;
}

TEST(Typewriter, KeepsTagsWholeAndCharactersUnsplit) {
  const auto frames = TypingFrames("盲盒<b>ab</b>");
  // One frame for each visible character; tags take none. The Chinese characters are several bytes
  // long in UTF-8, so cutting by bytes would break them. In the first frame the rest is already
  // there in a fully transparent colour, which keeps its place in the line.
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0], "盲<color=#ffffff00>盒ab</color>");
  EXPECT_EQ(frames[2], "盲盒<b>a</b><color=#ffffff00>盲盒ab</color>");
  // A tag that is never closed takes no frame either: just a and c count.
  EXPECT_EQ(TypingFrames("a<b>c").size(), 2u);
  EXPECT_TRUE(TypingFrames("").empty());
}

TEST_F(FrameworkTest, OnlyATypingThatRunsToItsEndRunsItsAction) {
  auto& animations = AnimationBase::Instance();
  Text& text = theme::Label(Stage(), "Text");
  std::string ran;
  // With nothing to type, the action has to run inside the call, as the next one takes over the
  // same text before a frame has passed.
  animations.TypeString(text, "", 20, [&] { ran += "empty "; });
  animations.TypeString(text, "replaced", 20, [&] { ran += "replaced "; });
  animations.TypeString(text, "hurried", 20, [&] { ran += "hurried "; });
  // Puts the whole text in at once but drops the action, just as starting another typing does.
  // Only the last typing, given its full second, gets to run its own.
  animations.InstanceFinishTyping(text);
  EXPECT_EQ(text.text, "hurried");
  animations.TypeString(text, "whole", 20, [&] { ran += "whole"; });
  EXPECT_FALSE(animations.IsFinishedTyping(text));
  Pass(1);
  EXPECT_EQ(ran, "empty whole");
}

TEST_F(FrameworkTest, ShapesFanOutToTheirPlaces) {
  Node& stage = Stage();
  Node& core = stage.AddChild("Core").Sized(100, 100);
  const AnimationBase::Nodes shapes{stage.AddChild("A").Sized(40, 40), stage.AddChild("B").Sized(40, 40)};
  int done = 0;
  AnimationBase::Instance().HoneyCombShapeExpandAnim(
      core, shapes, 0.2f, 0.1f, 1, true, 10, [&] { ++done; }, false, true);
  Pass(1);
  EXPECT_NEAR(shapes[1]->WorldPosition().x, 96.6f, 0.1f);
  // Starts from where the first animation left the shapes and lines them up below the core. From
  // centre to centre, the second one is 50 + 10 + 40 + 10 + 20 = 130 down: half the core, a gap,
  // the first shape, a gap and half of itself.
  AnimationBase::Instance().ListExpand(
      core, shapes, 0.4f, true, [&] { ++done; }, 10, true);
  Pass(1);
  EXPECT_NEAR(shapes[1]->WorldPosition().y, -130, 3);
  // Each animation runs its action once for the whole group, not once for each shape.
  EXPECT_EQ(done, 2);
}

}  // namespace

}  // namespace orv
