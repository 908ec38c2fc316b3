#include "ui/framework/hud/rolling_number.h"

#include "engine/motion/tween.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace orv {

void RollingNumber::Refresh(bool animate) {
  // A count left running would end on a number that is no longer true.
  tween::Kill(*this);
  const int target = source_();
  if (!animate || target == shown_) return Show(target);
  tween::Number(
      *this, [this] { return shown_; }, [this](int value) { Show(value); }, target, 1);
  if (target < shown_) return;
  tween::Kill(icon_);
  tween::Scale(icon_.Scaled(1.3f), 1, 0.35f).SetEase(Ease::OutBack);
}

void RollingNumber::Show(int value) {
  shown_ = value;
  GetNode().Get<Text>()->text = prefix_ + std::to_string(value);
}

}  // namespace orv
