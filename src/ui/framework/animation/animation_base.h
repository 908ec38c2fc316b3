#pragma once

#include <string>
#include <vector>

#include "core/events/singleton.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class Graphic;

// The toolbox of interface animations: slides, the typewriter, flickers, and shapes fanning out.
// Any action may be empty.
class AnimationBase : public Singleton<AnimationBase> {
 public:
  static constexpr char kClassName[] = "AnimationBase";
  static constexpr int poolSize = 5;
  enum class SlideType { Left, Right, Up, Down };
  using Nodes = std::vector<Ref<Node>>;

  void OnAttach() override;
  void StartExternalCoroutine(Routine routine) { StartRoutine(std::move(routine)); }

  // Moves an element with a centred pivot until it is flush with an edge of the screen, inside or outside it.
  // Runs in real time.
  void SlideInOrOut(SlideType slideType, bool isOut, Node& trans, float duration, Action action,
                    bool InBackSlideMode);
  // The same by local position, for a direct child of a canvas.
  void SlideInOrOut_CameraOverlay(SlideType slideType, bool isOut, Node& trans, float duration, Action action,
                                  bool InBackSlideMode);

  void TypingInit();
  // `typespeed` is in characters a second.
  void TypeString(Text& text, const std::string& content, int typespeed, Action action = nullptr);
  // Shows the whole text at once, without running the action.
  void InstanceFinishTyping(Text& text);
  void StopTyping(Text& text, bool isclear);
  bool IsFinishedTyping(const Text& text) const;

  void ObjectFlicker(const std::vector<Ref<Graphic>>& graphics, bool isShow, Action action);
  void ObjectFlicker(const Nodes& objects, bool isShow, Action action);

  // Up to six shapes, from the core to the places round it and back.
  void HoneyCombShapeExpandAnim(Node& core, const Nodes& outsideShapes, float durationPerExpand,
                                float durationBetween, float scaleTune, bool isSharpEdgeUp, float spacing,
                                Action action, bool isChildShining, bool isNeedAnim);
  void HoneyCombShapeFoldAnim(Node& core, const Nodes& outsideShapes, float durationPerExpand,
                              float durationBetween, bool isNeedAnim, Action action);
  // Items come out from behind one another, downwards or to the right.
  void ListExpand(Node& core, const Nodes& expandLists, float duration, bool isNeedCore, Action action,
                  float spacing, bool isVertical);

 private:
  struct TypingSlot {
    std::string content;  // empty while the slot is free
    Ref<Text> text;
    RoutineHandle routine;
    bool finished = false;

    void Finish();
  };

  Routine TypeCo(TypingSlot* slot, Ref<Text> text, std::string content, float pause, Action action);

  std::vector<TypingSlot> slots_;
};

}  // namespace orv
