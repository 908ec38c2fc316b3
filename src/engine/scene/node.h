#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/affine.h"
#include "engine/base/ref.h"
#include "engine/scene/component.h"

namespace orv {

// Points of a rectangle, as fractions of it: for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace anchor

enum class Search { ActiveOnly, HiddenToo };

// A named place in the scene tree: a rectangle anchored in its parent's, with children and components that it
// owns. Under a Canvas the unit is the design pixel and "world" means the canvas, whose origin is the centre
// of the screen; elsewhere the unit is the world's, and the rectangle is usually empty.
class Node final : public Object {
 public:
  using Children = std::vector<std::unique_ptr<Node>>;

  ~Node() override;

  std::string name;

  Vec2 position{0, 0};  // of the pivot, from the anchor
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees anticlockwise
  Vec2 anchorMin = anchor::Center;
  Vec2 anchorMax = anchor::Center;
  Vec2 pivot = anchor::Center;
  Vec2 size{0, 0};  // beyond the span between the anchors

  int layer = 0;               // decides which camera draws it
  float flex = 0;              // its share of the spare length of a row or column
  bool ignoresLayout = false;  // a row, column or grid leaves it where it is

  // Placement, in chains: `parent.AddChild("Icon").Sized(90, 90).Pin(anchor::Left, {24, 0})`.
  Node& At(float x, float y) { return At({x, y}); }
  Node& At(Vec2 newPosition);
  Node& Sized(float width, float height) { return Sized({width, height}); }
  Node& Sized(Vec2 newSize);
  Node& Scaled(float factor);
  Node& Rotated(float degrees);
  // Puts its own `point` on the same point of the parent.
  Node& Pin(Vec2 point, Vec2 offset = {0, 0});
  // Hangs it from a point of the parent and leaves the pivot alone.
  Node& AnchorTo(Vec2 point, Vec2 offset = {0, 0});
  // Follows the parent's edges: all four, or two while the other axis stays as it is.
  Node& Stretch(const Insets& margin = {});
  Node& StretchX(float left = 0, float right = 0);
  Node& StretchY(float top = 0, float bottom = 0);
  Node& Hidden();

  Vec2 Size() const { return SizeIn(ParentRect()); }
  void SetSize(Vec2 wanted) { size += wanted - Size(); }
  // Around its own pivot.
  Rect LocalRect() const { return RectIn(ParentRect()); }
  // From the parent's pivot.
  Vec2 LocalPosition() const { return PositionIn(ParentRect()); }
  void SetLocalPosition(Vec2 local) { position += local - LocalPosition(); }
  Affine ToWorld() const;
  Vec2 WorldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 world);
  Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }
  // For walks from the top, which already know the parent's rectangle.
  Rect RectIn(const Rect& parentRect) const {
    const Vec2 full = SizeIn(parentRect);
    return {-pivot * full, full - pivot * full};
  }
  Affine ToParent(const Rect& parentRect) const {
    return Affine::Of(PositionIn(parentRect), rotation, scale);
  }

  Node& AddChild(std::string childName);
  Node* Parent() const { return parent_; }
  const Children& GetChildren() const { return children_; }
  Node& Child(int index) const { return *children_.at(index); }
  int ChildCount() const { return static_cast<int>(children_.size()); }
  // Later siblings are drawn in front.
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront();
  // Makes it the last child there. With `keepPlace` it stays where and as large as it is on screen.
  void SetParent(Node& newParent, bool keepPlace = true);
  bool IsWithin(const Node& ancestor) const;
  // Hides it now and frees it at the end of the frame.
  void Destroy();
  bool Doomed() const { return doomed_; }
  void SetLayerOfTree(int newLayer);

  // The first name of the "/" path may lie at any depth, this node included; each later one is a direct
  // child.
  Node* Find(std::string_view path, Search search = Search::ActiveOnly);
  std::vector<Node*> FindAll(std::string_view path, Search search = Search::ActiveOnly);
  // The path from direct child to direct child, hidden or not.
  Node* FindChild(std::string_view path) const;
  std::string Path() const;

  void SetActive(bool active);
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }

  template <std::derived_from<Component> T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component), Component::StepsOf<T>());
    return added;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }

  // On this node or above it.
  template <class T>
  T* GetInParents() const {
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }

  // On this node or below it, depth first.
  template <class T>
  T* GetInChildren(Search search = Search::ActiveOnly) const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : children_) {
      if (T* found = child->Matches(search) ? child->GetInChildren<T>(search) : nullptr) return found;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
    std::vector<T*> all;
    for (Component* component : AllComponents(search)) {
      if (auto* found = dynamic_cast<T*>(component)) all.push_back(found);
    }
    return all;
  }

  // Of this node and those below it, parents first.
  std::vector<Component*> AllComponents(Search search) const;

 private:
  friend class Scene;

  Node(std::string nodeName, Node* parent);

  Rect ParentRect() const { return parent_ ? parent_->LocalRect() : Rect{}; }
  Vec2 SizeIn(const Rect& parentRect) const { return size + parentRect.Size() * (anchorMax - anchorMin); }
  Vec2 PositionIn(const Rect& parentRect) const {
    return parentRect.min + parentRect.Size() * (anchorMin + (anchorMax - anchorMin) * pivot) + position;
  }
  bool Matches(Search search) const { return !doomed_ && (activeSelf_ || search == Search::HiddenToo); }
  void Attach(std::unique_ptr<Component> component, Component::Steps steps);
  std::unique_ptr<Node> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void CollectComponents(Search search, std::vector<Component*>& all) const;
  void CollectMatches(std::string_view path, Search search, bool anyDepth, std::vector<Node*>& found);
  void Finish();

  Node* parent_;
  Children children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool doomed_ = false;
};

}  // namespace orv
