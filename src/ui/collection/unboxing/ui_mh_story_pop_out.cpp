/*
 * Builds a toy's card once, then fills and animates it at each opening. OpenWindow sets the texts
 * and the sprite and starts Reveal, which hides the lines through PreAnimReset and fades them in
 * one after another. The tweens are collected in tweenList so that the next opening can stop them.
 * The constructor's flag picks the look and decides whether extraLine exists, so code that touches
 * that line tests it for null.
 */
#include "ui/collection/unboxing/ui_mh_story_pop_out.h"

#include "core/audio/play_sam.h"
#include "core/config/records.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "ui/collection/unboxing/stage.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr float kLineSeconds = 0.4f;
constexpr float kStarSeconds = 0.6f;
constexpr float kBeat = 0.1f;

}  // namespace

void UIMhStory_PopOut::Build(Node& root) {
  bg = &theme::Frame(root, "BG",
                     {.tone = forHiddenToys_ ? Tone::Lilac : Tone::Coral,
                      .close = &closeBtn,
                      .titleText = &seriesTitleTxt,
                      .shade = forHiddenToys_ ? theme::Shade::Deep : theme::Shade::Dim});
  BuildNiche(*bg);
  Node& captions = theme::Column(*bg, "Captions", {.gap = 4});
  nameTxt = &theme::Label(captions, "NameTxt", "", forHiddenToys_ ? Style::Gold : Style::Title);
  StarRow& stars = theme::Stars(captions, "Stars", 84);
  starFills = stars.stars;
  // The group lets Reveal fade in the whole row with one tween, while each star's own colour stays
  // free for filling it.
  starCG = &stars.GetNode().Add<Group>();
  rateTxt = &theme::Label(captions, "RateTxt", "", Style::Accent);
  if (forHiddenToys_)
    extraLine = &theme::Label(captions, "ExtraLine", "难得一见的隐藏款，被你遇到啦！", Style::Small);
  Node& page = theme::AsColumn(theme::Wide(theme::Card(*bg, "Story")), {.padding = {44, 32, 44, 42}});
  storyTxt = &theme::Paragraph(page, "StoryTxt", "", Style::Body, Align::Start);
}

void UIMhStory_PopOut::BuildNiche(Node& card) {
  Node& niche =
      theme::Picture(card, "Niche", forHiddenToys_ ? "Unboxing/niche_hidden" : "Unboxing/niche").GetNode();
  if (forHiddenToys_) theme::Spin(theme::Icon(niche, "Rainbow", "Unboxing/rainbow", 570).GetNode(), 16);
  theme::Rays(niche, "Rays", 560, forHiddenToys_ ? theme::kSunlight : kWhite);
  // The podium and the toy both hang from this node, but the sway is put on the toy's own node, so
  // the podium stands still.
  Node& feet = niche.AddChild("Feet").At(0, -186);
  stage::Piece(feet, "Podium", forHiddenToys_ ? "Unboxing/podium_gold" : "Unboxing/podium")
      .GetNode()
      .Scaled(0.62f);
  Node& toy = feet.AddChild("Toy");
  theme::Sway(toy, 1.6f, 2.6f);
  mhImg = &theme::Picture(toy, "MhImg", "", {450, 480});
  mhImg->GetNode().At(0, 204);
  theme::Sparkles(niche, "Sparkles", {640, 420});
  if (forHiddenToys_) {
    Node& mark = theme::Localized(stage::Piece(niche, "HiddenMark", "Unboxing/hidden_mark")).GetNode();
    mark.At(246, -222).Scaled(0.4f).Rotated(8);
  }
}

void UIMhStory_PopOut::OpenWindow(const MHInfo& toy) {
  FunctionScript::PlaySAM(UISound::kHelp);
  PopOutWindow::OpenWindow();
  ShowContent(toy);
  // A reveal left over from a quick reopening would go on adding its tweens to the list beside the
  // new one.
  StopAllRoutines();
  StartRoutine(Reveal(toy.quality));
}

void UIMhStory_PopOut::ShowContent(const MHInfo& toy) {
  // The pattern and the series name are translated before they are joined, so the lookup sees one
  // fixed text with its placeholder, not a different string for each series.
  seriesTitleTxt->text = Format(AllExtension::ToLocal("{0}系列"), AllExtension::ToLocal(toy.typename_));
  nameTxt->text = AllExtension::ToLocal(toy.name);
  // The figure's own picture would be blurred at this size.
  mhImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHInWorld, toy.picture);
  storyTxt->text = AllExtension::ToLocal(toy.story);
  rateTxt->text = Format(AllExtension::ToLocal("收藏屋评分: +{0}"), toy.point);
}

// Puts the card in the state that Reveal starts from. The old tweens are killed before the alphas
// are cleared, since a live one would go on writing over the cleared values. The stars become
// transparent and twice their size, so that each shrinks into place as it is filled.
void UIMhStory_PopOut::PreAnimReset() {
  for (Tween& tween : tweenList) tween.Kill();
  tweenList.clear();
  if (extraLine) extraLine->SetEnabled(false);
  for (Text* line : {storyTxt, seriesTitleTxt, nameTxt, rateTxt}) line->color.a = 0;
  starCG->alpha = 0;
  for (Image* star : starFills) {
    star->color = kClear;
    star->GetNode().Scaled(2);
  }
}

// Fades from the alpha the line has now, which is zero after PreAnimReset, and records the tween
// for the next reset to kill.
void UIMhStory_PopOut::FadeIn(Graphic& line) {
  tweenList.push_back(tween::Fade(line, 1, kLineSeconds));
}

// The title and the star row start at once, the name at 0.1 s, the rating at 0.2 s, and the story
// at 0.3 s together with the first star. A beat is shorter than a fade, so the lines overlap.
Routine UIMhStory_PopOut::Reveal(int quality) {
  PreAnimReset();
  tweenList.push_back(tween::Fade(*starCG, 1, kLineSeconds));
  FadeIn(*seriesTitleTxt);
  co_await Seconds(kBeat);
  FadeIn(*nameTxt);
  co_await Seconds(kBeat);
  if (extraLine) extraLine->SetEnabled(true);
  FadeIn(*rateTxt);
  co_await Seconds(kBeat);
  FadeIn(*storyTxt);
  // Both limits matter: quality 3 fills the first three stars, and a quality above the length of
  // the row fills just the row. The third star starts at 0.5 s and settles at 1.1 s.
  for (int i = 0; i < quality && i < std::ssize(starFills); ++i) {
    tweenList.push_back(tween::Tint(*starFills[i], kWhite, kStarSeconds));
    tweenList.push_back(tween::Scale(starFills[i]->GetNode(), 1, kStarSeconds));
    co_await Seconds(kBeat);
  }
}

}  // namespace orv
