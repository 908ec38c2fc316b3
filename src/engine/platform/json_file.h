#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/platform/files.h"

namespace orv {

// Hands the file's document to `read`, and does nothing when there is no such file. A fault in the text, or
// one that `read` finds in its shape, is thrown as a runtime error that names the file.
inline void ReadJsonFile(const std::string& path, const std::function<void(const nlohmann::json&)>& read) {
  const std::optional<std::string> text = ReadFile(path);
  if (!text) return;
  try {
    read(nlohmann::json::parse(*text));
  } catch (const std::exception& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

}  // namespace orv
