#pragma once

#include <any>
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// One button of a tab strip.
class SingleTabTemplate : public Component {
 public:
  using Click = std::function<void(SingleTabTemplate& tab, bool isNeedSound)>;

  int index = 0;
  Image* tabFrameImg = nullptr;
  Image* tabImg = nullptr;
  Text* tabTxt = nullptr;
  std::any args;  // the owner's

  virtual void Init(int i, Click action, std::any _args);
  void OnClick();
  void SetFrameImg(const Sprite* sprite);
  void SetChooseEffect(bool) {}

 private:
  Click click_;
};

// The page of a tab.
class TabWindow_MainPart : public Component {
 public:
  void Open();
  void Close();
};

// A strip of tabs, one of which is chosen. Its owner calls Init once.
class TabWindow : public Component {
 public:
  std::vector<SingleTabTemplate*> tabList;

  void Init();
  // Chooses the tab chosen last, or the first.
  void OpenWindow();
  // Forgets the choice.
  void CloseWindow();
  virtual void OnClickTab_Open(int index);
  virtual void InitTabs();
  // `isNeedSound` is true for a tap and false for a choice by code.
  virtual void OnChooseTab(SingleTabTemplate& tab, bool isNeedSound);

 protected:
  SingleTabTemplate* currentTab = nullptr;
  TabWindow_MainPart* currentPart = nullptr;
};

// The usual strip: it swaps the chosen tab's frame and tells its owner.
class TabsPack_TuneFrame : public TabWindow {
 public:
  std::array<const Sprite*, 2> tabFrameSprites{};  // not chosen, chosen
  std::function<void(int)> onClickTab;

  void InitTabs() override;
  void OnChooseTab(SingleTabTemplate& tab, bool isNeedSound) override;
};

namespace theme {

struct TabLook {
  std::string name;
  std::string_view label;
  std::string_view icon;
};

inline constexpr Vec2 kTab{270, 104};

// A tab that belongs to no strip; `attach` adds its component to the tab's node.
SingleTabTemplate& LooseTab(Node& parent, const TabLook& look, Vec2 size,
                            const std::function<SingleTabTemplate&(Node&)>& attach);
// One tab under the strip's node, added to its list.
SingleTabTemplate& Tab(TabWindow& strip, const TabLook& look, Vec2 size = kTab);
// A row of tabs.
TabsPack_TuneFrame& Tabs(Node& parent, std::string name, const std::vector<TabLook>& tabs, Vec2 size = kTab);

}  // namespace theme

}  // namespace orv
