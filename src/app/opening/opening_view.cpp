/*
 * Builds the opening screen as a tree of nodes and hands its moving parts to the StartScene
 * controller. BuildOpeningView adds the layers from back to front: scenery, toy box, titles,
 * progress bar, age note, and the splashes over them all. Most builders store pointers to what
 * they made in the controller, which must have them before it starts its work. The box's opening
 * is prepared here as a timeline but is not set going.
 */
#include "app/opening/opening_view.h"

#include <array>

#include "app/opening/start_scene.h"
#include "engine/motion/animator.h"
#include "engine/scene/canvas.h"
#include "engine/widgets/slider.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

// A picture by its sprite name, with its place relative to the parent node and its scale.
struct Placed {
  std::string_view sprite;
  Vec2 at;
  float scale;
};

constexpr std::array<Placed, 6> kSky = {{
    {"Title/cloud", {-420, 880}, 1.2f},
    {"Title/cloud", {460, 1060}, 1.4f},
    {"Title/cloud", {600, 440}, 0.8f},
    {"Title/cloud", {-600, 380}, 0.9f},
    {"Title/balloon", {180, 960}, 0.7f},
    {"Title/balloon", {-250, 1100}, 0.7f},
}};

// From the top of the box to where each comes to rest.
constexpr std::array<Placed, 3> kInTheBox = {{
    {"MH/deepsea_1_big", {-160, 275}, 0.85f},
    {"MH/clockwork_1_big", {165, 285}, 0.85f},
    {"MH/teatime_1_big", {0, 280}, 1.1f},
}};

// These hang from the screen and not from the box, so they stay put while the box rattles.
constexpr std::array<Placed, 2> kBesideTheBox = {{
    {"MH/forest_3_big", {-350, -520}, 0.85f},
    {"MH/garden_3_big", {350, -520}, 0.85f},
}};

// Stands on its picture's own pivot.
Node& Stand(Node& parent, const Placed& piece) {
  Image& image = theme::Picture(parent, "Piece", piece.sprite);
  image.SetNativeFrame();
  return image.GetNode().At(piece.at).Scaled(piece.scale);
}

void BuildScenery(Node& screen) {
  theme::Picture(screen, "BG", "Title/backdrop");
  float period = 3;
  // The period grows before each use, from 3.6 for the first cloud to 6.6 for the last balloon, so
  // that no two pieces bob in step.
  for (const Placed& piece : kSky) theme::Bob(Stand(screen, piece), 14, period += 0.6f);
  for (const Placed& toy : kBesideTheBox) theme::Sway(Stand(screen, toy), 3, 1.6f);
}

// Rattles, throws its lid up and lets the toys out.
Animator& BuildBox(Node& screen) {
  // The moment the rattling ends and the lid flies off; the other times are counted from it.
  constexpr float kBurst = 0.6f;
  Node& box = screen.AddChild("Box").At(0, -500);
  Node& rays = theme::Rays(box, "Rays", 1100).GetNode().At(0, 400).Hidden();
  // The inside goes in before the toys and the front after them, so that the toys rise from
  // between the two.
  Stand(box, {"Title/box_inside", {0, 0}, 1});

  auto& animator = box.Add<Animator>();
  // Switched off, so the box stays shut for now. The caller keeps the animator in boxAnimator,
  // through which it can be started.
  animator.SetEnabled(false);
  Timeline& open = animator.AddState("Open", 1.6f);
  // Each toy leaves 0.12 s after the one before: at 0.6, 0.72 and 0.84. The last comes to rest at
  // 0.84 + 0.45 = 1.29 s, inside the 1.6 s of the state; more toys or longer delays have to fit in
  // there too.
  float delay = kBurst;
  for (const Placed& piece : kInTheBox) {
    // Starts low in the box at scale 0, so it can't be seen, and a little nearer the middle: the
    // toy that rests at x = -160 starts at -128 and spreads outwards as it rises.
    Node& toy = Stand(box, piece).At(piece.at.x * 0.8f, 10).Scaled(0);
    theme::Bob(toy, 7, 0.9f + delay);
    open.X(toy, {{delay, toy.position.x}, {delay + 0.4f, piece.at.x}})
        .Y(toy, {{delay, 10}, {delay + 0.45f, piece.at.y, Ease::OutBack}})
        .Scale(toy, {{delay, 0}, {delay + 0.1f, piece.scale}});
    delay += 0.12f;
  }
  Stand(box, {"Title/box_front", {0, 0}, 1});
  Node& lid = Stand(box, {"Title/box_lid", {0, 310}, 1});
  Node& confetti = theme::Confetti(box, "Confetti").GetNode().At(0, 380).Hidden();

  // The tilt is back at 0 by the burst. It turns the whole box, with the lid and the toys as its
  // children. The lid's first keys repeat where it was placed, at 310 and scale 1, so it doesn't
  // jump when it takes off.
  open.Rotation(box, {{0, 0}, {0.12f, 4}, {0.27f, -4}, {0.42f, 4}, {kBurst, 0}})
      .Y(lid, {{kBurst, 310}, {kBurst + 0.4f, 700, Ease::OutBack}})
      .Rotation(lid, {{kBurst, 0}, {kBurst + 0.4f, -9, Ease::OutQuad}})
      .Scale(lid, {{kBurst, 1}, {kBurst + 0.4f, 0.72f}})
      .Shown(rays, kBurst)
      .Shown(confetti, kBurst);
  return animator;
}

void BuildTitle(Node& screen, StartScene& controller) {
  controller.title = &theme::Picture(screen, "Title", "Title/ribbon").GetNode().At(0, 420);
  controller.title2 = &theme::Picture(screen, "Title2", "Title/name").GetNode().At(0, 640);
  // A child of the second title, so the sparkles go wherever it goes.
  theme::Sparkles(*controller.title2, "Sparkles", {980, 340});
  controller.versionTxt = &theme::Tag(screen, "Version", "", Tone::Leaf);
  // versionTxt is the text inside the tag, so it is the holder that gets pinned, 36 in from the
  // right edge and 56 up from the bottom.
  theme::Holder(*controller.versionTxt).Pin(anchor::BottomRight, {-36, 56});
}

void BuildBar(Node& screen, StartScene& controller) {
  ProgressBar& bar = theme::Bar(screen, "Slider", {780, 68}, Tone::Orange);
  // The slider sits on the bar's own node and works the bar's fill, while the bar's label serves
  // as the progress text.
  controller.slider = &bar.GetNode().At(0, -700).Add<Slider>();
  controller.slider->fill = bar.fill;
  controller.progressNum = bar.label;
}

void BuildAgeNote(Node& screen, StartScene& controller) {
  // The buttons keep a reference to the controller, so it has to live as long as they do.
  theme::Button(screen, "AgeNoteBtn", "适龄提示 8+", [&controller] { controller.OnClickAgeNote(); },
                {.tone = Tone::Sky, .size = {290, 96}})
      .GetNode()
      .Pin(anchor::BottomLeft, {36, 36});
  // The panel is built inside this hidden node, so switching the one node shows or hides the whole
  // note.
  controller.noteDetial = &screen.AddChild("NoteDetial").Stretch().Hidden();
  Node& panel = theme::Frame(*controller.noteDetial, "Panel",
                             {.title = "适龄提示", .tone = Tone::Sky, .crest = "UI/guide_peek"});
  theme::Paragraph(panel, "Content",
                   "本游戏是一款休闲经营游戏，适合年满8周岁的玩家，建议未成年人在家长的陪伴下游玩。\n"
                   "游戏内没有付费项目，也不会上传任何个人信息。请合理安排时间，注意休息。",
                   Style::Body, Align::Start);
  theme::Button(panel, "CloseBtn", "知道了", [&controller] { controller.CloseNote(); });
}

Node& Splash(Node& screen, std::string name, Tone tone, std::string_view mark, std::string_view motto) {
  Node& splash = screen.AddChild(std::move(name)).Stretch();
  theme::Backdrop(splash, tone);
  Node& column = theme::Column(splash, "Mark").At(0, 60);
  theme::Picture(column, "Picture", mark, {680, 600});
  theme::Label(column, "Text", motto, Style::Heading);
  // Only the column grows, from 0.7 to full size in 0.6 s; the backdrop covers the screen from the
  // start. Unlike the box's animator, this one is left switched on.
  column.Add<Animator>().AddState("Appear", 0.6f).Scale(column, {{0, 0.7f}, {0.6f, 1, Ease::OutBack}});
  return splash;
}

}  // namespace

void BuildOpeningView(Node& screen, StartScene& controller) {
  screen.Add<Canvas>();
  BuildScenery(screen);
  controller.boxAnimator = &BuildBox(screen);
  BuildTitle(screen, controller);
  BuildBar(screen, controller);
  BuildAgeNote(screen, controller);
  // Stretched over the screen and added after the buttons, so that it lies above them while it is
  // active.
  controller.rayCast = &screen.AddChild("RayCast").Stretch().Add<HitBlocker>().GetNode();
  // The studio's splash is added after this one and so lies over it.
  controller.splash_taptap = &Splash(screen, "Splash_Channel", Tone::Sky, "UI/guide", "欢迎来玩");
  controller.splash_studio =
      &Splash(screen, "Splash_Studio", Tone::Cream, "Title/studio", "把小小的惊喜装进盒子里");
}

}  // namespace orv
