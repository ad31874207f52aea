// Ogg Vorbis and WAV writers for the generated sounds.
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "assetgen/Synth.h"

namespace assetgen {
namespace {

// A page points into buffers owned by the Ogg stream, which later calls on that stream may reuse,
// so both parts are copied out at once.
void Append(Bytes& out, const ogg_page& page) {
  out.insert(out.end(), page.header, page.header + page.header_len);
  out.insert(out.end(), page.body, page.body + page.body_len);
}

// Needs at least one channel, and all of equal length: the first one's size sets how many frames
// are read from each. Samples are passed on unclamped. Throws if libvorbis rejects the combination
// of channels, rate and quality.
Bytes Encode(const std::vector<const std::vector<float>*>& channels, float quality, int serial, int rate) {
  const int count = static_cast<int>(channels.size());
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, count, rate, quality) != 0) throw std::runtime_error("vorbis init");
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_comment_add_tag(&comment, "TITLE", "Kelvara");
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, serial);  // a fixed serial keeps the bytes stable

  Bytes out;
  ogg_packet header, headerComment, headerCode;
  vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &headerComment);
  ogg_stream_packetin(&stream, &headerCode);
  // Flushing forces the three header packets out even when they don't fill a page, so audio begins
  // on a fresh page, as Ogg Vorbis requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) Append(out, page);

  const std::size_t frames = channels[0]->size();
  constexpr std::size_t kChunk = 4096;
  bool done = false;
  // Runs until the end-of-stream page is written, not merely until the input is used up. With
  // 10000 frames the passes take 4096, 4096, 1808 and then 0; an empty sound starts with the 0
  // pass.
  for (std::size_t pos = 0; !done;) {
    const std::size_t n = std::min(kChunk, frames - pos);
    if (n == 0) {
      // Zero frames tells libvorbis the input has ended. Without it no page would carry the end
      // flag and the loop would not stop.
      vorbis_analysis_wrote(&dsp, 0);
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (int c = 0; c < count; ++c) std::memcpy(buffer[c], channels[c]->data() + pos, n * sizeof(float));
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      pos += n;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page) != 0) {
          Append(out, page);
          if (ogg_page_eos(&page)) done = true;
        }
      }
    }
  }
  // The info goes last because the DSP state still refers to it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}

}  // namespace

Bytes EncodeOgg(const Stereo& sound, float quality, int serial) {
  return Encode({&sound.left, &sound.right}, quality, serial, kRate);
}

// The samples are not resampled; rate must be the one they were made at.
Bytes EncodeOgg(const Mono& sound, float quality, int serial, int rate) {
  return Encode({&sound}, quality, serial, rate);
}

Bytes EncodeWav(const Mono& sound) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(sound.size() * 2);
  Bytes out;
  out.reserve(44 + dataBytes);
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  tag("RIFF");
  // Counts the bytes after this field: 36 of header plus the samples, so two samples give 40 in a
  // 48-byte file.
  u32(36 + dataBytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(dataBytes);
  for (float s : sound) {
    // Clamping comes first, as a louder sample would wrap round to the opposite sign in 16 bits.
    // Full scale is symmetric: 1 gives 32767 and -1 gives -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  }
  return out;
}

}  // namespace assetgen
