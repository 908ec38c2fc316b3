/*
 * Builds one open book as two screen-wide pages lying side by side, jigsaws left and badges right,
 * and slides them when the player turns from one to the other. A tap on a bookmark picks a series,
 * which is kept in currentType and drives the title picture, the jigsaw or the badge board, and
 * the story button. InitPanel puts the book in a settled state; TurnTo animates towards the other
 * page and ends by calling InitPanel, so both routes finish with the same positions. The paper is
 * a separate node that follows the jigsaw page.
 */
#include "ui/collection/gallery/ui_gallery_single_book.h"

#include "core/audio/play_sam.h"
#include "core/config/dbase.h"
#include "core/const/tuning.h"
#include "core/resources/resource_manager.h"
#include "engine/base/format.h"
#include "engine/motion/tween.h"
#include "ui/collection/gallery/gallery_pages.h"
#include "ui/collection/gallery/ui_gallery.h"
#include "ui/collection/gallery/ui_gallery_title_pack.h"
#include "ui/framework/red_dots.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"
#include "ui/framework/widgets/sliding_control.h"
#include "ui/framework/widgets/tab_window.h"

namespace orv {
namespace {

constexpr float kHeight = 1320;
constexpr Vec2 kBookmark{102, 128};
constexpr float kHeadingY = 516;
constexpr float kPictureY = -66;
constexpr float kPictureScale = 0.97f;

// The bare covers and paper of both pages, with the spine at the centre.
Node& BuildSpread(Node& book, int volume, float pageWidth) {
  // The art is drawn for the left page: scale.x is 1 at side -1 and -1 at side 1, which mirrors
  // the right half. Each half is 2 wider than its page, so the two overlap at the spine and leave
  // no gap.
  Node& spread = book.AddChild("Spread");
  for (const float side : {-1.0f, 1.0f}) {
    Node& half = theme::Surface(spread, "Half", Format("Gallery/book_{0}", volume), {pageWidth + 2, kHeight});
    half.At(side * pageWidth / 2, 0).scale.x = -side;
  }
  theme::Prop(spread, "Rings", "Gallery/rings");
  return spread;
}

}  // namespace

void UIGallery_SingleBook::OnAttach() {
  constexpr float kTowardsSpine = 10;
  spread_ = &BuildSpread(GetNode(), bookIndex + 1, screenWidth);

  gallery_ = BuildPage("GalleryPack", kTowardsSpine);
  gallery_.tabs->onClickTab = [this](int i) { OnClickGalleryTab(i); };
  // The swipe names the movement of the finger and the method names the page it brings in: pushing
  // left pulls in the page on the right.
  gallery_.slidingCtrl->slideLeftAct = [this] { SlideToRight(); };
  for (SingleTabTemplate* tab : gallery_.tabs->tabList) {
    uiGallery.redDotshandler->AddRedDot(WindowType::Gallery, RedDotCtrl::AddTo(tab->GetNode()));
  }
  // Tray and board are placed here once. Each jigsaw later joins the same parent and so shares its
  // offset and scale.
  galleryPageParent = &gallery_.pack->AddChild("Jigsaws").At(kTowardsSpine, kPictureY).Scaled(kPictureScale);
  theme::Prop(*galleryPageParent, "Tray", "Gallery/tray").GetNode().Sized(924, 1084);
  theme::Prop(*galleryPageParent, "Board", "Jigsaw/board");

  badge_ = BuildPage("BadgePack", -kTowardsSpine);
  badge_.tabs->onClickTab = [this](int i) { OnClickBadgeTab(i); };
  badge_.slidingCtrl->slideRightAct = [this] { SlideToLeft(); };
  // One board serves every series and is refilled on each tap, whereas each jigsaw gets a node of
  // its own.
  badgeBoard_ = &badge_.pack->AddChild("Board").At(-kTowardsSpine, kPictureY).Add<UIGallery_BadgeBoard>();

  // The button belongs to the book, not to a page, so it stays put during a turn. It reads
  // currentType when tapped, so it tells the story of the series chosen last on either page.
  theme::RoundButton(
      GetNode(), "StoryBtn", "UI/icon_gallery", "故事", Tone::Pink,
      [this] { uiGallery.ShowStory(currentType); }, 112)
      .GetNode()
      .At(376, kHeadingY + 10);
}

UIGallery_SingleBook::Page UIGallery_SingleBook::BuildPage(std::string name, float shift) {
  Page page;
  page.pack = &GetNode().AddChild(std::move(name)).Sized(screenWidth, kHeight);
  page.slidingCtrl = &page.pack->Add<SlidingControl>(true, true);
  page.slidingCtrl->slideUpAct = [this] { uiGallery.SlideToDown(); };
  page.slidingCtrl->slideDownAct = [this] { uiGallery.SlideToUp(); };
  page.titleImg = &theme::Picture(*page.pack, "TitleImg", "", {500, 138});
  page.titleImg->GetNode().At(shift, kHeadingY + 8);

  page.tabs = &theme::Tabs(*page.pack, "Tabs", {});
  page.tabs->tabFrameSprites = {RequireSprite("Gallery/bookmark"), RequireSprite("Gallery/bookmark_chosen")};
  Node& strip = page.tabs->GetNode().Pin(anchor::TopLeft, {70 + shift, 72});
  strip.Get<RowLayout>()->options.gap = 3;
  for (int i = 0; i < Const::tabCountInGalleryPage; ++i) {
    SingleTabTemplate& tab = theme::Tab(*page.tabs, {.name = Format("Tab{0}", i)}, kBookmark);
    // A tab without a series is still made, then hidden, so that a tab's index keeps matching its
    // place in the series numbering.
    const MHStoryInfo* series = SeriesOfTab(i);
    tab.GetNode().SetActive(series != nullptr);
    if (!series) continue;
    tab.tabImg->GetNode().Sized(80, 80);
    tab.tabImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::MHSeriesIcon, series->pictitlename);
  }
  // Comes after the loop because the tabs have to exist before they are initialised.
  page.tabs->Init();
  return page;
}

void UIGallery_SingleBook::PrepareLayout() {
  // The spine lies on the border between the pages. At rest on the jigsaws the pack is at 0 and
  // the spine at 540, the right edge of the screen; halfway through a turn the pack is at -540 and
  // the spine at 0, mid-screen.
  spread_->position.x = gallery_.pack->position.x + screenWidth / 2;
}

const MHStoryInfo* UIGallery_SingleBook::SeriesOfTab(int i) const {
  // Series ids start at 1 and run on from book to book: tab 0 of book 0 is id 1, and tab 0 of book
  // 1 is tabCountInGalleryPage + 1. The result is null past the last series.
  return DBase::allMHStories().Find(bookIndex * Const::tabCountInGalleryPage + i + 1);
}

bool UIGallery_SingleBook::HasSeries() const {
  // Ids fill a book from its first tab, so that tab alone decides.
  return SeriesOfTab(0) != nullptr;
}

void UIGallery_SingleBook::InitPanel(GalleryPageType type) {
  const bool isGallery = type == GalleryPageType::gallery;
  uiGallery.pageType = type;
  uiGallery.titlePack->SetTitleImg(isGallery);
  // The page out of view waits one screen away on its own side: jigsaws at -1080, badges at 1080.
  gallery_.pack->At(isGallery ? 0 : -screenWidth, 0).SetActive(isGallery);
  badge_.pack->At(isGallery ? screenWidth : 0, 0).SetActive(!isGallery);
  (isGallery ? gallery_ : badge_).tabs->OpenWindow();
}

void UIGallery_SingleBook::ChooseSeries(const Page& page, int i) {
  // The tab must have a series, since the result is used without a check; BuildPage hides the tabs
  // that have none.
  const MHStoryInfo& series = *SeriesOfTab(i);
  currentType = series.id;
  page.titleImg->sprite = ResourceManager::LoadSprite(LoadedResourceType::TitleImg, series.name);
}

void UIGallery_SingleBook::OnClickGalleryTab(int i) {
  ChooseSeries(gallery_, i);
  uiGallery.titlePack->InitProgress(currentType);
  ShowGalleryJigSaws(currentType);
}

void UIGallery_SingleBook::OnClickBadgeTab(int i) {
  ChooseSeries(badge_, i);
  badgeBoard_->ShowBadges(currentType);
}

void UIGallery_SingleBook::ShowGalleryJigSaws(int id) {
  // Jigsaws are built on first sight and kept by series id. Calling this again for the series in
  // view hides it, shows it and runs ShowPanel once more, which is how the title pack refreshes it
  // after a reward.
  if (currentShownJigSaw) currentShownJigSaw->GetNode().SetActive(false);
  if (!idToJigSawsTrans.contains(id)) {
    idToJigSawsTrans[id] =
        &galleryPageParent->AddChild(Format("JigSaw_{0}", id)).Add<UIGallery_JigSawCtrl>(id);
  }
  currentShownJigSaw = idToJigSawsTrans.at(id);
  currentShownJigSaw->GetNode().SetActive(true);
  currentShownJigSaw->ShowPanel();
}

void UIGallery_SingleBook::TurnTo(GalleryPageType type) {
  // pageType changes only when the slide ends, so during a turn it still names the old page. The
  // tween check is what stops a second turn from starting meanwhile.
  if (uiGallery.pageType == type || tween::IsTweening(*badge_.pack, TweenProperty::Position)) return;
  FunctionScript::PlaySAM(UISound::kClose);
  uiGallery.CloseArrows();
  const bool isGallery = type == GalleryPageType::gallery;
  const Page& incoming = isGallery ? gallery_ : badge_;
  // The incoming page is made active and its tabs are opened before the slide, so it has its
  // content while it moves in.
  incoming.pack->SetActive(true);
  incoming.tabs->OpenWindow();
  tween::MoveX(*gallery_.pack, isGallery ? 0 : -screenWidth, kSlideTime);
  // Only the badge page's tween carries the completion step, so this is the one that TurnTo tests
  // and FinishTurn completes.
  tween::MoveX(*badge_.pack, isGallery ? screenWidth : 0, kSlideTime).OnComplete([this, type] {
    InitPanel(type);
    uiGallery.SetArrows();
  });
}

void UIGallery_SingleBook::FinishTurn() {
  // The jigsaw page may stop anywhere, because the step run on completing the badge tween calls
  // InitPanel, which sets both positions.
  tween::Kill(*gallery_.pack);
  tween::Kill(*badge_.pack, /*complete=*/true);
}

}  // namespace orv
