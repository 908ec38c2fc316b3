#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class ImageExtent;
struct FamousInfo;

// A famous visitor's framed portrait over a name plate: a dim shape until the visitor has been received.
class SingleFamousOhMan : public Component {
 public:
  static constexpr Vec2 kSize{240, 310};

  // Every famous visitor in table order, then the question mark.
  static std::vector<const FamousInfo*> Gallery();

  void OnAttach() override { Init(); }
  // Null shows the question mark.
  void ShowItem(const FamousInfo* info);
  void OnClickHP();

 private:
  void Init();

  const FamousInfo* m_Info = nullptr;
  ImageExtent* frameImg = nullptr;
  ImageExtent* hpImg = nullptr;
  Text* famousName = nullptr;
  Button* thBtn = nullptr;
  Node* lock_ = nullptr;
  Node* question_ = nullptr;
};

}  // namespace orv
