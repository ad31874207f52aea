// The Ogg Vorbis music and effects decode to the lengths the game expects.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <cmath>

#include "tests/tools/AssetFiles.h"

namespace asset_checks {
namespace {

struct Decoded {
  bool ok = false;
  int channels = 0;
  long rate = 0;
  double seconds = 0;
  double peak = 0;
};

// Fails on any negative read, so a damaged stream leaves ok false even when earlier blocks
// decoded. The counted frames are per channel: 88200 of them at 44100 give 2.0 seconds in mono and
// stereo alike.
Decoded Decode(const std::string& rel) {
  Decoded d;
  OggVorbis_File file;
  // A failed open leaves nothing to release; ov_clear is due only after this call succeeds.
  if (ov_fopen(AssetPath(rel).string().c_str(), &file) != 0) return d;
  const vorbis_info* info = ov_info(&file, -1);
  d.channels = info->channels;
  d.rate = info->rate;
  long frames = 0;
  for (;;) {
    float** pcm;
    int section;
    // Float output is not clamped to full scale, so a peak above 1.0 stays visible to the clipping
    // check.
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n < 0) {
      ov_clear(&file);
      return d;
    }
    if (n == 0) break;
    for (int c = 0; c < d.channels; ++c)
      for (long i = 0; i < n; ++i) d.peak = std::max(d.peak, static_cast<double>(std::abs(pcm[c][i])));
    frames += n;
  }
  ov_clear(&file);
  d.ok = true;
  d.seconds = static_cast<double>(frames) / d.rate;
  return d;
}

TEST(Sounds, OggFilesDecodeToTheirLengths) {
  struct Expect {
    const char* name;
    double minSeconds, maxSeconds;
  };
  const Expect expects[] = {
      {"sfx/theme_loop.ogg", 20, 90}, {"sfx/game1.ogg", 60, 120},  {"sfx/game2.ogg", 60, 120},
      {"sfx/end.ogg", 2, 6},          {"sfx/fx_seng.ogg", 0.3, 2}, {"sfx/fx_ko.ogg", 0.3, 2},
      {"sfx/fx_transform.ogg", 0.3, 2},
  };
  for (const Expect& e : expects) {
    SCOPED_TRACE(e.name);
    const Decoded d = Decode(e.name);
    ASSERT_TRUE(d.ok);
    EXPECT_EQ(d.rate, 44100);
    EXPECT_TRUE(d.channels == 1 || d.channels == 2);
    EXPECT_GE(d.seconds, e.minSeconds);
    EXPECT_LE(d.seconds, e.maxSeconds);
    EXPECT_GT(d.peak, 0.3);   // audible
    EXPECT_LT(d.peak, 1.0);   // no clipping once decoded to 16 bits
  }
}

// The theme repeats while the menus are shown: its last and first samples
// must join without a jump.
TEST(Sounds, ThemeLoopJoinsWithoutAClick) {
  OggVorbis_File file;
  ASSERT_EQ(ov_fopen(AssetPath("sfx/theme_loop.ogg").string().c_str(), &file), 0);
  std::vector<float> left;
  for (;;) {
    float** pcm;
    int section;
    const long n = ov_read_float(&file, &pcm, 4096, &section);
    if (n <= 0) break;
    left.insert(left.end(), pcm[0], pcm[0] + n);
  }
  ov_clear(&file);
  // Also guards front() and back() below, which need a non-empty vector.
  ASSERT_GT(left.size(), 1000u);
  double typicalStep = 0;
  // Ends up as the largest step between neighbouring samples of the left channel, not an average.
  for (std::size_t i = 1; i < left.size(); ++i) typicalStep = std::max(typicalStep, double(std::abs(left[i] - left[i - 1])));
  const double seam = std::abs(left.front() - left.back());
  // The allowed jump grows with the music's own steps: a largest step of 0.2 allows a seam below
  // 0.06. The constant keeps a little room for very quiet material.
  EXPECT_LT(seam, 0.25 * typicalStep + 0.01);
}

}  // namespace
}  // namespace asset_checks
