#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "state/features/workshop.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class TextField;

// The workbench's naming panel, which makes the toy once it has a name.
class UIDIY_AssemblePopOutWindow : public Component {
 public:
  TextField* inputField = nullptr;
  Action onAssembleAct;
  std::array<Image*, 4> iconImgs{};
  ToyParts infos{};

  void OnAttach() override;
  void ShowPanel(const AssembleInfo& head, const AssembleInfo& body, const AssembleInfo& hands,
                 const AssembleInfo& feet);
  void OnClickAssembleBtn();
  void CloseWindow();

 private:
  Node* frame_ = nullptr;
};

}  // namespace orv
