// The nodes of the workbench.

#include "engine/base/format.h"
#include "ui/collection/diy/diy_scenery.h"
#include "ui/collection/diy/single_part_item_diy.h"
#include "ui/collection/diy/ui_diy_assemble_pack.h"
#include "ui/collection/diy/ui_diy_assemble_pop_out_window.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/diy_figure.h"
#include "ui/framework/widgets/tab_window.h"

namespace orv {
namespace {

constexpr float kBenchY = -150;  // the far edge of its top
// Both the blueprint sprite in BuildRoom and the figure's drop area in BuildFigure sit at this
// height, so changing it moves the two together.
constexpr float kBlueprintY = 290;

void BuildRoom(Node& room) {
  diy::Wall(room, "DIY/pegboard");
  const std::pair<const char*, Vec2> tools[] = {{"DIY/hammer", {-452, 640}},
                                                {"DIY/screwdriver", {-452, 330}},
                                                {"DIY/scissors", {452, 640}},
                                                {"DIY/brush", {452, 340}}};
  float period = 2.6f;
  for (const auto& [sprite, at] : tools) {
    // The period grows before each use, so the four tools swing at 2.9, 3.2, 3.5 and 3.8 and drift
    // out of step instead of moving as one block.
    theme::Sway(theme::Prop(room, "Tool", sprite, at).GetNode(), 3, period += 0.3f);
  }
  diy::Floor(room, "DIY/planks", kBenchY);
  diy::Strip(room, "BenchTop", "DIY/bench_top", kBenchY);
  theme::Prop(room, "Blueprint", "DIY/blueprint", {0, kBlueprintY});
  theme::Prop(room, "Pencils", "DIY/pencils", {-446, kBenchY - 60});
}

// With playOnEnable off, showing the panel sets off no sparks; the burst of 18 waits until code
// plays the emitter that BuildFigure stores in snapSparks_.
ParticleStyle SnapSparks() {
  return {.sprites = {RequireSprite("UI/sparkle")},
          .colors = {kWhite, theme::kSunlight},
          .burst = 18,
          .playOnEnable = false,
          .lifetime = {0.4f, 0.7f},
          .speed = {700, 1300},
          .drag = 3.5f,
          .scale = {0.8f, 1.6f}};
}

}  // namespace

// Most nodes go under the panel's own node, but the dragged icon and the naming panel go under
// overlay. Hiding this panel's node therefore doesn't hide those two by itself.
void UIDIY_AssemblePack::Build(Node& overlay) {
  Node& node = GetNode();
  BuildRoom(node);
  BuildFigure();
  BuildDrawer();
  Node& reset = theme::IconButton(
                    node, "ResetBtn", "UI/refresh", [this] { ResetParts(); }, 124)
                    .GetNode();
  theme::Label(reset.At(452, kBenchY + 20), "Caption", "重置", Style::Light)
      .GetNode()
      .AnchorTo(anchor::Bottom, {0, -8});
  assembleBtn =
      &theme::Button(node, "AssembleBtn", "组装", [this] { OnClickAssembleBtn(); }, {.icon = "UI/icon_diy"});
  theme::Pulse(assembleBtn->GetNode().At(0, kBenchY - 30));

  onMouseImg = &theme::Icon(overlay, "OnMouseImg", "", 260);
  theme::Sway(onMouseImg->GetNode(), 6, 0.8f);
  // The naming panel starts hidden; its own ShowPanel activates it and its CloseWindow hides it
  // again.
  assemblePopOut = &overlay.AddChild("NamePanel").Stretch().Hidden().Add<UIDIY_AssemblePopOutWindow>();
}

// Fills onScreenBodyParts, which pairs each body part's outline with the real image of the same
// part inside the DiyFigure. The enter and exit handlers sit on the whole area, so they report the
// pointer over the figure as a whole, not over a single part.
void UIDIY_AssemblePack::BuildFigure() {
  Node& area = GetNode().AddChild("FigureArea").Sized(720, 768).At(0, kBlueprintY);
  auto& trigger = area.Add<EventTrigger>();
  trigger.onEnter.Add([this](const PointerEvent&) { OnPointEnterOnScreenBtn(); });
  trigger.onExit.Add([this](const PointerEvent&) { OnPointExitOnScreenBtn(); });
  readyLight_ = &theme::Rays(area, "ReadyLight", 820).GetNode();
  theme::Sparkles(*readyLight_, "Sparkles", {600, 600});

  Node& outlines = area.AddChild("Outlines").Stretch();
  const auto& figure = area.AddChild("Figure").Stretch().Add<DiyFigure>();
  // Kinds count from 1 while bodyImgs counts from 0, hence the kind - 1 below: kind 1 takes
  // bodyImgs[0]. Counting down also creates the outline nodes from the highest kind to the lowest,
  // so Outline1 is the last child of Outlines.
  for (int kind = static_cast<int>(figure.bodyImgs.size()); kind > 0; --kind) {
    onScreenBodyParts[static_cast<AssembleBodyPart>(kind)] = {
        .partImg_Shadow = &theme::Cover(outlines, Format("Outline{0}", kind), ""),
        .partImg_Real = figure.bodyImgs[kind - 1],
        .sprites = {RequireSprite(Format("DIY/outline_{0}", kind)),
                    RequireSprite(Format("DIY/outline_{0}_lit", kind))}};
  }
  snapSparks_ = &area.AddChild("SnapSparks").At(0, -80).Add<Particles>(SnapSparks());
}

void UIDIY_AssemblePack::BuildDrawer() {
  constexpr float kPitch = 208, kRowY = 20;
  Node& drawer = theme::Board(GetNode(), "Drawer", {1040, 330}).At(0, kBenchY - 450);
  // The tabs are created in the order head, body, arm, leg, so a tab's position in this list is
  // what tells the kinds apart.
  tabPack = &theme::Tabs(drawer, "KindTabs",
                         {{"HeadTab", "头部", "Icons/BodyParts/part_1"},
                          {"BodyTab", "躯干", "Icons/BodyParts/part_6"},
                          {"ArmTab", "手部", "Icons/BodyParts/part_13"},
                          {"LegTab", "腿部", "Icons/BodyParts/part_18"}},
                         {236, 104});
  tabPack->GetNode().AnchorTo(anchor::Top, {0, 58});

  // The well's width follows from the slot count: one pitch of 208 per slot plus 16 to spare.
  Node& well = theme::Panel(drawer, "Well", {kPageSize * kPitch + 16, 224}).At(0, kRowY);
  emptyHint_ = &theme::Label(well, "EmptyHint", "没有这类零件了，去工厂做一些吧").GetNode();
  // Slots are spread evenly about the middle of the well. With four of them the offsets would be
  // -312, -104, 104 and 312; dividing by 2.0f rather than 2 keeps the half step that an even count
  // needs.
  for (int i = 0; i < kPageSize; ++i) {
    Node& entry =
        well.AddChild(Format("SinglePartItem_DIY{0}", i + 1)).At((i - (kPageSize - 1) / 2.0f) * kPitch, 0);
    partUIItems[i] = &entry.Add<SinglePartItem_DIY>();
    auto& trigger = entry.Add<EventTrigger>();
    // The handler receives the slot's position on the page, captured by value, and not a part. The
    // slots are built once, so what a slot stands for has to be looked up at the time of the
    // press.
    trigger.onDown.Add([this, i](const PointerEvent&) { OnPointDownOnListItem(i); });
    // Only a cancelled press ends the drag from here; an ordinary release passes through this
    // handler without effect.
    trigger.onUp.Add([this](const PointerEvent& event) {
      if (event.cancelled) EndDrag();
    });
  }
  leftBtn = &theme::IconButton(
      drawer, "LeftBtn", "UI/arrow_left", [this] { OnClickArrowBtn(false); }, 92);
  leftBtn->GetNode().Pin(anchor::Left, {6, kRowY});
  rightBtn = &theme::IconButton(
      drawer, "RightBtn", "UI/arrow_right", [this] { OnClickArrowBtn(true); }, 92);
  rightBtn->GetNode().Pin(anchor::Right, {-6, kRowY});
  theme::Label(drawer, "DragHint", "把零件拖到图纸上，凑齐四个部位就能组装", Style::Small)
      .GetNode()
      .AnchorTo(anchor::Bottom, {0, 48});
}

}  // namespace orv
