#pragma once

// Whole-file operations. Failures throw FileError, whose text names the file and the reason.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orv {

class FileError : public std::runtime_error {
 public:
  // Takes the reason from errno.
  FileError(std::string_view action, const std::string& path);
};

// A file that is there, but whose contents cannot be used. The text names the file and the reason.
class UnreadableFile : public std::runtime_error {
 public:
  UnreadableFile(const std::string& path, std::string_view reason)
      : std::runtime_error(path + ": " + std::string(reason)), path_(path) {}

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// Another copy of the program holds the data folder.
class FolderInUse : public std::runtime_error {
 public:
  explicit FolderInUse(const std::string& folder)
      : std::runtime_error("another copy of the game is already running on " + folder), folder_(folder) {}

  const std::string& Folder() const { return folder_; }

 private:
  std::string folder_;
};

bool FileExists(const std::string& path);
// Nothing when there is no such file. A file that is there but cannot be read throws.
std::optional<std::string> ReadFile(const std::string& path);
// Creates or replaces the file so that, whenever the power fails, it holds either all the old bytes or all
// the new ones. Missing folders are created.
void ReplaceFile(const std::string& path, std::string_view bytes);
// Replaces what is at `to`.
void RenameFile(const std::string& from, const std::string& to);
// A file that is not there is no failure.
void RemoveFile(const std::string& path);
void CreateFolders(const std::string& path);

// Keeps other copies of the game out of a data folder while it lives. The lock ends with the process, so a
// crash leaves nothing to clean up.
class FolderLock {
 public:
  // Creates the folder. Throws FolderInUse when another copy holds it.
  explicit FolderLock(const std::string& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_;
};

// A fresh folder under the system's temporary one, removed with all it holds.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace orv
