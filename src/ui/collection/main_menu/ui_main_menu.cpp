/*
 * Builds a tabbed menu and keeps at most one of its pages current. A tap reaches ClickOnTab
 * through the tab strip's callback; it closes the current page, looks up the new one by index and
 * opens it. SetPara stores a starting tab and a series, which OpenWindow and the rooms page read
 * later, so it has to precede the opening it is meant for.
 */
#include "ui/collection/main_menu/ui_main_menu.h"

#include "state/rules/unlocks.h"
#include "ui/collection/main_menu/menu_pages.h"
#include "ui/collection/main_menu/menu_room_window.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/tab_window.h"

namespace orv {
namespace {

// Unlock conditions of this type hide tabs until they fire.
constexpr int kMenuUnlockType = 21;
constexpr int kDecoTabCondition = 28;
constexpr int kOhManTabCondition = 29;
// Positions in the tab strip, which must agree with the order of the list given to theme::Tabs in
// Build.
constexpr int kOhManTab = 1;
constexpr int kDecoTab = 2;

constexpr Vec2 kTabSize{200, 104};
constexpr float kTabRow = 130;

// Makes a hidden page whose index ties it to its tab. The page type needs a default constructor,
// which is why Build makes the rooms page, with its menu argument, by hand.
template <class Page>
UIMainMenu_SubWindow* AddPage(Node& pages, std::string name, int index) {
  auto& page = pages.AddChild(std::move(name)).Stretch().Hidden().Add<Page>();
  page.index = index;
  return &page;
}

}  // namespace

void UIMainMenu::Build(Node& root) {
  Node& body = theme::Page(root, {.title = "菜单", .tone = Tone::Cream, .close = &closeBtn});
  redDotshandler = &root.Add<RedDotsHandler>();
  tabPack = &theme::Tabs(body, "Tabs",
                         {{"Tab_Room", "收藏屋", ""},
                          {"Tab_OhMan", "欧仔", ""},
                          {"Tab_Deco", "设施", ""},
                          {"Tab_Toy", "玩偶", ""},
                          {"Tab_Badge", "徽章", ""}},
                         kTabSize);
  tabPack->GetNode().Pin(anchor::Top, {0, -12});

  Node& pages = body.AddChild("Pages").Stretch({24, kTabRow, 24, theme::BottomInset() + 16});
  auto& rooms = pages.AddChild("UIMainMenu_RoomWindow").Stretch().Hidden().Add<UIMainMenu_RoomWindow>(*this);
  rooms.index = 0;
  subWindows = {&rooms, AddPage<UIMainMenu_OhManWindow>(pages, "UIMainMenu_OhManWindow", 1),
                AddPage<UIMainMenu_DecoPack>(pages, "UIMainMenu_DecoPack", 2),
                AddPage<UIMainMenu_ToyWindow>(pages, "UIMainMenu_ToyWindow", 3),
                AddPage<UIMainMenu_BadgeWindow>(pages, "UIMainMenu_BadgeWindow", 4)};
}

void UIMainMenu::Init() {
  WindowBase::Init();
  tabPack->Init();
  tabPack->onClickTab = [this](int index) { ClickOnTab(index); };
  for (UIMainMenu_SubWindow* page : subWindows) {
    subWindows_Dic[page->index] = page;
    page->Init();
  }
  using FunctionScript::IsUnlockPending;
  if (IsUnlockPending(kMenuUnlockType, kDecoTabCondition))
    tabPack->tabList.at(kDecoTab)->GetNode().SetActive(false);
  if (IsUnlockPending(kMenuUnlockType, kOhManTabCondition))
    tabPack->tabList.at(kOhManTab)->GetNode().SetActive(false);
  Listen(EventCode::CloseMainMenuUI, [this] {
    if (IsOpen()) CloseWindow();
  });
}

int UIMainMenu::openS() const {
  return UISound::kOpen;
}

void UIMainMenu::SetPara(const OpenWindowArgs& data) {
  // Turns the count from 1 into an index: 3 becomes 2, the facilities tab, while 0 becomes -1,
  // which OpenWindow takes as no request.
  navigatePara = data.para1 - 1;
  subTabPara = data.para2;
}

void UIMainMenu::OpenWindow() {
  // Every page is shut and the current one forgotten, or ClickOnTab would take a tap on the last
  // used tab for a repeat and leave its page unfilled.
  for (UIMainMenu_SubWindow* page : subWindows) page->CloseWindow();
  currentWindow = nullptr;
  WindowBase::OpenWindow();
  // The base call may leave the window shut, and then no page should be opened.
  if (!IsOpen()) return;
  tabPack->OpenWindow();
  if (navigatePara >= 0 && navigatePara < std::ssize(tabPack->tabList))
    tabPack->OnClickTab_Open(navigatePara);
}

void UIMainMenu::ClickOnTab(int index) {
  if (currentWindow && currentWindow->index == index) return;
  if (currentWindow) std::exchange(currentWindow, nullptr)->CloseWindow();
  // A tab without a page still closes the previous one and leaves no page current.
  if (!subWindows_Dic.contains(index)) return;
  currentWindow = subWindows_Dic[index];
  currentWindow->OpenWindow();
}

void UIMainMenu::CloseWindow() {
  WindowBase::CloseWindow();
  if (currentWindow) std::exchange(currentWindow, nullptr)->CloseWindow();
}

}  // namespace orv
