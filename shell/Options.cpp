// "options.dat": read once while the application object is built, written once
// after the frame loop has ended.
#include <string>

#include "platform/Files.h"
#include "shell/Constants.h"
#include "shell/FileOption.h"
#include "shell/NetworkSettings.h"
#include "shell/System.h"
#include "shell/Utils.h"

// Both fields are cleared first, so one object can be reused for line after line. A line that
// starts with a semicolon or has no colon leaves the key empty, which LoadOptions skips.
void TFileOption::ParseLine(const String& line) {
  key.clear();
  value.clear();
  const size_t colon = line.find(u':');
  if ((!line.empty() && line[0] == u';') || colon == String::npos) return;
  // For "musicVol:", a TAB and "0.5", the colon is at 8 and the value starts at 10. A line that
  // ends at its colon gets an empty value; the size test below keeps substr from throwing there.
  key = line.substr(0, colon);
  // The character right after the colon (the TAB of a written line) is skipped unseen.
  if (colon + 2 <= line.size()) value = line.substr(colon + 2);
  // The value ends at its first semicolon, so no value can contain one.
  const size_t comment = value.find(u';');
  if (comment != String::npos) value.resize(comment);
  value = platform::TrimControls(value);
}

// A missing file or an absent key leaves the members as they were. Lines are applied in file
// order, so a later accepted value replaces an earlier one, while the played and info flags are
// only ever raised here.
void TSystem::LoadOptions() {
  const auto bytes = platform::ReadFileBytes(kOptionsFile);
  if (!bytes) return;
  platform::ByteReader reader(*bytes);
  TFileOption option;
  while (!reader.AtEnd()) {
    option.ParseLine(platform::FromLatin1(reader.ReadLine()));
    const String& key = option.key;
    // Drops the empty key of comments and blank lines along with one-character keys.
    if (key.size() < 2) continue;
    const String& text = option.value;
    const int number = platform::StringToInt(text);
    if (key == u"glDriver") {
      glDriver = number == 1 ? 1 : 0;
    } else if (key == u"gfxDepth") {
      // A negative depth selects fullScreenDepth; 0 is kept as it is.
      colourDepth = number < 0 ? fullScreenDepth : number;
    } else if (key == u"musicVol") {
      musicVolume = platform::StringToFloat(text);
    } else if (key == u"soundVol") {
      effectsVolume = platform::StringToFloat(text);
    } else if (key == u"clickVol") {
      clickVolume = platform::StringToFloat(text);
    } else if (key == u"yangPlayer") {
      // Here and in the other checked settings a rejected number is ignored, not clamped, so the
      // earlier choice stands.
      if (IsInRange(number, 0, 4)) yangPlayerType = number;
    } else if (key == u"yinPlayer") {
      if (IsInRange(number, 0, 4)) yinPlayerType = number;
    } else if (key == u"multiplayer") {
      if (IsInRange(number, 0, 1)) multiplayer = number;
    } else if (key == u"gameStyle") {
      if (IsInRange(number, 0, 4)) gameStyle = number;
    } else if (key == u"deckSize") {
      if (IsInRange(number, 0, 1)) deckSize = number;
    } else if (key == u"hostIp") {
      hostIp = text;
    } else if (key == u"port") {
      if (networkSettings) networkSettings->SetPort(number);
    } else if (key == u"timeout") {
      if (networkSettings) networkSettings->SetTimeout(number);
    } else if (key == u"toolTips") {
      toolTipDelay = number;
    } else if (key == u"playerPrompt") {
      playerPrompt = number;
    } else if (key == u"lastYinName") {
      playerNames[2] = text;
    } else if (key == u"lastYangName") {
      playerNames[1] = text;
    } else if (key == u"played") {
      if (number >= 1) playedBefore = 1;
    } else if (key == u"debugMode") {
      showFps = number == 1 ? 1 : 0;
    } else {
      for (int i = 0; i < 5; ++i) {
        // Matches info0 to info4. Any text other than 1 leaves the flag unchanged, and an unknown
        // key falls through without effect.
        if (key == u"info" + platform::IntToString(i)) {
          if (text == u"1") newTileHelpShown[i] = 1;
          break;
        }
      }
    }
  }
}

namespace {

// The int and float forms convert their value and end up here. The TAB after the colon is the one
// character ParseLine skips, so the two must change together.
void WriteSetting(platform::ByteWriter& out, const char* key, const String& value) {
  out.WriteLine(std::string(key) + ":\t" + platform::ToLatin1(value));
}
void WriteSetting(platform::ByteWriter& out, const char* key, int value) {
  WriteSetting(out, key, platform::IntToString(value));
}
void WriteSetting(platform::ByteWriter& out, const char* key, float value) {
  WriteSetting(out, key, platform::FloatToString(value));
}

// The keys must match those LoadOptions compares against. The blank lines only group the settings,
// since the reader skips them.
void WriteOptionsFile(const TSystem& sys) {
  platform::ByteWriter out;
  WriteSetting(out, "glDriver", sys.glDriver);
  WriteSetting(out, "gfxDepth", sys.colourDepth);
  out.WriteLine("");
  WriteSetting(out, "musicVol", sys.musicVolume);
  WriteSetting(out, "soundVol", sys.effectsVolume);
  WriteSetting(out, "clickVol", sys.clickVolume);
  out.WriteLine("");
  WriteSetting(out, "yangPlayer", sys.yangPlayerType);
  WriteSetting(out, "yinPlayer", sys.yinPlayerType);
  WriteSetting(out, "multiplayer", sys.multiplayer);
  WriteSetting(out, "gameStyle", sys.gameStyle);
  WriteSetting(out, "deckSize", sys.deckSize);
  out.WriteLine("");
  // The host address lives in the application object and is read in any case, but it is written
  // only together with the port and time-out.
  if (const TNetworkSettings* network = sys.networkSettings) {
    WriteSetting(out, "hostIp", sys.hostIp);
    WriteSetting(out, "port", network->Port());
    WriteSetting(out, "timeout", network->Timeout());
    out.WriteLine("");
  }
  WriteSetting(out, "toolTips", sys.toolTipDelay);
  WriteSetting(out, "playerPrompt", sys.playerPrompt);
  out.WriteLine("");
  WriteSetting(out, "lastYinName", sys.playerNames[2]);
  WriteSetting(out, "lastYangName", sys.playerNames[1]);
  out.WriteLine("");
  // Written as 1 whatever playedBefore holds, so any start that reads a saved file counts as a
  // later one.
  WriteSetting(out, "played", 1);
  out.WriteLine("");
  for (int i = 0; i < 5; ++i) {
    const std::string key = "info" + std::to_string(i);
    WriteSetting(out, key.c_str(), sys.newTileHelpShown[i]);
  }
  out.WriteLine("");
  // Written whole or not at all: a torn settings file would lose every choice.
  platform::WriteFileAtomic(kOptionsFile, out.Data());
}

}  // namespace

// The two files are written one after the other, each on its own, so one can be replaced without
// the other.
void TSystem::SaveSettings() {
  WriteOptionsFile(*this);
  WriteHighScores();
}
