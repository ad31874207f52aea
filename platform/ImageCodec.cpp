// Image files through libpng and libjpeg. libjpeg reports errors by calling
// exit() unless told otherwise, so every JPEG call runs under a handler that
// jumps back here instead.
#include "platform/detail/ImageCodec.h"

#include <png.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform::detail {
namespace {

// Checked against the header before a single pixel is allocated: a damaged
// file can claim billions of pixels in a few bytes.
bool SizeAllowed(uint32_t width, uint32_t height) {
  // The product is taken in 64 bits so that it cannot wrap round and slip under the pixel limit.
  return width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide &&
         uint64_t{width} * height <= kMaxImagePixels;
}

bool IsPng(std::span<const uint8_t> b) {
  static const uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  return b.size() >= 8 && std::memcmp(b.data(), kSignature, 8) == 0;
}

bool IsJpeg(std::span<const uint8_t> b) {
  return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// Uses libpng's simplified interface in two steps: the first reads the header, the second converts
// the pixels to the format set in between. That gap is where the size is checked and the buffer
// allocated.
std::optional<DecodedImage> DecodePng(std::span<const uint8_t> bytes) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  if (!SizeAllowed(image.width, image.height)) {
    png_image_free(&image);
    return std::nullopt;
  }
  DecodedImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  // Read before the next line overwrites the format, after which the flag would be set for every
  // file.
  out.hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
  image.format = PNG_FORMAT_RGBA;
  // The macro works from the format just set, four bytes a pixel: 10 x 10 needs 400 bytes.
  out.rgba.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means tightly packed rows, top row first.
  if (!png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr)) {
    png_image_free(&image);
    return std::nullopt;
  }
  return out;
}

// The manager must stay the first member: libjpeg hands back a pointer to it, and JpegFail casts
// that to the whole struct to find the jump buffer.
struct JpegError {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// libjpeg expects this handler not to return, so it jumps to the setjmp of the running call, which
// then returns 1.
void JpegFail(j_common_ptr info) {
  std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1);
}

// Drops warnings and trace messages. Damage that libjpeg only warns about does not stop the
// decoding.
void JpegQuiet(j_common_ptr, int) {}

void InstallJpegErrors(JpegError& error) {
  // Fills in every handler, so the two replacements have to follow it.
  jpeg_std_error(&error.manager);
  error.manager.error_exit = JpegFail;
  error.manager.emit_message = JpegQuiet;
}

// Kept apart from the jump target so that no object with a destructor lives
// in the frame that longjmp leaves.
bool DecodeJpegInto(std::span<const uint8_t> bytes, DecodedImage& out) {
  jpeg_decompress_struct info;
  JpegError error;
  info.err = &error.manager;
  InstallJpegErrors(error);
  // Set before the first libjpeg call, as creating the decompressor can already fail. It returns 0
  // now and 1 when JpegFail jumps back.
  if (setjmp(error.jump)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  if (!SizeAllowed(info.image_width, info.image_height)) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  // Has to sit between reading the header, which picks a default colour space, and starting the
  // decompression, which acts on it. The library fills the fourth byte with 255.
  info.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&info);
  out.width = static_cast<int>(info.output_width);
  out.height = static_cast<int>(info.output_height);
  out.rgba.resize(static_cast<size_t>(out.width) * out.height * 4);
  // jpeg_read_scanlines advances output_scanline itself, which moves the loop on and picks the
  // next row's place in the buffer.
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = out.rgba.data() + static_cast<size_t>(info.output_scanline) * out.width * 4;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

// On success the buffer and size belong to the caller, who releases the buffer with free.
bool EncodeJpegInto(const uint8_t* rgba, int width, int height, int quality, unsigned char** buffer,
                    unsigned long* size) {
  jpeg_compress_struct info;
  JpegError error;
  info.err = &error.manager;
  InstallJpegErrors(error);
  if (setjmp(error.jump)) {
    jpeg_destroy_compress(&info);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, buffer, size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 4;
  info.in_color_space = JCS_EXT_RGBA;
  // Derives its settings from in_color_space, so that must be set first; it also resets the
  // quality, so jpeg_set_quality comes after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    // libjpeg's row type is not const, but the compressor only reads from it.
    JSAMPROW row = const_cast<uint8_t*>(rgba) + static_cast<size_t>(info.next_scanline) * width * 4;
    jpeg_write_scanlines(&info, &row, 1);
  }
  // Writes out the last bytes and stores the final buffer and size through the caller's pointers.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes) {
  if (IsPng(bytes)) return DecodePng(bytes);
  if (IsJpeg(bytes)) {
    DecodedImage out;
    if (!DecodeJpegInto(bytes, out) || out.width <= 0 || out.height <= 0) return std::nullopt;
    return out;
  }
  return std::nullopt;
}

std::optional<std::vector<uint8_t>> EncodeJpeg(const uint8_t* rgba, int width, int height, int quality) {
  if (width <= 0 || height <= 0) return std::nullopt;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Quality is held to 1 to 100: 0 becomes 1 and 250 becomes 100.
  const bool ok = EncodeJpegInto(rgba, width, height, quality < 1 ? 1 : quality > 100 ? 100 : quality,
                                 &buffer, &size);
  std::optional<std::vector<uint8_t>> out;
  if (ok && buffer) out.emplace(buffer, buffer + size);
  std::free(buffer);
  return out;
}

std::optional<std::vector<uint8_t>> EncodePng(const uint8_t* rgba, int width, int height, bool alpha) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = alpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  std::vector<uint8_t> pixels;
  if (!alpha) {
    pixels.reserve(static_cast<size_t>(width) * height * 3);
    for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
      // Copies red, green and blue and skips alpha, so two pixels of 8 bytes become 6.
      pixels.insert(pixels.end(), rgba + i * 4, rgba + i * 4 + 3);
    }
  }
  const void* source = alpha ? static_cast<const void*>(rgba) : pixels.data();
  png_alloc_size_t size = 0;
  // With no output buffer this call only works out the size needed; the second call writes the
  // file, and size then holds the bytes really used.
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, source, 0, nullptr)) return std::nullopt;
  std::vector<uint8_t> out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, source, 0, nullptr)) return std::nullopt;
  out.resize(size);
  return out;
}

}  // namespace platform::detail
