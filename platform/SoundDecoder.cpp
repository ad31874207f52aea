// Decoding whole sound files into 16-bit PCM, for the first-run conversion of
// the installation's compressed sounds.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/Audio.h"
#include "platform/Files.h"

namespace platform {

namespace {

// ---- Ogg Vorbis, read through callbacks over the bytes in memory ----

struct MemoryStream {
  std::span<const uint8_t> bytes;
  size_t pos = 0;
};

size_t StreamRead(void* out, size_t size, size_t count, void* source) {
  auto* s = static_cast<MemoryStream*>(source);
  if (size == 0 || count == 0) return 0;
  const size_t items = std::min(count, (s->bytes.size() - s->pos) / size);
  std::memcpy(out, s->bytes.data() + s->pos, items * size);
  s->pos += items * size;
  return items;
}

int StreamSeek(void* source, ogg_int64_t offset, int whence) {
  auto* s = static_cast<MemoryStream*>(source);
  const ogg_int64_t size = static_cast<ogg_int64_t>(s->bytes.size());
  ogg_int64_t base = 0;
  if (whence == SEEK_CUR)
    base = static_cast<ogg_int64_t>(s->pos);
  else if (whence == SEEK_END)
    base = size;
  else if (whence != SEEK_SET)
    return -1;
  const ogg_int64_t target = base + offset;
  if (target < 0 || target > size) return -1;
  s->pos = static_cast<size_t>(target);
  return 0;
}

long StreamTell(void* source) { return static_cast<long>(static_cast<MemoryStream*>(source)->pos); }

std::optional<Pcm> DecodeVorbis(std::span<const uint8_t> bytes) {
  MemoryStream stream{bytes};
  const ov_callbacks callbacks{StreamRead, StreamSeek, nullptr, StreamTell};
  OggVorbis_File file;
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
  std::optional<Pcm> result;
  if (const vorbis_info* info = ov_info(&file, -1); info && info->channels > 0 && info->rate > 0) {
    Pcm pcm;
    pcm.channels = info->channels;
    pcm.rate = static_cast<int>(info->rate);
    const int bigEndian = std::endian::native == std::endian::big ? 1 : 0;
    char buffer[16384];
    int section = 0;
    int holes = 0;
    for (;;) {
      const long got = ov_read(&file, buffer, sizeof buffer, bigEndian, 2, 1, &section);
      if (got == OV_HOLE && ++holes < 64) continue;
      if (got <= 0) break;
      // A chained stream may change its format; the sound ends where it does.
      const vorbis_info* now = ov_info(&file, section);
      if (!now || now->channels != pcm.channels || now->rate != pcm.rate) break;
      const size_t first = pcm.samples.size();
      pcm.samples.resize(first + static_cast<size_t>(got) / 2);
      std::memcpy(pcm.samples.data() + first, buffer, static_cast<size_t>(got) / 2 * 2);
    }
    result = std::move(pcm);
  }
  ov_clear(&file);
  return result;
}

// ---- RIFF WAVE with PCM samples ----

uint32_t Le32(std::span<const uint8_t> b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t Le16(std::span<const uint8_t> b, size_t at) {
  return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) {
  return b.size() >= at + 4 && std::memcmp(b.data() + at, tag, 4) == 0;
}

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;

std::optional<Pcm> DecodeWave(std::span<const uint8_t> b) {
  std::span<const uint8_t> fmt, data;
  bool haveData = false;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    const uint32_t declared = Le32(b, at + 4);
    const size_t size =
        std::min<size_t>(declared, b.size() - at - 8);  // a cut file keeps what is there
    const std::span<const uint8_t> body = b.subspan(at + 8, size);
    if (Tag(b, at, "fmt ") && fmt.empty()) fmt = body;
    if (Tag(b, at, "data") && !haveData) {
      data = body;
      haveData = true;
    }
    at += 8 + size + (size & 1);
  }
  if (fmt.size() < 16 || !haveData) return std::nullopt;
  uint16_t format = Le16(fmt, 0);
  if (format == kFormatExtensible && fmt.size() >= 26) format = Le16(fmt, 24);  // the sub-format
  const int channels = Le16(fmt, 2);
  const uint32_t rate = Le32(fmt, 4);
  const int bits = Le16(fmt, 14);
  if (format != kFormatPcm || channels < 1 || channels > 8 || rate == 0 || rate > 1000000 ||
      (bits != 8 && bits != 16)) {
    return std::nullopt;
  }
  Pcm pcm;
  pcm.channels = channels;
  pcm.rate = static_cast<int>(rate);
  const size_t frameBytes = static_cast<size_t>(channels) * (bits / 8);
  const size_t count = data.size() / frameBytes * channels;
  pcm.samples.resize(count);
  for (size_t i = 0; i < count; ++i) {
    pcm.samples[i] = bits == 8 ? static_cast<int16_t>((data[i] - 128) * 256)
                               : static_cast<int16_t>(Le16(data, 2 * i));
  }
  return pcm;
}

}  // namespace

std::optional<Pcm> DecodeSoundFile(std::string_view gamePath) {
  const std::optional<Bytes> bytes = ReadFileBytes(gamePath);
  if (!bytes) return std::nullopt;
  if (Tag(*bytes, 0, "OggS")) return DecodeVorbis(*bytes);
  if (Tag(*bytes, 0, "RIFF") && Tag(*bytes, 8, "WAVE")) return DecodeWave(*bytes);
  return std::nullopt;
}

}  // namespace platform
