/*
 * Keeps the one live Engine, its services and the order of a frame. Installing and tearing down
 * share slots_, which serves lookup, and owned_, which holds lifetime and age. Slot numbers come
 * from a process-wide counter, so a later Engine uses the same ones.
 */
#include "engine/engine.h"

#include <stdexcept>

#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/scene/scene.h"

namespace orv {
namespace {

Engine* current = nullptr;  // NOLINT(cppcoreguidelines-avoid-non-const-global-variables): the one global

}  // namespace

Engine::Engine() {
  if (current) throw std::logic_error("only one Engine can live at a time");
  current = this;
}

Engine::~Engine() {
  if (auto* scene = Find<Scene>()) scene->Clear();
  // What they captured may still need any service as it goes.
  if (auto* routines = Find<RoutineScheduler>()) routines->Clear();
  if (auto* tweens = Find<TweenRunner>()) tweens->running.clear();
  while (!owned_.empty()) {
    const Owned last = std::move(owned_.back());
    owned_.pop_back();
    // Cleared before `last` leaves scope, so a service is no longer found by the time its
    // destructor runs.
    slots_[last.slot] = nullptr;
  }
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("no Engine is running");
  return *current;
}

bool Engine::Exists() {
  return current != nullptr;
}

size_t Engine::NextSlot() {
  static size_t count = 0;
  return count++;
}

void Engine::Install(size_t slot, std::shared_ptr<void> service) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  // Providing a type again redirects its slot, but the earlier service stays in owned_ until the
  // Engine goes, so references to it hold.
  slots_[slot] = service.get();
  owned_.push_back({slot, std::move(service)});
}

void Engine::Step(float realSeconds) {
  time.unscaledDelta = realSeconds;
  time.delta = realSeconds * time.scale;
  time.unscaledTime += time.unscaledDelta;
  time.time += time.delta;
  ++time.frame;

  auto& scene = Get<Scene>();
  Get<Input>().BeginFrame();
  scene.Update();
  Get<TweenRunner>().Step();
  Get<RoutineScheduler>().Step();
  scene.LateUpdate();
  scene.Layout();
  scene.EndFrame();
}

}  // namespace orv
