// <template> and <apply>: drawings pasted with their {parameters} filled in.
#pragma once

#include "baker/pictures/library.h"

namespace orv::baker {

// The sheet's source, with every <apply> replaced and every <template> gone.
Element ApplyTemplates(Sheet& sheet, Library& library);

}  // namespace orv::baker
