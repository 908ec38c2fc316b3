/*
 * Turns the name of a profile into a checked GameConfigData. The name is vetted before it enters a
 * path, the file is read and converted, and then the same text is walked again to refuse unknown
 * settings. Faults found in the content are thrown as JsonError and rethrown with the file name in
 * front.
 */
#include "core/config/profile_loader.h"

#include <algorithm>
#include <cctype>

#include "core/persistence/encrypt_decipher_tool.h"
#include "core/persistence/json.h"
#include "engine/base/format.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"

namespace orv {
namespace {

// The name becomes part of a path.
bool IsPlainName(std::string_view name) {
  // Dots and slashes are refused, so "../save" cannot lead out of the profiles folder. The lambda
  // takes unsigned char because isalnum is undefined for negative values.
  return !name.empty() &&
         std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// A misspelt switch would stay off unnoticed, and the game might then look for its save under the other name.
void RefuseUnknownSettings(const JsonValue& root) {
  // A default profile serves just as the list of field names; its values are ignored. The check
  // covers the top level, not the names inside `services`.
  const GameConfigData known;
  root.ForEachMember([&](const JsonValue& member) {
    bool isKnown = false;
    ForEachField(known, [&](std::string_view name, const auto&) { isKnown |= name == member.Name(); });
    if (!isKnown) member.Fail("no such setting");
  });
}

}  // namespace

GameConfigData LoadProfile(std::string_view name) {
  if (!IsPlainName(name)) throw std::runtime_error(Format("\"{}\" is not the name of a profile", name));
  const std::string file = PackagedPath(Format("profiles/{}.json", name));
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw std::runtime_error(file + ": no such profile");
  try {
    auto profile = FromJson<GameConfigData>(*text);
    JsonValue::Parse(*text, RefuseUnknownSettings);
    // The length matters only when saves are encrypted, so a profile without encryption may leave
    // the key out. size() counts bytes, not characters.
    if (profile.isEncryptSaveData && profile.saveKey.size() != EncryptDecipherTool::kKeyBytes) {
      throw JsonError("saveKey: expected 32 characters");
    }
    return profile;
  } catch (const JsonError& error) {
    // The checks above throw inside the try block, so their messages gain the file name here too.
    throw std::runtime_error(Format("{}: {}", file, error.what()));
  }
}

}  // namespace orv
