#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace orv {

// The service of small values kept outside the save, in preferences.json of the data folder (only in memory
// when there is none). A key that is missing, or holds another type, reads as the fallback.
class Preferences {
 public:
  // A damaged file is logged, set aside, and counts as empty.
  Preferences();

  bool Has(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string fallback = "") const;

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
  void Remove(std::string_view key);

  // Writes the changes now; pausing and quitting do so too. A failure is logged, and tried again next time.
  void Flush();

 private:
  using Value = std::variant<int, float, std::string>;

  void Load();
  void Set(std::string_view key, Value value);
  template <class T>
  T Get(std::string_view key, T fallback) const;

  std::string path_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

// 32 random hexadecimal digits, made on first use and kept with the preferences.
std::string DeviceId();

}  // namespace orv
