#pragma once

#include "ui/activity/famous/famous_profile.h"
#include "ui/framework/pop_out_window.h"

namespace orv {

// A famous visitor has stepped on stage. The only ways out are to receive them or to let them go.
class UIFamousVisiting_PopOut : public PopOut<int> {
 public:
  void Build(Node& root) override;
  void OpenWindow(const int& famousID) override;
  void CloseWindow() override;

  void OnClickRecept();
  void OnClickLetItGo();

 private:
  void Receive(int famousID);

  FamousProfile profile_;
  int ohmanIndex = 0;
  bool isfirstFamous = false;
  Text* currentTimesTxt = nullptr;
  TextButton* receptBtn_ = nullptr;
};

}  // namespace orv
