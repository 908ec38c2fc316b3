/*
 * Lights red dots from the news recorded in the game's progress. A handler keeps its dots by
 * window type, and Light compares them with the sub IDs listed for that type. The handler
 * refreshes at Init and on later UpdateRedDot events for types it holds.
 */
#include "ui/framework/red_dots.h"

#include "state/game_data.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/surfaces.h"

namespace orv {

RedDotCtrl& RedDotCtrl::AddTo(Node& owner, Vec2 offset) {
  Node& node = theme::Float(owner.AddChild("RedDot"), anchor::TopRight, offset);
  auto& dot = node.Add<RedDotCtrl>();
  dot.redDot = &theme::Icon(node, "Lit", "UI/red_dot", 44);
  dot.SetActive(false);
  return dot;
}

void RedDotCtrl::SetActive(bool isActive) {
  // The picture is switched and not the node that carries this component, so the component's own
  // node stays active while the dot is dark.
  redDot->GetNode().SetActive(isActive);
}

bool RedDotCtrl::IsLit() const {
  return redDot->GetNode().ActiveSelf();
}

void RedDotsHandler::Init() {
  UpdateRedDot();
  Listen(EventCode::UpdateRedDot, [this](WindowType type) {
    if (redDots.contains(type)) UpdateRedDot();
  });
}

void RedDotsHandler::UpdateRedDot() {
  // A hidden handler skips the refresh, so whoever shows it again has to call this.
  if (!GetNode().ActiveInHierarchy()) return;
  for (const auto& [type, dots] : redDots) UpdateRedDotByWindowType(type);
}

void RedDotsHandler::UpdateRedDotByWindowType(WindowType type) {
  Light(redDots, type, 0);
}

void RedDotsHandler::AddRedDot(WindowType type, RedDotCtrl& redDotCtrl) {
  // The order of adding matters, because a dot's place in the list gives its sub ID.
  redDots[type].push_back(&redDotCtrl);
}

void RedDotsHandler::Light(const Dots& dots, WindowType type, int firstSubID) {
  if (!dots.contains(type)) return;
  const auto& list = dots.at(type);
  const auto& registry = Game().progress.redDotsProgress;
  const auto news = registry.find(type);
  int subID = firstSubID;
  for (RedDotCtrl* dot : list) {
    // A lone dot lights as soon as its type has an entry, whatever the sub IDs. In a longer list a
    // dot needs its own: three dots with firstSubID 6 look for 6, 7 and 8.
    dot->SetActive(news != registry.end() &&
                   (list.size() == 1 || std::ranges::count(news->second, subID) > 0));
    ++subID;
  }
}

void RedDotsHandler_TurnAble::UpdateRedDotByWindowType(WindowType type) {
  // The same dots serve page after page. With six to a page, page index 2 starts at sub ID 12.
  Light(redDots, type, pageIndex * countPerPage);
}

}  // namespace orv
