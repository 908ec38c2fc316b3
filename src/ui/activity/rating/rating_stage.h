#pragma once

#include <array>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// The head of the rating window: the player's medal, title and stars on a stage, above three judges.
class RatingStage : public Component {
 public:
  enum class Verdict { None, Passed, Failed };

  void OnAttach() override;
  void ShowLevel(int level);
  // Draws the eye to the star and the title of a level just reached.
  void HighlightLevel(int level);
  // The judges hold up their cards.
  void ShowVerdict(Verdict verdict);

 private:
  Text* currentTitleTxt = nullptr;
  StarRow* starFills = nullptr;
  Image* medal_ = nullptr;
  std::array<Image*, 3> cards_{};
};

}  // namespace orv
