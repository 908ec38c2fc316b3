#pragma once

#include <exception>
#include <string_view>

#include "core/log.h"

namespace orv {

// Runs one of several independent jobs, so that its failure is logged and does not cost the others. False
// when it failed.
template <class Job>
bool RunGuarded(std::string_view what, Job&& job) {
  try {
    job();
    return true;
  } catch (const std::exception& error) {
    LogError(Format("{} failed: {}", what, error.what()));
    return false;
  }
}

}  // namespace orv
