/*
 * Runs a page with a row of series tabs above a content area that holds either the build panel or
 * the furnished room. Each opening refills the tabs, owned series first and the rest locked, picks
 * one and passes it to OnClickTab, which looks in builtHouse to decide which panel to show. Tab
 * widgets are made on demand and reused, so a tab's series can change between openings while its
 * index stays put. OnAttach has to come first, as it makes the nodes and panels that the other
 * steps use.
 */
#include "ui/collection/main_menu/menu_room_window.h"

#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "state/game_data.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr Vec2 kTabSize{220, 100};
constexpr float kTabRow = 112;
constexpr float kTitleRow = 80;

}  // namespace

// Hides the lock right after the base set-up, so lockImg must be assigned before this is called.
void SeriesBtn_Menu::Init(int i, Click action, std::any _args) {
  SingleTabTemplate::Init(i, std::move(action), std::move(_args));
  lockImg->GetNode().SetActive(false);
}

void SeriesBtn_Menu::SetLock(bool isTrue) {
  lockImg->GetNode().SetActive(isTrue);
  tabTxt->GetNode().SetActive(!isTrue);
  m_Btn->interactable = !isTrue;
}

void UIMainMenu_RoomWindow::OnAttach() {
  Node& node = GetNode();
  // Indexed by Frame. A locked tab wears the same sprite as a normal one and is told apart by its
  // lock.
  tabFrameSprites = {RequireSprite("UI/tab_off"), RequireSprite("UI/tab_on"), RequireSprite("UI/tab_off")};
  scrollRect =
      &theme::ScrollRow(node.AddChild("SeriTabs").Sized(0, kTabRow).Pin(anchor::Top).StretchX(), "Row", 8);
  seriTabParent = &scrollRect->Content();
  titleName = &theme::Label(node, "TitleName", "", Style::Heading);
  titleName->GetNode().Pin(anchor::Top, {0, -kTabRow - 10});
  emptyHint_ =
      &theme::Paragraph(node, "EmptyHint", "还没有玩偶系列，先去扭蛋机抽一个吧", Style::Body).GetNode();
  emptyHint_->Hidden();

  Node& content = node.AddChild("Content").Stretch({0, kTabRow + kTitleRow, 0, 0});
  roomBuildPack = &content.AddChild("UIMainMenu_RoomPack_RoomBuild")
                       .Stretch()
                       .Hidden()
                       .Add<UIMainMenu_RoomPack_RoomBuild>();
  roomAccPack = &content.AddChild("UIMainMenu_RoomPack_RoomAcc")
                     .Stretch()
                     .Hidden()
                     .Add<UIMainMenu_RoomPack_RoomAcc>(parentUI);
}

void UIMainMenu_RoomWindow::OpenWindow() {
  UIMainMenu_SubWindow::OpenWindow();
  InitTabs();
  // Comes after InitTabs, so that the dots of tabs made just now are registered before the
  // refresh.
  parentUI.redDotshandler->UpdateRedDotByWindowType(WindowType::RoomDeco);
}

void UIMainMenu_RoomWindow::InitTabs() {
  const std::vector<int>& owned = Game().recNums.lootedMHType;
  int i = 0;
  SeriesBtn_Menu* requested = nullptr;
  for (const int series : owned) {
    SeriesBtn_Menu& tab = GetSingleTab(i++);
    tab.mHType = series;
    tab.tabTxt->text = AllExtension::ToLocal(DBase::allMHStories()[series].name);
    tab.SetFrameImg(tabFrameSprites[kNormal]);
    tab.SetLock(false);
    // Zero or less means that no series was asked for. Only owned series are compared, so a
    // request for a locked one leaves the earlier choice in place.
    if (parentUI.subTabPara > 0 && series == parentUI.subTabPara) requested = &tab;
  }
  for (const int series : DBase::AllMHs_Series().Keys()) {
    if (Contains(owned, series)) continue;
    SeriesBtn_Menu& tab = GetSingleTab(i++);
    tab.mHType = series;
    tab.SetFrameImg(tabFrameSprites[kLocked]);
    tab.SetLock(true);
  }
  for (size_t extra = i; extra < tabs.size(); ++extra) tabs[extra]->GetNode().SetActive(false);

  if (requested) {
    chosenTab = requested;
    // The count i covers owned and locked tabs together: the third of 8 tabs has index 2 and gives
    // 2 / 8 = 0.25.
    scrollRect->SetProgress(static_cast<float>(requested->index) / static_cast<float>(i));
  } else if (!chosenTab && !tabs.empty()) {
    chosenTab = tabs.front();
  }
  // A locked series has nothing to show, and is never chosen.
  if (chosenTab && !chosenTab->m_Btn->interactable) chosenTab = nullptr;
  emptyHint_->SetActive(!chosenTab);
  if (!chosenTab) {
    titleName->GetNode().SetActive(false);
    roomBuildPack->GetNode().SetActive(false);
    roomAccPack->GetNode().SetActive(false);
    return;
  }
  // chosenTab is emptied first because OnClickTab returns at once for the tab already chosen;
  // without this, reopening the page would neither refresh the panel nor restore the chosen frame
  // that the loop above reset.
  SeriesBtn_Menu& chosen = *std::exchange(chosenTab, nullptr);
  OnClickTab(chosen, false);
}

SeriesBtn_Menu& UIMainMenu_RoomWindow::GetSingleTab(int i) {
  while (std::ssize(tabs) <= i) {
    const int next = static_cast<int>(tabs.size());
    // The downcast relies on LooseTab returning the component that the lambda adds, which is a
    // SeriesBtn_Menu.
    auto& tab = static_cast<SeriesBtn_Menu&>(
        theme::LooseTab(*seriTabParent, {"SeriesBtn_Menu" + std::to_string(next), " ", ""}, kTabSize,
                        [](Node& node) -> SingleTabTemplate& { return node.Add<SeriesBtn_Menu>(); }));
    tab.m_Btn = tab.GetNode().Get<Button>();
    tab.lockImg = &theme::Icon(tab.GetNode(), "LockImg", "UI/lock", 56);
    tab.tabTxt->GetNode().SetActive(true);
    parentUI.redDotshandler->AddRedDot(WindowType::RoomDeco, RedDotCtrl::AddTo(tab.GetNode()));
    tab.Init(next,
             [this](SingleTabTemplate& chosen, bool sound) {
               OnClickTab(static_cast<SeriesBtn_Menu&>(chosen), sound);
             },
             {});
    tabs.push_back(&tab);
  }
  tabs[i]->GetNode().SetActive(true);
  return *tabs[i];
}

void UIMainMenu_RoomWindow::OnClickTab(SeriesBtn_Menu& tab, bool) {
  if (&tab == chosenTab) return;
  if (chosenTab) chosenTab->SetFrameImg(tabFrameSprites[kNormal]);
  chosenTab = &tab;
  tab.SetFrameImg(tabFrameSprites[kChosen]);
  const bool built = Game().baseInfo.builtHouse.contains(tab.mHType);
  roomAccPack->GetNode().SetActive(built);
  roomBuildPack->GetNode().SetActive(!built);
  titleName->text = AllExtension::ToLocal(DBase::allMHStories()[tab.mHType].name);
  titleName->GetNode().SetActive(built);  // the build pack has a title of its own
  if (built) {
    roomAccPack->ShowPanel(tab.mHType);
  } else {
    roomBuildPack->ShowPanel(tab.mHType);
  }
}

}  // namespace orv
