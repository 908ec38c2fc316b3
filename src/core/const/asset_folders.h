#pragma once

#include <string>

#include "engine/platform/folders.h"

// Where each platform keeps the packaged data.
namespace orv::Const {

inline std::string streamAssetFolder_PC() {
  return PackagedPath("");
}
inline std::string streamAssetFolder_Android() {
  return "jar:file://" + DefaultPackagedFolder() + "!/assets/";
}
inline std::string streamAssetFolder_IOS() {
  return "file://" + DefaultPackagedFolder() + "/Raw/";
}

}  // namespace orv::Const
