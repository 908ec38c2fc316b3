/*
 * Runs the part machine: the player picks a number of wrenches, pays, watches the animation and
 * receives the parts. OnClickDraw takes the payment and sets isRunning_, and FinishRun clears it
 * and hands out the reward. FinishRun can be reached from the end of the animation, from closing
 * the panel and from the save manager, and the flag makes sure that one run pays out once. Build
 * has to come before Init, which uses the nodes it creates.
 */
#include "ui/collection/diy/ui_diy_factory_pack.h"

#include "core/audio/play_sam.h"
#include "core/audio/sound.h"
#include "core/const/messages.h"
#include "core/effects/animator_call_back.h"
#include "core/helpers/text_helpers.h"
#include "engine/base/format.h"
#include "engine/motion/animator.h"
#include "engine/widgets/group.h"
#include "state/features/workshop.h"
#include "state/game_data.h"
#include "state/save_load_manager.h"
#include "ui/collection/diy/factory_machine.h"
#include "ui/collection/diy/part_warehouse.h"
#include "ui/collection/diy/ui_diy.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr int kMachineSound = 32;

}  // namespace

void UIDIY_FactoryPack::Build(Node& overlay) {
  Node& node = GetNode();
  cg = &node.Add<Group>();
  factoryAnimator = node.AddChild("Machine").Stretch().Add<FactoryMachine>().animator;

  topPack = &node.AddChild("TopPack").Sized(1080, 150);
  topPack->Pin(anchor::Top, {0, -theme::TopInset() - theme::kPageHeader});
  AmountLabel& wrenches = theme::Counter(*topPack, "WrenchNum", ItemType::Wrench, 230);
  wrenches.GetNode().Pin(anchor::Left, {44, 20});
  topWrenchTxt = wrenches.text;
  theme::RoundButton(
      *topPack, "WereHouseBtn", "DIY/icon_warehouse", "仓库", Tone::Butter, [this] { OnClickWereHouseBtn(); },
      150)
      .GetNode()
      .Pin(anchor::Right, {-30, -10});

  BuildConsole();
  // The warehouse hangs under overlay and not under this panel, which is why CloseWindow has to
  // close it separately.
  wereHouseWindow = &overlay.AddChild("WereHouse").Stretch().Hidden().Add<PartWarehouse>();
}

void UIDIY_FactoryPack::BuildConsole() {
  constexpr float kConsoleY = -600;
  Node& console = theme::Prop(GetNode(), "Console", "DIY/console", {0, kConsoleY}).GetNode();
  Node& dial = theme::Column(console, "Dial", {.gap = 18}).At(-212, 14);
  theme::Label(dial, "Hint", "每个扳手可制作一个零件", Style::Small);
  Node& row = theme::Row(dial, "Amount", {.gap = 8});
  theme::IconButton(
      row, "ReduceBtn", "UI/subtract", [this] { OnClickReduceBtn(); }, 100);
  Node& well = theme::Surface(row, "Well", "UI/well", {204, 92});
  theme::Icon(well, "Icon", "Icons/扳手", 64).GetNode().Pin(anchor::Left, {16, 0});
  useWrenchNumTxt = &theme::Line(well, "UseNum", "", Style::Strong, 108);
  useWrenchNumTxt->GetNode().Pin(anchor::Right, {-14, 2});
  theme::IconButton(
      row, "AddBtn", "UI/add", [this] { OnClickAddBtn(); }, 100);

  // The button is a child of the panel and not of the console, so its position is given in panel
  // coordinates and repeats kConsoleY.
  TextButton& boost = theme::Button(GetNode(), "BoostBtn", "启动", [this] { OnClickDraw(); },
                                    {.size = {360, 170}, .icon = "DIY/gear_butter"});
  boost.label->SetStyle(theme::Lettering(Style::Title));
  theme::Spin(boost.icon->GetNode(), -40);
  boostBtn_ = &boost;
  boost.GetNode().At(226, kConsoleY + 2);
}

void UIDIY_FactoryPack::Init(UIDIY& window) {
  parent = &window;
  gd = &Game();
  // The search for the callback needs the child nodes from Build. The animation's end then arrives
  // through OnFinishFactAnim.
  GetNode().GetInChildren<AnimatorCallBack>()->callBackAct = [this] { OnFinishFactAnim(); };
  // The wrenches are taken at the start and the parts drawn at the end: a kill between gives them back.
  SaveLoadManager::HoldInTransit(*this, {.countAsHeld =
                                             [this](SavedData& saved) {
                                               // Outside a run the saved data is left as it is.
                                               if (isRunning_) Workshop::Undo(useWrenchNum, saved);
                                             },
                                         .finish = [this] { return FinishRun(); }});
  // Starts the panel hidden. No run is going yet, so the FinishRun inside returns at once without
  // a reward.
  CloseWindow();
}

void UIDIY_FactoryPack::ShowPanel() {
  UIDIY_SubPack::ShowPanel();
  FunctionScript::PlaySAM(UISound::kClose);
  UpdateWrench();
  SetUseWrenchNum(1);
}

void UIDIY_FactoryPack::CloseWindow() {
  // A hidden machine would never report the end of its run.
  FinishRun();
  wereHouseWindow->Close();
  UIDIY_SubPack::CloseWindow();
}

void UIDIY_FactoryPack::UpdateWrench() {
  topWrenchTxt->text = std::to_string(gd->baseInfo.wrench);
}

void UIDIY_FactoryPack::SetUseWrenchNum(int amount) {
  // Keeps the amount at 1 or more: pressing reduce at 1 asks for 0 and gets 1 again. There is no
  // upper limit here; affording the amount is settled by PayForRun when the machine starts.
  useWrenchNum = std::max(amount, 1);
  useWrenchNumTxt->text = Format("× {0}", useWrenchNum);
}

void UIDIY_FactoryPack::OnClickAddBtn() {
  SetUseWrenchNum(useWrenchNum + 1);
}

void UIDIY_FactoryPack::OnClickReduceBtn() {
  SetUseWrenchNum(useWrenchNum - 1);
}

void UIDIY_FactoryPack::OnClickDraw() {
  // A refused payment returns before the flag, the music or the buttons are touched, so the panel
  // stays ready for another try.
  if (!Workshop::PayForRun(useWrenchNum)) {
    EventManager::OnSendEvent(EventCode::ShowWarningContent, AllExtension::ToLocal(Const::NotEnoughWrench));
    return;
  }
  isRunning_ = true;
  UpdateWrench();
  Sound::Instance().FadeMusic(false);
  FunctionScript::PlaySAM(kMachineSound);
  // The window's buttons and the start button are switched off for the length of the run;
  // FinishRun switches both on again and brings the music back.
  parent->SetBtnActive(false);
  boostBtn_->interactable = false;
  factoryAnimator->SetTrigger(OpenBox);
}

void UIDIY_FactoryPack::OnFinishFactAnim() {
  FinishRun();
}

bool UIDIY_FactoryPack::FinishRun() {
  // Reads and clears the flag in one step. If closing the panel has already finished the run, a
  // later report from the animation finds false here and gives no second reward.
  if (!std::exchange(isRunning_, false)) return false;
  Sound::Instance().FadeMusic(true);
  EventManager::OnSendEvent(EventCode::ShowCollectReward2PopOut,
                            {.bodyParts = Workshop::DrawParts(useWrenchNum), .source = "工厂抽取"});
  parent->SetBtnActive(true);
  boostBtn_->interactable = true;
  Workshop::CountRun(useWrenchNum);
  // The reset comes last because DrawParts and CountRun above both read useWrenchNum.
  SetUseWrenchNum(1);
  return true;
}

void UIDIY_FactoryPack::OnClickWereHouseBtn() {
  wereHouseWindow->Open();
  FunctionScript::PlaySAM(UISound::kPick);
}

}  // namespace orv
