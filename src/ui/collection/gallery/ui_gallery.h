#pragma once

#include "ui/collection/gallery/ui_gallery_single_book.h"
#include "ui/framework/window_base.h"

namespace orv {

class UIGallery_TitlePack;

// The album of toy series: two books, one above the other, between which the player slides.
class UIGallery : public WindowBase {
 public:
  using PageType = GalleryPageType;

  PageType pageType = PageType::gallery;
  UIGallery_SingleBook* currentShownBook = nullptr;
  UIGallery_TitlePack* titlePack = nullptr;

  void Build(Node& root) override;
  int openS() const override;
  void OpenWindow() override;

  void SlideToUp() { SlideTo(*bookUp); }
  void SlideToDown() { SlideTo(*bookDown); }
  void CloseArrows();
  // Fades in the arrows that lead somewhere.
  void SetArrows();
  void ShowStory(int currentType);

 private:
  void BuildArrows(Node& desk);
  void BuildStory(Node& root);
  void StopSliding();
  void SlideTo(UIGallery_SingleBook& book);
  void SetBook(UIGallery_SingleBook& book);

  UIGallery_SingleBook* bookUp = nullptr;
  UIGallery_SingleBook* bookDown = nullptr;
  Button* upArrowBtn = nullptr;
  Button* downArrowBtn = nullptr;
  Button* leftArrowBtn = nullptr;
  Button* rightArrowBtn = nullptr;
  Node* storyPack = nullptr;
  Text* storyTitle = nullptr;
  Text* storyContent = nullptr;
  Image* storyEmblem_ = nullptr;
};

}  // namespace orv
