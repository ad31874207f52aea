// Runs the real program headless: a scratch copy of the installation as the
// working directory, the manual clock, and a hook at every presented frame.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

namespace harness {

// A fresh folder made the working directory for the lifetime of the object:
// the installation as a second start finds it (sounds already converted), as
// the very first start finds it, or nothing. By default it also holds an
// "options.dat" that opens a window, so no test takes over a screen.
class GameFolder {
 public:
  enum class Start { Installed, FirstRun, Empty };
  explicit GameFolder(Start start = Start::Installed, bool windowedOptions = true);
  ~GameFolder();
  GameFolder(const GameFolder&) = delete;
  GameFolder& operator=(const GameFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  void Write(const std::string& name, const std::string& bytes) const;
  std::string Read(const std::string& name) const;
  bool Exists(const std::string& name) const;
  void Remove(const std::string& name) const;

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// Runs ProgramMain with the manual clock advancing `frameMs` per presented
// frame (plus the loop's own 2 ms sleep). `onFrame` runs at the start of every
// present with the frame number; the program is asked to quit after maxFrames.
int RunProgram(const std::function<void(int frame)>& onFrame, int frameMs = 15,
               int maxFrames = 5000);

// A "kB" field of /proc/self/status ("VmPeak:", "VmData:"); 0 when absent.
long long ProcStatusKb(const char* field);

// Registers the files compiled into the program, for tests that use the font
// or the clicks without running ProgramMain.
void RegisterBuiltIns();

}  // namespace harness
