#pragma once

// The whole theme, for the source file of a window. Headers should forward-declare what they hold.

#include "engine/widgets/group.h"
#include "ui/framework/theme/buttons.h"
#include "ui/framework/theme/flourishes.h"
#include "ui/framework/theme/frames.h"
#include "ui/framework/theme/gauges.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/surfaces.h"
#include "ui/framework/theme/text.h"
