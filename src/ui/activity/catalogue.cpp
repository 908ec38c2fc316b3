// The windows of the side activities and trade. One line each, and one for its header.

#include "ui/framework/window_catalogue.h"

namespace orv {

void AddActivityWindows([[maybe_unused]] WindowCatalogue& catalogue) {
  // Merchants, capsules, travel, tasks, offers and visitors.
}

}  // namespace orv
