/*
 * Runs the album window: two books placed one above the other, arrows to move between books and
 * pages, and a story panel on top. SlideTo moves both books together, and SetBook then hides the
 * one that has left. Arrows have two switches: SetBook activates the up or down node, while
 * CloseArrows and SetArrows hide and fade the faces. SetArrows reads currentShownBook and
 * pageType, so both must be current before it runs.
 */
#include "ui/collection/gallery/ui_gallery.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/helpers/text_helpers.h"
#include "core/resources/resource_manager.h"
#include "engine/motion/tween.h"
#include "ui/collection/gallery/ui_gallery_title_pack.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr float kBookSpacing = 1920;
constexpr float kHeaderHeight = 440;
constexpr float kArrowFade = 0.5f;
constexpr int kStorySound = 39;

// Where a notch leaves less room than the book needs, it is drawn smaller.
class FitToDesk : public Component {
 public:
  static constexpr float kNeeded = 1480;

  // Scales by height and never above 1: a desk 1332 high gives 0.9, while one of 1480 or more
  // leaves the book at full size.
  void PrepareLayout() override { GetNode().Scaled(std::min(1.0f, GetNode().Size().y / kNeeded)); }
};

void FadeIn(Button& arrow) {
  tween::Kill(*arrow.face);
  // CloseArrows disables the face, so it has to be enabled again before the fade can be seen.
  arrow.face->SetEnabled(true);
  arrow.face->color.a = 0;
  tween::Fade(*arrow.face, 1, kArrowFade);
}

// The table spells a tab as a backslash and a t.
std::string WithTabs(std::string story) {
  // The search resumes at the new tab, which can't match a backslash, so the loop always moves on
  // and ends when none is left.
  for (size_t at = 0; (at = story.find("\\t", at)) != std::string::npos;) story.replace(at, 2, "\t");
  return story;
}

}  // namespace

void UIGallery::Build(Node& root) {
  theme::Backdrop(root, Tone::Mint);
  redDotshandler = &root.Add<RedDotsHandler>();
  Node& desk = root.AddChild("Desk").StretchY(theme::TopInset() + kHeaderHeight, theme::BottomInset());
  desk.Add<FitToDesk>();
  Node& books = desk.AddChild("Books").At(0, 40);
  bookUp = &books.AddChild("BookUp").Add<UIGallery_SingleBook>(*this, 0);
  bookDown = &books.AddChild("BookDown").Add<UIGallery_SingleBook>(*this, 1);
  BuildArrows(desk);

  titlePack =
      &root.AddChild("TitlePack").AnchorTo(anchor::Top, {0, -theme::TopInset()}).Add<UIGallery_TitlePack>();
  titlePack->uiGallery = this;
  closeBtn = &theme::BackButton(root);
  BuildStory(root);
}

void UIGallery::BuildArrows(Node& desk) {
  const auto add = [&desk](std::string name, std::string_view sprite, Vec2 at, Action slide) {
    Button& arrow = theme::IconButton(desk, std::move(name), sprite, std::move(slide));
    theme::Pulse(arrow.GetNode().At(at));
    return &arrow;
  };
  // The up and down arrows can share one place because SetBook never activates both.
  constexpr Vec2 kFoot{0, -668}, kSide{484, -26};
  upArrowBtn = add("UpArrowBtn", "UI/arrow_up", kFoot, [this] { SlideToUp(); });
  downArrowBtn = add("DownArrowBtn", "UI/arrow_down", kFoot, [this] { SlideToDown(); });
  // The book is looked up at the moment of the press, so the same side arrows serve whichever book
  // is shown.
  leftArrowBtn =
      add("LeftArrowBtn", "UI/arrow_left", {-kSide.x, kSide.y}, [this] { currentShownBook->SlideToLeft(); });
  rightArrowBtn = add("RightArrowBtn", "UI/arrow_right", kSide, [this] { currentShownBook->SlideToRight(); });
}

void UIGallery::BuildStory(Node& root) {
  storyPack = &root.AddChild("StoryPack").Stretch();
  Button* close = nullptr;
  Node& frame =
      theme::Frame(*storyPack, "BG", {.tone = Tone::Pink, .close = &close, .titleText = &storyTitle});
  close->onClick.Add([this] {
    storyPack->SetActive(false);
    FunctionScript::PlaySAM(UISound::kClose);
  });
  Node& vignette = frame.AddChild("Vignette").Sized(240, 220);
  theme::Rays(vignette, "Rays", 330);
  storyEmblem_ = &theme::Icon(vignette, "Emblem", "", 200);
  theme::Sway(storyEmblem_->GetNode());
  Node& paper =
      theme::AsColumn(theme::Wide(theme::Surface(frame, "Paper", "UI/paper")), {.padding = {56, 64, 56, 76}});
  storyContent = &theme::Paragraph(paper, "Content", "", Style::Body, Align::Start);
}

int UIGallery::openS() const {
  return UISound::kOpen;
}

void UIGallery::OpenWindow() {
  WindowBase::OpenWindow();
  // Comes before the books are placed, or a slide left from the last visit could move them away
  // again.
  StopSliding();
  bookUp->GetNode().At(0, 0);
  bookDown->GetNode().At(0, -kBookSpacing);
  bookUp->InitPanel(PageType::gallery);
  SetBook(*bookUp);
  CloseArrows();
  SetArrows();
  storyPack->SetActive(false);
  redDotshandler->UpdateRedDot();
}

void UIGallery::StopSliding() {
  for (UIGallery_SingleBook* book : {bookUp, bookDown}) {
    book->FinishTurn();
    tween::Kill(book->GetNode());
  }
}

// Does nothing if the book is already shown or has no series. The target becomes current right
// away, so pressing the same arrow again during the slide is ignored.
void UIGallery::SlideTo(UIGallery_SingleBook& book) {
  if (&book == currentShownBook || !book.HasSeries()) return;
  StopSliding();
  currentShownBook = &book;
  // SetBook had hidden this book; both must be visible while they move.
  book.GetNode().SetActive(true);
  book.InitPanel(pageType);
  CloseArrows();
  // The upper book's goal, with the lower one always 1920 beneath: sliding up ends at 0 and -1920,
  // sliding down at 1920 and 0.
  const float top = &book == bookUp ? 0 : kBookSpacing;
  tween::MoveY(bookUp->GetNode(), top, UIGallery_SingleBook::kSlideTime);
  // Both moves take the same time, so one completion handler is enough to hide the old book and
  // bring back the arrows.
  tween::MoveY(bookDown->GetNode(), top - kBookSpacing, UIGallery_SingleBook::kSlideTime).OnComplete([this] {
    SetBook(*currentShownBook);
    SetArrows();
  });
}

void UIGallery::SetBook(UIGallery_SingleBook& book) {
  currentShownBook = &book;
  const bool isUpper = &book == bookUp;
  bookUp->GetNode().SetActive(isUpper);
  bookDown->GetNode().SetActive(!isUpper);
  upArrowBtn->GetNode().SetActive(!isUpper);
  // Without a series in the lower book the arrow's node stays inactive, so SetArrows may fade in
  // its face without anything showing.
  downArrowBtn->GetNode().SetActive(isUpper && bookDown->HasSeries());
}

void UIGallery::CloseArrows() {
  for (Button* arrow : {upArrowBtn, downArrowBtn, leftArrowBtn, rightArrowBtn})
    arrow->face->SetEnabled(false);
}

void UIGallery::SetArrows() {
  FadeIn(currentShownBook == bookUp ? *downArrowBtn : *upArrowBtn);
  FadeIn(pageType == PageType::gallery ? *rightArrowBtn : *leftArrowBtn);
}

void UIGallery::ShowStory(int currentType) {
  const MHStoryInfo& series = DBase::allMHStories()[currentType];
  FunctionScript::PlaySAM(kStorySound);
  storyTitle->text = AllExtension::ToLocal(series.name);
  storyContent->text = WithTabs(AllExtension::ToLocal(series.story));
  storyEmblem_->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHSeriesIcon, series.pictitlename);
  storyPack->SetActive(true);
  // The name must match the frame created in BuildStory.
  SpringIn(*storyPack->FindChild("BG"));
}

}  // namespace orv
