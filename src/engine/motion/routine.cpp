/*
 * Runs coroutines in steps, one resume for each wait that is over. A task owns the outermost
 * routine and remembers the innermost frame, the one that is actually waiting. Awaiting another
 * routine passes control straight into it, and its end passes control back to the caller. A Wait
 * records its terms in the task, and Step checks them each time it runs.
 */
#include "engine/motion/routine.h"

#include "engine/engine.h"

namespace orv {

struct RoutineTask {
  Routine routine;
  std::coroutine_handle<> innermost;
  bool stopped = false;

  int64_t waitFrame = 0;
  double wakeTime = 0;
  bool unscaled = false;
  std::function<bool()> condition;

  bool Due() const {
    // Frame lengths are floats, so their sum may fall a hair short of a whole number of frames.
    constexpr double kTolerance = 1e-5;
    const FrameTime& time = Time();
    // The condition comes last, so it is not called before the frame and the time have been
    // reached.
    return time.frame > waitFrame && (unscaled ? time.unscaledTime : time.time) + kTolerance >= wakeTime &&
           (!condition || condition());
  }
};

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Frame frame) noexcept {
  const promise_type& promise = frame.promise();
  // The outermost routine has no caller; the no-op handle returns control to Resume.
  return promise.caller ? promise.caller : std::noop_coroutine();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
  // The awaited routine shares the task, so that its own waits are recorded where Step looks for
  // them.
  frame_.promise().task = caller.promise().task;
  frame_.promise().caller = caller;
  return frame_;
}

Wait::Wait(float seconds, bool unscaled, std::function<bool()> condition)
    : seconds_(seconds), unscaled_(unscaled), condition_(std::move(condition)) {}

void Wait::await_suspend(Routine::Frame frame) {
  RoutineTask& task = *frame.promise().task;
  task.innermost = frame;
  task.waitFrame = Time().frame;
  task.wakeTime = (unscaled_ ? Time().unscaledTime : Time().time) + seconds_;
  task.unscaled = unscaled_;
  // Assigned even when empty, which clears the condition of the wait before.
  task.condition = std::move(condition_);
}

Wait Seconds(float seconds) {
  return {seconds, false};
}

Wait RealSeconds(float seconds) {
  return {seconds, true};
}

Wait NextFrame() {
  // No time to wait, but Due also asks for a later frame than the one the wait began in.
  return {0, true};
}

Wait Until(std::function<bool()> condition) {
  return {0, true, std::move(condition)};
}

bool RoutineHandle::Running() const {
  const auto task = task_.lock();
  return task && !task->stopped;
}

void RoutineHandle::Stop() {
  // Only marks the task; Step passes over it and frees it, so a routine can stop itself while its
  // frame is running.
  if (const auto task = task_.lock()) task->stopped = true;
}

RoutineHandle RoutineScheduler::Adopt(Routine routine) {
  // Taken before the move below, which empties the routine's own handle.
  const Routine::Frame frame = routine.frame_;
  // Each task has its own allocation, so the pointers in the promises, and the reference in Step,
  // survive when a running routine adds another task.
  tasks_.push_back(std::make_shared<RoutineTask>(RoutineTask{std::move(routine), frame}));
  frame.promise().task = tasks_.back().get();
  RoutineHandle handle;
  handle.task_ = tasks_.back();
  return handle;
}

void RoutineScheduler::RunNow(const RoutineHandle& handle) {
  Resume(*handle.task_.lock());
}

void RoutineScheduler::Resume(RoutineTask& task) {
  try {
    task.innermost.resume();
  } catch (...) {
    // An exception leaves through the resume call, past any awaiting routines, so the task must be
    // marked here or Step would resume a finished frame.
    task.stopped = true;
    throw;
  }
  // Adds to the flag instead of setting it, to keep a Stop the routine made while running.
  task.stopped |= task.routine.frame_.done();
}

// Frames are freed only here, never while one of them is running.
void RoutineScheduler::Step() {
  // NOLINTNEXTLINE(modernize-loop-convert): a routine may start another meanwhile
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    if (!task.stopped && task.Due()) Resume(task);
  }
  std::erase_if(tasks_, [](const auto& task) { return task->stopped; });
}

}  // namespace orv
