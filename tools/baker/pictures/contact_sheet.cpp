/*
 * Makes labelled grids of sprites, either drawn from SVG sheets or cut back out of baked pages.
 * Both ways choose sprites by name, settle the order of the tiles, and only then fill in the
 * pictures in parallel, so the grid does not depend on which task ends first. Both finish in
 * WriteGrid, which sizes the cells by the largest tile, paints with cairo and writes the PNG.
 */
#include "baker/pictures/contact_sheet.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "baker/pictures/bake_pictures.h"
#include "baker/pictures/image.h"
#include "baker/pictures/sprite.h"
#include "baker/pictures/standalone_svg.h"

namespace orv::baker {
namespace {

constexpr int kGap = 8;
constexpr int kLabelHeight = 20;
constexpr double kLabelSize = 13;
// The grid's width over its height, aimed at when no number of columns is given.
constexpr double kAspect = 1.4;

struct Tile {
  std::string label;
  Image image{0, 0};
};

// An empty `only` lets every name through, otherwise one match is enough. `except` has the last
// word: with only "tree" and except "dead", "dead-tree" is left out.
bool Wanted(const std::string& name, const ContactSheetOptions& options) {
  const auto inName = [&](const std::string& part) { return name.find(part) != name.npos; };
  return (options.only.empty() || std::ranges::any_of(options.only, inName)) &&
         std::ranges::none_of(options.except, inName);
}

// A clear picture of the box's proportions that fills a cell.
Image CellFor(const std::array<double, 4>& box, int cell) {
  // The longer side becomes the cell's size: a box of 20 by 50 in a cell of 300 is scaled by 6, to
  // 120 by 300. However thin the box, each side keeps at least one pixel.
  const double scale = cell / std::max(box[2], box[3]);
  return {std::max<int>(1, std::lround(box[2] * scale)), std::max<int>(1, std::lround(box[3] * scale))};
}

void DrawLabel(cairo_t* canvas, const std::string& label, double centre, double baseline, double room) {
  cairo_text_extents_t extents;
  cairo_set_font_size(canvas, kLabelSize);
  cairo_text_extents(canvas, label.c_str(), &extents);
  // Measured at full size and shrunk only if too wide: an advance of 200 in a room of 150 gives
  // 0.75, so the font size falls from 13 to 9.75. The lower limit of 1 avoids a division by zero
  // for an empty label.
  const double shrink = std::min(1.0, room / std::max(extents.x_advance, 1.0));
  cairo_set_font_size(canvas, kLabelSize * shrink);
  cairo_set_source_rgb(canvas, 0.4, 0.21, 0.11);
  cairo_move_to(canvas, centre - extents.x_advance * shrink / 2, baseline);
  cairo_show_text(canvas, label.c_str());
}

// A faint plate shows the sprite's frame, and so what it cuts off.
void DrawPicture(cairo_t* canvas, Image& image, int x, int y) {
  cairo_set_source_rgba(canvas, 1, 1, 1, 0.2);
  cairo_rectangle(canvas, x, y, image.width, image.height);
  cairo_fill(canvas);
  // The canvas is gone after this line, but cairo's source keeps its own reference to the surface.
  // The image itself has to stay alive until the paint.
  cairo_set_source_surface(canvas, cairo_get_target(OpenCanvas(image).get()), x, y);
  cairo_paint(canvas);
}

// Puts a sprite of the index back into its box.
Image Unpack(const nlohmann::json& entry, const Image& page, int cell) {
  const std::array<double, 4> box = entry.at("box"), ink = entry.at("ink");
  const std::array<int, 4> rect = entry.at("rect");
  Image texels = page.Cropped({rect[0], rect[1], rect[2], rect[3]});
  Image image = CellFor(box, cell);
  const Canvas canvas = OpenCanvas(image);
  // Cairo applies the last transform first, so these read from the bottom up: texels are scaled to
  // box units, moved to the ink's place in the box, and scaled to the cell's pixels. In a box 50
  // wide and a cell of 300, ink that starts 10 units in lands at pixel 60.
  cairo_scale(canvas.get(), image.width / box[2], image.height / box[3]);
  cairo_translate(canvas.get(), ink[0] - box[0], ink[1] - box[1]);
  cairo_scale(canvas.get(), ink[2] / texels.width, ink[3] / texels.height);
  cairo_set_source_surface(canvas.get(), cairo_get_target(OpenCanvas(texels).get()), 0, 0);
  cairo_paint(canvas.get());
  return image;
}

size_t WriteGrid(std::vector<Tile>& tiles, const ContactSheetOptions& options) {
  if (tiles.empty()) throw BakeError(options.output, "there is no sprite to draw");
  int width = 0, height = 0;
  for (const auto& tile : tiles) {
    width = std::max(width, tile.image.width);
    height = std::max(height, tile.image.height);
  }
  const int count = static_cast<int>(tiles.size());
  const int stepX = width + kGap, stepY = height + kLabelHeight + kGap;
  // Solves columns * stepX = kAspect * rows * stepY for rows = count / columns. For 20 tiles with
  // steps of 308 and 328 the root is 5.46, so there are 6 columns and, rounded up, 4 rows.
  const int even = static_cast<int>(std::ceil(std::sqrt(kAspect * count * stepY / stepX)));
  const int columns = std::min(count, options.columns > 0 ? options.columns : even);
  const int rows = (count + columns - 1) / columns;

  const std::string backdrop =
      R"(<svg xmlns="http://www.w3.org/2000/svg"><rect width="100%" height="100%" fill=")" +
      options.background + R"("/></svg>)";
  // The backdrop is drawn as SVG, so the background may be any colour that an SVG fill takes. The
  // last argument stands where other calls name a place in a sheet.
  Image grid = RenderSvg(backdrop, columns * stepX + kGap, rows * stepY + kGap, "--background");
  const Canvas canvas = OpenCanvas(grid);
  cairo_select_font_face(canvas.get(), "Noto Sans CJK SC", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  for (int i = 0; i < count; ++i) {
    const int x = kGap + i % columns * stepX, y = kGap + i / columns * stepY;
    Image& image = tiles[i].image;
    // Smaller pictures are centred in the cell, while the labels of a row share one baseline.
    DrawPicture(canvas.get(), image, x + (width - image.width) / 2, y + (height - image.height) / 2);
    DrawLabel(canvas.get(), tiles[i].label, x + width / 2.0, y + height + kLabelSize + 2, width);
  }
  WriteFile(options.output, EncodePng(grid, Compression::Small));
  return tiles.size();
}

}  // namespace

size_t PreviewSheets(const std::vector<fs::path>& sheets, const fs::path& partsFolder,
                     const ContactSheetOptions& options) {
  // The symbols below are pointers that come from this library, so it has to live until the last
  // tile is drawn.
  Library library(partsFolder);
  std::vector<const Element*> symbols;
  UniqueNames names;
  for (const auto& path : sheets) {
    for (const Element* symbol : library.Open(path).sprites) {
      // Claimed before the filter, so sprites that the options leave out count too.
      names.Claim(symbol->Get("data-sprite"), symbol->Where());
      if (Wanted(symbol->Get("data-sprite"), options)) symbols.push_back(symbol);
    }
  }
  std::vector<Tile> tiles(symbols.size());
  ParallelFor(symbols.size(), [&](size_t i) {
    const Sprite sprite = ReadSprite(*symbols[i]);
    const Image cell = CellFor(sprite.box, options.cell);
    const std::string svg = ExpandSprite(*symbols[i], library).text;
    tiles[i] = {sprite.name, RenderSvg(svg, cell.width, cell.height, symbols[i]->Where())};
  });
  return WriteGrid(tiles, options);
}

size_t PreviewBaked(const fs::path& data, const std::vector<std::string>& prefixes,
                    const ContactSheetOptions& options) {
  const auto index = nlohmann::json::parse(ReadFile(data / "pictures/index.json"));
  const auto& sprites = index.at("sprites");
  std::vector<Tile> tiles;
  // Tiles are grouped by page, so a page is decoded once however many of its sprites are wanted,
  // and not at all if none is.
  std::vector<std::vector<size_t>> tilesOfPage(index.at("pages").size());
  // Tiles follow the order of the prefixes, and by name within each. A sprite that matches two
  // prefixes appears twice.
  for (const auto& prefix : prefixes) {
    for (const auto& [name, entry] : sprites.items()) {
      if (!name.starts_with(prefix) || !Wanted(name, options)) continue;
      tilesOfPage.at(entry.at("page")).push_back(tiles.size());
      tiles.push_back({name});
    }
  }
  ParallelFor(tilesOfPage.size(), [&](size_t i) {
    if (tilesOfPage[i].empty()) return;
    const Image page = ReadPage(data / "pictures", index["pages"][i]);
    for (const size_t tile : tilesOfPage[i])
      tiles[tile].image = Unpack(sprites[tiles[tile].label], page, options.cell);
  });
  return WriteGrid(tiles, options);
}

}  // namespace orv::baker
