/*
 * Logs the cause, arranges for the quit to throw it, then builds a screen on the persistent node.
 * The button, the keys and the countdown all end in Quit, which merely files a request; the throw
 * comes later, when onQuit runs.
 */
#include "app/startup_failure.h"

#include <stdexcept>
#include <string>

#include "app/plain_parts.h"
#include "core/text/localization_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/motion/tween.h"
#include "engine/platform/files.h"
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

// Asking twice sets the same value again, so a key press may meet the end of the countdown.
void Quit() {
  Service<Lifecycle>().request = Lifecycle::Request::Quit;
}

// The keys that answer a message close it, as its button does.
class ClosingKeys : public Component {
 public:
  void Update() override {
    for (const std::string& key : TheInput().Keys()) {
      if (key == "Return" || key == "Escape") Quit();
    }
  }
};

// What the player reads: what to do, and the folder or file that it is about.
struct Telling {
  std::string advice, detail;
};

// Picks the words by the cause's dynamic type. A folder in use has its own advice; other causes
// share one, with the path as detail for an UnreadableFile and the bare what() for the rest.
Telling Tell(const std::exception& cause) {
  using LocalizationManager::GetLocalizedValue;
  if (const auto* inUse = dynamic_cast<const FolderInUse*>(&cause)) {
    return {GetLocalizedValue("游戏已经开着了，它正在使用这份存档。\n请回到那个窗口里继续玩。"),
            Format(GetLocalizedValue("存档文件夹：\n{0}"), inUse->Folder())};
  }
  const std::string advice =
      GetLocalizedValue("下面的文件无法读取，存档没有被改动。\n请修复它之后再试一次。");
  if (const auto* file = dynamic_cast<const UnreadableFile*>(&cause))
    return {advice, Format(GetLocalizedValue("文件：\n{0}"), file->Path())};
  return {advice, cause.what()};
}

}  // namespace

void ShowStartupFailure(const std::exception& cause) {
  // The reason in full, for whoever mends the file.
  LogError(cause.what());
  // The text is copied because `cause` refers to an exception that is gone by the time the program
  // quits.
  Service<Lifecycle>().onQuit.Add(
      [cause = std::string(cause.what())] { throw std::runtime_error("could not start: " + cause); });

  using LocalizationManager::GetLocalizedValue;
  const Telling telling = Tell(cause);
  Node& screen = TheScene().Persistent().AddChild("StartupFailure");
  screen.Add<Canvas>(kAboveEverything);
  screen.Add<ClosingKeys>();
  Node& sheet = plain::Sheet(screen, "Sheet", kBackdrop);
  plain::Panel(sheet, "Guide", "UI/guide", {375, 400}).At(0, 545);
  Node& panel = plain::Panel(sheet, "Panel", "UI/frame", {980, 1000}).At(0, -120);
  plain::Label(panel, "Title", GetLocalizedValue("游戏无法启动"), 72, {800, 110}).GetNode().At(0, 340);
  plain::Label(panel, "Advice", telling.advice, 40, {820, 140}).GetNode().At(0, 200);
  plain::Label(plain::Panel(panel, "Well", "UI/panel", {820, 300}).At(0, -50), "Cause", telling.detail, 34,
               {760, 260});
  const std::string quit = GetLocalizedValue("退出");
  Text& button = plain::PushButton(panel, "QuitBtn", quit, {0, -320}, Quit);
  // Called after this function has returned, so it holds its own copy of `quit`; `button` is the
  // label, which lives on in the scene.
  const auto showSeconds = [&button, quit](float left) {
    button.text = Format("{} ({})", quit, CeilToInt(left));
  };
  // Runs from 20 down to 0 over 20 s, and the linear ease makes the value the seconds left.
  // Rounded up, 19.2 shows as 20 and 0.4 as 1.
  tween::Value(button, kSecondsOnScreen, 0, kSecondsOnScreen, showSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(Quit);
}

}  // namespace orv
