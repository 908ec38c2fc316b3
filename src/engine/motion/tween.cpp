/*
 * Steps value changes over time. Launch puts a tween's state in the runner's list, and handles
 * only hold weak pointers to it. Step feeds frame time to Advance, which uses up the delay; Play
 * then counts cycles, and Show applies the eased fraction. A sequence is a tween whose Show feeds
 * its parts in the same way. Callbacks run in the middle of all this and may start, pause or kill
 * tweens, so loops go by index and a killed state is only marked over until Step removes it.
 */
#include "engine/motion/tween.h"

#include <utility>

#include "engine/engine.h"

namespace orv {

struct TweenState {
  struct Part {
    float start;
    std::shared_ptr<TweenState> tween;
    // The sequence time, counted from `start`, that the part has been given so far in this cycle.
    float fed = 0;
  };

  Ref<const Object> owner;
  TweenProperty property = TweenProperty::Other;
  float duration = 0;
  Action begin;
  std::function<void(float)> apply;
  Ease ease = Ease::OutQuad;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  Action onUpdate, onComplete;

  std::vector<Part> parts;
  // Where Join places its tween: the start of the last appended tween or interval.
  float lastAppendedAt = 0;
  bool inSequence = false;

  float waited = 0, elapsed = 0;
  int cycle = 0;
  bool begun = false, paused = false, over = false;

  bool Active() const { return !over && owner; }
  // An endless tween counts as one cycle, so a sequence can go on after it.
  float TotalDuration() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

  void Advance(float seconds) {
    // Time left over from the delay goes on to Play: with a delay of 0.5, 0.4 waited and a step of
    // 0.3, the delay takes 0.1 and Play gets 0.2.
    const float waiting = std::min(seconds, delay - waited);
    waited += waiting;
    if (waiting < seconds || waited >= delay) Play(seconds - waiting);
  }

  void Complete() {
    paused = false;
    loops = std::max(loops, 1);
    // Play(0) then shows the last cycle's end and finishes. For a yoyo of two loops that is cycle
    // 1, which runs backwards, so it ends on the start value.
    cycle = loops - 1;
    elapsed = duration;
    Play(0);
  }

 private:
  // Any callback may kill or pause this tween, hence the checks between the steps.
  void Play(float seconds) {
    if (!Active()) return;
    if (!std::exchange(begun, true) && begin) begin();
    elapsed += seconds;
    while (true) {
      Show();
      if (!Active() || paused || elapsed < duration) return;
      // Endless tweens have a negative count, which the rising cycle never meets.
      if (++cycle == loops) break;
      // The overshoot carries into the next cycle: at 1.2 of a duration of 1, that one starts at
      // 0.2.
      elapsed -= duration;
      RewindParts();
      // Without this an endless tween of no length would loop here forever; it gets one cycle a
      // step instead.
      if (duration <= 0) return;
    }
    over = true;
    if (onComplete) onComplete();
  }

  void Show() {
    // A zero duration takes the second branch, so nothing is divided by it.
    const float t = elapsed < duration ? elapsed / duration : 1;
    const bool backwards = loopType == LoopType::Yoyo && cycle % 2 == 1;
    if (apply) apply(Eased(ease, backwards ? 1 - t : t));
    PlayParts();
    if (onUpdate && Active()) onUpdate();
  }

  void PlayParts() {
    for (size_t i = 0; i < parts.size() && Active(); ++i) {
      const float start = parts[i].start;
      // A copy, since a callback may add parts and so move the vector's elements.
      const std::shared_ptr<TweenState> part = parts[i].tween;
      // Goes on to the next part instead of stopping, because Insert may add parts out of time
      // order.
      if (start > elapsed || !part->Active()) continue;
      // Finished outright, so that rounding never leaves a part open behind the next one.
      const float end = start + part->TotalDuration();
      if (elapsed >= end) {
        part->Complete();
      } else {
        // Gives only the time since the last feed: with start 1, elapsed 1.5 and 0.2 fed, the part
        // advances by 0.3 and `fed` becomes 0.5.
        part->Advance(elapsed - start - std::exchange(parts[i].fed, elapsed - start));
      }
      if (!paused) continue;
      // A part's callback paused the sequence. Time goes back to that part's end, so that what
      // follows starts there on resuming and skips nothing.
      elapsed = std::min(elapsed, end);
      return;
    }
  }

  // Parts keep the start values of their first run.
  void RewindParts() {
    for (Part& part : parts) {
      TweenState& tween = *part.tween;
      part.fed = tween.waited = tween.elapsed = 0;
      tween.cycle = 0;
      tween.over = false;
      tween.RewindParts();
    }
  }
};

namespace {

std::shared_ptr<TweenState> Launch(const Object& owner, TweenProperty property, float duration) {
  auto state = std::make_shared<TweenState>();
  state->owner = owner;
  state->property = property;
  state->duration = duration;
  Service<TweenRunner>().running.push_back(state);
  return state;
}

template <class Test>
void KillWhere(const Object& owner, bool complete, Test test) {
  // The count is taken first, so tweens started by a completion are spared.
  const auto& running = Service<TweenRunner>().running;
  // NOLINTNEXTLINE(modernize-loop-convert): a kill may start another tween meanwhile
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    if (running[i]->owner.Get() == &owner && test(*running[i])) Tween(running[i]).Kill(complete);
  }
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
  if (const auto state = state_.lock()) state->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (const auto state = state_.lock()) state->delay = std::max(seconds, 0.0f);
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (const auto state = state_.lock()) {
    // Zero would never match the cycle count in Play and would run forever.
    state->loops = count == 0 ? 1 : count;
    state->loopType = type;
  }
  return *this;
}

Tween& Tween::Unscaled() {
  if (const auto state = state_.lock()) state->unscaled = true;
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  if (const auto state = state_.lock()) state->onUpdate = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  if (const auto state = state_.lock()) state->onComplete = std::move(action);
  return *this;
}

bool Tween::Active() const {
  const auto state = state_.lock();
  return state && state->Active();
}

void Tween::Pause() {
  if (const auto state = state_.lock()) state->paused = true;
}

void Tween::Resume() {
  if (const auto state = state_.lock()) state->paused = false;
}

void Tween::Kill(bool complete) {
  const auto state = state_.lock();
  if (!state) return;
  if (complete) state->Complete();
  // Needed after Complete too, since a callback that pauses the tween makes Play return early.
  state->over = true;
}

Sequence::Sequence(const Object& owner, TweenProperty property) : Tween(Launch(owner, property, 0)) {}

Sequence& Sequence::Append(const Tween& tween) {
  const auto state = state_.lock();
  if (!state) return *this;
  // Appending 1 s, then 0.5 s, then joining 2 s gives starts of 0, 1 and 1, and a duration of 3.
  state->lastAppendedAt = state->duration;
  return Join(tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  const auto state = state_.lock();
  return state ? Insert(state->lastAppendedAt, tween) : *this;
}

Sequence& Sequence::Insert(float atSeconds, const Tween& tween) {
  const auto state = state_.lock();
  const auto part = tween.state_.lock();
  if (!state || !part) return *this;
  // From here on the runner passes the part by, and only the sequence gives it time.
  part->inSequence = true;
  state->parts.push_back({atSeconds, part});
  // The part's length is read once, here; a delay or loop count set on it later does not stretch
  // the sequence.
  state->duration = std::max(state->duration, atSeconds + part->TotalDuration());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (const auto state = state_.lock()) {
    state->lastAppendedAt = state->duration;
    state->duration += seconds;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
  const auto state = state_.lock();
  return state && state->owner ? Append(tween::After(*state->owner, 0, std::move(action))) : *this;
}

Tween tween::Drive(const Object& owner, TweenProperty property, float duration, Action begin,
                   std::function<void(float)> apply) {
  const auto state = Launch(owner, property, duration);
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  return Tween(state);
}

void tween::Kill(const Object& owner, bool complete) {
  KillWhere(owner, complete, [](const TweenState&) { return true; });
}

void tween::Kill(const Object& owner, TweenProperty property, bool complete) {
  KillWhere(owner, complete, [property](const TweenState& state) { return state.property == property; });
}

bool tween::IsTweening(const Object& owner, TweenProperty property) {
  const auto& running = Service<TweenRunner>().running;
  return std::any_of(running.begin(), running.end(), [&](const auto& state) {
    return state->Active() && state->owner.Get() == &owner && state->property == property;
  });
}

void TweenRunner::Step() {
  const FrameTime& time = Time();
  // Tweens that a callback starts take their first step in the next frame.
  // NOLINTNEXTLINE(modernize-loop-convert): a tween may start another meanwhile
  for (size_t i = 0, count = running.size(); i < count; ++i) {
    TweenState& state = *running[i];
    if (!state.inSequence && !state.paused) state.Advance(state.unscaled ? time.unscaledDelta : time.delta);
  }
  // Parts leave the list but live on through their sequence. From then on Kill and IsTweening find
  // only the sequence, by its own owner and property.
  std::erase_if(running, [](const auto& state) { return state->inSequence || !state->Active(); });
}

}  // namespace orv
