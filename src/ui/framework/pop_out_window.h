#pragma once

#include "core/events/mono_base.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

// A pop-out: built by PopOutUI on its first event and kept. Derive from PopOut<Args> below.
// An override of OpenWindow calls PopOutWindow::OpenWindow() first, and one of CloseWindow the base's.
class PopOutWindow : public MonoBase {
 public:
  WindowType windowType = WindowType::Null;
  Node* bg = nullptr;          // the part that springs in
  Button* closeBtn = nullptr;  // when Build sets it, a click runs CloseWindow

  // Makes the pop-out's nodes. The root covers the screen.
  virtual void Build(Node& root) = 0;

  virtual int openS() const { return 0; }
  // Shows it above every other pop-out.
  void OpenWindow();
  virtual void CloseWindow();
  virtual void CloseWindowSilently();

  bool IsOpen() const;
};

// A pop-out whose event carries an `Args`. The reference does not last: copy what is needed later.
template <class Args = void>
class PopOut : public PopOutWindow {
 public:
  virtual void OpenWindow(const Args& args) = 0;
};

template <>
class PopOut<void> : public PopOutWindow {
 public:
  virtual void OpenWindow() { PopOutWindow::OpenWindow(); }
};

}  // namespace orv
