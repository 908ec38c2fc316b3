/*
 * Places two consignment slots one above the other and passes opening and closing on to them. Each
 * slot runs itself from its posIndex, so this window holds no trade state.
 */
#include "ui/activity/consignment/ui_sell.h"

#include "state/game_data.h"
#include "ui/activity/consignment/sell_pack.h"
#include "ui/activity/shop/shop_scene.h"
#include "ui/framework/theme/frames.h"
#include "ui/framework/ui_sounds.h"

namespace orv {

void UISell::Build(Node& root) {
  Node& stage =
      shop::Stage(root, {.title = "寄售小铺", .tone = Tone::Orange, .close = &closeBtn, .help = &helpBtn},
                  "Consignment/floor", -700);
  sellerPack1 = &stage.AddChild("SellerPack1").At(0, 432).Add<UISell_SellPack>();
  sellerPack2 = &stage.AddChild("SellerPack2").At(0, -430).Add<UISell_SellPack>();
}

void UISell::Init() {
  WindowBase::Init();
  // The slots need different numbers before they are shown, as these pick their listings and keep
  // their countdown keys apart.
  sellerPack1->posIndex = 0;
  sellerPack2->posIndex = 1;
  sellerPack1->Init();
  sellerPack2->Init();
}

int UISell::openS() const {
  return UISound::kOpen;
}

void UISell::OpenWindow() {
  WindowBase::OpenWindow();
  if (!IsOpen()) return;
  sellerPack1->Show();
  sellerPack2->Show();
}

void UISell::CloseWindow() {
  WindowBase::CloseWindow();
  // Closing clears the window's red dot hint, so a hint raised while the window was open goes too.
  gd->progress.ChangeRedDotHint(WindowType::UISell, false);
  sellerPack1->Close();
  sellerPack2->Close();
}

}  // namespace orv
