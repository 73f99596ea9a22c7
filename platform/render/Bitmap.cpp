/*
 * Decodes pictures into RGBA pixels, finds their size and saves them as PNG. `measure` tries the
 * PNG and JPEG headers first and decodes the whole picture when neither gives an answer. Both
 * header readers also want the format's end marker, so a file that was cut short is left for the
 * decoder to judge.
 */
#include "platform/render/Bitmap.h"

#include <SDL_image.h>

#include <mutex>

#include "platform/base/Owned.h"

namespace stage {
namespace {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

/// SDL keeps an error text for each thread, and frees it only for threads of its own.
struct ThreadCleanup {
  ~ThreadCleanup() { SDL_TLSCleanup(); }
};

// The bytes 01 02 give 258. `at` must not lie past the end, where `substr` throws.
unsigned big_endian(std::string_view bytes, std::size_t at, std::size_t length) {
  unsigned number = 0;
  for (const char byte : bytes.substr(at, length)) {
    number = number << 8 | static_cast<unsigned char>(byte);
  }
  return number;
}

std::optional<Size> measure_png(std::string_view bytes) {
  // The signature takes 8 bytes, and the length and type of the first chunk 8 more.
  constexpr std::size_t kWidthAt = 16;
  constexpr std::size_t kHeightAt = 20;
  const bool whole = bytes.starts_with("\x89PNG") && bytes.ends_with("IEND\xAE\x42\x60\x82");
  if (!whole || bytes.size() < kHeightAt + 4) return std::nullopt;
  return Size{big_endian(bytes, kWidthAt, 4), big_endian(bytes, kHeightAt, 4)};
}

std::optional<Size> measure_jpeg(std::string_view bytes) {
  constexpr unsigned kBaselineFrame = 0xFFC0;
  constexpr std::size_t kFrameHeaderLength = 9;
  if (!bytes.starts_with("\xFF\xD8") || !bytes.ends_with("\xFF\xD9")) return std::nullopt;
  for (std::size_t at = 2; at + kFrameHeaderLength <= bytes.size();
       at += 2 + big_endian(bytes, at + 2, 2)) {
    if (big_endian(bytes, at, 2) == kBaselineFrame) {
      return Size{big_endian(bytes, at + 7, 2), big_endian(bytes, at + 5, 2)};
    }
  }
  return std::nullopt;
}

}  // namespace

Bitmap Bitmap::decode(std::string_view file_bytes) {
  static std::once_flag decoders_loaded;
  std::call_once(decoders_loaded, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
  // Made at a thread's first decoding, and destroyed when that thread ends.
  thread_local const ThreadCleanup cleanup;
  Surface surface{IMG_Load_RW(
      SDL_RWFromConstMem(file_bytes.data(), static_cast<int>(file_bytes.size())), SDL_TRUE)};
  // The conversion below sees neither palette nor colour key, so these are turned into plain
  // colour and alpha first.
  if (surface && (surface->format->palette || SDL_HasColorKey(surface.get()))) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Bitmap bitmap{surface->w, surface->h};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels,
                    surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                    bitmap.width * static_cast<int>(sizeof(Colour)));
  return bitmap;
}

std::optional<Size> Bitmap::measure(std::string_view file_bytes) {
  if (const auto size = measure_png(file_bytes)) return size;
  if (const auto size = measure_jpeg(file_bytes)) return size;
  const Bitmap decoded = decode(file_bytes);
  if (decoded.pixels.empty()) return std::nullopt;
  return Size{decoded.width, decoded.height};
}

bool Bitmap::save_png(const std::string& path) const {
  // The surface borrows the pixels, and saving only reads them, hence the cast.
  const Surface surface{SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Colour*>(pixels.data()), width, height, 32,
      width * static_cast<int>(sizeof(Colour)), SDL_PIXELFORMAT_RGBA32)};
  return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace stage
