#include "app/startup_failure.h"

#include <stdexcept>

#include "app/plain_parts.h"
#include "core/text/localization_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/motion/tween.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/widgets/text.h"

namespace orv {
namespace {

constexpr int kAboveEverything = 100'000;
constexpr Color kBackdrop = Color::Hex(0xBFE6F5);
// Long enough to read; an unattended start must still end.
constexpr float kSecondsOnScreen = 20;

void Quit() {
  Service<Lifecycle>().request = Lifecycle::Request::Quit;
}

}  // namespace

void ShowStartupFailure(const std::string& cause, StartupFault fault) {
  LogError(cause);
  Service<Lifecycle>().onQuit.Add([cause] { throw std::runtime_error("could not start: " + cause); });

  using LocalizationManager::GetLocalizedValue;
  const std::string advice = fault == StartupFault::InUse
                                 ? "游戏已经开着了，它正在使用这份存档。\n请回到那个窗口里继续玩。"
                                 : "下面的文件无法读取，存档没有被改动。\n请修复它之后再试一次。";
  Node& screen = TheScene().Persistent().AddChild("StartupFailure");
  screen.Add<Canvas>(kAboveEverything);
  Node& sheet = plain::Sheet(screen, "Sheet", kBackdrop);
  plain::Panel(sheet, "Guide", "UI/guide", {375, 400}).At(0, 545);
  Node& panel = plain::Panel(sheet, "Panel", "UI/frame", {980, 1000}).At(0, -120);
  plain::Label(panel, "Title", GetLocalizedValue("游戏无法启动"), 72, {800, 110}).GetNode().At(0, 340);
  plain::Label(panel, "Advice", GetLocalizedValue(advice), 40, {820, 140}).GetNode().At(0, 200);
  plain::Label(plain::Panel(panel, "Well", "UI/panel", {820, 300}).At(0, -50), "Cause", cause, 34,
               {760, 260});
  const std::string quit = GetLocalizedValue("退出");
  Text& button = plain::PushButton(panel, "QuitBtn", quit, {0, -320}, Quit);
  const auto showSeconds = [&button, quit](float left) {
    button.text = Format("{} ({})", quit, CeilToInt(left));
  };
  tween::Value(button, kSecondsOnScreen, 0, kSecondsOnScreen, showSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(Quit);
}

}  // namespace orv
