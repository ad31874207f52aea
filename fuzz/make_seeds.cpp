// Writes the seed corpus of every harness: files as the program itself writes
// them, a few hand-made variants, and small files of the generated installation.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/FuzzKit.h"
#include "game/Game.h"
#include "network/Multiplayer.h"
#include "network/SlotProtocol.h"
#include "platform/Clock.h"
#include "platform/NetHost.h"
#include "platform/NetMessage.h"
#include "platform/detail/ImageCodec.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/System.h"
#include "shell/Timer.h"
#include "tests/support/OversizedImages.h"

namespace fs = std::filesystem;

namespace {

// Root of the output; a seed lands in gOut / harness / name. main sets it, as an absolute path,
// before the first seed is written, because the game's own files are written and read by relative
// names in the scratch folder.
fs::path gOut;

// Binary mode keeps the \r\n and nul bytes of the seeds as they are, and trunc makes a second run
// replace a seed instead of adding to it.
void Seed(const std::string& harness, const std::string& name, const std::string& bytes) {
  fs::create_directories(gOut / harness);
  std::ofstream(gOut / harness / name, std::ios::binary | std::ios::trunc) << bytes;
}

void Seed(const std::string& harness, const std::string& name, const std::vector<uint8_t>& bytes) {
  Seed(harness, name, std::string(bytes.begin(), bytes.end()));
}

// The copy keeps the asset's own file name, so it must differ from the names given to Seed for the
// same harness, or one replaces the other.
void CopySeed(const std::string& harness, const fs::path& file) {
  fs::create_directories(gOut / harness);
  fs::copy_file(file, gOut / harness / file.filename(), fs::copy_options::overwrite_existing);
}

// Low byte first, whatever the machine's byte order: PutLe(out, 300, 2) appends 0x2C 0x01. Bits
// above the given width are dropped, and bytes may be at most 4, since a shift by 32 is undefined.
void PutLe(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>(value >> (8 * i)));
}

// A WAVE header whose data chunk claims dataBytes; the body is left to the caller.
std::string WavHeader(uint16_t format, int channels, uint32_t rate, int bits, uint32_t dataBytes) {
  // Four-bit mono gives 1 * 4 / 8 = 0, which the max raises to 1, so that neither the block size
  // nor the byte rate becomes zero.
  const uint32_t block = static_cast<uint32_t>(std::max(1, channels * bits / 8));
  std::string out = "RIFF";
  // The RIFF size leaves out its own 8 bytes: 4 for "WAVE", 8 + 16 for the fmt chunk and 8 for the
  // data chunk's header make 36. The whole header is thus 44 bytes.
  PutLe(out, 36 + dataBytes, 4);
  out += "WAVEfmt ";
  for (const auto& [value, size] : std::vector<std::pair<uint32_t, int>>{
           {16, 4}, {format, 2}, {static_cast<uint32_t>(channels), 2}, {rate, 4}, {rate * block, 4},
           {block, 2}, {static_cast<uint32_t>(bits), 2}}) {
    PutLe(out, value, size);
  }
  out += "data";
  PutLe(out, dataBytes, 4);
  return out;
}

// A fixed pattern, the same on each run. As 37 is odd, it passes through all 256 byte values
// before it repeats.
std::string Body(size_t bytes) {
  std::string body;
  for (size_t i = 0; i < bytes; ++i) body.push_back(static_cast<char>(i * 37));
  return body;
}

std::string Wav(int channels, int bits, int frames) {
  // 300 frames of 16-bit mono take 1 * 16 / 8 * 300 = 600 bytes, so here the claim and the body
  // agree.
  const uint32_t data = static_cast<uint32_t>(channels * bits / 8 * frames);
  return WavHeader(1, channels, 22050, bits, data) + Body(data);
}

// A header that claims far more than the few bytes after it: the harness fills
// the rest in.
std::string ClaimingWav(uint16_t format, int channels, uint32_t rate, int bits, uint32_t claimed) {
  return WavHeader(format, channels, rate, bits, claimed) + Body(64);
}

void SettingsAndRecords() {
  gMultiplayer = std::make_unique<TMultiplayer>();
  TSystem sys(TSystem::Blank{});
  sys.networkSettings = gMultiplayer.get();
  sys.playerNames[1] = u"Ann";
  // This one call comes before both reads below: options.dat and data.dat are picked up from the
  // working folder afterwards.
  sys.SaveSettings();
  Seed("options", "written", fuzzkit::ReadFile("options.dat"));
  // Each line tries another corner of the syntax: a comment line, negative and exponent numbers, a
  // trailing comment, a dollar sign, an empty value and a line without a colon.
  Seed("options", "variants",
       std::string("; comment\r\nglDriver:\t1\r\ngfxDepth:\t-1\r\nyangPlayer:\t3 ; three\r\nmusicVol:\t1e3\r\n"
                   "info2:\t1\r\ndebugMode:\t1\r\nport:\t$1F96\r\nlastYinName:\t\r\nkey without colon\r\n"));
  Seed("records", "written", fuzzkit::ReadFile("data.dat"));
  gMultiplayer.reset();
}

void QuickSaves() {
  platform::UseManualClock(true, 0);
  gTimer = std::make_unique<TTimer>(TTimer::Create(60.0f));
  gSystem = std::make_unique<TSystem>(TSystem::Blank{});
  gSystem->screen = ScreenMainMenu;
  const struct {
    const char* name;
    int style, deck;
  } games[] = {{"tiger", StyleTiger, DeckSmall}, {"solitaire", StyleSolitaire, DeckLarge},
               {"tutorial", StyleTutorial, DeckSmall}};
  for (const auto& g : games) {
    auto game = TGame::Create(g.style, g.deck, PlayerHuman, PlayerAdept, 0);
    // Every game saves to the same quicksave.dat, so its bytes must be copied out before the next
    // turn of the loop overwrites them.
    game->SaveQuick();
    Seed("quicksave", g.name, fuzzkit::ReadFile("quicksave.dat"));
  }
  // The games are gone by now, each destroyed at the end of its turn of the loop, so none outlives
  // the shell objects.
  gSystem.reset();
  gTimer.reset();
}

platform::SlotEntry Int(int slot, int value) { return {slot, {platform::SlotValue::Kind::Int, value, {}}}; }

std::vector<platform::ObjectMessage> NetworkMessages() {
  using platform::ObjectMessage;
  std::vector<platform::SlotEntry> move;
  int slot = NetSlotMoveCount;
  // Fills eight consecutive slots: NetSlotMoveCount gets 1, the next slot 2, and so on up to
  // NetSlotMoveCount + 7. What the values mean therefore depends on the order of the slot
  // constants.
  for (int value : {1, 2, 4, 3, 0, 0, TileFire, 2}) move.push_back(Int(slot++, value));
  // The order matters to Packets, which takes messages[2] as the one that creates object 9. Object
  // 7 is changed and closed here without any message creating it.
  const ObjectMessage messages[] = {
      {platform::MessageModify, 7, move},
      {platform::MessageModify, 7, {Int(NetSlotHeartbeat, 123456789), Int(NetSlotChatCount, 1),
                                   {NetSlotChatText, {platform::SlotValue::Kind::Text, 0, "hello there"}}}},
      {platform::MessageCreate, 9, {Int(NetSlotSetupReady, 1), Int(NetSlotGameStyle, 2), Int(NetSlotYangSide, -1)}},
      {platform::MessageModify, 7, {Int(NetSlotMoveCount, 1), Int(NetSlotMoveHandSlot, 3), Int(NetSlotMoveX, 5),
                                   Int(NetSlotMoveY, 5), Int(NetSlotMoveFromX, 4), Int(NetSlotMoveFromY, 4),
                                   Int(NetSlotMoveKind, TileWater), Int(NetSlotMovePoints, 2)}},
      {platform::MessageClose, 7, {}},
  };
  int i = 0;
  for (const ObjectMessage& m : messages) Seed("net", "message" + std::to_string(i++), platform::EncodeObjectMessage(m));
  return {std::begin(messages), std::end(messages)};
}

// Records of the packets harness: a byte naming the seat and what it does
// (a packet, the end of the tick, or leaving), and a packet's length and bytes.
enum PeerAction { PeerSends = 0, PeerTicks = 2, PeerLeaves = 3 };
// Must equal kPeers in packets_fuzz.cpp, which takes the record's byte apart by the same number.
constexpr int kSeats = 3;

void PeerRecord(std::string& out, int seat, PeerAction action, const std::vector<uint8_t>& packet = {}) {
  // Seat 2 leaving is 2 + 3 * 3 = 11; the harness gets back 11 % 3 = 2 and 11 / 3 % 4 = 3. Action
  // 1 also sends there, so the enum skips it.
  out.push_back(static_cast<char>(seat + kSeats * action));
  if (action != PeerSends) return;
  // Two bytes hold lengths up to 65535; a longer packet would be cut short by the harness and its
  // tail read as further records.
  PutLe(out, static_cast<uint32_t>(packet.size()), 2);
  out.append(packet.begin(), packet.end());
}

void Packets(const std::vector<platform::ObjectMessage>& messages) {
  using platform::ObjectMessage;
  const auto encoded = [](const ObjectMessage& m) { return platform::EncodeObjectMessage(m); };
  // Listening: two peers make, change and close objects of the same id, one leaves.
  std::string session(1, '\x80');
  // Records start at the second byte. The first one holds the harness's flag: with 0x80 set the
  // host listens, and with 0, as in the crowd below, it does not.
  for (const ObjectMessage& m : messages) PeerRecord(session, 0, PeerSends, encoded(m));
  PeerRecord(session, 0, PeerTicks);
  PeerRecord(session, 1, PeerSends, encoded(messages[2]));
  PeerRecord(session, 1, PeerSends, encoded({platform::MessageModify, 9, {Int(NetSlotSetupReady, 0)}}));
  PeerRecord(session, 0, PeerTicks);
  PeerRecord(session, 1, PeerLeaves);
  // Seat 2 never created an object 9, so this change names an id that only the other seats have
  // used.
  PeerRecord(session, 2, PeerSends, encoded({platform::MessageModify, 9, {Int(NetSlotSetupReady, 2)}}));
  PeerRecord(session, 0, PeerTicks);
  Seed("packets", "session", session);
  // A peer making more objects than its share, then leaving with them.
  std::string crowd(1, '\0');
  for (int id = 1; id <= platform::kMaxObjectsPerPeer + 4; ++id) {
    // Ids run to four past the share, and the remainder keeps the slot between 0 and kObjectSlots
    // - 1.
    PeerRecord(crowd, 2, PeerSends, encoded({platform::MessageCreate, id, {Int(id % platform::kObjectSlots, id)}}));
  }
  PeerRecord(crowd, 2, PeerTicks);
  PeerRecord(crowd, 2, PeerLeaves);
  Seed("packets", "crowd", crowd);
  // Packets no copy of the game writes.
  std::string junk(1, '\x80');
  for (const std::vector<uint8_t>& packet : std::vector<std::vector<uint8_t>>{
           {}, {0x20}, {0x20, 0x01, 0xC4, 0x00}, {0x20, 0x01, 0x7F, 0xFF, 0xFF, 'x'}, {0x20, 0x00, 0x82, 0x09},
           {0x30, 0x07}, {0x10, 0x07, 0x84, 0x63}, {0x10, 0x07, 0x84, 0x63}, {0x50, 0x01, 0x01, 0x02}}) {
    // No tick separates these packets, so the host gets all nine, the empty one included, before
    // its lists are looked at.
    PeerRecord(junk, 1, PeerSends, packet);
  }
  PeerRecord(junk, 1, PeerTicks);
  Seed("packets", "junk", junk);
}

void Images(const fs::path& assets) {
  std::vector<uint8_t> rgba(6 * 5 * 4);
  // The fourth byte of each pixel varies too (39, 91, 143 and so on), so the image has many
  // different alpha values.
  for (size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i * 13);
  Seed("image", "small.png", *platform::detail::EncodePng(rgba.data(), 6, 5, true));
  Seed("image", "opaque.png", *platform::detail::EncodePng(rgba.data(), 6, 5, false));
  Seed("image", "small.jpg", *platform::detail::EncodeJpeg(rgba.data(), 6, 5, 85));
  // A few hundred bytes that really are 8192 x 8192 pixels (the missing
  // rows decode grey): refused from the header, never a time-out.
  Seed("image", "beyond.jpg", oversized::Jpeg(8192, 8192));
  for (const char* name : {"spark.png", "arrow.png"}) CopySeed("image", assets / "gfx" / name);
}

void Sounds(const fs::path& assets) {
  Seed("sound", "mono16.wav", Wav(1, 16, 300));
  Seed("sound", "stereo8.wav", Wav(2, 8, 200));
  // At the loader's bounds and just past them, and formats it does not read.
  constexpr uint32_t kFileBound = 32 << 20;
  Seed("sound", "slow-at-bound.wav", ClaimingWav(1, 1, 4000, 8, 760871));
  Seed("sound", "slow-over-bound.wav", ClaimingWav(1, 1, 4000, 8, 760872));
  // With its 44 header bytes the filled-up file is exactly kFileBound long; the next seed claims
  // one byte more and ends just past it.
  Seed("sound", "eight-channels-at-file-bound.wav", ClaimingWav(1, 8, 48000, 16, kFileBound - 44));
  Seed("sound", "stereo-over-file-bound.wav", ClaimingWav(1, 2, 44100, 16, kFileBound - 43));
  Seed("sound", "fast-huge.wav", ClaimingWav(1, 1, 384000, 8, (1u << 28) + 4096));
  // Format tag 3 is floating point, 0x11 and 2 are the two ADPCM kinds; the WAVs above all carry
  // tag 1, plain PCM.
  Seed("sound", "float.wav", ClaimingWav(3, 2, 44100, 32, 8 << 20));
  Seed("sound", "ima-adpcm.wav", ClaimingWav(0x11, 1, 22050, 4, 8 << 20));
  Seed("sound", "ms-adpcm.wav", ClaimingWav(2, 2, 22050, 4, 8 << 20));
  CopySeed("sound", assets / "sfx" / "fx_ko.ogg");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: fuzz_seeds OUTPUT_FOLDER ASSET_FOLDER\n");
    return 2;
  }
  // Both folders are resolved before EnterScratchFolder, so relative arguments still refer to the
  // folder the program was started in.
  gOut = fs::absolute(argv[1]);
  const fs::path assets = fs::absolute(argv[2]);
  fuzzkit::EnterScratchFolder();
  SettingsAndRecords();
  CopySeed("records", assets / "data.dat");
  CopySeed("tips", assets / "tips.dat");
  // The explicit length carries the string past the nul in its middle; 48 bytes end right after
  // "after nul", so the last line has no newline. "exactly 10" has ten characters, one too few for
  // a tip.
  Seed("tips", "short", std::string("short\nexactly 10\r\na tip of some length\0after nul\n", 48));
  QuickSaves();
  // NetworkMessages writes the seeds of the net harness and hands the same messages on to be
  // wrapped as peer records.
  Packets(NetworkMessages());
  Images(assets);
  Sounds(assets);
  return 0;
}
