#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

struct ScorePart;

// One block of the score sheet. Row 0 is its total, which grows as the rows below it are counted.
class UIRating_PopOut_RatePack : public Component {
 public:
  std::vector<Text*> titles;
  std::vector<Text*> numTxts;

  // `lines` are the titles of the rows after the first.
  void Build(const ScorePart& part, const std::vector<const char*>& lines);
  // Stops it, and hides it with nothing counted.
  void Reset();
  void ShowSingle(int score);
  // Entry 0 is not shown itself.
  void ShowLines(std::vector<int> scores);

  float Duration() const;
  int ShownTotal() const { return shownTotal_; }

 private:
  void AddRow(const char* icon, const char* title);
  Routine CountLines(std::vector<int> scores);
  void SetRowEnabled(size_t row, bool enabled);
  void FadeInRow(size_t row);
  void Count(size_t row, int from, int to, float seconds);

  int shownTotal_ = 0;
};

}  // namespace orv
