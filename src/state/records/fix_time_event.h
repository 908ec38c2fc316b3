// The saved deadlines that every timed feature runs on. Arm and remove them through GameManager.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/fields.h"
#include "core/time/date_time.h"

namespace orv {

struct FixTimeEvent {
  FixTimeEvent() = default;
  FixTimeEvent(std::string key, DateTime triggerTime);

  std::string title;
  DateTime dl_TriggerTime;
  std::string dl_TriggerTime_Str;
  int para1 = 0;  // The destination or capsule machine of a key with a suffix.
  ORV_FIELDS(title, dl_TriggerTime, dl_TriggerTime_Str, para1);

  // Writes the text from the time.
  void SetStr();
  // Reads the time from the text; an unreadable text is logged and written anew from the time.
  void SetDateTime();
};

// Deadlines by key. Those due together fire in this table's order, which is the order of insertion except
// that a new key takes the place of the key removed last. Inserting or erasing moves the records.
class DeadlineTable {
 public:
  using key_type = std::string;
  using mapped_type = FixTimeEvent;
  using value_type = std::pair<std::string, FixTimeEvent>;

  // Adds an empty record when the key is new.
  FixTimeEvent& operator[](std::string_view key);
  // Null when the key is not armed.
  const FixTimeEvent* Find(std::string_view key) const;
  bool contains(std::string_view key) const { return Find(key) != nullptr; }
  // False when the key was not there.
  bool erase(std::string_view key);
  void clear() { *this = {}; }

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  size_t IndexOf(std::string_view key) const;  // size() when absent.

  std::vector<value_type> entries_;
  std::vector<size_t> places_;  // One for each entry, ascending.
  std::vector<size_t> freedPlaces_;
};

}  // namespace orv
