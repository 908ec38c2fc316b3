/*
 * Lays out the task clipboard and keeps its rows and the all-done picture in step. Build creates
 * the rows through a pooled list, binding each to this window and its slot index, and places the
 * all-done picture on the same board. Opening the window runs ShowPanel, which has the rows redraw
 * themselves and then looks at which of them are still visible to decide on the congratulation.
 */
#include "ui/activity/tasks/ui_task.h"

#include "state/features/task_board.h"
#include "ui/activity/tasks/single_task.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

Node& AddAllDone(Node& board) {
  Node& note = theme::Column(board, "AllDone", {.gap = 12}).At(0, -50);
  Node& stage = note.AddChild("Stage").Sized(600, 540);
  theme::Rays(stage, "Rays", 760);
  theme::Bob(theme::Picture(stage, "Friend", "MH/teatime_4_big", {450, 480}).GetNode());
  theme::Sparkles(stage, "Sparkles", {640, 520});
  theme::Label(note, "Title", "所有任务都完成啦！", Style::Heading);
  theme::Label(note, "Hint", "辛苦了，去乐园里好好逛一逛吧", Style::Small);
  return note;
}

}  // namespace

void UITask::Build(Node& root) {
  theme::Veil(root);
  Node& board = root.AddChild("BG").Sized(980, 1360).At(0, -70);
  theme::Surface(board, "Board", "Tasks/clipboard").Stretch();
  Node& guide = theme::Picture(board, "Guide", "UI/guide_peek").GetNode();
  theme::Sway(theme::Float(guide, anchor::TopLeft, {160, 84}), 2, 3);

  Node& clip = theme::Float(theme::Picture(board, "Clip", "Tasks/clip").GetNode(), anchor::Top, {0, 10});
  theme::Line(clip, "Title", "乐园任务", Style::Title, 360).GetNode().At(0, -42);
  theme::Float(theme::Label(board, "Hint", "一件一件来，乐园会越来越热闹", Style::Small).GetNode(),
               anchor::Top, {0, -176});

  Node& rows = theme::Column(board, "Rows", {.gap = 34}).Pin(anchor::Top, {0, -240});
  taskList.Init(rows, "SingleTask", [this](SingleTask_UITask& row, int index) { row.Bind(*this, index); });
  allDone_ = &AddAllDone(board);

  theme::Float(theme::Picture(board, "Stationery", "Tasks/stationery").GetNode(), anchor::Bottom, {0, 60});
  closeBtn = &theme::CloseCorner(board);
}

int UITask::openS() const {
  return UISound::kOpen;
}

void UITask::OpenWindow() {
  WindowBase::OpenWindow();
  ShowPanel();
}

void UITask::ShowPanel() {
  // The rows must be updated before the check below, because that check reads their visibility and
  // not the task data.
  for (int slot = 0; slot < TaskBoard::kSlots; ++slot) taskList.Get(slot).UpdateTaskInfo();
  ShowIfAllDone();
}

void UITask::ShowIfAllDone() {
  // ActiveSelf is the row's own flag, so a single row that is still switched on keeps the
  // congratulation hidden. With an empty list none_of is true and the picture shows.
  allDone_->SetActive(std::ranges::none_of(taskList, [](auto* row) { return row->GetNode().ActiveSelf(); }));
}

}  // namespace orv
