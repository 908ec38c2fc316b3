#pragma once

#include <deque>
#include <string>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// The "+N" that rises by the coin counter when a period's income arrives.
class IncomeHint : public Component {
 public:
  void OnAttach() override;
  void Show(int coins);

 private:
  Text* addHintTxt = nullptr;
};

// One-line messages under the counters, shown one after another.
class TopHint : public Component {
 public:
  void OnAttach() override;
  void ShowTopHint(std::string s);

 private:
  void TryCloseTopHint();

  Text* topHintTxt = nullptr;
  std::deque<std::string> hintS;
};

}  // namespace orv
