// A scratch assets folder with the project's palette, baked by the real orvessa-bake.
#pragma once

#include <gmock/gmock.h>

#include <cstdio>
#include <nlohmann/json.hpp>

#include "baker/support.h"

namespace orv::baker {

struct CommandResult {
  bool succeeded = false;
  std::string output;
};

// Error text is merged into the output, so tests can search both. The pipe is read to its end
// before pclose, which waits for the command and gives its exit status.
inline CommandResult RunCommand(const std::string& command) {
  CommandResult result;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  // c is an int so that a byte of 0xFF in binary output is not taken for EOF.
  for (int c = 0; (c = std::fgetc(pipe)) != EOF;) result.output += static_cast<char>(c);
  result.succeeded = pclose(pipe) == 0;
  return result;
}

// Starts with a space so that calls can be strung together. The path itself may not contain a
// single quote.
inline std::string Quoted(const fs::path& path) {
  return " '" + path.string() + "'";
}

class Workshop : public testing::Test {
 protected:
  Workshop() {
    // mkdtemp writes the real name over the X's, so the pattern must be a string it can change.
    std::string pattern = fs::temp_directory_path() / "orvessa-workshop-XXXXXX";
    root = mkdtemp(pattern.data());
    data = root / "data";
    // Read relative to the working directory, so the tests must run from the project's root.
    Write("parts/palette.svg", ReadFile("assets/parts/palette.svg"));
  }
  ~Workshop() override { fs::remove_all(root); }

  void Write(const fs::path& name, const std::string& text) { WriteFile(root / "assets" / name, text); }
  void Remove(const fs::path& name) { fs::remove(root / "assets" / name); }

  // The cache is kept under root, so bakes within a test share it and separate tests do not.
  CommandResult TryBake() {
    return RunCommand(Quoted(ORVESSA_BAKER) + " bake" + Quoted(root / "assets") + Quoted(data) + " --cache" +
                      Quoted(root / "cache") + " --sound-font" + Quoted(ORVESSA_SOUND_FONT));
  }
  // A failed ASSERT leaves this method but not the test that called it.
  void Bake() {
    const auto result = TryBake();
    ASSERT_TRUE(result.succeeded) << result.output;
  }

  static nlohmann::json ReadJson(const fs::path& path) { return nlohmann::json::parse(ReadFile(path)); }

  fs::path root;
  fs::path data;
};

}  // namespace orv::baker
