#pragma once

#include <string>
#include <string_view>

// Whole-file access for the table pipeline, which is built before the engine. Both throw TableError.
namespace orv {

constexpr char kDataFileExtension[] = ".bytes";

std::string ReadTableFile(const std::string& path);

// Creates the folders and replaces the file whole. A file that already holds `content` keeps its time stamp,
// so that editing a row does not recompile everything that includes the record definitions.
void WriteTableFile(const std::string& path, std::string_view content);

}  // namespace orv
