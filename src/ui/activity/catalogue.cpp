// The windows of the side activities and trade. One line each, and one for its header.

#include "ui/activity/achievements/ui_achievement.h"
#include "ui/activity/capsules/ui_gacha.h"
#include "ui/activity/capsules/ui_gacha_content_pop_out.h"
#include "ui/activity/consignment/ui_sell.h"
#include "ui/activity/dealer/ui_fashion_man.h"
#include "ui/activity/famous/ui_famous_list.h"
#include "ui/activity/famous/ui_famous_recruit_pop_out.h"
#include "ui/activity/famous/ui_famous_visiting_pop_out.h"
#include "ui/activity/merchant/ui_merchant.h"
#include "ui/activity/offers/ui_ad_reward_pop_out.h"
#include "ui/activity/offers/ui_contract_pop_out.h"
#include "ui/activity/random_event/ui_random_event.h"
#include "ui/activity/rating/ui_rate.h"
#include "ui/activity/rating/ui_rating_pop_out.h"
#include "ui/activity/sign_in/ui_sign_in.h"
#include "ui/activity/tasks/ui_task.h"
#include "ui/activity/train/ui_train_visit.h"
#include "ui/activity/travel/ui_trait_info_pop_out.h"
#include "ui/activity/travel/ui_travel.h"
#include "ui/activity/wheel/ui_pay_back.h"
#include "ui/activity/wheel/ui_wheel.h"
#include "ui/framework/window_catalogue.h"

namespace orv {

// Ties each window type named here to the class that serves it. AddWindow also takes a string,
// which in every line below equals the class name, while AddPopOut takes the type alone. Both are
// templates on the class, so its full header has to be included above; a forward declaration would
// not do.
void AddActivityWindows(WindowCatalogue& catalogue) {
  catalogue.AddWindow<UISell>(WindowType::UISell, "UISell");
  catalogue.AddWindow<UITask>(WindowType::UITask, "UITask");
  // The window type is spelled UITrainVist, but the class and the string are UITrainVisit, so a
  // search for one spelling misses the other.
  catalogue.AddWindow<UITrainVisit>(WindowType::UITrainVist, "UITrainVisit");
  catalogue.AddWindow<UISignIn>(WindowType::UISignIn, "UISignIn");
  // The window type has no UI prefix here, nor for travel, the random event, the merchant and the
  // fashion man. Code that opens these must use the shorter name.
  catalogue.AddWindow<UIAchievement>(WindowType::Achievement, "UIAchievement");
  catalogue.AddWindow<UIRate>(WindowType::UIRate, "UIRate");
  catalogue.AddWindow<UITravel>(WindowType::Travel, "UITravel");
  catalogue.AddWindow<UIWheel>(WindowType::UIWheel, "UIWheel");
  catalogue.AddWindow<UIPayBack>(WindowType::UIPayBack, "UIPayBack");
  catalogue.AddWindow<UIFamousList>(WindowType::UIFamousList, "UIFamousList");
  catalogue.AddWindow<UIRandomEvent>(WindowType::RandomEvent, "UIRandomEvent");
  // For pop-outs the window type and the class share one name, suffix included.
  catalogue.AddPopOut<UITraitInfo_PopOut>(WindowType::UITraitInfo_PopOut);
  catalogue.AddPopOut<UIFamousVisiting_PopOut>(WindowType::UIFamousVisiting_PopOut);
  catalogue.AddPopOut<UIFamousRecruit_PopOut>(WindowType::UIFamousRecruit_PopOut);
  catalogue.AddPopOut<UIRating_PopOut>(WindowType::UIRating_PopOut);
  catalogue.AddPopOut<UIContract_PopOut>(WindowType::UIContract_PopOut);
  catalogue.AddPopOut<UIAdReward_PopOut>(WindowType::UIAdReward_PopOut);
  catalogue.AddWindow<UIMerchant>(WindowType::Merchant, "UIMerchant");
  catalogue.AddWindow<UIFashionMan>(WindowType::FashionMan, "UIFashionMan");
  catalogue.AddWindow<UIGacha>(WindowType::UIGacha, "UIGacha");
  // Its OpenWindow takes a ShowGachaPopOutArgs, unlike that of UIGacha above, which takes nothing,
  // so it has to be opened with its content.
  catalogue.AddPopOut<UIGachaContent_PopOut>(WindowType::UIGachaContent_PopOut);
}

}  // namespace orv
