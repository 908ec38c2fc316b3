/*
 * Drives the node tree through the steps of a frame. The steps work from flat lists of live
 * components, which RefreshLists rebuilds only after Changed was called. Destroyed nodes wait in
 * doomed_ until EndFrame, Load or Clear frees them, so the pointers in the lists hold out while a
 * step walks them.
 */
#include "engine/scene/scene.h"

namespace orv {
namespace {

// `components` come parents first.
void RunLayout(const std::vector<Component*>& components) {
  // Preparation runs from parents to children and layout from children to parents, so a parent is
  // laid out after what it contains.
  for (Component* component : components) component->PrepareLayout();
  for (auto last = components.rbegin(); last != components.rend(); ++last) (*last)->Layout();
}

}  // namespace

Scene::Scene() : top_(new Node("", nullptr)), persistent_(&top_->AddChild("")), root_(&top_->AddChild("")) {}

Scene::~Scene() = default;

void Scene::Load(int index, const std::function<void(Node&)>& build) {
  root_->Destroy();
  FreeDoomed();
  root_ = &top_->AddChild("");
  index_ = index;
  if (build) build(*root_);
  Layout();
  onLoaded(index);
}

std::shared_ptr<SceneLoad> Scene::LoadAsync(SceneLoad load) {
  loading_ = std::make_shared<SceneLoad>(std::move(load));
  return loading_;
}

void Scene::Update() {
  RefreshLists();
  for (Component* component : starting_) {
    // An earlier Start may have hidden this one, so live_ is asked again. started_ is set first,
    // so Start runs once.
    if (component->live_ && !std::exchange(component->started_, true)) component->Start();
  }
  starting_.clear();
  for (Component* component : updating_) {
    if (component->live_ && component->started_) component->Update();
  }
}

void Scene::LateUpdate() {
  RefreshLists();
  for (Component* component : lateUpdating_) {
    if (component->live_ && component->started_) component->LateUpdate();
  }
}

void Scene::Layout() {
  RefreshLists();
  RunLayout(layingOut_);
}

void Scene::EndFrame() {
  FreeDoomed();
  AdvanceLoad();
}

void Scene::Clear() {
  loading_.reset();
  root_->Destroy();
  persistent_->Destroy();
  persistent_ = &top_->AddChild("");
  root_ = &top_->AddChild("");
  FreeDoomed();
}

void Scene::RefreshLists() {
  if (!std::exchange(changed_, false)) return;
  for (auto* list : {&live_, &starting_, &updating_, &lateUpdating_, &layingOut_}) list->clear();
  top_->CollectComponents(Search::ActiveOnly, live_);
  for (Component* component : live_) {
    if (!component->live_) continue;
    if (!component->started_) starting_.push_back(component);
    if (component->steps_.update) updating_.push_back(component);
    if (component->steps_.lateUpdate) lateUpdating_.push_back(component);
    if (component->steps_.layout) layingOut_.push_back(component);
  }
}

void Scene::FreeDoomed() {
  while (!doomed_.empty()) {
    // A farewell may doom more nodes; they land in the emptied list and the outer loop takes them
    // up. A node already freed with its ancestor reads as null.
    for (const Ref<Node>& node : std::exchange(doomed_, {})) {
      Node* const doomed = node.Get();
      if (!doomed) continue;
      doomed->Finish();
      // The returned owner is dropped at once, which frees the node.
      doomed->Detach();
    }
  }
}

void Scene::AdvanceLoad() {
  const std::shared_ptr<SceneLoad> load = loading_;
  if (!load) return;
  if (load->progress < SceneLoad::kReady) {
    const size_t total = load->preparations.size();
    if (load->prepared < total) load->preparations[load->prepared++]();
    // Three of four preparations done give 0.9 * 0.75 = 0.675; with none at all the first frame
    // reaches 0.9.
    const float share = total > 0 ? static_cast<float>(load->prepared) / static_cast<float>(total) : 1;
    load->progress = SceneLoad::kReady * share;
    return;
  }
  if (!load->allowActivation) return;
  // Cleared before Load, so that a load requested by the build or by onLoaded is kept.
  loading_.reset();
  load->progress = 1;
  load->done = true;
  Load(load->index, load->build);
}

void RebuildLayout(Node& node) {
  std::vector<Component*> components = node.AllComponents(Search::ActiveOnly);
  std::erase_if(components, [](const Component* component) { return !component->Enabled(); });
  RunLayout(components);
}

}  // namespace orv
