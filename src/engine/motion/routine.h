#pragma once

// Routines: work spread over frames, written as coroutines.
//
//   Routine Door::Open(float pause) { co_await Seconds(pause); ... }
//   StartRoutine(Open(0.5f));
//
// Take arguments by value, and never make a capturing lambda a coroutine. In a `co_await Until(...)` capture
// only pointers and numbers: GCC 12 destroys other captures twice.

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace orv {

struct RoutineTask;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  struct promise_type {
    struct ReturnToCaller : std::suspend_always {
      std::coroutine_handle<> await_suspend(Frame frame) noexcept;
    };

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    RoutineTask* task = nullptr;
    std::coroutine_handle<> caller;
  };

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
  ~Routine() {
    if (frame_) frame_.destroy();
  }

  // `co_await Another()` runs it to its end as part of this routine.
  bool await_ready() const { return false; }
  std::coroutine_handle<> await_suspend(Frame caller);
  void await_resume() const {}

 private:
  friend class RoutineScheduler;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

// Waits last at least until the next frame.
class Wait : public std::suspend_always {
 public:
  Wait(float seconds, bool unscaled, std::function<bool()> condition = nullptr);
  void await_suspend(Routine::Frame frame);

 private:
  float seconds_;
  bool unscaled_;
  std::function<bool()> condition_;
};

Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
Wait NextFrame();
Wait Until(std::function<bool()> condition);

class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool Running() const;
  // A routine that stops itself goes on to its next wait.
  void Stop();

 private:
  friend class RoutineScheduler;
  std::weak_ptr<RoutineTask> task_;
};

// Resumes the routines whose wait is over. Components start theirs through StartRoutine.
class RoutineScheduler {
 public:
  RoutineHandle Adopt(Routine routine);
  void RunNow(const RoutineHandle& handle);
  void Step();
  void Clear() { tasks_.clear(); }

 private:
  static void Resume(RoutineTask& task);

  std::vector<std::shared_ptr<RoutineTask>> tasks_;
};

}  // namespace orv
