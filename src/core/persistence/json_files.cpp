/*
 * Stores JSON text in files and reads it back, with the configuration deciding at each call
 * between enciphered and plain content. Writing puts a byte order mark in front and replaces the
 * file in one go. Reading undoes the steps in reverse and hands the plain text to the caller's
 * parser.
 */
#include "core/persistence/json_files.h"

#include "core/config/game_config_data.h"
#include "core/persistence/encrypt_decipher_tool.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace orv::SerilizationTool {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool Enciphered() {
  return GameConfig().isEncryptSaveData;
}

}  // namespace

std::string JsonFilePath(std::string_view fileName, std::string_view path) {
  if (path.empty()) path = Service<Folders>().packaged;
  if (path.ends_with('/')) path.remove_suffix(1);
  // For "saves/" and "slot" this gives "saves/slot.json" when enciphered and
  // "saves/slot_Debug.json" when plain.
  return Format("{}/{}{}.json", path, fileName, Enciphered() ? "" : "_Debug");
}

bool HasJsonFile(std::string_view fileName, std::string_view path) {
  const std::string file = JsonFilePath(fileName, path);
  Log("寻找存档路径" + file);
  return FileExists(file);
}

void WriteJsonText(std::string_view json, std::string_view fileName, std::string_view path) {
  // The mark stays outside the cipher, so a reader has to strip it before deciphering.
  std::string bytes(kByteOrderMark);
  if (Enciphered()) {
    bytes += EncryptDecipherTool::Encrypt(json);
  } else {
    bytes += json;
  }
  ReplaceFile(JsonFilePath(fileName, path), bytes);
}

void ReadJsonText(std::string_view fileName, std::string_view path,
                  const std::function<void(std::string_view)>& parse) {
  const std::string file = JsonFilePath(fileName, path);
  const std::optional<std::string> bytes = ReadFile(file);
  // Parsing happens inside the try as well, so that a runtime_error from the cipher or the parser
  // also comes out with the file's path.
  try {
    if (!bytes) throw std::runtime_error("is missing");
    std::string_view text = *bytes;
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    if (text.empty()) throw std::runtime_error("is empty");
    if (Enciphered()) {
      parse(EncryptDecipherTool::Decipher(text));
    } else {
      parse(text);
    }
  } catch (const std::runtime_error& error) {
    throw UnreadableFile(file, error.what());
  }
}

}  // namespace orv::SerilizationTool
