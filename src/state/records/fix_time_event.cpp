/*
 * Keeps each deadline's time and its text form in step, and keeps the table in firing order. The
 * table holds two parallel vectors, where places_[i] is the sort position of entries_[i], while
 * freedPlaces_ is a stack of positions given up by erased keys. Every change must touch both
 * vectors at the same index.
 */
#include "state/records/fix_time_event.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace orv {

FixTimeEvent::FixTimeEvent(std::string key, DateTime triggerTime)
    : title(std::move(key)), dl_TriggerTime(triggerTime) {
  SetStr();
}

void FixTimeEvent::SetStr() {
  dl_TriggerTime_Str = dl_TriggerTime.ToString();
}

void FixTimeEvent::SetDateTime() {
  if (const auto time = DateTime::Parse(dl_TriggerTime_Str)) {
    dl_TriggerTime = *time;
    return;
  }
  // dl_TriggerTime is left as it was, so SetStr can rebuild the text from it.
  LogWarning(Format("事件点{0}的时间“{1}”无法识别", title, dl_TriggerTime_Str));
  SetStr();
}

size_t DeadlineTable::IndexOf(std::string_view key) const {
  return std::ranges::find(entries_, key, &value_type::first) - entries_.begin();
}

FixTimeEvent& DeadlineTable::operator[](std::string_view key) {
  if (const size_t index = IndexOf(key); index < size()) return entries_[index].second;

  // Used and freed places together are exactly 0 to n-1, so with none freed size() is the next
  // unused one.
  size_t place = size();
  if (!freedPlaces_.empty()) {
    place = freedPlaces_.back();
    freedPlaces_.pop_back();
  }
  // With A, B, C at 0, 1, 2, erasing B frees 1, and a new D then lands between A and C.
  const auto index = std::ranges::lower_bound(places_, place) - places_.begin();
  places_.insert(places_.begin() + index, place);
  return entries_.emplace(entries_.begin() + index, std::string(key), FixTimeEvent())->second;
}

const FixTimeEvent* DeadlineTable::Find(std::string_view key) const {
  const size_t index = IndexOf(key);
  return index < size() ? &entries_[index].second : nullptr;
}

bool DeadlineTable::erase(std::string_view key) {
  const size_t index = IndexOf(key);
  if (index == size()) return false;
  freedPlaces_.push_back(places_[index]);
  places_.erase(places_.begin() + index);
  entries_.erase(entries_.begin() + index);
  return true;
}

}  // namespace orv
