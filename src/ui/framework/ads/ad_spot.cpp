/*
 * Plays a full-screen advertisement for one toy series, with a countdown to the reward. The
 * HouseAds service owns the timing and the outcome: its signals make Show build the spot and later
 * have it destroyed, and Update merely displays the seconds it reports. Taps and the close button
 * go to the service too, so the spot is taken down by the closing signal and not by the button
 * itself.
 */
#include "ui/framework/ads/ad_spot.h"

#include <array>

#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "core/services/house_ads.h"
#include "engine/base/format.h"
#include "engine/scene/canvas.h"
#include "ui/framework/canvas_base.h"
#include "ui/framework/theme/theme.h"

namespace orv {
namespace {

using ResourceManager::LoadSprite;

constexpr Vec2 kBoxPlace{0, 260};
// Where the toys land, back row first; the hidden one stays a riddle in the middle.
constexpr std::array<Vec2, 7> kToyPlaces = {
    {{-380, 60}, {380, 60}, {-280, -230}, {280, -230}, {0, -260}, {-170, -520}, {170, -520}}};
constexpr float kFirstJump = 0.6f;
constexpr float kJumpGap = 0.32f;
constexpr float kJumpSeconds = 0.5f;

void PopIn(Node& node, float delay) {
  // The scale the node has on entry is the target, so callers set it first. It must be read before
  // the next line sets it to zero.
  tween::Scale(node, node.scale, 0.4f).SetEase(Ease::OutBack).SetDelay(delay).Unscaled();
  node.Scaled(0);
}

Node& AddToy(Node& stage, const MHInfo& toy, Vec2 place) {
  Node& stand = stage.AddChild("Toy").At(place);
  theme::Picture(stand, "Shadow", "UI/shadow", {220, 60});
  Image& figure = theme::Picture(stand, "Figure", LoadSprite(LoadedResourceType::MHInWorld, toy.mhobjname));
  figure.SetNativeFrame();
  theme::Sway(figure.GetNode(), 4, 0.9f);
  // A toy with a nonzero special is drawn as a silhouette, which keeps its looks secret.
  if (toy.special != 0) figure.color = theme::kSilhouette.WithAlpha(1);
  return stand;
}

void BuildParade(Node& spot, const MHStoryInfo& series) {
  theme::Rays(spot, "Rays", 1500).GetNode().At(kBoxPlace);
  const Sprite* boxPicture = LoadSprite(LoadedResourceType::mhBox, series.name);
  Node& box = theme::Picture(spot, "Box", boxPicture, {390, 480}).GetNode().At(kBoxPlace);
  // The last argument is twice the gap between jumps, 0.64, which ties the sway to their rhythm.
  theme::Sway(box, 5, 2 * kJumpGap);
  PopIn(box, 0);

  float time = kFirstJump;
  const Vec2* place = kToyPlaces.begin();
  const MHInfo* hidden = nullptr;
  for (const auto& [id, toy] : DBase::AllMHs()) {
    if (toy.mhType != series.id) continue;
    // Kept for the finale instead of joining the parade; if a series had several, the last one
    // found would be used.
    if (toy.special != 0) hidden = &toy;
    // There are seven places, so further ordinary toys are left out.
    if (toy.special != 0 || place == kToyPlaces.end()) continue;
    // The toy starts at the box, and its growth and its jump share one delay, so it seems to leap
    // out. A jump lasts 0.5 seconds and the next begins after 0.32, so they overlap.
    Node& stand = AddToy(spot, toy, kBoxPlace).Scaled(0.85f);
    PopIn(stand, time);
    tween::Jump(stand, *place++, 260, 1, kJumpSeconds).SetDelay(time).Unscaled();
    time += kJumpGap;
  }
  if (!hidden) return;

  // Lets the last toy land first. With seven toys the time is 0.6 + 7 * 0.32 = 2.84, and this
  // makes it 3.34; the box shrinks from 3.09 until then, and the riddle appears as it vanishes.
  time += kJumpSeconds;
  tween::Scale(box, 0, 0.25f).SetEase(Ease::InBack).SetDelay(time - 0.25f).Unscaled();
  Node& riddle = AddToy(spot, *hidden, kBoxPlace - Vec2(0, 190)).Scaled(1.3f);
  theme::Icon(riddle, "Question", "UI/question", 130).GetNode().At(0, 140);
  theme::Holder(theme::Tag(riddle, "Tag", "隐藏款是谁？", Tone::Butter)).At(0, -20);
  PopIn(riddle, time);
  Node& confetti = theme::Confetti(spot, "Confetti").GetNode().At(kBoxPlace).Hidden();
  // Hidden until now, so that the confetti comes with the riddle.
  tween::After(confetti, time, [&confetti] { confetti.SetActive(true); }).Unscaled();
}

}  // namespace

void AdSpot::OnAttach() {
  GetNode().Add<Canvas>(CanvasOrder::kAdvertisement);
  auto& ads = Service<HouseAds>();
  ads.onSpotStarted.Add(WhileAlive(*this, [this](int series) { Show(series); }));
  ads.onSpotClosed.Add(WhileAlive(*this, [this] {
    if (spot_) spot_->Destroy();
  }));
}

void AdSpot::Show(int series) {
  // The series must be in the table, as at() does not add a missing entry.
  const MHStoryInfo& story = DBase::allMHStories().at(series);
  Node& spot = GetNode().AddChild("Spot").Stretch();
  spot_ = spot;
  theme::Backdrop(spot, theme::CycleTone(series));
  spot.Add<EventTrigger>().onClick.Add([](const PointerEvent&) { Service<HouseAds>().Click(); });
  BuildParade(spot, story);
  const Sprite* title = LoadSprite(LoadedResourceType::TitleImg, story.name);
  PopIn(theme::Picture(spot, "Title", title, {812, 224}).GetNode().At(0, 660), 0.15f);
  PopIn(theme::Label(spot, "Slogan", "盲盒贩卖机里等你来拆！", Style::Title).GetNode().At(0, -660), 0.4f);
  BuildControls(spot);
  // Gives the bar and its label their values at once, without waiting for the next frame. It needs
  // the bar that BuildControls has just made.
  Update();
}

void AdSpot::BuildControls(Node& spot) {
  Node& safe = spot.AddChild("Controls").Add<SafeArea>().GetNode();
  theme::Holder(theme::Tag(safe, "Mark", "广告", Tone::Stone)).Pin(anchor::TopLeft, {36, -56});
  theme::IconButton(safe, "CloseBtn", "UI/close", [] { Service<HouseAds>().Close(); })
      .GetNode()
      .Pin(anchor::TopRight, {-30, -30});
  bar_ = &theme::Bar(safe, "Countdown", {720, 64}, Tone::Leaf);
  bar_->GetNode().Pin(anchor::Bottom, {0, 130});
  theme::Label(safe, "Hint", "提前关闭将无法获得奖励", Style::Caption).GetNode().Pin(anchor::Bottom, {0, 70});
}

void AdSpot::Update() {
  // Between spots there is no bar to update.
  if (!spot_) return;
  const float left = Service<HouseAds>().SecondsLeft();
  // The bar fills as time runs out: with a quarter of the time left it stands at 0.75. The label
  // rounds up, so 0.2 seconds still read as 1.
  bar_->Set(1 - left / HouseAds::kSpotSeconds);
  bar_->label->text = Format(AllExtension::ToLocal("{0}秒后获得奖励"), CeilToInt(left));
}

}  // namespace orv
