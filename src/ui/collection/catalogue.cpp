// The windows of the collecting loop. One line each, and one for its header.

#include "ui/collection/build/build_complete_hint_pop_out.h"
#include "ui/collection/build/ui_deco_info_popout.h"
#include "ui/collection/build/ui_house_build_pop_out.h"
#include "ui/collection/build/ui_spd_up_buiding_pop_out.h"
#include "ui/collection/build/ui_timed_building_pop_out.h"
#include "ui/collection/cabinet/ui_toy_window.h"
#include "ui/collection/collectibles/ui_collection_pop_out.h"
#include "ui/collection/collectibles/ui_collections.h"
#include "ui/collection/diy/ui_body_part_pop_out.h"
#include "ui/collection/diy/ui_diy.h"
#include "ui/collection/diy/ui_show_assembled_mh_pop_out.h"
#include "ui/collection/gallery/ui_gallery.h"
#include "ui/collection/hiring/ui_oh_man_window.h"
#include "ui/collection/main_menu/ui_main_menu.h"
#include "ui/collection/picker/ui_toy_chosen_pop_out.h"
#include "ui/collection/room/room_acc_pop_outs.h"
#include "ui/collection/room/ui_room_deco.h"
#include "ui/collection/unboxing/ui_mh_story_pop_out.h"
#include "ui/collection/unboxing/ui_open_box_pop_out.h"
#include "ui/collection/unboxing/ui_open_box_tripple_pop_out.h"
#include "ui/collection/unboxing/ui_show_unlock_box_pop_out.h"
#include "ui/collection/vending/ui_vendor_machine.h"
#include "ui/framework/window_catalogue.h"

namespace orv {

// Ties each WindowType to the class that is built for it. Full windows go through AddWindow, which
// also takes a name, here the same as the class; pop-outs go through AddPopOut and need none. Each
// type is used once in this list, though a class may appear twice.
void AddCollectionWindows(WindowCatalogue& catalogue) {
  catalogue.AddPopOut<UIToyChosen_PopOut>(WindowType::UIToyChosen_PopOut);
  catalogue.AddPopOut<UIHouseBuild_PopOut>(WindowType::UIHouseBuild_PopOut);
  // The class and the type differ in spelling here, Popout against PopOut, so a search for one of
  // them misses the other.
  catalogue.AddPopOut<UIDecoInfo_Popout>(WindowType::UIDecoInfo_PopOut);
  catalogue.AddPopOut<UITimedBuilding_PopOut>(WindowType::UITimedBuilding_PopOut);
  catalogue.AddPopOut<UISpdUpBuiding_PopOut>(WindowType::UISpdUpBuiding_PopOut);
  catalogue.AddPopOut<BuildCompleteHint_PopOut>(WindowType::BuildCompleteHint_PopOut);
  catalogue.AddWindow<UIRoomDeco>(WindowType::RoomDeco, "UIRoomDeco");
  catalogue.AddPopOut<UIRoomAccList_PopOut>(WindowType::UIRoomAccList_PopOut);
  catalogue.AddPopOut<UIRoomAccInfo_Popout>(WindowType::UIRoomAccInfo_PopOut);
  // The types of full windows carry no UI prefix: the class UIToyWindow is asked for as ToyWindow.
  catalogue.AddWindow<UIToyWindow>(WindowType::ToyWindow, "UIToyWindow");
  catalogue.AddWindow<UIOhManWindow>(WindowType::OhManWindow, "UIOhManWindow");
  // UICollections also files its red dots under this same type, so a change of type has to be made
  // in both places.
  catalogue.AddWindow<UICollections>(WindowType::Collections, "UICollections");
  // This one shows a single collectible, while Collections above is the window with the whole
  // chest; the two types are easily confused.
  catalogue.AddPopOut<UICollection_PopOut>(WindowType::UICollection_PopOut);
  catalogue.AddWindow<UIGallery>(WindowType::Gallery, "UIGallery");
  catalogue.AddWindow<UIDIY>(WindowType::DIY, "UIDIY");
  catalogue.AddPopOut<UIBodyPart_PopOut>(WindowType::UIBodyPart_PopOut);
  catalogue.AddPopOut<UIShowAssembledMH_PopOut>(WindowType::UIShowAssembledMH_PopOut);
  catalogue.AddWindow<UIVendorMachine>(WindowType::VendorMachine, "UIVendorMachine");
  catalogue.AddPopOut<UIOpenBox_PopOut>(WindowType::UIOpenBox_PopOut);
  catalogue.AddPopOut<UIOpenBox_Tripple_PopOut>(WindowType::UIOpenBox_Tripple_PopOut);
  // One class serves two types. The flag, false here and true in the next line, is all that tells
  // the two registrations apart besides the type itself.
  catalogue.AddPopOut<UIMhStory_PopOut>(WindowType::UIMHStory_PopOut, false);
  catalogue.AddPopOut<UIMhStory_PopOut>(WindowType::UIMHStory_Hidden_PopOut, true);
  catalogue.AddPopOut<UIShowUnlockBox_PopOut>(WindowType::UIShowUnlockBox_PopOut);
  catalogue.AddWindow<UIMainMenu>(WindowType::MainMenu, "UIMainMenu");
}

}  // namespace orv
