#include "ui/collection/diy/tabs_pack_diy.h"

#include "engine/render/screen.h"
#include "ui/framework/theme/theme.h"

namespace orv {

void TabsPack_DIY::OnAttach() {
  // As wide as three can be across the screen: the longest English label needs all of it.
  constexpr float kGap = 12;
  constexpr Vec2 kTabSize{(Screen::kDesign.x - 4 * kGap) / 3, 128};
  constexpr float kPitch = kTabSize.x + kGap;
  const theme::TabLook looks[] = {{"FactoryBtn", "工厂", "DIY/gear_coral"},
                                  {"WorkBenchBtn", "工作台", "UI/icon_diy"},
                                  {"ShowCaseBtn", "展示柜", "Icons/BodyParts/part_1"}};
  // Placed by hand: the tutorial lifts a tab out, and a row would close the gap.
  float x = -kPitch;
  for (const theme::TabLook& look : looks) {
    SingleTabTemplate& tab = theme::Tab(*this, look, kTabSize);
    tab.tabFrameImg->SetSprite("UI/button_cream");
    tab.tabTxt->SetStyle(theme::Lettering(Style::Strong));
    tab.GetNode().At(x, 0);
    x += kPitch;
  }
  txtNormalCol = theme::ColorOf(Tone::Cream);
  txtChosenCol = frameNormalCol = kWhite;
  frameChosenCol = theme::ColorOf(Tone::Butter);
}

void TabsPack_DIY::InitTabs() {
  TabWindow::InitTabs();
  for (SingleTabTemplate* tab : tabList) Tint(*tab, false);
}

void TabsPack_DIY::OnChooseTab(SingleTabTemplate& tab, bool isNeedSound) {
  if (&tab == currentTab && isNeedSound) return;
  if (currentTab) Tint(*currentTab, false);
  if (currentPart) currentPart->Close();
  currentTab = &tab;
  Tint(tab, true);
  if (onClickTab) onClickTab(tab.index);
}

void TabsPack_DIY::Tint(SingleTabTemplate& tab, bool isChosen) const {
  tab.tabFrameImg->color = isChosen ? frameChosenCol : frameNormalCol;
  tab.tabTxt->color = isChosen ? txtChosenCol : txtNormalCol;
  tab.GetNode().Scaled(isChosen ? 1.04f : 0.94f);
}

}  // namespace orv
