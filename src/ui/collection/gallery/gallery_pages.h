// What the gallery's pages show of one series.
#pragma once

#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// A jigsaw with one piece for each toy. A piece stays in place after its toy has been sold.
class UIGallery_JigSawCtrl : public Component {
 public:
  explicit UIGallery_JigSawCtrl(int series) : series_(series) {}

  void OnAttach() override;
  void ShowPanel();

 private:
  int series_;
  OrderedMap<int, Node*> idToTrans;  // by toy
};

// A felt board with the badges that the player holds, in the order in which they were won.
class UIGallery_BadgeBoard : public Component {
 public:
  void OnAttach() override;
  void ShowBadges(int id);

 private:
  std::vector<Image*> badges;
  Text* caption_ = nullptr;
};

}  // namespace orv
