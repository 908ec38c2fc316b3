#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/base/ordered_map.h"

namespace orv {

// One instance of each handler class of a family, by title.
template <class Base>
struct HandlerRegistry {
  OrderedMap<std::string, std::unique_ptr<Base>> byTitle;

  template <class... Handlers>
  void Fill() {
    byTitle.clear();
    (Add(std::make_unique<Handlers>()), ...);
  }

  void Add(std::unique_ptr<Base> handler) {
    const std::string title = handler->title();
    if (!byTitle.emplace(title, std::move(handler)).second)
      throw std::logic_error("two handlers answer " + title);
  }
};

}  // namespace orv
