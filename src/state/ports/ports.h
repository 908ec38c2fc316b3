// The interfaces through which the rules reach the layers above them. GameManager holds one Port for each.
#pragma once

#include "state/ports/camera_port.h"
#include "state/ports/park_port.h"
#include "state/ports/port.h"
#include "state/ports/tutorial_port.h"
#include "state/ports/windows_port.h"
