// How long the game takes from process start to its first presented frame, on
// the real clock and the real display. A copy of the game folder is prepared
// and run once (that run converts the sounds and writes the settings); then
// every measured run starts this program again as a fresh process, which runs
// the game's own main in that folder and reports when the first frame is
// presented. The display and audio drivers are whatever the environment says
// (SDL_VIDEODRIVER, SDL_AUDIODRIVER, DISPLAY).
//
//   startup_time [runs] [game folder]   (default: 10, the game folder of this build)
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramMain.h"
#include "platform/Headless.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* kStartEnv = "KELVARA_STARTUP_T0";
constexpr const char* kReportEnv = "KELVARA_STARTUP_FD";

double MillisecondsSince(long long startNs) {
  const long long now =
      std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
  return static_cast<double>(now - startNs) / 1e6;
}

// The measured process: the game itself, in the folder it was started in.
int RunGame() {
  const long long startNs = std::atoll(std::getenv(kStartEnv));
  const int reportFd = std::atoi(std::getenv(kReportEnv));
  const double mainMs = MillisecondsSince(startNs);
  alarm(30);  // a run that hangs ends instead of holding up the measurement
  platform::script::OnPresent([=](int frame) {
    if (frame != 1) return;
    const std::string line = std::to_string(mainMs) + " " + std::to_string(MillisecondsSince(startNs)) + "\n";
    if (write(reportFd, line.data(), line.size()) < 0) std::perror("report");
    close(reportFd);
    platform::script::RequestClose();
  });
  return ProgramMain();
}

struct Timing {
  double main = -1, firstPresent = -1, exit = -1;
};

// Starts this program again as the game, in `folder`, and waits for it.
Timing RunOnce(const fs::path& folder) {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const auto start = Clock::now();
  const long long startNs =
      std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    setenv(kStartEnv, std::to_string(startNs).c_str(), 1);
    setenv(kReportEnv, std::to_string(fds[1]).c_str(), 1);
    if (chdir(folder.c_str()) != 0) _exit(127);
    // Quiet: the game's own messages would only mix with the figures.
    if (std::FILE* devNull = std::fopen("/dev/null", "w")) dup2(fileno(devNull), STDERR_FILENO);
    execl("/proc/self/exe", "startup_time", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  Timing t;
  char buffer[128] = {};
  size_t got = 0;
  ssize_t n;
  while (got < sizeof buffer - 1 && (n = read(fds[0], buffer + got, sizeof buffer - 1 - got)) > 0) got += n;
  close(fds[0]);
  std::sscanf(buffer, "%lf %lf", &t.main, &t.firstPresent);
  int status = 0;
  waitpid(pid, &status, 0);
  t.exit = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) std::fprintf(stderr, "run ended with status %d\n", status);
  return t;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv(kStartEnv)) return RunGame();
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
  const fs::path source =
      argc > 2 ? fs::path(argv[2]) : fs::absolute(argv[0]).parent_path().parent_path() / "game";
  const fs::path folder = fs::temp_directory_path() / ("kelvara_startup_" + std::to_string(getpid()));
  std::error_code ec;
  fs::copy(source, folder, fs::copy_options::recursive, ec);
  if (ec) {
    std::fprintf(stderr, "cannot copy %s: %s\n", source.c_str(), ec.message().c_str());
    return 1;
  }
  const Timing first = RunOnce(folder);
  std::printf("first run (converts the sounds): first present %.1f ms\n", first.firstPresent);
  std::vector<double> mains, presents, exits;
  for (int i = 0; i < runs; ++i) {
    const Timing t = RunOnce(folder);
    std::printf("run %2d: main entered %6.1f ms, first present %6.1f ms, exited %6.1f ms\n", i + 1, t.main,
                t.firstPresent, t.exit);
    mains.push_back(t.main);
    presents.push_back(t.firstPresent);
    exits.push_back(t.exit);
  }
  std::printf("median of %d: main entered %.1f ms, first present %.1f ms, exited %.1f ms\n", runs, Median(mains),
              Median(presents), Median(exits));
  fs::remove_all(folder, ec);
  return 0;
}
