/*
 * Reads, replaces and locks files through POSIX calls. Failures become a FileError, which takes
 * its reason from errno, so it must be built straight after the failing call. ReplaceFile joins
 * the steps of a lasting write: fill and sync a temporary file, rename it over the old one, then
 * sync the folder.
 */
#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/base/format.h"

namespace orv {
namespace {

constexpr mode_t kFileMode = 0644;

// Owns an open file and closes it on every way out, exceptions included. Close-on-exec keeps child
// programs from inheriting it, and with it a folder's lock.
class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : number_(open(path.c_str(), flags | O_CLOEXEC, kFileMode)) {}
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  bool Open() const { return number_ >= 0; }
  int Number() const { return number_; }
  int Release() { return std::exchange(number_, -1); }

 private:
  int number_;
};

void WriteAndSync(const std::string& path, std::string_view bytes) {
  const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.Open()) throw FileError("create", path);
  while (!bytes.empty()) {
    const ssize_t written = TEMP_FAILURE_RETRY(write(file.Number(), bytes.data(), bytes.size()));
    if (written < 0) throw FileError("write", path);
    // A write may take fewer bytes than it was given; the loop goes on with the rest.
    bytes.remove_prefix(written);
  }
  if (fsync(file.Number()) != 0) throw FileError("write", path);
}

std::string FolderOf(const std::string& path) {
  // Made absolute first, since a bare file name has no parent path.
  return std::filesystem::absolute(path).parent_path();
}

}  // namespace

FileError::FileError(std::string_view action, const std::string& path)
    : std::runtime_error(Format("cannot {} {}: {}", action, path, std::strerror(errno))) {}

bool FileExists(const std::string& path) {
  return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> ReadFile(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.Open()) {
    if (errno == ENOENT) return std::nullopt;
    throw FileError("open", path);
  }
  std::string bytes;
  char block[1 << 16];
  // Zero marks the end of the file; -1 counts as true, so errors reach the check inside.
  while (const ssize_t count = TEMP_FAILURE_RETRY(read(file.Number(), block, sizeof block))) {
    if (count < 0) throw FileError("read", path);
    bytes.append(block, count);
  }
  return bytes;
}

void ReplaceFile(const std::string& path, std::string_view bytes) {
  CreateFolders(FolderOf(path));
  // Beside the target, because a rename cannot cross file systems.
  const std::string temporary = path + ".tmp";
  try {
    WriteAndSync(temporary, bytes);
    RenameFile(temporary, path);
  } catch (const FileError&) {
    // The error's text is already made, so unlink may change errno.
    unlink(temporary.c_str());
    throw;
  }
}

void RenameFile(const std::string& from, const std::string& to) {
  if (rename(from.c_str(), to.c_str()) != 0) throw FileError("move " + from + " to", to);
  // The new name is durable only once its folder is; not every file system can sync one.
  if (const Descriptor folder(FolderOf(to), O_RDONLY | O_DIRECTORY); folder.Open()) fsync(folder.Number());
}

void RemoveFile(const std::string& path) {
  if (unlink(path.c_str()) != 0 && errno != ENOENT) throw FileError("remove", path);
}

void CreateFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  if (!error) return;
  // FileError reads errno, which the error_code overload does not promise to set.
  errno = error.value();
  throw FileError("create", path);
}

FolderLock::FolderLock(const std::string& folder) {
  CreateFolders(folder);
  const std::string path = folder + "/orvessa.lock";
  Descriptor file(path, O_RDWR | O_CREAT);
  if (!file.Open()) throw FileError("create", path);
  // Does not wait: a lock held elsewhere fails at once with EWOULDBLOCK.
  if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) throw FileError("lock", path);
    throw FolderInUse(folder);
  }
  // Taken out of `file`, whose destructor would otherwise close it and drop the lock.
  descriptor_ = file.Release();
}

FolderLock::~FolderLock() {
  close(descriptor_);
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "orvessa-XXXXXX") {
  // Replaces the X's in place, so `path_` then holds the real name.
  if (!mkdtemp(path_.data())) throw FileError("create", path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace orv
