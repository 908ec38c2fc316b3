/*
 * Declares the sign-in window, which keeps one set of node pointers per day and refills the cards
 * from the current page at each opening.
 */
#pragma once

#include <array>

#include "state/features/sign_in.h"
#include "ui/framework/window_base.h"

namespace orv {

struct SignInInfo;

// The calendar page with a gift for each of seven days.
class UISignIn : public WindowBase {
 public:
  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

  void OnClickSignInBtn();

 private:
  // The parts of one day's card. Build sets the pointers and must run before Show, which writes
  // through them unchecked.
  struct SingleFrameStruct {
    Node* card = nullptr;
    Text* dayTxt = nullptr;
    Text* numTxt = nullptr;
    Image* iconImg = nullptr;
    Node* rotationLightAnim = nullptr;
    Node* rim = nullptr;
    Text* nameTxt = nullptr;
    Node* signedMask = nullptr;

    void Build(Node& parent, int index);
    void Show(const SignInInfo& day, bool isSigned, bool isLit) const;
  };

  void InitPanel();
  void ShowContent(const SignIn::Page& page);

  std::array<SingleFrameStruct, SignIn::kDaysAWeek> frameStructs;
  Text* signInHint = nullptr;
  Node* signInBtn = nullptr;
  Text* weekTxt_ = nullptr;
};

}  // namespace orv
