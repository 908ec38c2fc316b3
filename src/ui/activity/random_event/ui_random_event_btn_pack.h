#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"
#include "ui/framework/theme/tone.h"

namespace orv {

namespace RandomEvent {
struct Choice;
}

// One choice of a random event: its button, over what it may bring and what it costs.
class UIRandomEvent_BtnPack : public Component {
 public:
  explicit UIRandomEvent_BtnPack(Tone tone) : tone_(tone) {}

  Action clickAct;

  void OnAttach() override;
  void ShowPanel(const RandomEvent::Choice& choice);
  void OnClick();

 private:
  Tone tone_;
  Text* btnTxt = nullptr;
  Text* btnTxt_Extra = nullptr;
  Text* resultDesTxt = nullptr;
};

}  // namespace orv
