/*
 * Runs a spin of the prize wheel, from the key being taken to the prize being paid. A tap takes
 * the key, then StartTurnWheel fixes the prize in rollInfo and hands spin_ the angle that brings
 * that prize under the pointer. Update moves the disc frame by frame until spin_ stops, and
 * FinishRoll pays. rollInfo is set just while a prize is owed, and the save hooks in Init rely on
 * that. BuildDisc and ShowPrizes must walk the prize table in the same order, as the texts are
 * matched by position.
 */
#include "ui/activity/wheel/ui_wheel.h"

#include <cmath>

#include "core/audio/sound.h"
#include "core/config/dbase.h"
#include "core/const/messages.h"
#include "core/effects/animator_call_back.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/dice.h"
#include "engine/base/format.h"
#include "engine/engine.h"
#include "engine/motion/animator.h"
#include "state/features/wheel.h"
#include "state/game_data.h"
#include "state/save_load_manager.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr int kSpinSound = 65;
constexpr float kSector = 60;
// Half a sector is 30 degrees, so 28 leaves 2 to spare at either edge. WheelSpin may stop up to 1
// degree short of its target, and the disc still ends inside the right sector.
constexpr int kScatter = 28;  // how far from the middle of its sector the disc may rest
constexpr float kLightSeconds = 6.2f;
constexpr float kBulbStep = 15;

// The larger of two prizes of one kind shows a heap.
std::string PrizePicture(const WheelInfo& prize) {
  const auto type = static_cast<ItemType>(prize.type);
  if (type == ItemType::HiddenMH) return "Wheel/hidden_toy";
  if (type == ItemType::MHBox) return "Wheel/box";
  bool heap = false;
  for (const auto& [id, other] : DBase::allWheels())
    heap |= other.type == prize.type && other.amount < prize.amount;
  return Format("Wheel/{0}{1}", type == ItemType::Coin ? "coin" : "ticket", heap ? "_heap" : "");
}

std::string PrizeText(const WheelInfo& prize) {
  const auto type = static_cast<ItemType>(prize.type);
  if (type == ItemType::HiddenMH) return AllExtension::ToLocal("隐藏款");
  if (type == ItemType::MHBox) return AllExtension::ToLocal("盲盒");
  return "×" + AllExtension::ToSci(Wheel::Amount(prize));
}

void AddOnlooker(Node& machine, std::string_view sprite, Vec2 place, float period) {
  theme::Bob(theme::Picture(machine, "Onlooker", sprite, Vec2(290)).GetNode().At(place), 7, period);
}

}  // namespace

void UIWheel::Build(Node& root) {
  Node& body = theme::Page(root, {.title = "幸运转盘", .tone = Tone::Lilac, .close = &closeBtn});
  Node& machine = body.AddChild("Machine").At(0, 200);
  theme::Rays(machine, "Rays", 2000, theme::kSunlight.WithAlpha(0.4f));
  theme::Sparkles(machine, "Sparkles", {1080, 1300});
  theme::Picture(machine, "Stand", "Wheel/stand").GetNode().At(0, -690);
  BuildDisc(machine);
  theme::Picture(machine, "Rim", "Wheel/rim");
  BuildLight(machine);
  theme::Picture(machine, "Hub", "Wheel/hub");
  pointer_ = &theme::Prop(machine, "Pointer", "Wheel/pointer", {0, 505}).GetNode();
  AddOnlooker(machine, "UI/guide", {-375, -610}, 1.6f);
  AddOnlooker(machine, "Icons/OHManType/butler", {375, -625}, 2.1f);

  wheelTicketTxt = theme::Counter(machine, "Keys", ItemType::WheelTicket, 250).text;
  machine.FindChild("Keys")->At(8, -625);
  drawBtnTrans = &theme::Button(machine, "DrawBtn", "转一次", [this] { OnClickTurnWheelBtn(); },
                                {.tone = Tone::Butter, .size = {460, 160}, .icon = "Icons/钥匙"})
                      .GetNode()
                      .At(0, -880);
  theme::Pulse(*drawBtnTrans, 0.04f);
  // The rays go behind the header.
  body.SetSiblingIndex(1);
}

void UIWheel::BuildDisc(Node& machine) {
  RollPanel = &theme::Picture(machine, "RollPanel", "Wheel/disc").GetNode();
  for (const auto& [id, prize] : DBase::allWheels()) {
    // The sector node sits at the disc's centre, so a prize placed straight up from it is carried
    // round by the rotation. Id 2 is turned 120 degrees, and a disc at -120 brings it back to the
    // top.
    Node& sector = RollPanel->AddChild(Format("Sector{0}", id)).Rotated(kSector * static_cast<float>(id));
    theme::Picture(sector, "Prize", PrizePicture(prize)).GetNode().At(0, 228);
    prizeTexts_.push_back(&theme::Line(sector, "Amount", "", Style::Strong, 280));
    prizeTexts_.back()->GetNode().At(0, 354);
  }
}

// The light stays hidden until StartTurnWheel switches it on. Its 44 steps of 15 degrees make 660
// degrees in 6.2 seconds, after which the event hides it through the callback. It keeps its own
// time, apart from spin_.
void UIWheel::BuildLight(Node& machine) {
  lightTrans = &theme::Picture(machine, "Light", "Wheel/lights", Vec2(1040)).GetNode().Hidden();
  auto& callback = lightTrans->Add<AnimatorCallBack>();
  callback.callBackAct = [this] { lightTrans->SetActive(false); };
  // Every other bulb is lit, and they chase round, ever more slowly.
  lightTrans->Add<Animator>()
      .AddState("Chase", kLightSeconds)
      .Track([this](float steps) { lightTrans->rotation = kBulbStep * std::floor(steps); },
             {{0, 0}, {kLightSeconds, 44, Ease::OutQuad}})
      .Event(kLightSeconds, [&callback] { callback.CallBack(); });
}

void UIWheel::Init() {
  WindowBase::Init();
  // The key is taken and the spin counted at the start, the prize given at the end: a kill between gives the
  // key back and leaves the spin uncounted.
  SaveLoadManager::HoldInTransit(*this, {.countAsHeld =
                                             [this](SavedData& saved) {
                                               if (rollInfo) Wheel::Undo(saved);
                                             },
                                         .finish =
                                             [this] {
                                               if (!spin_.Running()) return false;
                                               // Stopping first puts the disc on its prize and
                                               // makes Update return early, so FinishRoll can't run
                                               // a second time for this spin.
                                               spin_.Stop();
                                               FinishRoll();
                                               return true;
                                             }});
}

int UIWheel::openS() const {
  return UISound::kOpen;
}

void UIWheel::OpenWindow() {
  WindowBase::OpenWindow();
  // A spin under way keeps its disc, light and hidden button. Otherwise a new WheelSpin puts the
  // disc back at angle 0.
  if (spin_.Running()) return;
  spin_ = {};
  ShowAngle();
  ShowKeys();
  ShowPrizes();
  lightTrans->SetActive(false);
}

void UIWheel::ShowKeys() {
  wheelTicketTxt->text = Format("×{0}", gd->WheelTicket());
}

void UIWheel::ShowPrizes() {
  auto text = prizeTexts_.begin();
  for (const auto& [id, prize] : DBase::allWheels()) (*text++)->text = PrizeText(prize);
}

void UIWheel::OnClickTurnWheelBtn() {
  if (gd->WheelTicket() <= 0)
    return SendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughWheelTicket));
  gd->ChangeWheelTicket(-1);
  ShowKeys();
  StartTurnWheel();
}

void UIWheel::StartTurnWheel() {
  FunctionScript::PlaySAM(kSpinSound);
  if (spin_.Running()) return;
  rollInfo = &Wheel::BeginSpin(pickedRollID);
  // Id 3 rests at -180 give or take 28, so between -208 and -152. The target is below 0 for ids
  // from 1 up, as WheelSpin::Start needs.
  spin_.Start(static_cast<float>(CosmeticRandom().Range(-kScatter, kScatter)) -
              kSector * static_cast<float>(rollInfo->id));
  closeBtn->interactable = false;
  // OnClickTurnWheelBtn takes a key before StartTurnWheel looks at spin_, so the button has to
  // stay hidden for as long as the disc turns.
  drawBtnTrans->SetActive(false);
  Sound::Instance().FadeMusic(false);
  // Off and on again starts the chase afresh.
  lightTrans->SetActive(false);
  lightTrans->SetActive(true);
}

void UIWheel::Update() {
  if (!spin_.Running()) return;
  spin_.Step(Time().delta);
  ShowAngle();
  if (!spin_.Running()) FinishRoll();
}

void UIWheel::ShowAngle() {
  constexpr float kFlick = 24;
  // Adding half moves the borders to 30, 90 and so on, midway between prizes: 31 degrees gives
  // sector 1 and 29 gives 0. The old angle is read back from the disc, so its rotation is written
  // last.
  const auto sectorAt = [](float angle) { return FloorToInt(angle / kSector + 0.5f); };
  // The peg between two sectors flicks the pointer aside as it passes.
  if (spin_.Running() && sectorAt(spin_.Angle()) != sectorAt(RollPanel->rotation)) {
    tween::Kill(*pointer_);
    tween::Rotate(pointer_->Rotated(kFlick), 0, 0.3f).SetEase(Ease::OutBack);
  }
  RollPanel->rotation = spin_.Angle();
}

void UIWheel::FinishRoll() {
  closeBtn->interactable = true;
  drawBtnTrans->SetActive(true);
  // rollInfo is already null when Pay runs, so a save made during the payment no longer undoes the
  // spin.
  Wheel::Pay(*std::exchange(rollInfo, nullptr));
  Sound::Instance().FadeMusic(true);
}

}  // namespace orv
