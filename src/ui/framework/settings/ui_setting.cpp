/*
 * Switches music and sound effects on and off and opens the developer panel. The stored volumes
 * are the only state: a switch counts as on when its volume is above zero. A tap writes the new
 * volume both to the preferences and to the running Sound, then redraws the switches from the
 * preferences.
 */
#include "ui/framework/settings/ui_setting.h"

#include <tuple>

#include "core/audio/sound.h"
#include "core/config/game_config_data.h"
#include "core/persistence/player_prefs_manager.h"
#include "ui/framework/settings/cheat_panel_port.h"
#include "ui/framework/theme/theme.h"
#include "ui/framework/ui_sounds.h"

namespace orv {
namespace {

constexpr char kSwitchClip[] = "通用_按钮";

float Toggled(float volume) {
  constexpr float kVolumeWhenOn = 0.5f;
  return volume > 0 ? 0 : kVolumeWhenOn;
}

// Returns the row's icon and its switch.
std::pair<Image*, Image*> AddSwitchRow(Node& frame, std::string name, std::string_view label, Tone tone,
                                       Action onClick) {
  Node& row = theme::AsRow(theme::Wide(theme::Card(frame, std::move(name), tone), 170),
                           {.gap = 28, .padding = {36, 0, 36, 8}});
  Image& icon = theme::Icon(row, "Icon", "", 108);
  theme::Label(row, "Label", label, Style::Heading);
  theme::Spacer(row);
  Button& toggle = theme::IconButton(row, "Switch", "UI/switch_on", std::move(onClick));
  toggle.GetNode().Sized(190, 106);
  // The switch is returned as its face image, because ShowSwitches changes nothing but the sprite.
  return {&icon, toggle.face};
}

}  // namespace

void UISetting::Build(Node& root) {
  iconSprites = {RequireSprite("UI/music_off"), RequireSprite("UI/music_on"), RequireSprite("UI/sound_off"),
                 RequireSprite("UI/sound_on")};
  btnSprites = {RequireSprite("UI/switch_off"), RequireSprite("UI/switch_on")};
  bg = &theme::Frame(
      root, "BG",
      {.title = "设置", .tone = Tone::Mint, .size = {840, 0}, .close = &closeBtn, .crest = "UI/guide_peek"});
  std::tie(musicIconImg, musicBtnImg) =
      AddSwitchRow(*bg, "Music", "音乐", Tone::Lilac, [this] { OnclickMusicBtn(); });
  std::tie(soundIconImg, soundBtnImg) =
      AddSwitchRow(*bg, "Sound", "音效", Tone::Sky, [this] { OnclickSoundBtn(); });
  cheatToolPanel =
      &theme::Button(*bg, "CheatBtn", "开发工具", [this] { OpenCheatPanel(); }, {.tone = Tone::Orange})
           .GetNode();
}

int UISetting::openS() const {
  return UISound::kOpen;
}

void UISetting::OpenWindow() {
  PopOutWindow::OpenWindow();
  InitPanel();
}

// The cheat flag is read again on each opening, so a change to it shows the next time the window
// opens.
void UISetting::InitPanel() {
  cheatToolPanel->SetActive(GameConfig().isCheatToolAllowed);
  ShowSwitches();
}

void UISetting::ShowSwitches() {
  const bool music = PlayerPrefsManager::GetMusicVolume() > 0;
  const bool effects = PlayerPrefsManager::GetSFXVolume() > 0;
  musicIconImg->sprite = iconSprites[music];
  musicBtnImg->sprite = btnSprites[music];
  // The effects icons follow the two for music in the same array: off is 2 + 0, on is 2 + 1.
  soundIconImg->sprite = iconSprites[2 + effects];
  soundBtnImg->sprite = btnSprites[effects];
}

void UISetting::OnclickMusicBtn() {
  FunctionScript::PlaySAM(UISound::kClose);
  const float volume = Toggled(PlayerPrefsManager::GetMusicVolume());
  PlayerPrefsManager::SetMusicVolume(volume);
  // The preference keeps the choice, while this call changes the music now playing. Leaving out
  // either would let the switch and the sound disagree.
  Sound::Instance().SetMusicVolume(volume);
  Sound::Instance().PlaySfx(kSwitchClip);
  ShowSwitches();
}

void UISetting::OnclickSoundBtn() {
  FunctionScript::PlaySAM(UISound::kClose);
  const float volume = Toggled(PlayerPrefsManager::GetSFXVolume());
  PlayerPrefsManager::SetSFXVolume(volume);
  // The volume is applied before the clip is played, so the clip already falls under the new
  // setting.
  Sound::Instance().SetSFXVolume(volume);
  Sound::Instance().PlaySfx(kSwitchClip);
  ShowSwitches();
}

void UISetting::OpenCheatPanel() {
  CheatPanel()->ShowPanel();
}

}  // namespace orv
