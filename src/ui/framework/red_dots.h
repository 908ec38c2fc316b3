#pragma once

#include <vector>

#include "core/events/mono_base.h"
#include "engine/base/ordered_map.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// The small badge that says something new is waiting.
class RedDotCtrl : public Component {
 public:
  Image* redDot = nullptr;

  // An unlit dot on the top right corner of a button or slot.
  static RedDotCtrl& AddTo(Node& owner, Vec2 offset = {-14, -14});

  void SetActive(bool isActive);
  bool IsLit() const;
};

// Lights the dots of one screen from the saved registry. A dot's position in its type's list is its sub id.
class RedDotsHandler : public MonoBase {
 public:
  using Dots = OrderedMap<WindowType, std::vector<RedDotCtrl*>>;

  Dots redDots;

  void Init() override;
  // Does nothing while hidden, so a window calls it when it has opened.
  void UpdateRedDot();
  virtual void UpdateRedDotByWindowType(WindowType type);
  void AddRedDot(WindowType type, RedDotCtrl& redDotCtrl);

 protected:
  static void Light(const Dots& dots, WindowType type, int firstSubID);
};

// For a list shown a page at a time. Its own map holds the dots of the visible page; the base's map says
// which types are watched.
class RedDotsHandler_TurnAble : public RedDotsHandler {
 public:
  Dots redDots;
  int countPerPage = 0;

  void SetPage(int index) { pageIndex = index; }
  void UpdateRedDotByWindowType(WindowType type) override;

 private:
  int pageIndex = 0;
};

}  // namespace orv
