// Errors, files, digests and threads: what every stage of the baker needs.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orv::baker {

namespace fs = std::filesystem;

// A fault in a source. `where` is a file, or a Place in one.
struct BakeError : std::runtime_error {
  BakeError(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

// "file:line"
std::string Place(const fs::path& file, int line);

// Refuses a sprite or clip that is defined twice.
class UniqueNames {
 public:
  void Claim(const std::string& name, const std::string& where);

 private:
  std::map<std::string, std::string> places_;
};

std::string ReadFile(const fs::path& path);
// Replaces the file in one step, so that another bake never reads half of it.
void WriteFile(const fs::path& path, std::string_view bytes);
// Every file with that extension below the folder, sorted. A missing folder has none.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);

std::string Digest(std::string_view bytes);
std::vector<std::string> SplitWords(std::string text);
int LineAt(std::string_view text, size_t offset);

// Runs job(0) .. job(count - 1) on all cores. Every job runs; their failures are then thrown together.
void ParallelFor(size_t count, const std::function<void(size_t)>& job);

}  // namespace orv::baker
