// The room window is a doll's house in a garden. A 9:16 screen shows it from its eaves to its plinth; a
// taller one adds the sky and the lawn, and a wider one the side walls and the trees.

#include <algorithm>

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "ui/collection/room/room_deco_data.h"
#include "ui/collection/room/room_toy_list.h"
#include "ui/collection/room/single_room.h"
#include "ui/collection/room/ui_room_deco.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

// Heights above the middle of the screen.
constexpr float kRoomY = 80;
// The room is 1280 high around 80, so its ceiling is at 720 and its floor at -560.
constexpr float kCeilingY = kRoomY + SingleRoom::kSize.y / 2;
constexpr float kFloorY = kRoomY - SingleRoom::kSize.y / 2;
constexpr float kHeaderTop = 1010;  // where the screen leaves room
constexpr float kSwitchY = -30;     // between the two rows of toys
constexpr float kTrayY = -662;
constexpr float kControlsY = -870;

constexpr Vec2 kLevelButton{330, 160};
constexpr Vec2 kLevelButtonAt{356, kControlsY};

ParticleStyle RisingStars() {
  return {.sprites = {RequireSprite("UI/star"), RequireSprite("UI/sparkle")},
          .rate = 22,
          .duration = 1.6f,
          .area = {980, 200},
          .lifetime = {1, 1.6f},
          .speed = {380, 760},
          .direction = 90,
          .scale = {0.4f, 0.9f},
          .spin = {-120, 120}};
}

}  // namespace

// The parts are added from back to front, from the sky to the toy under the finger, which comes
// last so that it passes over everything. Opening the window relies on all of them, so none may be
// left out.
void UIRoomDeco::Build(Node& root) {
  theme::Backdrop(root, Tone::Sky);
  theme::Prop(root, "Garden", "Room/garden", {0, kFloorY});
  BuildRooms(root);
  BuildHouseAround(root);
  BuildHeader(root);
  toyListPack = &root.AddChild("ToyListPack").At(0, kTrayY).Add<UIRoomDeco_ToyListPack>(*this);
  BuildControls(root);
  BuildEffects(root);
  closeBtn = &theme::BackButton(root);
  helpBtn = &theme::HelpButton(root);
  onMouseImg = &theme::Picture(root, "OnMouseImg", "");
}

void UIRoomDeco::BuildRooms(Node& root) {
  Node& opening = root.AddChild("Rooms").Sized(SingleRoom::kSize).At(0, kRoomY);
  // The rooms slide in from a full width to the side, and must not be seen beyond the opening.
  opening.Add<Clip>();
  // Update reads currentRoom, so it has a value even before the first opening.
  currentRoom = room1 = &opening.AddChild("Room1").Add<SingleRoom>(*this);
  room2 = &opening.AddChild("Room2").Add<SingleRoom>(*this);
  for (SingleRoom* room : {room1, room2}) {
    // The picture follows the finger: a swipe to the right brings in the previous house from the
    // left, and a swipe to the left the next one from the right.
    room->slideRightAct = [this] { SliderToLeft(); };
    room->slideLeftAct = [this] { SliderToRight(); };
  }

  placingHint = &theme::Column(opening, "PlacingHint", {.gap = -22});
  // With the pivot at the bottom, the hint's position is where its arrow ends, however tall the
  // bubble is.
  placingHint->pivot = anchor::Bottom;
  Node& bubble = theme::Surface(*placingHint, "Bubble", "UI/pill", {440, 96});
  theme::Label(bubble, "Text", "把玩偶拖到这里来").GetNode().At(0, 4);
  theme::Icon(*placingHint, "Arrow", "UI/more", 96);
  theme::Bob(*placingHint, 10, 1.2f);
}

void UIRoomDeco::Update() {
  // The hint shows only when it can be followed: nothing is being carried or slid, the room has no
  // toy at all, and the tray has one to offer.
  const bool bare =
      std::ranges::all_of(currentRoom->btns, [](const Slot* slot) { return slot->mhIndex == 0; });
  placingHint->SetActive(currentOperMode == OperMode::Normal && bare && !toyListPack->Empty());
  // Set anew each frame, because every house has its own layout. The slot's position can be used
  // as it is, since a resting room sits at 0, 0 in the opening that also holds the hint.
  placingHint->At(currentRoom->btns.front()->GetNode().position + Vec2(0, 50));
}

void UIRoomDeco::BuildHouseAround(Node& root) {
  for (const float side : {-1.0f, 1.0f}) {
    // One picture serves both walls, mirrored on the left by a scale of -1, and set at the room's
    // edges, 540 from the middle.
    theme::Prop(root, "Wall", "Room/wall", {side * SingleRoom::kSize.x / 2, kRoomY}).GetNode().scale.x = side;
  }
  theme::Prop(root, "Plinth", "Room/plinth", {0, kFloorY});
  roofImg = &theme::Prop(root, "Tiles", "Room/tiles", {0, kCeilingY});
  theme::Prop(root, "Eaves", "Room/eaves", {0, kCeilingY});

  leftSwithRoomBtn = &theme::IconButton(root, "LeftSwitchBtn", "UI/arrow_left", [this] { SliderToLeft(); });
  rightSwithRoomBtn =
      &theme::IconButton(root, "RightSwitchBtn", "UI/arrow_right", [this] { SliderToRight(); });
  theme::Pulse(leftSwithRoomBtn->GetNode().At(-478, kSwitchY));
  theme::Pulse(rightSwithRoomBtn->GetNode().At(478, kSwitchY));
}

// The brightest channel becomes 1, the palest 0.5 and the middle one falls between. A wall of 0.9,
// 0.8, 0.7 gives a roof of 1, 0.75, 0.5. A time of 0 paints at once, as on opening; a slide passes
// its own length, so that the roof changes along with the room.
void UIRoomDeco::PaintRoof(int series, float seconds) {
  // The hue of the walls, made strong.
  const Color wall = Service<RoomDecoData>().For(series).tint;
  const float brightest = std::max({wall.r, wall.g, wall.b});
  const float palest = std::min({wall.r, wall.g, wall.b});
  const auto deepen = [&](float channel) {
    constexpr float kDarkest = 0.5f;
    // The lower limit of 0.05 prevents a division by zero for a grey wall, whose roof turns white,
    // and keeps a nearly grey one from gaining a strong hue: a spread of 0.02 gives 0.4, and so
    // 0.8 for the palest channel.
    return Lerp(1.0f, kDarkest, (brightest - channel) / std::max(brightest - palest, 0.05f));
  };
  const Color paint{deepen(wall.r), deepen(wall.g), deepen(wall.b)};
  // An earlier tint still running would paint over the new colour.
  tween::Kill(*roofImg);
  if (seconds > 0) {
    tween::Tint(*roofImg, paint, seconds);
  } else {
    roofImg->color = paint;
  }
}

void UIRoomDeco::BuildHeader(Node& root) {
  Node& header = root.AddChild("TitlePack").Sized(SingleRoom::kSize.x, 250).Pin(anchor::Top);
  titleImg = &theme::Picture(header, "TitleImg", "", {580, 160});
  titleImg->GetNode().Pin(anchor::Top, {0, -6});

  Node& facts = theme::Row(header, "Facts", {.gap = 20}).Pin(anchor::Bottom);
  Node& level = theme::Surface(facts, "Level", "UI/tag_orange", {190, 72});
  levelTxt = &theme::Label(level, "Text", "", Style::Light);
  Node& progress = theme::Surface(facts, "CollectProgress", "UI/well", {390, 68});
  collectProgressTxt = &theme::Line(progress, "Text", "", Style::Light, 340);
  collectProgressTxt->color = theme::kSunlight;
  theme::Spacer(facts, 6);
  wallet = &theme::Counter(facts, "Wallet", ItemType::Coin, 270);
}

void UIRoomDeco::PrepareLayout() {
  // The title hangs on the roof, but never under a notch.
  const float spare = GetNode().Size().y / 2 - kHeaderTop;
  theme::Holder(*titleImg).position.y = -std::max(theme::TopInset(), spare);
}

void UIRoomDeco::BuildControls(Node& root) {
  checkRoomAccListBtn = &theme::RoundButton(
      root, "RoomAccListBtn", "Room/furniture", "家具", Tone::Mint, [this] { OpenRoomAccList(); }, 150);
  checkRoomAccListBtn->GetNode().At(-444, kControlsY + 4);

  // Reaches from -350 to 174, between the round button, which ends at -369, and the offer buttons,
  // which begin at 191.
  Node& board = theme::Board(root, "RoomRewardPack", {524, kLevelButton.y}).At(-88, kControlsY);
  Node& lines = theme::Column(board, "Lines", {.gap = 0}).At(0, 4);
  // One Group over all the lines lets ShowHouseInfos fade the figures in together while the board
  // stays put.
  roomRewardPackcg = &lines.Add<Group>();
  theme::Label(lines, "Title", {}, Style::Small).text =
      Format(AllExtension::ToLocal("每{0}秒乐园收益"), DBase::SValue().goldCD);
  Node& amounts = theme::Row(lines, "Amounts", {.gap = 28});
  moneyProductTxt = theme::Amount(amounts, "Coins", ItemType::Coin, Style::Heading).text;
  AmountLabel& tickets = theme::Amount(amounts, "Tickets", ItemType::MHTicket, Style::Heading);
  ticketProductTxt = tickets.text;
  theme::Label(tickets.GetNode(), "Unit", "/班", Style::Small);

  levelUpBtn = &theme::PriceButton(root, "LevelUpBtn", "升级", ItemType::Coin, [this] { OnClickBuy(); },
                                   {.size = kLevelButton});
  watchADBtn = &theme::AdButton(
                    root, "WatchADBtn", "屋顶装饰", [this] { OnClickWatchADBtn(); }, kLevelButton)
                    .GetNode();
  // Reads currentHouse at the press and not now, as the window serves every house.
  freeTopDecoBtn = &theme::Button(root, "FreeTopDecoBtn", "免费顶饰", [this] { BuildRoof(currentHouse); },
                                  {.tone = Tone::Orange, .size = kLevelButton, .icon = "UI/icon_gift"})
                        .GetNode();
  maxLevelMark = &theme::AsRow(theme::Card(root, "MaxLevel", Tone::Butter, kLevelButton),
                               {.gap = 10, .padding = {.bottom = 10}});
  theme::Icon(*maxLevelMark, "Crown", "UI/hidden", 84);
  theme::Label(*maxLevelMark, "Text", "已满级", Style::Heading);
  // All four share one spot, so only one may be active at a time; UpdateLevelUpBtn sees to that.
  for (Node* node : {&levelUpBtn->GetNode(), watchADBtn, freeTopDecoBtn, maxLevelMark})
    node->At(kLevelButtonAt);
}

void UIRoomDeco::BuildEffects(Node& root) {
  levelUpEffect = &theme::Glow(root, "LevelUpEffect", 1500);
  // Kept apart from the colour's alpha, which Celebrate fades between 0 and 1; with both applied,
  // the glow peaks at 0.45.
  levelUpEffect->GetNode().Add<Group>().alpha = 0.45f;  // the new furnishing has to show through
  // Both particle nodes start hidden. Celebrate switches them on, and the next opening switches
  // them off again first.
  risingStarEffect = &root.AddChild("RisingStarEffect").At(0, kFloorY + 200).Hidden();
  risingStarEffect->Add<Particles>(RisingStars());
  boomEffect = &theme::Confetti(root, "BoomEffect").GetNode().At(0, kRoomY).Hidden();
}

}  // namespace orv
