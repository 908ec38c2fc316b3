/*
 * Shows rising "+N" texts from a pool of reusable nodes. A text leaves the front of the queue when
 * shown and rejoins at the back when its animation reports its end through AnimatorCallBack.
 */
#include "core/effects/floating_words_manager.h"

#include "core/effects/animator_call_back.h"
#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "engine/widgets/text.h"

namespace orv {

void FlyingTxt::ShowTxt(Vec2 pos, int num) {
  GetNode().SetActive(true);
  numText->text = Format("+{0}", num);
  GetNode().SetWorldPosition(pos);
}

// Fills the pool ahead of use. ShowText also works without it, because it makes a text whenever
// the queue is empty.
void FloatingWordsManager::Init() {
  if (!flyingTextPrefab) return;
  for (int i = 0; i < initialNum; ++i) AddTextToPool();
}

void FloatingWordsManager::ShowText(Vec2 pos, int num) {
  if (!flyingTextPrefab) return;
  // With five texts still on screen, the sixth call makes a new one, which later joins the pool;
  // the pool never shrinks.
  if (flyingTextQ.empty()) AddTextToPool();
  FlyingTxt& text = *flyingTextQ.front();
  flyingTextQ.pop_front();
  text.ShowTxt(pos, num);
}

void FloatingWordsManager::AddTextToPool() {
  FlyingTxt& text = *flyingTextPrefab(GetNode()).Get<FlyingTxt>();
  // Set once for the life of the text. It captures this manager and the text by address, so both
  // must outlive the animation.
  text.callback->callBackAct = [this, &text] { ReturnToPool(text); };
  ReturnToPool(text);
}

void FloatingWordsManager::ReturnToPool(FlyingTxt& text) {
  // Hidden before it is queued, so a waiting text is not visible; ShowTxt activates it again.
  text.GetNode().SetActive(false);
  flyingTextQ.push_back(&text);
}

}  // namespace orv
