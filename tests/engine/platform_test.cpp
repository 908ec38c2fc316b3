/*
 * Runs the engine's file, lock, preference, log, sprite index, launch option and letterbox code
 * and checks what comes out. The fixture points both the packaged and the data folder at one
 * temporary folder, so a test can write a file there and have the engine read it back. Restarting
 * builds a new engine over the same folder, which tells what reached the disk from what lived only
 * in memory. The launch option and letterbox tests are plain functions of their input and use no
 * fixture.
 */
#include <gmock/gmock.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/engine.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/platform/launch_options.h"
#include "engine/platform/letterbox.h"
#include "engine/platform/log_output.h"
#include "engine/platform/preferences.h"
#include "engine/render/sprite_library.h"
#include "engine/render/texture.h"

namespace orv {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class PlatformTest : public testing::Test {
 protected:
  PlatformTest() { Restart(); }

  void Restart() {
    // The old engine is destroyed before the new one is built, and the folders are set again
    // before a test touches them.
    engine.emplace();
    Service<Folders>() = {.packaged = folder.Path(), .data = folder.Path()};
  }

  // Declared before the engine, so it is destroyed after it and the engine never outlives its
  // folder.
  TemporaryFolder folder;
  std::optional<Engine> engine;
};

TEST_F(PlatformTest, AFailedReplacementKeepsTheOldFileAndNamesIt) {
  const std::string path = DataPath("deep/Save.json");
  EXPECT_EQ(ReadFile(path), std::nullopt);
  // 100,004 bytes with a zero byte inside, so a copy that stops at a terminator or after one small
  // block would show.
  const std::string bytes = std::string(100'000, 'x') + '\0' + "end";
  ReplaceFile(path, bytes);
  // Writes to /dev/full fail with "no space left". The link stands where the replacement is first
  // written, so the failure comes before the old file is touched. The later replacement succeeds,
  // so the link must be gone by then.
  std::filesystem::create_symlink("/dev/full", path + ".tmp");
  EXPECT_THAT([&] { ReplaceFile(path, "new"); }, ThrowsMessage<FileError>(HasSubstr("Save.json")));
  EXPECT_EQ(ReadFile(path), bytes);
  ReplaceFile(path, "new");
  EXPECT_EQ(ReadFile(path), "new");
  // A missing file gives nullopt, but a folder in its place is an error.
  EXPECT_THROW(ReadFile(DataPath("deep")), FileError);
}

TEST_F(PlatformTest, OneCopyAtATimeHoldsADataFolder) {
  std::optional<FolderLock> first(folder.Path());
  EXPECT_THAT([&] { FolderLock{folder.Path()}; },
              ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  first.reset();
  EXPECT_NO_THROW(FolderLock{folder.Path()});
}

TEST_F(PlatformTest, PreferencesKeepWhatWasFlushedWithItsType) {
  Service<Preferences>().SetFloat("volume", 1);
  Service<Preferences>().SetInt("count", -3);
  Service<Preferences>().Flush();
  // Taken after the flush and still expected after the restart, so the identifier has to reach the
  // disk without a flush from here.
  const std::string device = DeviceId();
  Service<Preferences>().SetInt("unflushed", 1);
  Restart();
  const auto& preferences = Service<Preferences>();
  EXPECT_EQ(preferences.GetFloat("volume"), 1);
  EXPECT_EQ(preferences.GetInt("count"), -3);
  EXPECT_EQ(preferences.GetString("count", "other type"), "other type");
  EXPECT_FALSE(preferences.Has("unflushed"));
  EXPECT_EQ(DeviceId(), device);
}

TEST_F(PlatformTest, DamagedPreferencesAreSetAside) {
  // The first text is cut off, the second is valid JSON but not an object.
  for (const char* damaged : {"{\"count\": 3", "[1]"}) {
    Restart();
    ReplaceFile(DataPath("preferences.json"), damaged);
    EXPECT_FALSE(Service<Preferences>().Has("count"));
    EXPECT_EQ(ReadFile(DataPath("preferences.json.damaged")), damaged);
  }
}

TEST_F(PlatformTest, TheLogStaysBoundedAcrossRuns) {
  const std::string path = DataPath("game.log");
  for (int run = 0; run < 100; ++run) {
    const FileLog log(path, 500);
    LogError("<color=red>run</color> " + std::to_string(run));
  }
  EXPECT_THAT(*ReadFile(path), testing::EndsWith("error: run 99\n"));
  // The hundred lines come to 10 × 13 + 90 × 14 = 1390 bytes, so a log that dropped nothing would
  // fail this.
  EXPECT_LT(ReadFile(path)->size() + ReadFile(path + ".old")->size(), 1100u);
}

// What a console log prints for one line, with standard error on a terminal or on a pipe.
std::string PrintedOnConsole(bool terminal) {
  int reader = -1;
  int writer = -1;
  if (terminal) {
    // O_NOCTTY keeps the pseudo-terminal from becoming the controlling terminal of the test
    // process.
    reader = posix_openpt(O_RDWR | O_NOCTTY);
    EXPECT_TRUE(reader >= 0 && grantpt(reader) == 0 && unlockpt(reader) == 0);
    writer = open(ptsname(reader), O_RDWR | O_NOCTTY);
  } else {
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    reader = ends[0];
    writer = ends[1];
  }
  const int standardError = dup(STDERR_FILENO);
  dup2(writer, STDERR_FILENO);
  {
    // Built only after standard error has been redirected, and gone before it is restored.
    const ConsoleLog console;
    LogError("<color=red>坏</color>了");
  }
  // Text still buffered here would otherwise go to the real standard error after the restore.
  std::fflush(stderr);
  dup2(standardError, STDERR_FILENO);
  close(standardError);
  // With the last writing end closed, a read from an empty pipe returns at once instead of waiting
  // forever.
  close(writer);
  char bytes[256];
  const ssize_t count = read(reader, bytes, sizeof bytes);
  close(reader);
  // A failed read returns -1, which becomes an empty string here.
  return {bytes, static_cast<size_t>(std::max<ssize_t>(count, 0))};
}

TEST_F(PlatformTest, TheConsoleIsColouredOnlyOnATerminal) {
  unsetenv("NO_COLOR");
  // Only the start is compared, because a terminal by default turns the final newline into a
  // carriage return and a newline.
  EXPECT_THAT(PrintedOnConsole(true),
              testing::StartsWith("\033[31merror: \033[0m\033[38;2;255;0;0m坏\033[0m了"));
  EXPECT_EQ(PrintedOnConsole(false), "error: 坏了\n");
}

TEST_F(PlatformTest, SpritesComeFromTheIndexUprightAndIdlePagesAreReleased) {
  ReplaceFile(PackagedPath("pictures/index.json"), R"({
    "pages": [{"bands": ["a.0.png", "a.1.png"], "bandRows": 64, "width": 256, "height": 128}],
    "sprites": {"toy": {"page": 0, "rect": [64, 32, 64, 64], "box": [-50, -90, 100, 100], "ink": [-32, -70, 64, 64]}}
  })");
  const Sprite* toy = FindSprite("toy");
  ASSERT_NE(toy, nullptr);
  // The index counts y downwards: top -90 and height 100 span -90 to 10, which turned upright is
  // -10 to 90.
  EXPECT_EQ(toy->box, (Rect{{-50, -10}, {50, 90}}));
  EXPECT_EQ(toy->ink, (Rect{{-32, 6}, {32, 70}}));
  // On a 256 × 128 page, u runs from 64/256 to 128/256. Rows 32 to 96 give v 0.25 to 0.75, with
  // the larger value at the sprite's lower edge.
  EXPECT_EQ(toy->uv, (Rect{{0.25f, 0.75f}, {0.5f, 0.25f}}));
  EXPECT_EQ(toy->page->BandTop(1), 64);

  toy->page->upload = std::make_unique<Texture::Upload>();
  Time().frame = 5;
  Service<SpriteLibrary>().ReleaseIdleTextures(5);
  EXPECT_TRUE(toy->page->upload);
  Service<SpriteLibrary>().ReleaseIdleTextures(4);
  EXPECT_FALSE(toy->page->upload);
}

// Each page takes about 69 MB once uploaded: two fit the budget, three do not.
TEST_F(PlatformTest, PagesGoWhenIdleOrLeastRecentlyDrawnPastTheBudgetButNeverThisFrames) {
  std::string pages, sprites;
  for (const std::string name : {"a", "b", "c"}) {
    pages += std::string(pages.empty() ? "" : ",") + R"({"bands": [")" + name +
             R"(.png"], "width": 3584, "height": 3584})";
    sprites += std::string(sprites.empty() ? "" : ",") + '"' + name + R"(": {"page": )" +
               std::to_string(name[0] - 'a') +
               R"(, "rect": [0, 0, 1, 1], "box": [0, 0, 1, 1], "ink": [0, 0, 1, 1]})";
  }
  ReplaceFile(PackagedPath("pictures/index.json"),
              R"({"pages": [)" + pages + R"(], "sprites": {)" + sprites + "}}");
  const std::array textures = {FindSprite("a")->page, FindSprite("b")->page, FindSprite("c")->page};
  Time().frame = 5000;
  const auto keptOf = [&](std::array<int64_t, 3> drawnFrames) {
    std::string kept;
    for (size_t i = 0; i < textures.size(); ++i) {
      // Every call uploads all three pages afresh, so no case depends on what an earlier one
      // released.
      textures[i]->upload = std::make_unique<Texture::Upload>();
      textures[i]->lastDrawnFrame = drawnFrames[i];
    }
    Service<SpriteLibrary>().TrimTextures();
    for (const Texture* texture : textures) kept += texture->upload ? '+' : '-';
    return kept;
  };
  // All three exceed the budget, and b was drawn longest ago.
  EXPECT_EQ(keptOf({4999, 4998, 5000}), "+-+");
  // Still over budget, but each page was drawn in the current frame 5000.
  EXPECT_EQ(keptOf({5000, 5000, 5000}), "+++");
  // Once a is gone the other two fit, so b stays although this frame did not draw it.
  EXPECT_EQ(keptOf({1000, 4999, 5000}), "-++");
}

TEST_F(PlatformTest, ABrokenIndexIsNamed) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"pages": [], "sprites": {"toy": {"page": 3}}})", "index.json"},
      {R"({"pages": [{"bands": ["a.png"], "bandRows": 64, "width": 8, "height": 128}], "sprites": {}})",
       "index.json: page 0 does not match its bands"},
      {R"({"pages": [{"bands": [], "width": 8, "height": 8}], "sprites": {}})", "page 0 does not match"},
  };
  for (const auto& [index, message] : cases) {
    // The engine is the same for each case, so a failed load must not stop the next lookup from
    // reading the new index.
    ReplaceFile(PackagedPath("pictures/index.json"), index);
    EXPECT_THAT([] { FindSprite("toy"); }, ThrowsMessage<std::runtime_error>(HasSubstr(message))) << index;
  }
}

TEST(LaunchOptions, AreReadOrRefused) {
  LaunchOptions options;
  const auto parse = [&](std::vector<const char*> words) {
    words.insert(words.begin(), "game");
    return ParseLaunchOptions(static_cast<int>(words.size()), words.data(), "", options);
  };
  // The repeated seed shows that the last value wins. The result is nullopt to go on, 0 after help
  // and 2 for a refusal.
  EXPECT_EQ(parse({"--size", "720x960", "--seed", "1", "--seed", "7"}), std::nullopt);
  EXPECT_EQ(options.size, Vec2(720, 960));
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(parse({"--help"}), 0);
  for (const char* bad : {"--size=0x0", "--size=540x960x", "--size=540", "--lang=fr", "--seed=x", "--what"}) {
    EXPECT_EQ(parse({bad}), 2) << bad;
  }
}

TEST(Letterbox, AddsBarsOnlyBeyondTheSupportedShapes) {
  EXPECT_EQ(Letterbox({720, 960}), (Rect{{0, 0}, {720, 960}}));
  EXPECT_EQ(Letterbox({540, 1260}), (Rect{{0, 0}, {540, 1260}}));
  // The widest shape is 3:4, so 1080 high allows 810 wide and leaves (1920 - 810) / 2 = 555 on
  // either side.
  EXPECT_EQ(Letterbox({1920, 1080}), (Rect{{555, 0}, {1365, 1080}}));
  // The tallest shape is 3:7, so 300 wide allows 700 high and leaves 150 above and below.
  EXPECT_EQ(Letterbox({300, 1000}), (Rect{{0, 150}, {300, 850}}));
}

}  // namespace
}  // namespace orv
