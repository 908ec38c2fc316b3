/*
 * Turns a comma-separated list of names into switches that are all on until a name turns them off.
 */
#include "engine/render/keeping.h"

#include <ranges>
#include <stdexcept>
#include <string>

namespace orv {

Keeping Keeping::Without(std::string_view names) {
  Keeping keeping;
  for (const auto part : std::views::split(names, ',')) {
    const std::string_view name(part.begin(), part.end());
    if (name == "all") {
      // The loop goes on, so a wrong name after this one still throws.
      keeping = {false, false, false};
    } else if (bool* kept = name == "still"   ? &keeping.still
                            : name == "light" ? &keeping.light
                            : name == "frame" ? &keeping.frame
                                              : nullptr) {
      *kept = false;
    } else if (!name.empty()) {
      // Empty names pass, so "still,,light" turns off two.
      throw std::invalid_argument("no kept picture is called " + std::string(name) +
                                  ": still, light, frame or all");
    }
  }
  return keeping;
}

}  // namespace orv
