#pragma once

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

class UIGallery;
class UIGallery_BadgeBoard;
class UIGallery_JigSawCtrl;
struct MHStoryInfo;

enum class GalleryPageType { badge, gallery };

// An open album of up to nine series: jigsaws on its left page and badges on its right, each with its own row
// of bookmarks. One page fills the screen.
class UIGallery_SingleBook : public Component {
 public:
  static constexpr float kSlideTime = 0.3f;

  UIGallery_SingleBook(UIGallery& window, int index) : uiGallery(window), bookIndex(index) {}

  void OnAttach() override;
  void PrepareLayout() override;
  bool HasSeries() const;
  void InitPanel(GalleryPageType type);
  void ShowGalleryJigSaws(int id);
  void SlideToLeft() { TurnTo(GalleryPageType::gallery); }
  void SlideToRight() { TurnTo(GalleryPageType::badge); }
  // Ends a turn of the page that is under way.
  void FinishTurn();

 private:
  static constexpr float screenWidth = 1080;

  struct Page {
    Node* pack = nullptr;
    SlidingControl* slidingCtrl = nullptr;
    TabsPack_TuneFrame* tabs = nullptr;
    Image* titleImg = nullptr;
  };

  Page BuildPage(std::string name, float shift);
  const MHStoryInfo* SeriesOfTab(int i) const;
  void ChooseSeries(const Page& page, int i);
  void OnClickGalleryTab(int i);
  void OnClickBadgeTab(int i);
  void TurnTo(GalleryPageType type);

  UIGallery& uiGallery;
  int bookIndex;
  int currentType = 0;
  Node* spread_ = nullptr;
  Page gallery_;
  Page badge_;
  Node* galleryPageParent = nullptr;
  OrderedMap<int, UIGallery_JigSawCtrl*> idToJigSawsTrans;
  UIGallery_JigSawCtrl* currentShownJigSaw = nullptr;
  UIGallery_BadgeBoard* badgeBoard_ = nullptr;
};

}  // namespace orv
