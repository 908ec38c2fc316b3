#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// Makes the text on its node show a number of the game state, at once or by counting up to it.
class RollingNumber : public Component {
 public:
  // `icon` gives a little jump as a count begins.
  RollingNumber(std::function<int()> source, std::string prefix, Node& icon)
      : source_(std::move(source)), prefix_(std::move(prefix)), icon_(icon) {}

  void Refresh(bool animate);

 private:
  void Show(int value);

  std::function<int()> source_;
  std::string prefix_;
  Node& icon_;
  int shown_ = 0;
};

}  // namespace orv
