#pragma once

#include <vector>

#include "core/events/mono_base.h"
#include "engine/base/ref.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class GameData;

// A full window: built once with the main scene, hidden, and shown when "OpenBaseWindow" names its type.
// An override of Init, OpenWindow or CloseWindow calls the base first. Only the window closes itself.
class WindowBase : public MonoBase {
 public:
  Button* closeBtn = nullptr;
  Button* helpBtn = nullptr;
  WindowType windowType = WindowType::Null;  // Null for the HUD, which is always shown
  GameData* gd = nullptr;
  RedDotsHandler* redDotshandler = nullptr;
  Action closeAct;  // of the latest "OpenBaseWindow", whichever window that was for

  // Makes the window's nodes. The root covers the screen; the tables and the game state are ready.
  virtual void Build(Node& root) = 0;
  void Init() override;

  virtual int openS() const { return 0; }
  virtual int closeS() const;
  virtual void SetPara(const OpenWindowArgs&) {}
  // Shows nothing while the camera follows a target.
  virtual void OpenWindow();
  virtual void CloseWindow();
  virtual void CloseWindow_Silence();
  virtual void ShowHelp();

  bool IsOpen() const;

 protected:
  // The opening without its spring and its report. False when it is refused.
  bool ShowAndStack();
};

// Takes a window or pop-out off its stack, wherever it stands. One that opens late, as the toy window after
// the drawer's animation, may stand above the one that the player closes.
template <class Window>
void Unstack(std::vector<Ref<Window>>& stack, const Window& window) {
  std::erase_if(stack, [&window](const Ref<Window>& entry) { return !entry || entry.Get() == &window; });
}

// The spring with which windows and pop-outs come in.
void SpringIn(Node& node);

}  // namespace orv
