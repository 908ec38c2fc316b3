#pragma once

// The records of the configuration tables (MHInfo, TaskInfo, SValue...). The build generates them from the
// header rows of content/tables/*.csv. A column named like a C++ keyword gets an underscore: `typename_`.
#include "generated/AllDataStruct.h"
#include "generated/LocalizationStruct.h"
#include "generated/SValue.h"
