#pragma once

#include "ui/framework/pop_out_window.h"
#include "ui/framework/theme/tone.h"

namespace orv {

// What the offers for all kinds of plot share: a low frame that leaves the plot in view above it, a
// purchase button, and the way back out of the camera's zoom.
class BuildPopOut : public PopOut<IDAndActArgs> {
 public:
  void Init() override;
  void OpenWindow(const IDAndActArgs& args) override;
  void CloseWindow() override;

  // A patch of lawn under the sky. Returns the picture of the building that stands on it.
  static Image& BuildPreview(Node& parent, float side);

 protected:
  virtual void ShowContent(int type) = 0;
  virtual void OnClickBuyBtn() = 0;

  Node& BuildFrame(Node& root, Tone tone);
  Node& BuildPurchaseBtn(Node& parent, Vec2 size);
  void ShowPrice(int price);
  void RunHideAct() const;

  Text* nameTxt = nullptr;
  TextButton* purchaseBtn = nullptr;

 private:
  int expend = 0;
  Action HideAct;
};

}  // namespace orv
