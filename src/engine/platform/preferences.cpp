/*
 * Keeps small typed values in a map that is read from a JSON file once and written back whole.
 * Getters and setters touch only the map, and Flush writes it when changed_ is set. The data
 * folder must be known before the constructor runs, because an empty path_ keeps everything in
 * memory from then on.
 */
#include "engine/platform/preferences.h"

#include <random>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/platform/folders.h"
#include "engine/platform/json_file.h"

namespace orv {
namespace {

constexpr std::string_view kDeviceIdKey = "device_id";

}  // namespace

Preferences::Preferences() {
  if (Service<Folders>().data.empty()) return;
  path_ = DataPath("preferences.json");
  try {
    Load();
  } catch (const std::runtime_error& error) {
    values_.clear();
    // Out of the way, the damaged file is not overwritten by the next Flush.
    const std::string aside = path_ + ".damaged";
    const bool kept = std::rename(path_.c_str(), aside.c_str()) == 0;
    LogWarning(Format("{}; using default preferences{}", error.what(), kept ? ", see " + aside : ""));
  }
}

void Preferences::Load() {
  ReadJsonFile(path_, [this](const nlohmann::json& document) {
    // A document that is not an object throws here, and the constructor then treats the file as
    // damaged.
    for (const auto& [key, value] : document.get_ref<const nlohmann::json::object_t&>()) {
      // The way a number is written picks its type: 1 is an int and 1.0 a float. Booleans, nulls,
      // arrays and objects are left out.
      if (value.is_number_integer()) values_[key] = value.get<int>();
      if (value.is_number_float()) values_[key] = value.get<float>();
      if (value.is_string()) values_[key] = value.get<std::string>();
    }
  });
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = values_.find(key);
  // Numbers are not converted: an int 3 read through GetFloat gives the fallback.
  const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  return Get(key, fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  return Get(key, fallback);
}

std::string Preferences::GetString(std::string_view key, std::string fallback) const {
  return Get(key, std::move(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  values_[std::string(key)] = std::move(value);
  changed_ = true;
}

void Preferences::Remove(std::string_view key) {
  if (values_.erase(std::string(key))) changed_ = true;
}

void Preferences::Flush() {
  if (!changed_ || path_.empty()) return;
  auto document = nlohmann::json::object();
  for (const auto& entry : values_) {
    std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
  }
  try {
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw an
    // error that the catch below does not take.
    ReplaceFile(path_, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
    // Reached only when the file was replaced, so a failed write stays pending.
    changed_ = false;
  } catch (const FileError& error) {
    LogError(error.what());
  }
}

std::string DeviceId() {
  auto& preferences = Service<Preferences>();
  if (preferences.GetString(kDeviceIdKey).empty()) {
    // Not the game's dice: two players with one seed must not share an identity.
    std::random_device noise;
    // Each call gives 32 bits, printed as eight digits with leading zeros, so the length is always
    // 32.
    preferences.SetString(kDeviceIdKey,
                          Format("{:08x}{:08x}{:08x}{:08x}", noise(), noise(), noise(), noise()));
    // Written at once, so that a crash does not change the identity. Without a data folder it
    // lasts only as long as the service.
    preferences.Flush();
  }
  return preferences.GetString(kDeviceIdKey);
}

}  // namespace orv
