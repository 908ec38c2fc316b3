/*
 * Moves pixels between memory and SVG, PNG and WebP. A texel is one 32-bit value with
 * premultiplied alpha, which is the layout cairo draws in and, on a little-endian machine, the B,
 * G, R, A byte order handed to libpng and libwebp, so pixel buffers pass straight through. A
 * failure reported while rendering, encoding or decoding becomes a BakeError. InkBounds yields a
 * rectangle that Cropped can cut out.
 */
#include "baker/pictures/image.h"

#include <librsvg/rsvg.h>
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <algorithm>
#include <bit>

namespace orv::baker {
namespace {

static_assert(std::endian::native == std::endian::little, "a pixel's bytes are taken to be B, G, R, A");

constexpr float kOpaqueQuality = 92;
constexpr int kLosslessEffort = 3;
constexpr uint32_t kKeptBits = 0xFFFEFEFE;  // the lowest bit of a colour is unseen, and costly to store

// The choice rests on the whole picture, so an opaque part of a page that is transparent elsewhere
// is still stored losslessly, like its neighbours.
WebPConfig WebpSettings(const Image& whole) {
  WebPConfig config;
  WebPConfigPreset(&config, WEBP_PRESET_DEFAULT, kOpaqueQuality);
  if (std::ranges::all_of(whole.pixels, [](uint32_t pixel) { return pixel >> 24 == 0xFF; })) {
    config.use_sharp_yuv = true;
  } else {
    WebPConfigLosslessPreset(&config, kLosslessEffort);
    config.exact = true;  // premultiplied colour shows even where alpha is zero
  }
  return config;
}

}  // namespace

// Ranges are not checked: the rectangle must lie inside the image, as one from InkBounds does for
// an image of at least one texel.
Image Image::Cropped(Rect rect) const {
  Image part(rect.width, rect.height);
  for (int y = 0; y < rect.height; ++y) {
    for (int x = 0; x < rect.width; ++x) part.At(x, y) = At(rect.x + x, rect.y + y);
  }
  return part;
}

// Grows a box round each texel that isn't zero, by one texel a side, and clamps it to the image. A
// lone texel at (5, 7) in a 20 by 20 image gives left 4, top 6, right 7, bottom 9, so Rect{4, 6,
// 3, 3}.
Rect Image::InkBounds() const {
  int left = width, top = height, right = 0, bottom = 0;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y) == 0) continue;
      left = std::min(left, std::max(x - 1, 0));
      top = std::min(top, std::max(y - 1, 0));
      right = std::max(right, std::min(x + 2, width));
      // Rows are visited from the top down, so the latest drawn row is also the lowest and no max
      // is needed.
      bottom = std::min(y + 2, height);
    }
  }
  // With nothing drawn, left is still the width and right still 0; one texel is returned so that
  // the crop isn't empty.
  return left < right ? Rect{left, top, right - left, bottom - top} : Rect{0, 0, 1, 1};
}

Canvas OpenCanvas(Image& image) {
  // The surface borrows the image's pixels, so the image must outlive the canvas and its vector
  // must not be resized meanwhile.
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32, image.width, image.height,
      image.width * sizeof(uint32_t));
  Canvas canvas(cairo_create(surface), cairo_destroy);
  // The canvas holds its own reference to the surface, so this drops ours and the surface goes
  // when the canvas does.
  cairo_surface_destroy(surface);
  return canvas;
}

Image RenderSvg(std::string_view svg, int width, int height, const std::string& where) {
  Image image(width, height);
  GError* error = nullptr;
  if (RsvgHandle* handle =
          rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error)) {
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The canvas is a temporary, released at the end of this statement, before the pixels are
    // handed back.
    rsvg_handle_render_document(handle, OpenCanvas(image).get(), &viewport, &error);
    g_object_unref(handle);
  }
  if (!error) return image;
  const std::string message = error->message;
  g_error_free(error);
  throw BakeError(where, message);
}

std::string EncodePng(const Image& image, Compression compression) {
  png_image png{.version = PNG_IMAGE_VERSION,
                .width = static_cast<png_uint_32>(image.width),
                .height = static_cast<png_uint_32>(image.height),
                .format = PNG_FORMAT_BGRA,
                .flags = compression == Compression::Fast ? PNG_IMAGE_FLAG_FAST : 0u};
  // An upper bound for the encoded size; the write below replaces it with the true one, to which
  // the string is then cut.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(png);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&png, bytes.data(), &size, 0, image.pixels.data(), 0, nullptr)) {
    throw BakeError("PNG", png.message);
  }
  bytes.resize(size);
  return bytes;
}

Image ReadPng(const fs::path& path) {
  png_image png{.version = PNG_IMAGE_VERSION};
  if (!png_image_begin_read_from_file(&png, path.c_str())) throw BakeError(path, png.message);
  // Set between the two reads, because the first one fills in the file's own format and the second
  // converts to whatever stands here.
  png.format = PNG_FORMAT_BGRA;
  Image image(png.width, png.height);
  if (!png_image_finish_read(&png, nullptr, image.pixels.data(), 0, nullptr))
    throw BakeError(path, png.message);
  return image;
}

std::string EncodeWebp(const Image& image, const Image& whole) {
  std::vector<uint32_t> scratch = image.pixels;  // the encoder works in place
  // 0xFF65361B becomes 0xFF64361A. Alpha is untouched and colours only go down, so none rises
  // above its alpha.
  for (uint32_t& pixel : scratch) pixel &= kKeptBits;
  std::string bytes;
  WebPPicture picture;
  WebPPictureInit(&picture);
  picture.use_argb = true;
  picture.argb = scratch.data();
  picture.width = picture.argb_stride = image.width;
  picture.height = image.height;
  picture.custom_ptr = &bytes;
  picture.writer = [](const uint8_t* data, size_t size, const WebPPicture* self) {
    static_cast<std::string*>(self->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
    return 1;
  };
  const WebPConfig config = WebpSettings(whole);
  const bool encoded = WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  if (!encoded) throw BakeError("WebP", "error " + std::to_string(picture.error_code));
  return bytes;
}

Image ReadWebp(const fs::path& path) {
  const std::string file = ReadFile(path);
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  int width = 0, height = 0;
  // On bytes that aren't WebP the size stays 0 by 0, and the decoding below then fails and throws.
  WebPGetInfo(bytes, file.size(), &width, &height);
  Image image(width, height);
  if (!WebPDecodeBGRAInto(bytes, file.size(), reinterpret_cast<uint8_t*>(image.pixels.data()),
                          image.pixels.size() * sizeof(uint32_t), width * sizeof(uint32_t))) {
    throw BakeError(path, "is not a WebP picture");
  }
  return image;
}

}  // namespace orv::baker
