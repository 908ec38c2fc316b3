/*
 * Finds where a press really reaches a target, and makes the touches. A target written as a point
 * is only checked against the screen's edges. A path is resolved to the nodes shown, and each in
 * turn is scrolled into view, probed with hit tests and, if it lies in the world, brought closer
 * by the game's camera. Aiming may step frames and so change the scene, which is why nodes are
 * held by Ref meanwhile.
 */
#include "tests/play/driver/aim.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/input/hit_test.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/widgets/scroll_view.h"
#include "tests/play/driver/driver.h"
#include "tests/play/driver/inspection.h"

namespace orv {
namespace {

// The probes of a node form a grid with this many on each side of the middle.
constexpr int kProbeReach = 10;

Rect WholeScreen() {
  return {{0, 0}, TheScreen().size};
}

std::optional<Vec2> AsPoint(std::string_view target) {
  const size_t comma = target.find(',');
  if (comma == target.npos || target.find_first_not_of("0123456789.,-") != target.npos) return std::nullopt;
  // Scripts count Y from the top and the screen from the bottom: at a height of 720, "100,20"
  // becomes (100, 700).
  return Vec2(ToNumber(target.substr(0, comma)), TheScreen().size.y - ToNumber(target.substr(comma + 1)));
}

bool Takes(Node& node, Vec2 pixel) {
  Node* hit = Hit(pixel);
  if (!hit) return false;
  const Node* handler = PressTarget(&node);
  // A node with its own handler must be the one to get the press, so a point covered by something
  // with another handler does not count.
  if (handler == &node) return PressTarget(hit) == handler;
  // A node with no handler of its own stands for what lies in it, or for the button that it is part of.
  return hit->IsWithin(node) || (handler && PressTarget(hit) == handler);
}

// The probe nearest to the middle that the node takes.
std::optional<Vec2> OpenPoint(Node& node) {
  const Rect rect = ScreenRect(node).Intersection(WholeScreen());
  // A negative side means that the node lies wholly off the screen.
  if (rect.Width() < 0 || rect.Height() < 0) return std::nullopt;
  std::vector<Vec2> probes;
  for (int y = -kProbeReach; y <= kProbeReach; ++y) {
    for (int x = -kProbeReach; x <= kProbeReach; ++x) probes.emplace_back(x, y);
  }
  // The middle comes first. A stable sort keeps equally distant probes in grid order, so the
  // choice between them is the same at each run.
  std::ranges::stable_sort(probes, {}, Length);
  for (const Vec2 probe : probes) {
    // Dividing by 21 keeps the outermost probes inside the edges: probe 10 lies 10/21 of the width
    // from the middle, short of half.
    const Vec2 pixel = rect.Center() + probe * rect.Size() / (2.0f * kProbeReach + 1);
    if (Takes(node, pixel)) return pixel;
  }
  return std::nullopt;
}

void ScrollTo(const Node& node) {
  // Climbs through all the parents, so that a view nested in another is scrolled in both.
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    auto* view = above->Get<ScrollView>();
    if (view && &node != &view->Content() && node.IsWithin(view->Content())) view->Reveal(node);
  }
}

std::optional<Vec2> Reach(Driver& driver, const Ref<Node>& node) {
  ScrollTo(*node);
  const std::optional<Vec2> point = OpenPoint(*node);
  const bool inView = point && WholeScreen().Contains(ScreenRect(*node).Center());
  // A usable point is not enough for a node in the world whose middle is off the screen: the
  // camera is moved first, if the game can do so.
  if (inView || !InWorld(*node) || !driver.game.bringIntoView) return point;
  driver.game.bringIntoView(*node);
  driver.Step();
  // The node may have gone during that frame, and the Ref is then empty.
  return node ? OpenPoint(*node) : std::nullopt;
}

std::string WhyUnreachable(std::string_view target) {
  const Vec2 middle = AimAt(target);
  if (!WholeScreen().Contains(middle)) return Format("{} is off the screen", target);
  const Node* hit = Hit(middle);
  return hit ? Format("{} would take the press meant for {}", hit->Path(), target)
             : Format("{} takes no press", target);
}

}  // namespace

Vec2 AimPress(Driver& driver, std::string_view target) {
  if (const auto point = AsPoint(target)) {
    if (!WholeScreen().Contains(*point)) throw std::runtime_error(WhyUnreachable(target));
    return *point;
  }
  if (const auto point = TryAimPress(driver, target)) return *point;
  throw std::runtime_error(WhyUnreachable(target));
}

std::optional<Vec2> TryAimPress(Driver& driver, std::string_view path) {
  const std::vector<Node*> matches = FindShown(path);
  // Copied into Refs, because reaching for one match can step a frame in which a later match
  // disappears.
  for (const Ref<Node>& node : std::vector<Ref<Node>>(matches.begin(), matches.end())) {
    if (const auto point = node ? Reach(driver, node) : std::nullopt) return point;
  }
  return std::nullopt;
}

std::optional<Vec2> TryAimPress(Driver& driver, Node& node) {
  return Reach(driver, Ref<Node>(&node));
}

void Stroke(Driver& driver, Vec2 from, Vec2 to, double seconds) {
  TheInput().Press(kFinger, from);
  driver.Step();
  // Zero seconds give no moves, so the finger lifts one frame after it went down. Otherwise the
  // last move lands exactly on the end point.
  const int frames = RoundToInt(seconds / Driver::kFrame);
  for (int frame = 1; frame <= frames; ++frame) {
    TheInput().Move(kFinger, Mix(from, to, static_cast<float>(frame) / frames));
    driver.Step();
  }
  TheInput().Release(kFinger, to);
  driver.Step(2);
}

Vec2 AimAt(std::string_view target) {
  const auto point = AsPoint(target);
  // Neither scrolls nor tests for a hit, so the point may be covered or off the screen.
  return point ? *point : ScreenRect(*RequireShown(target).front()).Center();
}

}  // namespace orv
