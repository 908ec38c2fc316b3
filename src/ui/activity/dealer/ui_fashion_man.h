#pragma once

#include <array>
#include <optional>

#include "core/time/date_time.h"
#include "ui/framework/window_base.h"

namespace orv {

class Shopkeeper;
struct FashionManStruct;

// The trend-toy dealer: one sealed box from one of four series. Shaking it rules the wrong ones out.
class UIFashionMan : public WindowBase {
 public:
  void Build(Node& root) override;
  void Init() override;
  int openS() const override;
  void OpenWindow() override;
  void CloseWindow() override;

  void OnClickBox();
  void OnClickBuy();
  void OnClickAD();

 private:
  // A series that the box may be from.
  struct SlotInFashionMan {
    Image* iconImg = nullptr;
    Image* coverImg = nullptr;
    Text* nameTxt = nullptr;
    Node* cross = nullptr;

    void Build(Node& row, int index);
    void Show(int series, bool isRuledOut);
    void FadeInCover();
  };

  void BuildBox(Node& stage);
  void BuildCounter(Node& stage);
  void ShowCandidates(const FashionManStruct& offer);
  void ShowOffer();
  void ShowTimer(DateTime now);
  void ShakeFinish();
  void OpenTheBox(int openedBoxID);

  Text* shakeTimesTxt = nullptr;
  Animator* blindBox = nullptr;
  std::array<SlotInFashionMan, 4> slots;
  OrderedMap<int, SlotInFashionMan*> slot_Dic;  // by series
  bool isShakingAnim = false;
  int tmpExcludeID = -1;  // what the running shake will rule out
  int price = 0;
  AmountLabel* priceTxt = nullptr;
  TextButton* buyBtn = nullptr;
  TextButton* adBtn = nullptr;
  Button* blindBoxBtn = nullptr;
  Text* timerHint = nullptr;
  std::optional<DateTime> fashionLeaveTime;
  Node* soldSign_ = nullptr;
  Node* candidates_ = nullptr;
  Node* halo_ = nullptr;
  Shopkeeper* dealer_ = nullptr;
};

}  // namespace orv
