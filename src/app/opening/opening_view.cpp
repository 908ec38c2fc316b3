#include "app/opening/opening_view.h"

#include "app/opening/start_scene.h"
#include "app/plain_parts.h"
#include "engine/motion/animator.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"

namespace orv {
namespace {

using plain::Label;
using plain::Panel;
using plain::Sheet;

void BuildTitle(Node& screen, StartScene& controller) {
  controller.title2 = &Label(screen, "Title2", "Orvessa", 170, {1000, 240}).GetNode().At(0, 560);
  controller.title = &Label(screen, "Title", "盲盒乐园", 96, {1000, 140}).GetNode().At(0, 380);
  Node& box = Panel(screen, "Box", "MHBoxes/午后茶点", {390, 480}).At(0, -60);
  auto& animator = box.Add<Animator>();
  animator.AddState("Rock", 1).Rotation(box, {{0, 0}, {0.25f, 6}, {0.75f, -6}, {1, 0}}).Loop();
  controller.boxAnimator = &animator;
  controller.versionTxt = &Label(screen, "Version", "", 32, {240, 60});
  controller.versionTxt->GetNode().Pin(anchor::BottomRight, {-30, 40});
}

void BuildBar(Node& screen, StartScene& controller) {
  Node& bar = Panel(screen, "Slider", "UI/bar_track", {760, 56}).At(0, -480);
  controller.slider = &bar.Add<Slider>();
  controller.slider->fill = &Panel(bar, "Fill", "UI/bar_orange", {760, 56}).Stretch();
  controller.progressNum = &Label(bar, "ProgressNum", "0%", 40, {200, 60});
  controller.progressNum->GetNode().At(0, -70);
}

void BuildAgeNote(Node& screen, StartScene& controller) {
  plain::PushButton(screen, "AgeNoteBtn", "适龄提示", {0, -760},
                    [&controller] { controller.OnClickAgeNote(); });
  controller.noteDetial = &Sheet(screen, "NoteDetial", kBlack.WithAlpha(0.55f)).Hidden();
  Node& panel = Panel(*controller.noteDetial, "Panel", "UI/frame", {900, 760});
  Label(panel, "Content",
        "本游戏是一款休闲经营游戏，适合年满8周岁的玩家，建议未成年人在家长的陪伴下游玩。\n"
        "游戏内没有付费项目，也不会上传任何个人信息。请合理安排时间，注意休息。",
        42, {760, 440})
      .GetNode()
      .At(0, 90);
  plain::PushButton(panel, "CloseBtn", "知道了", {0, -250}, [&controller] { controller.CloseNote(); });
}

Node& Splash(Node& screen, std::string name, std::string text) {
  Node& splash = Sheet(screen, std::move(name), plain::kCream);
  Label(splash, "Text", std::move(text), 96, {900, 300});
  return splash;
}

}  // namespace

void BuildOpeningView(Node& screen, StartScene& controller) {
  screen.Add<Canvas>();
  Sheet(screen, "BG", plain::kCream);
  BuildTitle(screen, controller);
  BuildBar(screen, controller);
  BuildAgeNote(screen, controller);
  controller.rayCast = &Sheet(screen, "RayCast", kClear);
  controller.splash_taptap = &Splash(screen, "Splash_Channel", "欢迎来玩");
  controller.splash_studio = &Splash(screen, "Splash_Studio", "Orvessa 工作室");
}

}  // namespace orv
