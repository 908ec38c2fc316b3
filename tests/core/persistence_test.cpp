/*
 * Covers what is kept between sessions: the JSON conventions of save data, its encryption, stored
 * preferences and the configuration profiles. The JSON tests go through Sample, which mixes the
 * supported kinds of member, and compare exact text or error messages. Tests that touch files
 * point the Folders service at a temporary folder first, since later reads and writes resolve
 * their paths through it.
 */
#include <gmock/gmock.h>

#include <array>
#include <cmath>

#include "core/config/profile_loader.h"
#include "core/enums/window_type.h"
#include "core/persistence/encrypt_decipher_tool.h"
#include "core/persistence/json.h"
#include "core/persistence/player_prefs_manager.h"
#include "core/time/game_time.h"
#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/preferences.h"
#include "tests/support/log_capture.h"

namespace orv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Sample {
  int count = 7;
  std::vector<float> ratios;
  std::string name;
  OrderedMap<WindowType, std::vector<WindowType>> windows;
  OrderedMap<int, bool> flags;
  std::array<std::optional<DateTime>, 2> times;
  // The order of this list is the order in which the members are written, so the expected text
  // below depends on it.
  ORV_FIELDS(count, ratios, name, windows, flags, times);
};

TEST(Json, FollowsTheSaveConventionsBothWays) {
  // The ratios probe the notation of floats: whole numbers keep ".0", small ones get an exponent,
  // and 16777216 is 2 to the power of 24, up to which a float holds each whole number exactly.
  const Sample sample{-3,
                      {1, 0.1f, 100000, 1e-7f, 16777216},
                      "莓\"莓\\\n",
                      {{WindowType::UIRate, {WindowType::DIY}}, {WindowType::Travel, {}}},
                      {{9, true}, {-5, false}},
                      {std::nullopt, DateTime::Parse("05/01/2024 13:45:10")}};
  // An enum is written by name as a key but by number as a value, as in "UIRate":[22]. Maps keep
  // their insertion order, so 9 comes before -5.
  const std::string text = R"({"count":-3,"ratios":[1.0,0.1,100000.0,1e-07,16777216.0],"name":"莓\"莓\\\n",)"
                           R"("windows":{"UIRate":[22],"Travel":[]},"flags":{"9":true,"-5":false},)"
                           R"("times":[null,"2024-05-01T13:45:10"]})";
  EXPECT_EQ(ToJson(sample), text);
  // Sample has no equality operator, so the way back is checked by writing the result again.
  EXPECT_EQ(ToJson(FromJson<Sample>(text)), text);
}

TEST(Json, IgnoresUnknownMembersAndKeepsDefaults) {
  // The unknown member is skipped with everything nested in it. A null is tolerated for a text,
  // though a number refuses it, as a case further down shows.
  const auto sample = FromJson<Sample>(R"({"later":{"a":[1]},"name":null,"ratios":[2]})");
  EXPECT_EQ(sample.count, 7);
  EXPECT_EQ(sample.ratios, std::vector<float>{2});
}

TEST(Json, AValueThatJsonLacksStillReadsBack) {
  // JSON has no notation for NaN or infinity, and the byte FF is not valid UTF-8. Writing them
  // must still produce text that the reader accepts.
  const auto sample = FromJson<Sample>(ToJson(Sample{.ratios = {NAN, -INFINITY}, .name = "\xFF"}));
  EXPECT_TRUE(std::isnan(sample.ratios[0]));
  EXPECT_EQ(sample.ratios[1], -INFINITY);
}

TEST(Json, NamesThePlaceOfAFault) {
  // The first text is 10 bytes long, so the missing brace is reported at byte 11, one past its
  // end. 2147483648 is one more than a 32-bit integer holds. Faults inside a value carry the path
  // to it, with map keys after a dot and list positions in brackets.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"count":1)", "not valid JSON at byte 11"},
      {R"({"count":1e999})", "out of range"},
      {"null", "root: is null"},
      {"[]", "root: expected an object"},
      {R"({"count":2147483648})", "count: expected a 32-bit"},
      {R"({"count":null})", "count: expected a number"},
      {R"({"windows":{"UIRate":[1,{}]}})", "windows.UIRate[1]: expected a number"},
      {R"({"windows":{"Nowhere":[]}})", "windows.Nowhere: not a valid key"},
      {R"({"times":[null]})", "times: expected 2 elements"},
      {R"({"times":[null,"noon"]})", "times[1]: not a date"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([text = text] { FromJson<Sample>(text); }, ThrowsMessage<JsonError>(HasSubstr(message)));
  }
}

TEST(Json, RefusesEndlessNestingButNotBracketsInAText) {
  // A reader that recursed once per bracket could run out of stack at this depth, so the depth
  // must be limited even inside a member that is going to be ignored.
  const std::string open(300'000, '['), close(open.size(), ']');
  EXPECT_THAT([&] { FromJson<Sample>(R"({"a":)" + open + close + R"(,"b":1,"c":2})"); },
              ThrowsMessage<JsonError>(HasSubstr("nested too deeply")));
  // The text begins with an escaped quote. A depth count that took it for the closing quote would
  // then count the brackets that follow.
  EXPECT_EQ(FromJson<Sample>(R"({"a":"\")" + open + R"(","count":4})").count, 4);
}

TEST(Cipher, AgreesWithAnotherImplementationAndRefusesDamage) {
  using namespace EncryptDecipherTool;
  // 32 characters make the 256-bit key that the cipher needs.
  const std::string key = "0123456789abcdef0123456789abcdef";
  // From `openssl enc -aes-256-ecb -base64`.
  const std::string cipher = "zSi9SnhOvjY50FL3hwkhUwrS5vGooLZO7Z0SOMvji54=";
  EXPECT_EQ(Encrypt("盲盒 blind boxes", key), cipher);
  // The lengths cross the block borders at 16, 32 and 48 bytes, where the padding fills a whole
  // extra block.
  for (int length = 0; length < 50; ++length) {
    const std::string plain(length, 'x');
    EXPECT_EQ(Decipher(Encrypt(plain, key), key), plain);
  }
  // In turn: 24 characters decode to 18 bytes, which is no whole number of blocks; 43 characters
  // are no whole Base64 groups; then padding signs alone; then nothing.
  for (const std::string& damaged :
       {cipher.substr(0, 24), cipher.substr(1), std::string("===="), std::string()}) {
    EXPECT_THROW(Decipher(damaged, key), std::runtime_error) << damaged;
  }
  // This key has a proper length, so the failure shows up in the decrypted bytes and not in a
  // check of the key.
  EXPECT_THROW(Decipher(cipher, std::string(32, 'k')), std::runtime_error);
  EXPECT_THROW(Encrypt("text", "short"), std::runtime_error);
}

TEST(PlayerPrefs, VolumesStartFullAndRefuseOtherValues) {
  using namespace PlayerPrefsManager;
  Engine engine;
  LogCapture log;
  EXPECT_FALSE(hasMusicKey());
  EXPECT_EQ(GetMusicVolume(), 1);
  // Reading the volume has stored the default of 1, which is why the key exists now.
  EXPECT_TRUE(hasMusicKey());
  SetMusicVolume(0.5f);
  SetMusicVolume(1.5f);
  // NaN compares false with both bounds, so a check that merely looks for values below 0 or above
  // 1 would let it in.
  SetSFXVolume(NAN);
  EXPECT_EQ(GetMusicVolume(), 0.5f);
  EXPECT_THAT(log.lines, testing::ElementsAre("Master volume out of range", "Effect Sound out of range"));
}

TEST(PlayerPrefs, LastTimeIsStoredAtOnceAndAnUnreadableOneCountsAsAbsent) {
  using namespace PlayerPrefsManager;
  const TemporaryFolder folder;
  const DateTime saved = DateTime::ParseIso("2024-05-01T04:00:00Z").value();
  {
    // This engine is gone before the next one starts, so the time can reach the second one only
    // through the folder.
    Engine engine;
    Service<Folders>().data = folder.Path();
    SetLastTime(saved);
  }
  Engine engine;
  LogCapture log;
  Service<Folders>().data = folder.Path();
  // Lies three days after the saved time, so falling back to the present cannot be mistaken for
  // reading the stored value.
  const DateTime now = saved.AddDays(3);
  Service<GameClock>().utcSource = [&] { return now.ToUniversalTime(); };
  EXPECT_EQ(GetLastTime(), saved);
  // These are no number, a number with a rest behind it, and 2 to the power of 62 minus 1, whose
  // ticks lie past the last date. Each is answered with the present time and logged once.
  for (const char* text : {"yesterday", "12x", "4611686018427387903"}) {
    Service<Preferences>().SetString("LastTime", text);
    EXPECT_EQ(GetLastTime(), now);
    EXPECT_EQ(log.Count(text), 1);
  }
}

TEST(Profiles, EachShippedOneIsItsPreset) {
  Engine engine;
  const std::pair<const char*, void (GameConfigData::*)()> presets[] = {
      {"release", &GameConfigData::SetReleaseMode},
      {"mobile-debug", &GameConfigData::SetMobileDebugMode},
      {"dev", &GameConfigData::SetDevMode},
      {"editor-debug", &GameConfigData::SetEditorDebugMode}};
  for (const auto& [name, preset] : presets) {
    const GameConfigData shipped = LoadProfile(name);
    // Starting from a copy means the comparison finds just those fields that the preset sets
    // differently; fields it leaves alone cannot fail here.
    GameConfigData expected = shipped;
    (expected.*preset)();
    EXPECT_EQ(ToJson(shipped), ToJson(expected)) << name;
  }
}

TEST(Profiles, ABadOneIsRefusedWithoutShowingItsKey) {
  Engine engine;
  const TemporaryFolder folder;
  Service<Folders>().packaged = folder.Path();
  // Each text carries the key, so any message that quoted the content would show it. The faults
  // are a key of 6 characters with encryption on, a text that is cut off, and an unknown member.
  ReplaceFile(folder.Path() + "/profiles/short.json", R"({"isEncryptSaveData":true,"saveKey":"secret"})");
  ReplaceFile(folder.Path() + "/profiles/cut.json", R"({"saveKey":"secret)");
  ReplaceFile(folder.Path() + "/profiles/misspelt.json", R"({"isEncrypt":true,"saveKey":"secret"})");
  // The last name leads back to short.json by way of a path; the message must still repeat the
  // name as it was given.
  for (const char* name : {"short", "cut", "misspelt", "absent", "../profiles/short"}) {
    EXPECT_THAT([&] { LoadProfile(name); }, ThrowsMessage<std::runtime_error>(testing::AllOf(
                                                HasSubstr(name), testing::Not(HasSubstr("secret")))));
  }
}

}  // namespace
}  // namespace orv
