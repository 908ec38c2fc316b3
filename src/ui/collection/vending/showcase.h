#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class ToyLineUp;

// What stands behind the machine's glass: the open series on show in turn, and two shelves of their boxes,
// which leap into a whirl during a draw.
class Showcase : public Component {
 public:
  Text* caption = nullptr;  // names the series on show

  void OnAttach() override;
  void Update() override;
  // Fills the shelves from the series now open.
  void Restock();
  void Whirl(float seconds);

 private:
  void ShowNextSeries();

  ToyLineUp* toys_ = nullptr;
  std::array<Image*, 10> boxes_{};
  std::vector<int> series_;
  size_t shown_ = 0;
  float shownFor_ = 0;
  float whirl_ = 0;  // 0 on the shelves, 1 in the air
  float turn_ = 0;   // degrees
  float clock_ = 0;
};

}  // namespace orv
