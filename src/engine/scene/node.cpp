/*
 * Keeps the scene tree: nodes own their children and components, and are added, moved, searched,
 * hidden and freed here. RefreshActivity recomputes the flags of a subtree and then tells the
 * components it affects. Moves go through Detach, which takes a node out of its parent's list and
 * tells the scene that its component lists are stale. Destroy only hides and queues a node; the
 * scene later runs Finish on it and lets it go. SetSiblingIndex, BringToFront and SetParent need a
 * node that has a parent.
 */
#include "engine/scene/node.h"

#include <stdexcept>

#include "engine/scene/scene.h"

namespace orv {
namespace {

// Splits "a/b/c" into "a" and "b/c".
std::pair<std::string_view, std::string_view> SplitFirst(std::string_view path) {
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) return {path, {}};
  return {path.substr(0, slash), path.substr(slash + 1)};
}

}  // namespace

Node::Node(std::string nodeName, Node* parent) : name(std::move(nodeName)), parent_(parent) {
  if (!parent) return;
  layer = parent->layer;
  activeInHierarchy_ = parent->activeInHierarchy_;
}

Node::~Node() = default;

Node& Node::AddChild(std::string childName) {
  children_.push_back(std::unique_ptr<Node>(new Node(std::move(childName), this)));
  return *children_.back();
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  const Children& siblings = parent_->children_;
  const auto self =
      std::find_if(siblings.begin(), siblings.end(), [this](auto& node) { return node.get() == this; });
  return static_cast<int>(self - siblings.begin());
}

// The index counts the siblings without this node, which is taken out first: in a, b, c, moving a
// to 1 gives b, a, c. Detach leaves parent_ set, so it still names the list to return to.
void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  Children& siblings = parent_->children_;
  siblings.insert(siblings.begin() + std::clamp(index, 0, parent_->ChildCount()), std::move(self));
}

void Node::BringToFront() {
  SetSiblingIndex(parent_->ChildCount());
}

void Node::SetParent(Node& newParent, bool keepPlace) {
  // IsWithin is true for the node itself too. Moved below itself, the subtree would own itself and
  // walks up the parents would never end.
  if (newParent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved into itself");
  // Measured before the move, since all three depend on the old parent.
  const Affine world = ToWorld();
  const Vec2 fullSize = Size();
  const Affine oldToNew = newParent.ToWorld().Inverse() * parent_->ToWorld();
  std::unique_ptr<Node> self = Detach();
  newParent.children_.push_back(std::move(self));
  parent_ = &newParent;
  if (keepPlace) {
    SetSize(fullSize);
    SetWorldPosition(world.origin);
    // A parent scaled to nothing would wipe the scale out for good.
    const Vec2 stretch{Length(oldToNew.x), Length(oldToNew.y)};
    // From a parent scaled by 2 to one scaled by 1 the stretch is 2, so the scale doubles and the
    // size on screen holds.
    if (stretch.x > 0 && stretch.y > 0) scale *= stretch;
  }
  RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

void Node::Destroy() {
  if (doomed_) return;
  doomed_ = true;
  TheScene().doomed_.emplace_back(this);
  RefreshActivity();
}

void Node::SetLayerOfTree(int newLayer) {
  layer = newLayer;
  for (const auto& child : children_) child->SetLayerOfTree(newLayer);
}

Node* Node::Find(std::string_view path, Search search) {
  const std::vector<Node*> found = FindAll(path, search);
  return found.empty() ? nullptr : found.front();
}

std::vector<Node*> Node::FindAll(std::string_view path, Search search) {
  std::vector<Node*> found;
  CollectMatches(path, search, true, found);
  return found;
}

void Node::CollectMatches(std::string_view path, Search search, bool anyDepth, std::vector<Node*>& found) {
  if (!Matches(search)) return;
  const auto [first, rest] = SplitFirst(path);
  if (name == first && rest.empty()) found.push_back(this);
  for (const auto& child : children_) {
    // For "Panel/Icon", a node named Panel asks its direct children for "Icon". The whole path
    // also goes on to deeper levels while anyDepth holds, so a Panel inside a Panel is found too.
    if (name == first && !rest.empty()) child->CollectMatches(rest, search, false, found);
    if (anyDepth) child->CollectMatches(path, search, true, found);
  }
}

Node* Node::FindChild(std::string_view path) const {
  std::vector<Node*> found;
  for (const auto& child : children_) child->CollectMatches(path, Search::HiddenToo, false, found);
  return found.empty() ? nullptr : found.front();
}

std::string Node::Path() const {
  const std::string above = parent_ ? parent_->Path() : "";
  return above.empty() ? name : above + "/" + name;
}

void Node::SetActive(bool active) {
  if (active == activeSelf_) return;
  activeSelf_ = active;
  RefreshActivity();
}

std::vector<Component*> Node::AllComponents(Search search) const {
  std::vector<Component*> all;
  CollectComponents(search, all);
  return all;
}

void Node::CollectComponents(Search search, std::vector<Component*>& all) const {
  // This node's own components are taken whatever its state; only the children are tested.
  for (const auto& component : components_) all.push_back(component.get());
  for (const auto& child : children_) {
    if (child->Matches(search)) child->CollectComponents(search, all);
  }
}

void Node::Attach(std::unique_ptr<Component> component, Component::Steps steps) {
  Component& added = *components_.emplace_back(std::move(component));
  added.node_ = this;
  added.steps_ = steps;
  added.OnAttach();
  added.RefreshLive();
}

std::unique_ptr<Node> Node::Detach() {
  Children& siblings = parent_->children_;
  const auto place = siblings.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  siblings.erase(place);
  TheScene().Changed();
  return self;
}

// The whole subtree learns its new state before any component is told, as a callback may change the tree.
void Node::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  // Below this node activity can change only the way it changed here, so one test serves all.
  // Routines stop when a node is hidden, before RefreshLive runs.
  if (!activeInHierarchy_) {
    for (Component* component : affected) component->StopAllRoutines();
  }
  for (Component* component : affected) component->RefreshLive();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !doomed_ && (!parent_ || parent_->activeInHierarchy_);
  // What lies below depends on this flag, so an unchanged node ends the walk: a child hidden by
  // itself stays hidden when its parent is shown.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  for (const auto& component : components_) affected.push_back(component.get());
  for (const auto& child : children_) child->SpreadActivity(affected);
}

// Everything is told and marked dead before anything is freed, so farewells may still read their neighbours.
void Node::Finish() {
  // NOLINTNEXTLINE(modernize-loop-convert): a component may add another meanwhile
  for (size_t i = 0; i < components_.size(); ++i) {
    components_[i]->OnDestroy();
    components_[i]->Expire();
  }
  // NOLINTNEXTLINE(modernize-loop-convert): a child may add another meanwhile
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Finish();
  Expire();
}

}  // namespace orv
