/*
 * Builds the small widgets that show a number, and holds the setters that refresh them. Each
 * builder adds a node, puts the component on it, makes the child pictures and texts and stores
 * pointers to them in the component. The setters use those pointers unchecked, so they may run
 * only once the builder has filled them in. A countdown also registers with the game's count
 * system and is known there by its mark.
 */
#include "ui/framework/theme/gauges.h"

#include "core/time/game_time.h"
#include "engine/base/format.h"
#include "state/game_manager.h"
#include "state/rules/deadlines.h"
#include "state/rules/item_sprites.h"
#include "ui/framework/theme/layout.h"
#include "ui/framework/theme/surfaces.h"

namespace orv {

void AmountLabel::SetItem(ItemType type, int subID) {
  icon->sprite = FunctionScript::GetItemIconByType(type, subID);
}

void AmountLabel::SetAffordable(bool affordable) {
  // Over a dark outline the red has to be a light one.
  const Color shortfall = text->style.outline > 0 ? Color::Hex(0xFFA69C) : theme::Lettering(Style::Bad).color;
  // The style keeps its own colour while only the text's colour changes, so a later call with true
  // restores the look.
  text->color = affordable ? text->style.color : shortfall;
}

void ProgressBar::Set(int have, int need) {
  // A need of 0 or less counts as met and fills the bar. With 7 of 5 the fill stops at 1, though
  // the label still reads 7/5.
  Set(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1);
  label->text = Format("{0}/{1}", have, need);
}

void StarRow::Set(int lit) {
  // With 3 lit, stars 0 to 2 are shown. A number above the count shows them all, and one below
  // zero shows none.
  for (int i = 0; i < std::ssize(stars); ++i) {
    stars[i]->GetNode().SetActive(i < lit);
  }
}

void CountdownLabel::Show(TimeSpan left) {
  text->text = FunctionScript::PrintTime(left, true, false);
}

void CountdownLabel::Follow(std::string deadline, std::string mark) {
  // Drops the earlier registration while its mark is still known; otherwise the old deadline would
  // go on writing into the same text. The new mark must not be empty, because Stop takes an empty
  // one to mean that nothing is registered.
  Stop();
  mark_ = std::move(mark);
  GameManager::Instance().countSystem->RegisterUpdateAction(
      [this, deadline = std::move(deadline)](DateTime) {
        // When no time left is given, the text keeps what it last showed.
        if (const auto left = Deadline::TimeLeft(deadline)) Show(*left);
      },
      mark_, this);
}

void CountdownLabel::Stop() {
  // The exchange empties the mark as it hands it over, so a second Stop does nothing.
  if (!mark_.empty()) GameManager::Instance().countSystem->UnRegisterUpdateAct(std::exchange(mark_, {}));
}

namespace theme {

AmountLabel& Amount(Node& parent, std::string name, ItemType type, Style style) {
  Node& row = Row(parent, std::move(name), {.gap = 8});
  auto& amount = row.Add<AmountLabel>();
  // The icon follows the lettering: a Number of size 40 gets a side of 58.
  amount.icon = &Icon(row, "Icon", "", Lettering(style).size * 1.45f);
  amount.text = &Label(row, "Text", "", style);
  amount.SetItem(type);
  return amount;
}

AmountLabel& Counter(Node& parent, std::string name, ItemType type, float width) {
  Node& pill = Surface(parent, std::move(name), "UI/pill", {width, 80});
  auto& counter = pill.Add<AmountLabel>();
  counter.icon = &Icon(pill, "Icon", "", 100);
  counter.icon->GetNode().AnchorTo(anchor::Left, {18, 2});
  counter.text = &Line(pill, "Text", "", Style::Number, 0);
  // Replaces the width of 0 given above. In a pill 300 wide the text has 202, and it starts at 72,
  // just past the icon, which ends at 68.
  counter.text->GetNode().At(0, 3).StretchX(72, 26);
  counter.SetItem(type);
  return counter;
}

ProgressBar& Bar(Node& parent, std::string name, Vec2 size, Tone tone) {
  constexpr float kDrawnHeight = 48, kRim = 6;
  // Rim and slices are scaled by the height alone: a bar 72 tall has a zoom of 1.5 and a rim of 9.
  const float zoom = size.y / kDrawnHeight;
  Node& track = Surface(parent, std::move(name), "UI/bar_track", size);
  track.Get<Image>()->sliceScale = zoom;
  auto& bar = track.Add<ProgressBar>();
  bar.fill = &Picture(track, "Fill", Toned("bar", tone));
  bar.fill->GetNode().Stretch(Insets::All(kRim * zoom));
  bar.fill->sliceScale = zoom;
  bar.fill->fill = Fill::FromLeft;
  bar.label = &Label(track, "Text", "", size.y < 56 ? Style::Caption : Style::Light);
  bar.label->GetNode().At(0, 1);
  bar.Set(0.0f);
  return bar;
}

StarRow& Stars(Node& parent, std::string name, float side, int count, bool sockets) {
  Node& row = Row(parent, std::move(name), {.gap = -side * 0.08f});
  auto& stars = row.Add<StarRow>();
  for (int i = 0; i < count; ++i) {
    // With sockets each star is a child of its socket, so hiding the star leaves the socket in the
    // row.
    Node& holder = sockets ? Icon(row, "Socket", "UI/star_off", side).GetNode() : row;
    stars.stars.push_back(&Icon(holder, Format("Star{0}", i), "UI/star", side));
  }
  return stars;
}

CountdownLabel& Countdown(Node& parent, std::string name) {
  Text& text = Well(parent, std::move(name));
  Node& well = Holder(text);
  // Well has already made the row layout that is changed here. The left padding of 48 clears the
  // clock, which ends at 43.
  well.Get<RowLayout>()->options.padding = {48, 0, 18, 3};
  Float(Icon(well, "Clock", "UI/clock", 54).GetNode(), anchor::Left, {16, 2});
  auto& countdown = well.Add<CountdownLabel>();
  countdown.text = &text;
  return countdown;
}

}  // namespace theme

}  // namespace orv
