/*
 * Turns device events, queued as they come, into one frame's pointer, wheel, key and text state.
 * BeginFrame drops what belonged to the last frame, then applies events in order until one has to
 * wait; that one and all behind it stay queued. Pointer events are also passed to PointerRouter,
 * which follows a single pointer, while position_ tracks whichever event came last.
 */
#include "engine/input/input.h"

#include "engine/input/hit_test.h"
#include "engine/input/pointer_router.h"
#include "engine/render/screen.h"

namespace orv {
namespace {

// Design pixels that a finger may wander and still tap.
constexpr float kSlop = 16;

}  // namespace

void Input::Press(int pointerId, Vec2 pixel) {
  queue_.push_back({Queued::Kind::Press, pointerId, pixel});
}

void Input::Move(int pointerId, Vec2 pixel) {
  queue_.push_back({Queued::Kind::Move, pointerId, pixel});
}

void Input::Release(int pointerId, Vec2 pixel) {
  queue_.push_back({Queued::Kind::Release, pointerId, pixel});
}

void Input::Scroll(Vec2 pixel, float notches) {
  queue_.push_back({.kind = Queued::Kind::Scroll, .pixel = pixel, .notches = notches});
}

void Input::PressKey(std::string name) {
  queue_.push_back({.kind = Queued::Kind::Key, .text = std::move(name)});
}

void Input::Type(std::string text) {
  queue_.push_back({.kind = Queued::Kind::Text, .text = std::move(text)});
}

void Input::Compose(std::string text) {
  queue_.push_back({.kind = Queued::Kind::Composition, .text = std::move(text)});
}

void Input::CancelPointers() {
  // Events not yet applied go too, so a queued press cannot start a pointer after the
  // cancellation.
  queue_.clear();
  for (Pointer& pointer : pointers_) {
    if (pointer.ended) continue;
    // Both flags are set before the router is told, as it reads `cancelled` to withhold the click.
    pointer.ended = pointer.cancelled = true;
    Service<PointerRouter>().Release(pointer);
  }
}

Vec2 Input::CanvasPosition() const {
  return TheScreen().ToCanvas(position_);
}

bool Input::KeyPressed(std::string_view name) const {
  return std::find(keys_.begin(), keys_.end(), name) != keys_.end();
}

void Input::BeginFrame() {
  // A pointer cancelled between frames stays for one, so that whoever polls sees it end.
  std::erase_if(pointers_, [](const Pointer& pointer) { return pointer.ended && !pointer.cancelled; });
  for (Pointer& pointer : pointers_) {
    pointer.previous = pointer.position;
    pointer.began = false;
    // Clearing `cancelled` while `ended` stays set lets the next BeginFrame erase the pointer.
    // Marking it as moved keeps its end from reading as a tap.
    pointer.moved |= std::exchange(pointer.cancelled, false);
  }
  wheel_ = 0;
  keys_.clear();
  typed_.clear();

  // The queue is emptied first, so events that handlers add during delivery stay apart; the
  // waiting ones then go in front of them.
  std::vector<Queued> events = std::exchange(queue_, {});
  const auto waiting =
      std::find_if_not(events.begin(), events.end(), [this](auto& event) { return Apply(event); });
  queue_.insert(queue_.begin(), waiting, events.end());

  for (const Pointer& pointer : pointers_) {
    if (!pointer.began && !pointer.ended) Service<PointerRouter>().Follow(pointer);
  }
}

Pointer* Input::Held(int pointerId) {
  const auto found =
      std::find_if(pointers_.begin(), pointers_.end(), [=](auto& p) { return p.id == pointerId; });
  return found == pointers_.end() ? nullptr : &*found;
}

void Input::Follow(Pointer& pointer, Vec2 pixel) {
  pointer.position = position_ = pixel;
  // At 2 pixels per unit the limit is 32 screen pixels. The flag sticks, so wandering back to the
  // start does not make it a tap again.
  pointer.moved |= Distance(pixel, pointer.start) > kSlop * TheScreen().PixelsPerUnit();
}

// A press and its release never share a frame, nor a release and the next press, nor keys and text: those who
// poll would miss one or mistake their order.
bool Input::Apply(const Queued& event) {
  Pointer* pointer = Held(event.pointerId);
  switch (event.kind) {
    case Queued::Kind::Press:
      // A press for an id whose pointer has ended waits until that pointer is erased; a repeated
      // press for one still down is dropped.
      if (pointer) return !pointer->ended;
      position_ = event.pixel;
      pointers_.push_back({.id = event.pointerId,
                           .position = event.pixel,
                           .previous = event.pixel,
                           .start = event.pixel,
                           .began = true,
                           .overUi = HitUi(event.pixel) != nullptr});
      // Any other pointer in the list, even one that has just ended, keeps this press from the
      // router.
      if (pointers_.size() == 1) Service<PointerRouter>().Press(pointers_.back());
      return true;
    case Queued::Kind::Move:
      // A waiting move leaves `position` equal to `start` during the frame in which the pointer
      // began.
      if (pointer && pointer->began) return false;
      if (pointer && !pointer->ended) Follow(*pointer, event.pixel);
      return true;
    case Queued::Kind::Release:
      if (!pointer || pointer->ended) return true;
      if (pointer->began) return false;
      Follow(*pointer, event.pixel);
      pointer->ended = true;
      Service<PointerRouter>().Release(*pointer);
      return true;
    case Queued::Kind::Scroll:
      position_ = event.pixel;
      if (!PointerRouter::Scroll(event.pixel, event.notches)) wheel_ += event.notches;
      return true;
    case Queued::Kind::Key:
      // Text "a", Backspace and text "b" queued together take three frames, which keeps their
      // order visible.
      if (!typed_.empty()) return false;
      keys_.push_back(event.text);
      return true;
    case Queued::Kind::Text:
      if (!keys_.empty()) return false;
      typed_ += event.text;
      // Committed text takes the place of what was being composed.
      composition_.clear();
      return true;
    case Queued::Kind::Composition:
      composition_ = event.text;
      return true;
  }
  return true;
}

}  // namespace orv
