#pragma once

#include "ui/framework/widgets/pooled_list.h"
#include "ui/framework/window_base.h"

namespace orv {

struct SAMInfo;

// One tune of the music window.
class SingleMusic_UIMusic : public Component {
 public:
  int orderIndex = 0;
  Action onclickBtnAct;

  void OnAttach() override;
  void UpdateSAMInfo();
  void OnClickBtn();

 private:
  const SAMInfo* info = nullptr;
  Text* titleTxt = nullptr;
  Text* titleTxt2 = nullptr;
  TextButton* rewardBtn = nullptr;
  Component* spin_ = nullptr;
  RowFlash* flash_ = nullptr;
};

// Where the player picks the tune that plays in the park.
class UIMusic : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

 private:
  void UpdatePanel();

  PooledList<SingleMusic_UIMusic> musicList;
};

}  // namespace orv
