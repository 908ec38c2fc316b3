/*
 * Looks up scene nodes by path, decides which of them a player could see, and tells where they lie
 * in pixels and what they say. Names are matched step by step down the tree, and a match counts
 * when IsShown accepts it. IsShown in turn needs ScreenRect for nodes of the interface, which maps
 * a node's own rectangle through its canvas or a camera. The same steps serve in reverse for
 * DescribeTree, whose numbered paths can be given back to FindShown. Nothing is kept between
 * calls, so answers hold for the scene as it is at that moment.
 */
#include "tests/play/driver/inspection.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/input/collider.h"
#include "engine/render/screen.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/scene/sprite_renderer.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "tests/play/driver/script.h"

namespace orv {
namespace {

using Nodes = std::vector<Node*>;

// How the node is drawn, given all above it.
DrawContext ContextOf(const Node& node) {
  // The parent's context is worked out first, so components apply from the root down, and those
  // that are not live have no say.
  DrawContext context = node.Parent() ? ContextOf(*node.Parent()) : DrawContext{};
  for (const auto& component : node.Components()) {
    if (component->Live()) component->Inherit(context);
  }
  return context;
}

// Interface nodes go through the canvas scale, others through a camera. A node on the lifted layer
// falls back to the main camera when no lifted one exists, and without a camera its world position
// is taken as pixels.
Affine ToScreen(const Node& node) {
  if (!InWorld(node)) return TheScreen().CanvasToPixels() * node.ToWorld();
  const Camera* camera = node.layer == kLiftedLayer && Camera::Lifted() ? Camera::Lifted() : Camera::Main();
  return (camera ? camera->WorldToScreen() : Affine{}) * node.ToWorld();
}

// The first that applies wins: collider, then the extent of a text whose rectangle is empty, then
// the picture. A picture's ink is in pixels, so 50 of them at 100 pixels per unit become 0.5 in
// the node's space.
Rect OwnRect(const Node& node) {
  if (const auto* collider = node.Get<Collider>()) return collider->shape.Bounds();
  if (auto* text = node.Get<Text>(); text && node.LocalRect().Empty()) return text->Extent();
  const auto* renderer = node.Get<SpriteRenderer>();
  if (!renderer || !renderer->sprite) return node.LocalRect();
  const float pixels = PixelsPerUnitAt(node);
  return {renderer->sprite->ink.min / pixels, renderer->sprite->ink.max / pixels};
}

// An inactive child is skipped with all below it, but one that is merely not shown is still
// searched, since its children may be on the screen. A match comes before matches below it.
void CollectNamed(const Node& parent, std::string_view name, bool anyDepth, Nodes& found) {
  for (const auto& child : parent.GetChildren()) {
    if (!child->ActiveInHierarchy()) continue;
    if (child->name == name && IsShown(*child)) found.push_back(child.get());
    if (anyDepth) CollectNamed(*child, name, true, found);
  }
}

// For "Row[2]" the bracket is at 3, so the name is "Row" and the number "2". It counts from 1 over
// the matches of all parents together; a number out of range finds nothing, and one that cannot be
// read throws.
Nodes Descend(const Nodes& parents, std::string_view step, bool anyDepth) {
  const size_t bracket = step.ends_with(']') ? step.rfind('[') : step.npos;
  Nodes found;
  for (const Node* parent : parents) CollectNamed(*parent, step.substr(0, bracket), anyDepth, found);
  if (bracket == step.npos) return found;
  const int number = TruncToInt(ToNumber(step.substr(bracket + 1, step.size() - bracket - 2)));
  return number >= 1 && number <= std::ssize(found) ? Nodes{found[number - 1]} : Nodes{};
}

std::string OwnText(const Node& node) {
  const auto* text = node.Get<Text>();
  if (!text || !text->Live() || text->color.a <= 0) return "";
  return text->style.rich ? StripTags(text->text) : text->text;
}

// The node's name, numbered when a sibling has the same.
std::string UniqueName(const Node& node) {
  // Descend counts shown siblings only, so the number is the one that a path in a script needs:
  // the second of three shown nodes called Row becomes Row[2].
  const Nodes namesakes = Descend({node.Parent()}, node.name, false);
  if (namesakes.size() < 2 || node.name.empty()) return node.name;
  return Format("{}[{}]", node.name, std::ranges::find(namesakes, &node) - namesakes.begin() + 1);
}

std::string PathBelow(const std::string& parentPath, const Node& node) {
  return (parentPath.empty() ? "" : parentPath + "/") + UniqueName(node);
}

// The node without a parent adds nothing, so a path starts with the name below it and has no
// leading slash.
std::string UniquePath(const Node& node) {
  return node.Parent() ? PathBelow(UniquePath(*node.Parent()), node) : "";
}

// An empty path marks the root, which gets no line. Screen y grows upwards, so the top edge is
// turned round: on a screen 1000 high, a max.y of 900 prints as 100. Children are visited even
// when the node itself gets no line.
void Describe(const Node& node, const std::string& path, std::string& lines) {
  if (!path.empty() && IsShown(node)) {
    const Rect rect = ScreenRect(node);
    std::string text = OwnText(node);
    std::ranges::replace(text, '\n', ' ');
    lines += Format("{}  {},{} {}x{}{}\n", path, RoundToInt(rect.min.x),
                    RoundToInt(TheScreen().size.y - rect.max.y), RoundToInt(rect.Width()),
                    RoundToInt(rect.Height()), text.empty() ? "" : "  \"" + text + '"');
  }
  for (const auto& child : node.GetChildren()) {
    if (child->ActiveInHierarchy()) Describe(*child, PathBelow(path, *child), lines);
  }
}

}  // namespace

// The cheap tests come first. World nodes are accepted before the test against the screen, because
// moving the camera could bring them in.
bool IsShown(const Node& node) {
  if (!node.ActiveInHierarchy() || ContextOf(node).tint.a <= 0) return false;
  const Affine toWorld = node.ToWorld();
  if (Length(toWorld.x) == 0 || Length(toWorld.y) == 0) return false;
  if (InWorld(node)) return true;
  // Inside a scroll view the view is judged instead, as scrolling could reveal the node. The
  // search starts at the parent so that a view cannot find itself and recurse without end.
  if (const auto* view = node.Parent()->GetInParents<ScrollView>()) return IsShown(view->GetNode());
  return ScreenRect(node).Overlaps({{0, 0}, TheScreen().size});
}

Nodes FindShown(std::string_view path) {
  Nodes found{&TheScene().Top()};
  bool anyDepth = true;
  for (size_t start = 0; start <= path.size();) {
    const std::string_view step = path.substr(start, path.find('/', start) - start);
    if (step != "**") found = Descend(found, step, anyDepth);
    anyDepth = step == "**";
    start += step.size() + 1;
  }
  return found;
}

Nodes RequireShown(std::string_view path) {
  Nodes found = FindShown(path);
  if (!found.empty()) return found;
  // Hidden nodes are looked up just to word the error: a wrong path and a node not yet visible
  // call for different repairs of a script.
  const bool hidden = TheScene().Find(path, Search::HiddenToo);
  throw std::runtime_error(Format("{} {}", path, hidden ? "is not shown" : "is missing"));
}

bool InWorld(const Node& node) {
  return !node.GetInParents<Canvas>();
}

Rect ScreenRectOf(const Node& node, const Rect& local) {
  return ToScreen(node).Bounds(local);
}

Rect ScreenRect(const Node& node) {
  Rect rect = ToScreen(node).Bounds(OwnRect(node));
  if (!rect.Empty()) return rect;
  for (const auto& child : node.GetChildren()) {
    const Rect part = child->ActiveInHierarchy() ? ScreenRect(*child) : Rect{};
    // The first part replaces the empty rectangle instead of being joined to it, or the corner of
    // the empty one would stretch the result.
    if (!part.Empty()) rect = rect.Empty() ? part : rect.Including(part.min).Including(part.max);
  }
  return rect;
}

std::string ShownText(const Node& node) {
  std::vector<std::string> texts;
  for (const Text* text : node.GetAllInChildren<Text>()) {
    std::string shown = IsShown(text->GetNode()) ? OwnText(text->GetNode()) : "";
    if (!shown.empty()) texts.push_back(std::move(shown));
  }
  return JoinWords(texts);
}

std::string DescribeTree(const Node& node) {
  std::string lines;
  Describe(node, UniquePath(node), lines);
  return lines;
}

}  // namespace orv
