#pragma once

#include <string>

#include "core/enum_names.h"
#include "core/fields.h"
#include "engine/base/ordered_map.h"

namespace orv {

#define ORV_LANGUAGES(X) X(Chinese, 0) X(English, 1)
ORV_NAMED_ENUM(LanguageType, ORV_LANGUAGES)

#define ORV_CHANNELS(X) X(测试, 0) X(taptap, 1) X(appstore, 2) X(发行人, 3) X(摸摸鱼, 4) X(头条, 5)
ORV_NAMED_ENUM(AppChannel, ORV_CHANNELS)

#define ORV_PACKAGE_USES(X) X(自有测试, 0) X(其他发行测试, 1)
ORV_NAMED_ENUM(PackageUse, ORV_PACKAGE_USES)

// The ids and keys of the outside services. Never log them.
struct ServiceSettings {
  std::string TopOnAPPID_Android;  // advertising
  std::string TopOnAPPID_IOS;
  std::string TopOnAPPKey;
  std::string rewarded_AD_ID_Android;
  std::string rewarded_AD_ID_IOS;
  std::string ReYunAppKey;  // install attribution
  std::string ReYunAppKey_IOS;
  std::string UmengTestKey;

  ORV_FIELDS(TopOnAPPID_Android, TopOnAPPID_IOS, TopOnAPPKey, rewarded_AD_ID_Android, rewarded_AD_ID_IOS,
             ReYunAppKey, ReYunAppKey_IOS, UmengTestKey);
};

// The build profile: the switches that tell a release from a test or development build. It is read from
// content/profiles at start-up and not changed after.
struct GameConfigData {
  using PackageUse = orv::PackageUse;

  bool isTutorial = false;
  bool isCheatToolAllowed = false;
  bool isCreateNewSaveData = false;  // ignore any save and begin a new game
  bool isRecordTimer = false;        // log every deadline at every tick
  std::string versionID;
  LanguageType languageType = LanguageType::Chinese;
  PackageUse packageUSE = PackageUse::自有测试;
  AppChannel myChannel = AppChannel::测试;
  std::string gameName;
  OrderedMap<PackageUse, std::string> packageName = {
      {PackageUse::自有测试, "games.orvessa.park"}, {PackageUse::其他发行测试, "games.orvessa.park.partner"}};
  OrderedMap<PackageUse, LanguageType> useToLanguage = {{PackageUse::自有测试, LanguageType::Chinese},
                                                        {PackageUse::其他发行测试, LanguageType::Chinese}};
  bool isReyunActive = false;   // install attribution
  bool isADActive = false;      // when off, an advertisement button rewards at once
  bool isShuShuActive = false;  // event analytics
  bool isEncryptSaveData = false;
  std::string saveKey;  // 32 bytes; never log it
  ServiceSettings services;

  ORV_FIELDS(isTutorial, isCheatToolAllowed, isCreateNewSaveData, isRecordTimer, versionID, languageType,
             packageUSE, myChannel, gameName, packageName, useToLanguage, isReyunActive, isADActive,
             isShuShuActive, isEncryptSaveData, saveKey, services);

  // The four presets, after which the shipped profiles are named.
  void SetReleaseMode();
  void SetMobileDebugMode();
  void SetDevMode();
  void SetEditorDebugMode();
};

// The profile of this run. Every switch is off until one is loaded, which suits a test.
GameConfigData& GameConfig();

}  // namespace orv
