#include "devtools/developer_tools.h"

#include <cstdlib>

#include "core/enum_names.h"
#include "core/enums/window_type.h"
#include "core/events/event_manager.h"
#include "devtools/robot_simulator.h"
#include "devtools/ui_cheat.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace orv {
namespace {

// With ORVESSA_OPEN_WINDOW set to a `WindowType`'s name, opens that full window a little after the park comes
// up, so that bench/drawing_cost.sh can measure the real game with it open.
class WindowOpener : public Component {
 public:
  explicit WindowOpener(WindowType type) : type_(type) {}

  void Update() override {
    if (opened_ || (waited_ += Time().delta) < kSeconds) return;
    opened_ = true;
    EventManager::OnSendEvent(EventCode::OpenBaseWindow, {.windowType = type_, .para1 = 1});
  }

 private:
  static constexpr float kSeconds = 1;

  WindowType type_;
  float waited_ = 0;
  bool opened_ = false;
};

void AddWindowOpener(Node& root) {
  const char* name = std::getenv("ORVESSA_OPEN_WINDOW");
  if (!name) return;
  const auto type = ParseEnum<WindowType>(name);
  if (!type) return LogWarning(Format("ORVESSA_OPEN_WINDOW: there is no window {}", name));
  root.AddChild("WindowOpener").Add<WindowOpener>(*type);
}

}  // namespace

void AddDeveloperTools(Node& root) {
  root.AddChild("UICheat").Add<UICheat>();
  root.AddChild("RobotSimulator").Add<RobotSimulator>().isSimulate =
      Service<DeveloperToolsOptions>().isSimulate;
  AddWindowOpener(root);
}

}  // namespace orv
