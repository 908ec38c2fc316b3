#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace orv {

// Puts the device in another time zone while it lives. Takes a POSIX rule, so "CST-8" is 8 hours ahead of
// UTC.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* rule) {
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", rule, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    previous_ ? setenv("TZ", previous_->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> previous_;
};

}  // namespace orv
