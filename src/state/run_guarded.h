#pragma once

#include <exception>
#include <string_view>

#include "core/log.h"

namespace orv {

// Runs one of several independent jobs, so that its failure is logged and does not cost the others.
template <class Job>
void RunGuarded(std::string_view what, Job&& job) {
  try {
    job();
  } catch (const std::exception& error) {
    LogError(Format("{} failed: {}", what, error.what()));
  }
}

}  // namespace orv
