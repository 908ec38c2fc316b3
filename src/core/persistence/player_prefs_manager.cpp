/*
 * Keeps a handful of values in the engine's Preferences service, each under its own fixed key.
 * Getters write their default back when nothing usable is stored, so a read can change the store
 * and make the matching has-query true afterwards. The volume and sign-in count setters check the
 * range first; a refused value is logged and the stored one stays. SetLastTime alone flushes,
 * while the other setters leave the moment of writing to Preferences.
 */
#include "core/persistence/player_prefs_manager.h"

#include <charconv>

#include "core/log.h"
#include "core/time/game_time.h"
#include "engine/engine.h"
#include "engine/platform/preferences.h"

namespace orv::PlayerPrefsManager {
namespace {

constexpr char MUSIC_VOLUME_KEY[] = "music_volume";
constexpr char EFFECT_VOLIME_KEY[] = "effect_volume";
constexpr char LASTTIME_KEY[] = "LastTime";
constexpr char SIGNDATE_KEY[] = "SignDate";
constexpr char SIGNCOUNT_KEY[] = "SignCount";

constexpr float kFullVolume = 1;

Preferences& Store() {
  return Service<Preferences>();
}

// NaN fails both comparisons, so it is refused along with values such as -0.1 and 1.5; 0 and 1
// themselves pass.
void SetVolume(const char* key, float volume, const char* refusal) {
  if (volume >= 0 && volume <= kFullVolume) {
    Store().SetFloat(key, volume);
  } else {
    LogError(refusal);
  }
}

float GetVolume(const char* key) {
  if (!Store().Has(key)) Store().SetFloat(key, kFullVolume);
  return Store().GetFloat(key, kFullVolume);
}

// Gives nothing both when the key is absent and when its text can't be turned into a time, so
// GetLastTime replaces damaged text and HasLasttimeKey answers false for it.
std::optional<DateTime> StoredLastTime() {
  if (!Store().Has(LASTTIME_KEY)) return std::nullopt;
  const std::string text = Store().GetString(LASTTIME_KEY);
  std::int64_t packed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
  // from_chars stops at the first character that is not part of the number: "123x" yields 123 but
  // leaves the end before the x, so the text is rejected.
  const bool isNumber = error == std::errc() && end == text.data() + text.size();
  const std::optional<DateTime> time = isNumber ? DateTime::FromBinary(packed) : std::nullopt;
  if (!time) LogError(Format("The preference {} is unreadable and counts as absent: {}", LASTTIME_KEY, text));
  return time;
}

}  // namespace

void SetMusicVolume(float volume) {
  SetVolume(MUSIC_VOLUME_KEY, volume, "Master volume out of range");
}

float GetMusicVolume() {
  return GetVolume(MUSIC_VOLUME_KEY);
}

bool hasMusicKey() {
  return Store().Has(MUSIC_VOLUME_KEY);
}

void SetSFXVolume(float volume) {
  SetVolume(EFFECT_VOLIME_KEY, volume, "Effect Sound out of range");
}

float GetSFXVolume() {
  return GetVolume(EFFECT_VOLIME_KEY);
}

bool hasEffectKey() {
  return Store().Has(EFFECT_VOLIME_KEY);
}

void SetLastTime(DateTime time) {
  Store().SetString(LASTTIME_KEY, std::to_string(time.ToBinary()));
  Store().Flush();
}

DateTime GetLastTime() {
  if (const std::optional<DateTime> stored = StoredLastTime()) return *stored;
  const DateTime now = FunctionScript::GetCurrentTime();
  SetLastTime(now);
  Log("No lasttimekey Key, set to dafault value: now");
  return now;
}

bool HasLasttimeKey() {
  return StoredLastTime().has_value();
}

void SetSignInDate(DateTime date) {
  Store().SetString(SIGNDATE_KEY, date.ToString());
}

DateTime GetSignInDate() {
  // The test is whether the text parses, not whether the key exists, so unreadable text is
  // overwritten with the default date, though hasSignInDateKey was already true.
  if (const std::optional<DateTime> stored = DateTime::Parse(Store().GetString(SIGNDATE_KEY))) return *stored;
  SetSignInDate({});
  Log("No SIGNDATE_KEY, set to dafault value");
  return {};
}

bool hasSignInDateKey() {
  return Store().Has(SIGNDATE_KEY);
}

void SetSignInCount(int count) {
  if (count >= 0) {
    Store().SetInt(SIGNCOUNT_KEY, count);
  } else {
    LogError("Sign-in count out of range");
  }
}

int GetSignInCount() {
  if (!hasSignInCountKey()) {
    SetSignInCount(0);
    Log("No SIGNCOUNT_KEY, set to dafault value 0");
  }
  return Store().GetInt(SIGNCOUNT_KEY);
}

bool hasSignInCountKey() {
  return Store().Has(SIGNCOUNT_KEY);
}

}  // namespace orv::PlayerPrefsManager
