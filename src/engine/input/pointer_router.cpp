/*
 * Carries one pointer from press to release and turns it into handler calls. Press claims the
 * pointer and fills the handler lists, Follow updates hover and drag, and Release sends up, click,
 * drag end and exit in that order. Handlers are held as Refs, so one destroyed by an earlier
 * callback is skipped.
 */
#include "engine/input/pointer_router.h"

#include "engine/input/hit_test.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"

namespace orv {
namespace {

using Handlers = std::vector<Ref<PointerHandler>>;

// The live handlers of a node and of all above it, nearest first.
Handlers HandlersFrom(Node* node) {
  Handlers handlers;
  for (; node; node = node->Parent()) {
    for (const auto& component : node->Components()) {
      auto* handler = dynamic_cast<PointerHandler*>(component.get());
      if (handler && handler->Live()) handlers.emplace_back(handler);
    }
  }
  return handlers;
}

// By value: a handler may change the list.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void Tell(const Handlers handlers, void (PointerHandler::*callback)(const PointerEvent&),
          const PointerEvent& event) {
  for (const Ref<PointerHandler>& handler : handlers) {
    // Only destroyed handlers are passed over; one disabled since the press still gets its
    // release.
    if (handler) (handler.Get()->*callback)(event);
  }
}

Handlers Without(Handlers handlers, const Handlers& others) {
  std::erase_if(handlers, [&](const auto& handler) {
    return std::any_of(others.begin(), others.end(),
                       [&](const auto& other) { return other.Get() == handler.Get(); });
  });
  return handlers;
}

}  // namespace

PointerEvent PointerRouter::Describe(const Pointer& pointer) {
  const Vec2 position = TheScreen().ToCanvas(pointer.position);
  // Each call advances last_, so an event must be described just once. A new press has no delta,
  // since last_ still belongs to the previous one.
  const Vec2 delta = pointer.began ? Vec2(0, 0) : position - last_;
  last_ = position;
  return {position, delta, pointer.position, pointer.moved, pointer.cancelled};
}

void PointerRouter::Press(const Pointer& pointer) {
  if (pointerId_) return;
  pointerId_ = pointer.id;
  dragDecided_ = false;
  hit_ = Hit(pointer.position);
  pressedNode_ = PressTarget(hit_.Get());
  for (const Ref<PointerHandler>& handler : HandlersFrom(hit_.Get())) {
    // All live handlers on the pressed node hear the press, even those that did not want it
    // themselves.
    if (&handler->GetNode() == pressedNode_.Get()) {
      pressed_.push_back(handler);
    } else if (handler->Overhears()) {
      overhearing_.push_back(handler);
    }
  }
  const PointerEvent event = Describe(pointer);
  // Hovering comes first, so a handler sees enter before down.
  Hover(hit_.Get(), event);
  Tell(pressed_, &PointerHandler::OnPointerDown, event);
  Tell(overhearing_, &PointerHandler::OnPointerDown, event);
}

void PointerRouter::Follow(const Pointer& pointer) {
  if (pointerId_ != pointer.id) return;
  const PointerEvent event = Describe(pointer);
  Hover(Hit(pointer.position), event);
  // The flag is set even if nobody takes the drag, so WantsDrag is asked in only one frame of a
  // press.
  if (pointer.moved && !std::exchange(dragDecided_, true)) BeginDrag(pointer, event);
  if (dragged_) dragged_->OnDrag(event);
}

void PointerRouter::BeginDrag(const Pointer& pointer, PointerEvent event) {
  for (const Ref<PointerHandler>& handler : HandlersFrom(hit_.Get())) {
    // The travel is in screen pixels, whereas the event's delta is in canvas units.
    if (!handler->WantsDrag(pointer.position - pointer.start)) continue;
    dragged_ = handler;
    // A drag on the pressed node keeps the press, so letting go over it still clicks.
    if (&handler->GetNode() == pressedNode_.Get()) return;
    event.cancelled = true;
    // Without a pressed node Release cannot click, and emptying pressed_ prevents a second
    // OnPointerUp.
    pressedNode_ = nullptr;
    return Tell(std::exchange(pressed_, {}), &PointerHandler::OnPointerUp, event);
  }
}

void PointerRouter::Release(const Pointer& pointer) {
  if (pointerId_ != pointer.id) return;
  // Delivers the last stretch to hover and drag while the pointer is still claimed, as Follow
  // ignores any other. The event described below then has a zero delta.
  if (!pointer.cancelled && TheScreen().ToCanvas(pointer.position) != last_) Follow(pointer);
  pointerId_.reset();
  const PointerEvent event = Describe(pointer);
  // Decided before OnPointerUp runs, so a handler that hides the node there does not lose the
  // click.
  const bool clicked =
      !pointer.cancelled && pressedNode_ && PressTarget(Hit(pointer.position)) == pressedNode_.Get();
  const Handlers pressed = std::exchange(pressed_, {});
  Tell(pressed, &PointerHandler::OnPointerUp, event);
  Tell(std::exchange(overhearing_, {}), &PointerHandler::OnPointerUp, event);
  if (clicked) Tell(pressed, &PointerHandler::OnClick, event);
  // With no drag under way the list holds one empty Ref, which Tell skips.
  Tell({std::exchange(dragged_, {})}, &PointerHandler::OnDragEnd, event);
  Hover(nullptr, event);
}

void PointerRouter::Hover(Node* hit, const PointerEvent& event) {
  // Moving between two siblings tells neither exit nor enter to their parent, as it is in both
  // lists.
  const Handlers before = std::exchange(hovered_, HandlersFrom(hit));
  Tell(Without(before, hovered_), &PointerHandler::OnPointerExit, event);
  Tell(Without(hovered_, before), &PointerHandler::OnPointerEnter, event);
}

bool PointerRouter::Scroll(Vec2 pixel, float notches) {
  Node* hit = HitUi(pixel);
  for (const Ref<PointerHandler>& handler : HandlersFrom(hit)) {
    if (handler->OnScroll(notches)) break;
  }
  // A node under the pixel is enough, even if no handler used the notches.
  return hit != nullptr;
}

}  // namespace orv
