#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace orv {

// A scene on its way in. One step of `preparations` runs each frame; then it waits at 0.9 until it may
// replace the present scene.
struct SceneLoad {
  static constexpr float kReady = 0.9f;

  int index = 0;
  std::function<void(Node& root)> build;
  std::vector<Action> preparations;
  bool allowActivation = true;

  float progress = 0;
  bool done = false;
  size_t prepared = 0;
};

// The tree of all nodes, and the steps of a frame that walk it.
class Scene {
 public:
  Scene();
  ~Scene();

  // What hangs from Root goes when another scene is loaded; what hangs from Persistent stays.
  Node& Root() { return *root_; }
  Node& Persistent() { return *persistent_; }
  // The parent of both, for searches.
  Node& Top() { return *top_; }
  Node* Find(std::string_view path, Search search = Search::ActiveOnly) { return top_->Find(path, search); }
  int Index() const { return index_; }

  // Replaces the scene now. Not from inside a frame: use LoadAsync there.
  void Load(int index, const std::function<void(Node& root)>& build);
  // Replaces it at the end of a later frame.
  std::shared_ptr<SceneLoad> LoadAsync(SceneLoad load);
  Signal<int> onLoaded;

  void Update();
  void LateUpdate();
  void Layout();
  void EndFrame();
  // Destroys every node, the persistent ones too.
  void Clear();

  // The lists of live components are stale.
  void Changed() { changed_ = true; }

 private:
  friend class Node;

  void RefreshLists();
  void FreeDoomed();
  void AdvanceLoad();

  std::unique_ptr<Node> top_;
  Node* persistent_;
  Node* root_;
  int index_ = 0;
  std::shared_ptr<SceneLoad> loading_;
  std::vector<Ref<Node>> doomed_;
  std::vector<Component*> live_, starting_, updating_, lateUpdating_, layingOut_;
  bool changed_ = true;
};

inline Scene& TheScene() {
  return Service<Scene>();
}

// Lays out a node and all below it at once, instead of at the end of the frame.
void RebuildLayout(Node& node);

}  // namespace orv
