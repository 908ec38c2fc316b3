#include "devtools/developer_tools.h"

#include "devtools/robot_simulator.h"
#include "devtools/ui_cheat.h"
#include "engine/engine.h"
#include "engine/scene/node.h"

namespace orv {

void AddDeveloperTools(Node& root) {
  root.AddChild("UICheat").Add<UICheat>();
  root.AddChild("RobotSimulator").Add<RobotSimulator>().isSimulate =
      Service<DeveloperToolsOptions>().isSimulate;
}

}  // namespace orv
