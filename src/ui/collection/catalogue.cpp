// The windows of the collecting loop. One line each, and one for its header.

#include "ui/framework/window_catalogue.h"

namespace orv {

void AddCollectionWindows([[maybe_unused]] WindowCatalogue& catalogue) {
  // Boxes, rooms, buildings, the cabinet, the workshop, the gallery and the staff.
}

}  // namespace orv
