#pragma once

#include <array>
#include <optional>

#include "state/features/random_event.h"
#include "ui/framework/window_base.h"

namespace orv {

class UIRandomEvent_BtnPack;

// A visitor's story card with two choices. The opener's follow-up runs exactly once however the event ends:
// after the result has been read, on a close without a choice, or when the window cannot open.
class UIRandomEvent : public WindowBase {
 public:
  void Build(Node& root) override;
  void Init() override;
  void SetPara(const OpenWindowArgs& data) override;
  void OpenWindow() override;
  void CloseWindow() override;

 private:
  Routine ShowPanel();
  void ClickBtn(int index);
  void ProceedChoice(const RandomEvent::Choice& choice, Vec2 from);
  bool GrantReward();
  void RunFollowUp();

  struct Earned {
    RandomEvent::Items reward;
    Vec2 from;
  };

  std::array<UIRandomEvent_BtnPack*, 2> btnPacks{};
  Text* contentTxt = nullptr;
  Text* titleTxt = nullptr;
  const RandomEventInfo* info = nullptr;
  Node* blurBG = nullptr;
  Group* bgCanvasGroup = nullptr;
  Image* picture_ = nullptr;
  Action followUp_;
  std::optional<Earned> earned_;  // rolled, and not yet granted
};

}  // namespace orv
