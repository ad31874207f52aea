#include "tests/support/Harness.h"

#include <fstream>
#include <random>
#include <sstream>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Headless.h"
#include "shell/Globals.h"
#include "shell/ProgramMain.h"
#include "shell/System.h"

namespace fs = std::filesystem;

namespace harness {

namespace {

fs::path FreshFolder() {
  std::random_device rd;
  fs::path base = fs::temp_directory_path() / "kelvara-tests";
  fs::create_directories(base);
  for (;;) {
    fs::path candidate = base / ("game-" + std::to_string(rd()));
    if (fs::create_directory(candidate)) return candidate;
  }
}

}  // namespace

GameFolder::GameFolder(Start start, bool windowedOptions)
    : path_(FreshFolder()), previous_(fs::current_path()) {
  if (start == Start::Installed) fs::copy(KELVARA_ASSET_DIR, path_, fs::copy_options::recursive);
  fs::current_path(path_);
  if (windowedOptions) Write("options.dat", "gfxDepth:\t0\r\n");
}

GameFolder::~GameFolder() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

void GameFolder::Write(const std::string& name, const std::string& bytes) const {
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
    if (onFrame) onFrame(frame);
    // A scenario that loses its way must still end.
    if (frame >= maxFrames && gSystem) gSystem->quit = 1;
  });
  const int code = ProgramMain();
  platform::script::Reset();
  return code;
}

void RegisterBuiltIns() { RegisterBuiltInFiles(); }

}  // namespace harness
