#include "tests/support/Harness.h"

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>

#include "app/ProgramMain.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "shell/Constants.h"
#include "shell/Globals.h"
#include "shell/Sfx.h"
#include "shell/System.h"

namespace fs = std::filesystem;

namespace harness {

namespace {

void ConvertInFolder(const fs::path& folder, const String& name) {
  const fs::path ogg = folder / "sfx" / (platform::ToUtf8(name) + ".ogg");
  const fs::path wav = folder / "sfx" / (platform::ToUtf8(name) + ".wav");
  if (ConvertSoundToWav(platform::FromUtf8(ogg.string()), platform::FromUtf8(wav.string())) == 1) {
    fs::remove(ogg);
  }
}

fs::path FreshFolder() {
  std::random_device rd;
  fs::path base = fs::temp_directory_path() / "kelvara-tests";
  fs::create_directories(base);
  for (;;) {
    fs::path candidate = base / ("game-" + std::to_string(rd()));
    if (fs::create_directory(candidate)) return candidate;
  }
}

// The installation with its sounds converted, made once per build and shared
// by hard links: the game only reads the converted sounds and replaces its
// other files by renaming, so no test sees another's changes.
fs::path ConvertedInstallation() {
  // Named after the generator's run, so a new installation gets a new copy.
  const auto made = fs::last_write_time(fs::path(KELVARA_ASSET_DIR) / "data.dat");
  const fs::path ready = fs::path(KELVARA_ASSET_DIR).parent_path() /
                         ("test-installation-" + std::to_string(made.time_since_epoch().count()));
  if (fs::exists(ready)) return ready;
  const fs::path scratch = FreshFolder();
  fs::copy(KELVARA_ASSET_DIR, scratch, fs::copy_options::recursive);
  for (const String& name : gMusicTrackNames) ConvertInFolder(scratch, name);
  for (int id = SoundEnd; id <= SoundTransform; ++id) ConvertInFolder(scratch, gSoundNames[id]);
  std::error_code ec;
  fs::rename(scratch, ready, ec);  // another test may have won the race: theirs is as good
  if (ec) fs::remove_all(scratch, ec);
  return ready;
}

}  // namespace

GameFolder::GameFolder(Start start, bool windowedOptions)
    : path_(FreshFolder()), previous_(fs::current_path()) {
  if (start == Start::Installed) {
    fs::copy(ConvertedInstallation(), path_,
             fs::copy_options::recursive | fs::copy_options::create_hard_links);
  } else if (start == Start::FirstRun) {
    fs::copy(KELVARA_ASSET_DIR, path_, fs::copy_options::recursive);
  }
  fs::current_path(path_);
  if (windowedOptions) Write("options.dat", "gfxDepth:\t0\r\n");
}

GameFolder::~GameFolder() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

void GameFolder::Write(const std::string& name, const std::string& bytes) const {
  fs::remove(path_ / name);  // never write through a link shared with other folders
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string GameFolder::Read(const std::string& name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool GameFolder::Exists(const std::string& name) const { return fs::exists(path_ / name); }

void GameFolder::Remove(const std::string& name) const { fs::remove(path_ / name); }

int RunProgram(const std::function<void(int frame)>& onFrame, int frameMs, int maxFrames) {
  platform::script::Reset();
  platform::UseManualClock(true, 100000);
  platform::script::SetFrameAdvance(frameMs);
  platform::script::OnPresent([&onFrame, maxFrames](int frame) {
    // The first start presents its set-up screens before the application object exists.
    if (!gSystem) return;
    if (onFrame) onFrame(frame);
    // A scenario that loses its way must still end.
    if (frame >= maxFrames && gSystem) gSystem->quit = 1;
  });
  const int code = ProgramMain();
  // A later test in the same process must not find this run's objects.
  DropGlobals();
  platform::script::Reset();
  return code;
}

long long ProcStatusKb(const char* field) {
  std::ifstream status("/proc/self/status");
  const std::string name(field);
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(name, 0) == 0) return std::atoll(line.c_str() + name.size());
  }
  return 0;
}

void RegisterBuiltIns() { RegisterBuiltInFiles(); }

}  // namespace harness
