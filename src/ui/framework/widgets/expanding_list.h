#pragma once

#include <algorithm>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// The header of a section of a long list, as wide as its parent. Its owner folds and expands the items.
class SepLineAndTitle_ExpandingList : public Component {
 public:
  static constexpr int kFoldedCount = 4;

  bool isExpand = false;
  Image* expandBtnIcon = nullptr;
  Button* expandBtn = nullptr;
  Text* titleTxt = nullptr;
  Action onClickExpand;
  Action onClickFold;

  void OnAttach() override;
  void InitContentExpand(std::string title, int accAmount);
  void OnClickExpand();

 private:
  void SetArrow();
};

// Shows the first `count` items, only the first few of them while the header is folded, and hides the rest.
template <class Items>
void ShowFolded(const SepLineAndTitle_ExpandingList& head, const Items& items, int count) {
  const int shown = head.isExpand ? count : std::min(count, SepLineAndTitle_ExpandingList::kFoldedCount);
  int index = 0;
  for (const auto& item : items) item->GetNode().SetActive(index++ < shown);
}

}  // namespace orv
