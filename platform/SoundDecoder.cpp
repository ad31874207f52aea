// Decoding whole sound files into PCM, for the first-run conversion of the
// installation's compressed sounds.
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/detail/MixerCost.h"
#include "platform/detail/WaveChunks.h"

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

constexpr int kMaxHoles = 64;

// Every link of a whole Ogg stream ends with an end-of-stream page; a file
// that was cut (a broken download, a full disk) ends without one.
bool EndsWithEndOfStream(std::span<const uint8_t> bytes) {
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  bool lastWasEnd = false;
  if (char* buffer = ogg_sync_buffer(&sync, static_cast<long>(bytes.size()))) {
    std::memcpy(buffer, bytes.data(), bytes.size());
    ogg_sync_wrote(&sync, static_cast<long>(bytes.size()));
    ogg_page page;
    for (int got; (got = ogg_sync_pageout(&sync, &page)) != 0;) {
      if (got > 0) lastWasEnd = ogg_page_eos(&page) != 0;
    }
    // Bytes left over are the start of a page that never came.
    if (sync.fill > sync.returned) lastWasEnd = false;
  }
  ogg_sync_clear(&sync);
  return lastWasEnd;
}

// The whole stream or nothing: a read error, damaged data or a cut file is a
// failure, never a shorter sound.
std::optional<Pcm> DecodeVorbisStream(OggVorbis_File& file) {
  const vorbis_info* info = ov_info(&file, -1);
  // Decoded at a rate no sound has, it would be written out as a WAV that the
  // mixer refuses at every start, with its Ogg gone.
  if (!info || !detail::IsRealSoundFormat(static_cast<uint64_t>(info->rate), info->channels)) {
    return std::nullopt;
  }
  Pcm pcm;
  pcm.channels = info->channels;
  pcm.rate = static_cast<int>(info->rate);
  pcm.bits = 16;
  // Room for the length the stream claims, as far as a sound may go, so that
  // growing never holds two copies of a long one.
  const ogg_int64_t claimed = ov_pcm_total(&file, -1);
  if (claimed > 0) {
    const uint64_t claimedBytes = static_cast<uint64_t>(claimed) * static_cast<uint64_t>(pcm.channels) * 2;
    pcm.data.reserve(std::min(claimedBytes, detail::kMaxSoundFileBytes - detail::kWaveHeaderBytes));
  }
  char buffer[16384];
  int section = 0;
  int holes = 0;
  for (;;) {
    constexpr int kLittleEndian = 0, kWordBytes = 2, kSigned = 1;
    const long got = ov_read(&file, buffer, sizeof buffer, kLittleEndian, kWordBytes, kSigned, &section);
    if (got == 0) return pcm;
    if (got == OV_HOLE && ++holes < kMaxHoles) continue;
    if (got < 0) return std::nullopt;
    // A chained stream may change its format; the sound ends where it does.
    const vorbis_info* now = ov_info(&file, section);
    if (!now || now->channels != pcm.channels || now->rate != pcm.rate) return pcm;
    pcm.data.insert(pcm.data.end(), buffer, buffer + got);
    // Decoded further, it would only be written out as a WAV the loader
    // refuses at every start, with its Ogg gone.
    if (!MixerTakes(pcm)) return std::nullopt;
  }
}

std::optional<Pcm> DecodeVorbis(std::span<const uint8_t> bytes) {
  if (!EndsWithEndOfStream(bytes)) return std::nullopt;
  MemoryStream stream{bytes};
  const ov_callbacks callbacks{StreamRead, StreamSeek, nullptr, StreamTell};
  OggVorbis_File file;
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) return std::nullopt;
  std::optional<Pcm> pcm = DecodeVorbisStream(file);
  ov_clear(&file);
  return pcm;
}

// ---- RIFF WAVE with PCM samples ----

// The samples are kept as the file holds them, 8-bit ones unsigned.
std::optional<Pcm> DecodeWave(std::span<const uint8_t> b) {
  const std::optional<detail::WavePcm> wave = detail::ReadWavePcm(b);
  if (!wave) return std::nullopt;
  Pcm pcm;
  pcm.channels = wave->layout.channels;
  pcm.rate = static_cast<int>(wave->layout.rate);
  pcm.bits = wave->layout.bits;
  pcm.data.assign(wave->samples.begin(), wave->samples.end());
  return pcm;
}

}  // namespace

std::optional<Pcm> DecodeSound(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0) return DecodeVorbis(bytes);
  if (detail::IsWave(bytes)) return DecodeWave(bytes);
  return std::nullopt;
}

std::optional<Pcm> DecodeSoundFile(std::string_view gamePath) {
  // An Ogg compresses its samples, so one larger than the WAV it makes may be
  // is no sound of the game.
  const std::optional<Bytes> bytes = ReadFileBytes(gamePath, detail::kMaxSoundFileBytes);
  if (!bytes) return std::nullopt;
  return DecodeSound(*bytes);
}

}  // namespace platform
