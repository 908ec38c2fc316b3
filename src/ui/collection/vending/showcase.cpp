/*
 * Animates ten boxes and a toy line-up that steps through the open series. Restock chooses the
 * series and the box pictures, and ShowNextSeries moves the line-up and caption on. Update
 * computes the place, tilt and size of the boxes afresh on each call from clock_, turn_ and
 * whirl_. Whirl merely tweens whirl_ up and back, and Update blends shelf and orbit by it.
 */
#include "ui/collection/vending/showcase.h"

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/motion/tween.h"
#include "state/rules/pickers.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/collection/unboxing/toy_line_up.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

constexpr int kBoxesAShelf = 5;
constexpr Vec2 kBoxSize{122, 150};
constexpr Vec2 kFirstPlace{-296, 88};
constexpr Vec2 kPitch{148, -192};
constexpr Vec2 kOrbit{290, 104};
constexpr float kOrbitSpeed = 330;  // degrees a second
constexpr float kHopSeconds = 0.5f;
constexpr float kHopInterval = 1.1f;
constexpr float kSecondsASeries = 5;

Vec2 PlaceOf(int box) {
  // Box 7 is in column 2 of row 1, so it stands at (-296 + 2 * 148, 88 - 192) = (0, -104).
  return kFirstPlace + kPitch * Vec2(box % kBoxesAShelf, box / kBoxesAShelf);
}

}  // namespace

void Showcase::OnAttach() {
  toys_ = &GetNode().AddChild("Toys").At(0, 216).Add<ToyLineUp>();
  for (Image*& box : boxes_) box = &theme::Picture(GetNode(), "Box", "", kBoxSize);
}

void Showcase::Restock() {
  series_ = FunctionScript::PickAvailableMHSeries(false);
  // An empty list would make the remainders below divide by zero; the shelves keep what they had.
  if (series_.empty()) return;
  // The newest series first, so that they are the ones to find room.
  for (size_t i = 0; i < boxes_.size(); ++i) {
    // With three series the boxes take indices 2, 1, 0, 2 and so on; with more than ten the oldest
    // are left out.
    boxes_[i]->sprite = stage::SeriesBox(series_[series_.size() - 1 - i % series_.size()]);
  }
  ShowNextSeries();
}

void Showcase::ShowNextSeries() {
  // The counter runs on through a Restock, and the remainder fits it to a list of any length above
  // zero.
  const int series = series_[shown_++ % series_.size()];
  toys_->Show(series);
  caption->text =
      Format(AllExtension::ToLocal("{0}系列"), AllExtension::ToLocal(DBase::allMHStories()[series].name));
  shownFor_ = 0;
}

void Showcase::Whirl(float seconds) {
  constexpr float kLift = 0.45f;
  shownFor_ = 0;
  // The two lifts are part of the given time: 2.5 seconds leave 1.6 at full whirl. Anything under
  // 0.9 would make the interval negative.
  Sequence(*this)
      .Append(tween::Field(*this, whirl_, 1.0f, kLift).SetEase(Ease::InOutSine))
      .AppendInterval(seconds - 2 * kLift)
      .Append(tween::Field(*this, whirl_, 0.0f, kLift).SetEase(Ease::InOutSine));
}

void Showcase::Update() {
  const float delta = Time().delta;
  clock_ += delta;
  turn_ = std::fmod(turn_ + kOrbitSpeed * delta, 360.0f);
  if (series_.size() > 1 && (shownFor_ += delta) > kSecondsASeries) ShowNextSeries();

  // At rest one box after another gives a little hop, in an order that looks like none.
  const int count = static_cast<int>(boxes_.size());
  // As 7 and 10 share no factor, ten hops reach all ten boxes: 0, 7, 4, 1, 8, 5, 2, 9, 6, 3.
  const int hopper = TruncToInt(clock_ / kHopInterval) * 7 % count;
  // Rises to 1 in the first 0.5 seconds of each 1.1 and stays there, where the sine below is zero
  // and the box rests.
  const float hop = Clamp01(std::fmod(clock_, kHopInterval) / kHopSeconds);
  for (int i = 0; i < count; ++i) {
    const float angle = turn_ + 360.0f * static_cast<float>(i) / static_cast<float>(count);
    const Vec2 orbit = Direction(angle) * kOrbit + Direction(angle * 3 + turn_) * 22.0f;
    const float lift = i == hopper ? std::sin(kPi * hop) : 0;
    boxes_[i]
        ->GetNode()
        .At(Mix(PlaceOf(i) + Vec2(0, 16 * lift), orbit, whirl_))
        .Rotated(Mix(7 * lift * std::sin(3 * kPi * hop), 70 * Direction(angle + turn_).y, whirl_))
        .Scaled(1 - 0.14f * whirl_ * Direction(angle).y);
  }
}

}  // namespace orv
