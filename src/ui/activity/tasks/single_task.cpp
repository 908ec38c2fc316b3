/*
 * Shows the task of one slot and handles its button. Bind builds the note once; UpdateTaskInfo
 * reads the slot's current task from TaskBoard, hides the note if there is none, and otherwise
 * sets its texts, bar and button for a task that is ready or still open. A click on a ready task
 * claims it and refreshes the note with whatever the slot holds next, while a click on an open one
 * closes the window and goes to the task's place, if it has one.
 */
#include "ui/activity/tasks/single_task.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/containers.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "state/features/task_board.h"
#include "state/game_data.h"
#include "state/rules/item_sprites.h"
#include "ui/activity/tasks/task_navigation.h"
#include "ui/activity/tasks/ui_task.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/widgets/row_flash.h"

namespace orv {
namespace {

using AllExtension::ToLocal;

constexpr int kClaimSound = 16;
constexpr Tone kNoteTones[TaskBoard::kSlots] = {Tone::Pink, Tone::Sky, Tone::Butter};

const Sprite* RewardIcon(ItemType type) {
  // Whose badges they are is drawn only at the claim.
  return FunctionScript::GetItemIconByType(type == ItemType::Badge ? ItemType::BadgeCoin : type);
}

}  // namespace

void SingleTask_UITask::Bind(UITask& window, int slot) {
  parentUI = &window;
  // BuildReward reads this for the tone of the reward slot, so it must be set before that call.
  orderIndex = slot;
  Node& note = GetNode().Sized(800, 296);
  theme::Card(note, "Paper", kNoteTones[slot]).Stretch();
  Node& tape = theme::Picture(note, "Tape", Format("Tasks/tape_{0}", slot)).GetNode();
  theme::Float(tape, anchor::Top, {0, -4}).Rotated(slot % 2 == 0 ? 3 : -3);
  BuildReward(note);
  contentTxt = &theme::TextBox(note, "Content", "", Style::Heading, {530, 120}, Align::Start);
  contentTxt->GetNode().Pin(anchor::TopLeft, {244, -38});
  progressFill = &theme::Bar(note, "Progress", {288, 52});
  progressFill->GetNode().Pin(anchor::BottomLeft, {240, 62});
  rewardBtn = &theme::Button(note, "ClaimBtn", "", [this] { OnClickBtn(); }, {.size = {224, 108}});
  pulse_ = &theme::Pulse(rewardBtn->GetNode().AnchorTo(anchor::BottomRight, {-140, 84}));
  flash_ = &note.Add<RowFlash>();
}

void SingleTask_UITask::BuildReward(Node& note) {
  Node& slot =
      theme::Slot(note, "Reward", kNoteTones[orderIndex], 184).GetNode().AnchorTo(anchor::Left, {126, 12});
  rays_ = &theme::Rays(slot, "Rays", 190, theme::ColorOf(Tone::Butter));
  rewardIconImg = &theme::Icon(slot, "Icon", "", 122);
  rewardIconImg->GetNode().At(0, 8);
  rewardNumTxt = &theme::Line(slot, "Amount", "", Style::Light, 200);
  rewardNumTxt->GetNode().At(0, -82);
  doneMark_ =
      &theme::Float(theme::Icon(slot, "Done", "UI/check_disc", 76).GetNode(), anchor::TopLeft, {12, -10});
}

void SingleTask_UITask::UpdateTaskInfo() {
  info = TaskBoard::InSlot(orderIndex);
  if (CheckAllTaskFinished()) return;
  GetNode().SetActive(true);
  rewardIconImg->sprite = RewardIcon(static_cast<ItemType>(info->awardType));
  rewardNumTxt->text = Format("×{0}", AllExtension::ToText(info->awardNumber));
  contentTxt->text = Format(ToLocal(info->taskDes), info->value);

  isTaskFinish = TaskBoard::IsReady(info->id);
  rewardBtn->label->text = ToLocal(isTaskFinish ? "领 取" : "前 往");
  rewardBtn->SetFace(
      ResourceManager::LoadSprite(LoadedResourceType::Icon, isTaskFinish ? "按钮" : "按钮_橙色"));
  // A ready task shows a full bar whatever count is saved; an open one with a value of 5 and a
  // count of 2 shows 2 of 5.
  progressFill->Set(isTaskFinish ? info->value : ValueOrZero(Game().progress.taskProgress, info->id),
                    info->value);
  doneMark_->SetActive(isTaskFinish);
  rays_->SetEnabled(isTaskFinish);
  pulse_->SetEnabled(isTaskFinish);
  // Clears a flash left from the task before. OnClickBtn therefore plays its flash after calling
  // this method.
  flash_->Reset();
}

bool SingleTask_UITask::CheckAllTaskFinished() {
  if (!info) GetNode().SetActive(false);
  return !info;
}

void SingleTask_UITask::OnClickBtn() {
  // The order matters: an empty slot stops here, a ready task skips the navigation, and an open
  // one navigates and stops when that returns true.
  if (!info || (!isTaskFinish && NavigateToFunction())) return;
  FunctionScript::PlaySAM(kClaimSound);
  TaskBoard::Claim(orderIndex, GetNode().WorldPosition());
  UpdateTaskInfo();
  flash_->Play();
  parentUI->ShowIfAllDone();
}

bool SingleTask_UITask::NavigateToFunction() {
  // Without a place to go, the click does nothing and the window stays open.
  if (info->navigateType <= 0) return true;
  parentUI->CloseWindow();
  return GoToTask(*info);
}

}  // namespace orv
