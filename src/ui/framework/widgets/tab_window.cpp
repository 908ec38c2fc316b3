/*
 * Runs a strip of tabs and builds its look. A tap goes from the tab's node to
 * SingleTabTemplate::OnClick, through the stored action to the strip's OnChooseTab, and from there
 * to the owner's onClickTab. Choices made by code enter at OnChooseTab with isNeedSound false.
 * Tabs must be in the list before Init, which gives them their index and action.
 */
#include "ui/framework/widgets/tab_window.h"

#include "core/audio/play_sam.h"
#include "ui/framework/theme/buttons.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/surfaces.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

void SingleTabTemplate::Init(int i, Click action, std::any _args) {
  index = i;
  click_ = std::move(action);
  args = std::move(_args);
}

void SingleTabTemplate::OnClick() {
  // The true marks a tap. Until Init has stored an action, a tap just makes the sound.
  if (click_) click_(*this, true);
  FunctionScript::PlaySAM(UISound::kTab);
}

void SingleTabTemplate::SetFrameImg(const Sprite* sprite) {
  tabFrameImg->sprite = sprite;
}

void TabWindow_MainPart::Open() {
  GetNode().SetActive(true);
}

void TabWindow_MainPart::Close() {
  GetNode().SetActive(false);
}

void TabWindow::Init() {
  InitTabs();
  currentTab = nullptr;
  currentPart = nullptr;
}

void TabWindow::InitTabs() {
  int index = 0;
  for (SingleTabTemplate* tab : tabList) {
    tab->Init(index++,
              [this](SingleTabTemplate& chosen, bool isNeedSound) { OnChooseTab(chosen, isNeedSound); }, {});
  }
}

void TabWindow::OnClickTab_Open(int index) {
  // An index outside the list throws.
  OnChooseTab(*tabList.at(index), false);
}

void TabWindow::OpenWindow() {
  OnChooseTab(currentTab ? *currentTab : *tabList.at(0), false);
}

// Closes the old page but opens none: currentPart still points at the closed one until an override
// replaces it.
void TabWindow::OnChooseTab(SingleTabTemplate& tab, bool) {
  if (&tab == currentTab) return;
  if (currentTab) currentTab->SetChooseEffect(false);
  if (currentPart) currentPart->Close();
  currentTab = &tab;
  tab.SetChooseEffect(true);
}

void TabWindow::CloseWindow() {
  if (currentPart) currentPart->Close();
  currentTab = nullptr;
  currentPart = nullptr;
}

void TabsPack_TuneFrame::InitTabs() {
  TabWindow::InitTabs();
  // Reads the sprite pair, so that must be set before Init.
  for (SingleTabTemplate* tab : tabList) tab->SetFrameImg(tabFrameSprites[0]);
}

void TabsPack_TuneFrame::OnChooseTab(SingleTabTemplate& tab, bool isNeedSound) {
  // A tap on the chosen tab does nothing, but a choice by code goes on, so OpenWindow tells the
  // owner again even when the tab is the same.
  if (&tab == currentTab && isNeedSound) return;
  // Every frame is set, because CloseWindow forgets which tab was left lit.
  for (SingleTabTemplate* other : tabList) other->SetFrameImg(tabFrameSprites[other == &tab]);
  if (currentTab && currentPart) currentPart->Close();
  // Set before the owner is told, so a tap on this tab from then on counts as a repeat.
  currentTab = &tab;
  if (onClickTab) onClickTab(tab.index);
}

namespace theme {
namespace {

// Between a tab's edge and its words.
constexpr float kTabInset = 18;

}  // namespace

SingleTabTemplate& LooseTab(Node& parent, const TabLook& look, Vec2 size,
                            const std::function<SingleTabTemplate&(Node&)>& attach) {
  Image& frame = Picture(parent, look.name, "UI/tab_off", size);
  Node& node = AsRow(frame.GetNode(), {.gap = 8, .padding = {.bottom = 12}});
  // The caller picks the component's type; its pictures and text are filled in below.
  SingleTabTemplate& tab = attach(node);
  tab.tabFrameImg = &frame;
  // In a tab 104 high the icon is about 64 beside a label and 79 alone.
  tab.tabImg = &Icon(node, "Icon", look.icon, size.y * (look.label.empty() ? 0.76f : 0.62f));
  // Hidden just for a label without an icon. With neither, the icon's node stays for a picture set
  // later.
  tab.tabImg->GetNode().SetActive(!look.icon.empty() || look.label.empty());
  // A label alone shrinks to stay inside its tab; beside an icon it keeps its size.
  tab.tabTxt = look.icon.empty() ? &Line(node, "Text", look.label, Style::Light, size.x - 2 * kTabInset)
                                 : &Label(node, "Text", look.label, Style::Light);
  tab.tabTxt->GetNode().SetActive(!look.label.empty());
  Tappable(node, [&tab] { tab.OnClick(); });
  return tab;
}

SingleTabTemplate& Tab(TabWindow& strip, const TabLook& look, Vec2 size) {
  SingleTabTemplate& tab = LooseTab(strip.GetNode(), look, size, [](Node& node) -> SingleTabTemplate& {
    return node.Add<SingleTabTemplate>();
  });
  strip.tabList.push_back(&tab);
  return tab;
}

// Does not call Init: the owner does so once the tabs are made, or taps would choose nothing.
TabsPack_TuneFrame& Tabs(Node& parent, std::string name, const std::vector<TabLook>& tabs, Vec2 size) {
  auto& strip = Row(parent, std::move(name), {.gap = 10}).Add<TabsPack_TuneFrame>();
  strip.tabFrameSprites = {RequireSprite("UI/tab_off"), RequireSprite("UI/tab_on")};
  for (const TabLook& look : tabs) Tab(strip, look, size);
  return strip;
}

}  // namespace theme

}  // namespace orv
