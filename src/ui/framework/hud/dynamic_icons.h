#pragma once

#include <array>
#include <map>
#include <string_view>

#include "core/events/mono_base.h"
#include "ui/framework/parts_fwd.h"

namespace orv {

enum class Tone;

// The buttons that come and go above the bottom panel: offers, visitors and gifts. Which are shown is saved.
class DynamicIcons : public MonoBase {
 public:
  void OnAttach() override;
  void Init() override;

  void OnClickMerchantBtn();
  void OnClickRateBtn();
  void OnClickFamousBtn();
  void OnClickFashionMan();
  void OnClickTorvish();
  void OnClickZadric();
  void OnClickAdRewardBtn();

 private:
  TextButton& AddButton(OnScreenDynamicBtn type, const std::string& name, std::string_view icon,
                        std::string_view caption, Tone tone, Action onClick);
  void SetShown(const OnScreenDynamicBtnArgs& args);
  void PickAdEventReward(int id);
  void ShowRateTimer();
  void RestGift(OnScreenDynamicBtn type, std::string_view deadline);

  std::map<OnScreenDynamicBtn, Node*> allBtns;
  CountdownLabel* rateTimer_ = nullptr;
  std::array<const Sprite*, 2> adIconSprites{};  // other offers, tickets
  Image* adIconImg = nullptr;
  const AdEventInfo* pickedEventInfo = nullptr;
};

}  // namespace orv
