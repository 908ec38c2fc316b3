#pragma once

#include <cstdint>

namespace orv {

// How often this thread has called operator new.
int64_t AllocationCount();

}  // namespace orv
