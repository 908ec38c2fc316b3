// orvessa-bake: turns the sources under assets/ into the data the game loads. See docs/assets.md.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "baker/bake.h"
#include "baker/cache.h"
#include "baker/pictures/contact_sheet.h"

namespace orv::baker {
namespace {

// The shared parts of the project that holds the sheet, or else of the one we are in.
fs::path FindParts(const fs::path& sheet) {
  // The sheet's own path is tried before the working folder, and each walk takes the nearest match
  // going up. For /art/trees/a.svg it looks below a.svg itself, then /art/trees, then /art. The
  // root has no relative path, so the walk ends before it.
  for (const fs::path& start : {fs::absolute(sheet), fs::current_path()}) {
    for (fs::path folder = start; folder.has_relative_path(); folder = folder.parent_path()) {
      if (fs::is_directory(folder / "assets/parts")) return folder / "assets/parts";
    }
  }
  throw BakeError(sheet, "no assets/parts folder above it or above the working folder");
}

void AddGridOptions(CLI::App& command, ContactSheetOptions& options) {
  command.add_option("output", options.output, "The PNG to write")->required();
  command.add_option("--cell", options.cell, "A picture's longer side")->check(CLI::Range(16, 4096));
  command.add_option("--columns", options.columns, "Pictures in a row");
  command.add_option("--background", options.background, "A colour");
  // Without allow_extra_args(false) a vector option takes all the values after it, and would
  // swallow the sheets or prefixes that follow.
  command.add_option("--only", options.only, "Only names holding this; may be repeated")
      ->allow_extra_args(false);
  command.add_option("--except", options.except, "No names holding this; may be repeated")
      ->allow_extra_args(false);
}

int Run(int argc, char** argv) {
  CLI::App app("Bakes Orvessa's pictures and sounds.");
  app.require_subcommand(1);

  // CLI11 writes straight into these variables and the callbacks read them during the parse, so
  // they have to be declared before it and outlive it.
  BakeOptions options{.cache = Cache::DefaultFolder()};
  auto* bake = app.add_subcommand("bake", "Bring the data folder up to date with the sources");
  bake->add_option("assets", options.assets, "The sources")->required()->check(CLI::ExistingDirectory);
  bake->add_option("data", options.data, "The data folder")->required();
  bake->add_option("--cache", options.cache, "Where results are kept")->capture_default_str();
  bake->add_option("--font", options.font, "The font to ship")->check(CLI::ExistingFile);
  bake->add_option("--sound-font", options.soundFont, "The instruments")->check(CLI::ExistingFile);
  bake->callback([&] { Bake(options); });

  // Both preview commands fill this one object. Exactly one subcommand may be given, so their
  // values cannot mix.
  ContactSheetOptions grid;
  std::vector<fs::path> sheets;
  auto* sheet = app.add_subcommand("sheet", "Draw a contact sheet of the sprites in SVG sheets");
  AddGridOptions(*sheet, grid);
  sheet->add_option("sheets", sheets, "SVG sheets")->required();
  // The sheets are a required option, so there is a first one by the time this runs. It alone
  // decides which parts folder serves them all.
  sheet->callback([&] { std::printf("%zu sprites\n", PreviewSheets(sheets, FindParts(sheets[0]), grid)); });

  std::vector<std::string> prefixes;
  auto* baked = app.add_subcommand("baked", "Draw a contact sheet of baked sprites");
  AddGridOptions(*baked, grid);
  baked->add_option("data", options.data, "The data folder")->required();
  baked->add_option("prefixes", prefixes, "What the sprites' names start with")->required();
  baked->callback([&] { std::printf("%zu sprites\n", PreviewBaked(options.data, prefixes, grid)); });

  // Callbacks run inside this macro. It handles only CLI11's own parse errors, including the
  // request for help, and returns their exit code; other exceptions go on to main.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace orv::baker

// Errors from the commands end here as one line on stderr and exit status 1.
int main(int argc, char** argv) {
  try {
    return orv::baker::Run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
}
