/*
 * Slides elements to the screen's edges with tweens, and types and flickers with coroutines.
 * Typing works from a fixed pool of slots: TypeString claims one and starts TypeCo, which writes
 * the prepared frames one by one and then gives the slot back. The other typing methods find a
 * text's slot by comparing pointers. OnAttach has to fill the pool before the first text is typed.
 */
#include "ui/framework/animation/animation_base.h"

#include <algorithm>

#include "engine/motion/tween.h"
#include "engine/render/screen.h"
#include "engine/widgets/text.h"
#include "ui/framework/animation/typewriter.h"

namespace orv {
namespace {

using SlideType = AnimationBase::SlideType;

// Measured from the centre of the screen.
Vec2 SlideTarget(SlideType edge, bool isOut, Vec2 position, Vec2 size) {
  const int axis = edge == SlideType::Left || edge == SlideType::Right ? 0 : 1;
  const float side = edge == SlideType::Right || edge == SlideType::Up ? 1 : -1;
  // The centre stops half a canvas from the middle, plus or minus half the element. On a canvas
  // 1000 wide, an element of 200 goes right to 600 when out and to 400 when in. The other
  // coordinate is kept.
  position[axis] = side * (TheScreen().CanvasSize()[axis] + (isOut ? size[axis] : -size[axis])) / 2;
  return position;
}

Routine FlickerCo(std::function<void(bool)> show, int toggles, float pause, bool isShow, Action action) {
  // Even turns hide and odd ones show, so a flicker starts hidden; the call after the loop settles
  // the state whatever the number of toggles.
  for (int i = 0; i < toggles; ++i) {
    show(i % 2 == 1);
    co_await Seconds(pause);
  }
  show(isShow);
  if (action) action();
}

}  // namespace

void AnimationBase::OnAttach() {
  Singleton::OnAttach();
  TypingInit();
}

void AnimationBase::SlideInOrOut(SlideType slideType, bool isOut, Node& trans, float duration, Action action,
                                 bool InBackSlideMode) {
  tween::MoveWorld(trans, SlideTarget(slideType, isOut, trans.WorldPosition(), trans.Size()), duration)
      .SetEase(InBackSlideMode ? Ease::InQuint : Ease::OutQuad)
      .Unscaled()
      .OnComplete(std::move(action));
}

void AnimationBase::SlideInOrOut_CameraOverlay(SlideType slideType, bool isOut, Node& trans, float duration,
                                               Action action, bool InBackSlideMode) {
  tween::MoveLocal(trans, SlideTarget(slideType, isOut, trans.LocalPosition(), trans.Size()), duration)
      .SetEase(InBackSlideMode ? Ease::InBack : Ease::OutQuad)
      .Unscaled()
      .OnComplete(std::move(action));
}

void AnimationBase::TypingSlot::Finish() {
  // Empty content marks the slot as free for TypeString, while `finished` hides it from the
  // searches by text.
  finished = true;
  content.clear();
}

void AnimationBase::TypingInit() {
  // A running TypeCo holds a pointer to its slot, so it is stopped before the slots are reset.
  for (TypingSlot& slot : slots_) slot.routine.Stop();
  slots_.assign(poolSize, {});
}

void AnimationBase::TypeString(Text& text, const std::string& content, int typespeed, Action action) {
  if (!IsFinishedTyping(text)) StopTyping(text, true);
  const auto free = std::ranges::find_if(slots_, [](const TypingSlot& slot) { return slot.content.empty(); });
  TypingSlot& slot = free != slots_.end() ? *free : slots_.front();
  slot = {.content = content, .text = text};
  const RoutineHandle routine =
      StartRoutine(TypeCo(&slot, text, content, 1.0f / static_cast<float>(typespeed), std::move(action)));
  // A typing that is already over has released the slot, and its action may have started another
  // there, whose handle must stay.
  if (routine.Running()) slot.routine = routine;
}

Routine AnimationBase::TypeCo(TypingSlot* slot, Ref<Text> text, std::string content, float pause,
                              Action action) {
  for (const std::string& frame : TypingFrames(content)) {
    if (text) text->text = frame;
    co_await Seconds(pause);
  }
  // When all slots were busy, a later typing has taken this one over.
  if (slot->text.Get() == text.Get()) slot->Finish();
  // Runs after the slot is released, so the action may type into the same text again.
  if (action) action();
}

void AnimationBase::InstanceFinishTyping(Text& text) {
  for (const TypingSlot& slot : slots_) {
    // Must come before StopTyping, which empties the slot's content.
    if (slot.text.Get() == &text && !slot.finished) text.text = slot.content;
  }
  StopTyping(text, false);
}

void AnimationBase::StopTyping(Text& text, bool isclear) {
  for (TypingSlot& slot : slots_) {
    if (slot.text.Get() != &text || slot.finished) continue;
    slot.routine.Stop();
    slot.Finish();
  }
  if (isclear) text.text.clear();
}

bool AnimationBase::IsFinishedTyping(const Text& text) const {
  return std::ranges::none_of(
      slots_, [&](const TypingSlot& slot) { return slot.text.Get() == &text && !slot.finished; });
}

void AnimationBase::ObjectFlicker(const std::vector<Ref<Graphic>>& graphics, bool isShow, Action action) {
  // The list is copied because the flicker outlives this call; a graphic destroyed meanwhile is
  // skipped.
  const auto show = [graphics](bool shown) {
    for (const auto& graphic : graphics) {
      if (graphic) graphic->SetEnabled(shown);
    }
  };
  StartRoutine(FlickerCo(show, 10, 0.02f, isShow, std::move(action)));
}

void AnimationBase::ObjectFlicker(const Nodes& objects, bool isShow, Action action) {
  const auto show = [objects](bool shown) {
    for (const auto& object : objects) {
      if (object) object->SetActive(shown);
    }
  };
  StartRoutine(FlickerCo(show, 7, 0.01f, isShow, std::move(action)));
}

}  // namespace orv
