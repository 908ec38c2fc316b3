#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace orv {

class WindowBase;

// The interface from back to front.
namespace CanvasOrder {
inline constexpr int kHud = 100;
inline constexpr int kWindows = 200;
inline constexpr int kPopOuts = 300;
inline constexpr int kDeveloper = 350;
inline constexpr int kTutorial = 400;
inline constexpr int kAdvertisement = 5000;
}  // namespace CanvasOrder

// Initialises the full windows that are direct children of its canvas. Their listeners end with them.
class CanvasBase : public Component {
 public:
  std::vector<WindowBase*> windows;

  void Init();
};

}  // namespace orv
