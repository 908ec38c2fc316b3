/*
 * Reads, writes and finds files, and runs jobs on several threads. File errors are thrown with the
 * path they concern, while ParallelFor gathers what its jobs throw and reports it after the last
 * one has ended. Found files are sorted and failures kept in a set, so neither depends on disk
 * order or thread timing.
 */
#include "baker/support.h"

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

namespace orv::baker {

std::string Place(const fs::path& file, int line) {
  return file.string() + ":" + std::to_string(line);
}

void UniqueNames::Claim(const std::string& name, const std::string& where) {
  // emplace leaves an existing entry as it is, so entry then holds the place of the first claim.
  const auto [entry, added] = places_.emplace(name, where);
  if (!added) throw BakeError(where, "'" + name + "' is already defined at " + entry->second);
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // On Linux a directory can be opened as a stream, hence the second test.
  if (!file || !fs::is_regular_file(path)) throw BakeError(path, "cannot be read");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const fs::path& path, std::string_view bytes) {
  // A bare file name has an empty parent path; making it absolute first gives a real folder.
  fs::create_directories(fs::absolute(path).parent_path());
  // The bytes go to a temporary file that is renamed over the old one, so a reader finds the old
  // content or the new, not a part.
  if (!g_file_set_contents_full(path.c_str(), bytes.data(), bytes.size(), G_FILE_SET_CONTENTS_CONSISTENT,
                                0644, nullptr)) {
    throw BakeError(path, "cannot be written");
  }
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
  std::vector<fs::path> found;
  if (!fs::is_directory(folder)) return found;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
  }
  std::ranges::sort(found);
  return found;
}

std::string Digest(std::string_view bytes) {
  gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()),
                                           bytes.size());
  std::string digest = hex;
  g_free(hex);
  return digest;
}

std::vector<std::string> SplitWords(std::string text) {
  std::istringstream stream(std::move(text));
  return {std::istream_iterator<std::string>(stream), {}};
}

int LineAt(std::string_view text, size_t offset) {
  return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

void ParallelFor(size_t count, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next = 0;
  std::mutex mutex;
  std::set<std::string> failures;
  const auto work = [&] {
    // The atomic counter hands each index to one thread only. A job that throws is caught here,
    // since an exception leaving a thread would end the program, and the remaining jobs still run.
    for (size_t i = next++; i < count; i = next++) {
      try {
        job(i);
      } catch (const std::exception& error) {
        const std::lock_guard lock(mutex);
        failures.insert(error.what());
      }
    }
  };
  // There are no more threads than jobs, so a count of 0 starts none.
  std::vector<std::thread> workers;
  while (workers.size() < std::min<size_t>(count, g_get_num_processors())) workers.emplace_back(work);
  for (auto& worker : workers) worker.join();

  std::string message;
  for (const auto& failure : failures) message += (message.empty() ? "" : "\n") + failure;
  if (!message.empty()) throw std::runtime_error(message);
}

}  // namespace orv::baker
