#include "engine/engine.h"

#include <stdexcept>

namespace orv {
namespace {

Engine* current = nullptr;

}  // namespace

Engine::Engine() {
  if (current) throw std::logic_error("only one Engine can live at a time");
  current = this;
}

Engine::~Engine() {
  while (!owned_.empty()) {
    const Owned last = std::move(owned_.back());
    owned_.pop_back();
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
  slots_[slot] = service.get();
  owned_.push_back({slot, std::move(service)});
}

void Engine::Step(float realSeconds) {
  time.unscaledDelta = realSeconds;
  time.delta = realSeconds * time.scale;
  time.unscaledTime += time.unscaledDelta;
  time.time += time.delta;
  ++time.frame;
}

}  // namespace orv
