/*
 * Builds a small scene that can be played with: a hidden window on a canvas, a park with a house,
 * a walker and sparks, and a button for the daylight. BuildShowroom makes the window first and
 * hands it to AddPark, because a click on the house opens it. The handlers hold references to
 * nodes and components made here, so these must live as long as the handlers can run.
 */
#include "tests/play/showroom/showroom.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/input/collider.h"
#include "engine/motion/particles.h"
#include "engine/motion/puppet.h"
#include "engine/platform/lifecycle.h"
#include "engine/scene/camera.h"
#include "engine/scene/canvas.h"
#include "engine/scene/light.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "engine/widgets/text_field.h"

namespace orv {
namespace {

constexpr Color kBrown = Color::Hex(0x65361B);
constexpr TextStyle kBody{.size = 40, .color = kBrown};
constexpr TextStyle kOutlined{.size = 46, .outline = 6, .outlineColor = kBrown, .drop = 3};
// The order matters: the toy at index i gets the picture teatime_{i + 1}, so the first has
// teatime_1 and the eighth teatime_8.
constexpr const char* kToys[] = {"莓莓",     "布丁困困", "薄荷茶茶", "甜圈熊",
                                 "马卡龙兔", "可颂卷卷", "奶油杯杯", "蜜糖女王"};

// Walks to and fro.
class Stroller : public Component {
 public:
  // Position follows the sine of the phase and direction its cosine, so a negative cosine means a
  // walk to the left and flips the puppet. The walker swings between x = -4 and 4, and a round
  // trip takes 2π / 0.4, about 15.7, of Time().time. The node must carry a Puppet, which AddPark
  // adds before this component.
  void Update() override {
    const auto phase = static_cast<float>(Time().time) * 0.4f;
    GetNode().position.x = 4 * std::sin(phase);
    GetNode().Get<Puppet>()->flipX = std::cos(phase) < 0;
  }
};

// Returns the button's node, so that the caller can pin it or reach its Button, as the toy list
// does to disable one.
Node& AddButton(Node& parent, std::string name, std::string label, Action action) {
  Node& button = parent.AddChild(std::move(name)).Sized(230, 116);
  button.Add<Image>("UI/button_leaf");
  button.Add<Button>(std::move(action));
  button.AddChild("Label").At(0, 8).Add<Text>(std::move(label), kOutlined);
  return button;
}

void AddToyList(Node& window, Text& choice) {
  Node& rows = window.AddChild("List").Sized(760, 500).At(0, -210).Add<ScrollView>().Content();
  rows.Add<ColumnLayout>(LayoutOptions{.gap = 10, .stretch = true});
  // The content grows with its rows: eight of 150 with seven gaps of 10 make 1270, well over the
  // 500 that the list shows, so there is something to scroll.
  rows.Add<SizeFitter>(SizeFitter::Height);
  for (size_t i = 0; i < std::size(kToys); ++i) {
    Node& row = rows.AddChild("Row").Sized(0, 150);
    row.Add<Image>("UI/card");
    row.AddChild("Icon")
        .Sized(120, 120)
        .Pin(anchor::Left, {30, 4})
        .Add<Image>(Format("Icons/MH/teatime_{}", i + 1));
    row.AddChild("Name").At(-70, 4).Add<Text>(kToys[i], kBody);
    // The index is captured by value, as the loop is long over when the button is pressed; the
    // text is captured by reference, as the press must change the window's own title.
    Node& pick = AddButton(row, "Pick", "选择", [&choice, i] {
      choice.text = kToys[i];
      Log(Format("picked <color=cyan>{}</color>", kToys[i]));
    });
    // False for the last toy alone: at i = 7 the test is 8 < 8, so the list also shows a disabled
    // button.
    pick.Pin(anchor::Right, {-24, 2}).Get<Button>()->interactable = i + 1 < std::size(kToys);
  }
}

Node& AddWindow(Node& canvas) {
  Node& window = canvas.AddChild("Window").Sized(940, 1120).At(0, -330).Hidden();
  // The frame takes hits itself, so that a press between the controls stops at the window instead
  // of reaching the park behind.
  window.Add<Image>("UI/frame").takesHits = true;
  Node& ribbon = window.AddChild("Ribbon").Sized(640, 160).AnchorTo(anchor::Top, {0, -10});
  ribbon.Add<Image>("UI/ribbon_coral");
  auto& title = ribbon.AddChild("Title").At(0, 12).Add<Text>("陈列室", kOutlined);
  title.style.size = 72;

  auto& story = window.AddChild("Story").Sized(760, 280).At(0, 290).Add<Text>(
      "欢迎来到<color=#FFD04A>午后茶点</color>！每只玩具每分钟带来<sprite name=\"Icons/金币\">"
      "<size=64>1,280</size>，集齐「隐藏款」还有惊喜。Tap a toy to pick it.",
      kOutlined);
  story.style.wrap = true;
  story.style.align = Align::Start;

  Node& field = window.AddChild("Field").Sized(760, 90).At(0, 100);
  field.Add<Image>("UI/well");
  field.Add<TextField>(TextStyle{.size = kBody.size}).placeholder = "起个名字";
  AddToyList(window, title);

  Node& close = window.AddChild("Close").AnchorTo(anchor::TopRight, {-50, -50});
  close.Add<Image>("UI/close");
  // Hides the window without destroying it, so the house can open it again and the title still
  // names the last toy picked.
  close.Add<Button>([&window] { window.SetActive(false); });
  return window;
}

void AddPark(Node& root, Node& window) {
  auto& camera = root.AddChild("Camera").Add<Camera>();
  camera.orthographicSize = 9.6f;
  camera.background = Color::Hex(0x9ED65E);

  Node& house = root.AddChild("House").At(-2.4f, 4);
  house.Add<SpriteRenderer>("Houses/teatime_6");
  house.Add<Collider>(Rect{{-2.2f, -0.8f}, {2.2f, 4}});
  house.Add<EventTrigger>().onClick.Add([&window](const PointerEvent&) { window.SetActive(true); });
  house.AddChild("Toy").Scaled(0.5f).Add<SpriteRenderer>("MH/teatime_1");
  house.AddChild("Lamp").At(0, 1).Add<PointLight>().radius = {5, 4};

  Node& walker = root.AddChild("Walker").At(0, 3);
  auto& puppet = walker.Add<Puppet>("visitor");
  puppet.SetSkin("folk");
  puppet.Play("walk", true);
  walker.Add<Stroller>();

  // The sparks leave upward at 350 to 550, and gravity takes 450 * 1.6 = 720 off that within a
  // lifetime, so even the fastest turns and falls before it ends.
  root.AddChild("Sparks").At(2.8f, 5).Add<Particles>(
      ParticleStyle{.sprites = {RequireSprite("UI/sparkle")},
                    .colors = {Color::Hex(0xFFD04A), Color::Hex(0xFFA6BE), kWhite},
                    .rate = 14,
                    .duration = 1,
                    .loop = true,
                    .lifetime = 1.6f,
                    .speed = {350, 550},
                    .direction = {65, 115},
                    .gravity = {0, -450},
                    .scale = {0.4f, 0.9f},
                    .spin = {-90, 90}});
}

}  // namespace

void BuildShowroom(Node& root) {
  Node& canvas = root.AddChild("Canvas");
  canvas.Add<Canvas>();
  AddPark(root, AddWindow(canvas));

  auto& daylight = root.AddChild("Daylight").Add<AmbientLight>();
  daylight.darkest = Color::Hex(0x5A66AC);
  Node& safe = canvas.AddChild("Safe");
  safe.Add<SafeArea>();
  AddButton(safe, "Night", "昼夜", [&daylight] {
    // Mirrors the intensity about one half: 1 becomes 0 and 0 becomes 1, so a second press
    // restores what was there.
    daylight.intensity = 1 - daylight.intensity;
  }).Pin(anchor::TopRight, {-30, -30});

  Service<Lifecycle>().onPause.Add([](bool paused) { Log(paused ? "paused" : "resumed"); });
  Service<Lifecycle>().onQuit.Add([] { Log("closed in order"); });
}

}  // namespace orv
