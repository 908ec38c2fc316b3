#pragma once

#include "core/time/date_time.h"

// The few values kept outside the save file. A getter stores its default when it finds nothing usable.
namespace orv::PlayerPrefsManager {

// Volumes run from 0 to 1, and start at 1; any other value is refused.
void SetMusicVolume(float volume);
float GetMusicVolume();
bool hasMusicKey();

void SetSFXVolume(float volume);
float GetSFXVolume();
bool hasEffectKey();

// When the game was last saved, from which the time away is measured. Written to storage at once.
void SetLastTime(DateTime time);
DateTime GetLastTime();
bool HasLasttimeKey();

void SetSignInDate(DateTime date);
DateTime GetSignInDate();
bool hasSignInDateKey();

void SetSignInCount(int count);
int GetSignInCount();
bool hasSignInCountKey();

}  // namespace orv::PlayerPrefsManager
