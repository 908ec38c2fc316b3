#pragma once

#include <deque>

#include "core/resources/resource_manager.h"
#include "engine/scene/component.h"

namespace orv {

class AnimatorCallBack;
class Text;

// The root of one floating number. Its template sets both fields; its animation starts when it is shown, and
// calls `callback` when it ends.
class FlyingTxt : public Component {
 public:
  AnimatorCallBack* callback = nullptr;
  Text* numText = nullptr;

  void ShowTxt(Vec2 pos, int num);
};

// The pooled "+N" texts that rise from coins and bubbles in the park.
class FloatingWordsManager : public Component {
 public:
  static constexpr int initialNum = 5;

  // Makes a node with a FlyingTxt. The park sets it; without one nothing is shown.
  Prefab flyingTextPrefab;

  void Init();
  void ShowText(Vec2 pos, int num);

 private:
  void AddTextToPool();
  void ReturnToPool(FlyingTxt& text);

  std::deque<FlyingTxt*> flyingTextQ;
};

}  // namespace orv
