// The application object: settings, the high-score table, the screen state with
// its fade, the flags several parts of the game share, and the front-end screens.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Image.h"
#include "platform/Strings.h"
#include "shell/Constants.h"
#include "shell/HighScore.h"

class TNetworkSettings;
class TScreenSteps;
class TTextBox;

class TSystem {
 public:
  // Finishes the start-up: installation check, records, settings, display,
  // images, sounds, tips, and the splash screen. The steps and the network
  // settings belong to the layers above and outlive the object.
  TSystem(TScreenSteps& steps, TNetworkSettings& network);
  // Only the fields at their initial values, without the start-up: for tests.
  struct Blank {};
  explicit TSystem(Blank);
  ~TSystem();
  TSystem(const TSystem&) = delete;
  TSystem& operator=(const TSystem&) = delete;

  void OpenDisplay();
  void LoadOptions();
  void SaveSettings();
  void SplashScreen();
  void MainMenuScreen();
  void NewGameScreen();
  void NetworkLobbyScreen();
  void OptionsScreen();
  void AudioVideoScreen();
  void GameSettingsScreen();
  void HighScoreScreen();
  void CreditsScreen();
  void HelpScreen();
  void ShowHelpPage(int page);
  void ChangeScreen(int target);
  void EnterScreen();
  void AddHighScore(int side, int opponentType, int deck, int seconds, int score, int style);
  void SetHighScoreRow(int row, const String& name, int side, int opponentType, int deck,
                       int seconds, int score);

  // Records file halves, also used by the start-up and by tests.
  void ReadHighScores();
  // The records of "data.dat" from its bytes; false, with the rows read so
  // far taken, when the file does not end with the end marker.
  bool ParseHighScores(std::span<const uint8_t> bytes);
  void WriteHighScores();
  void ReadTips();

  TScreenSteps* screenSteps = nullptr;
  TNetworkSettings* networkSettings = nullptr;
  String versionLabel;
  int screen = ScreenNone;
  int playedBefore = 0;
  std::array<int, 5> newTileHelpShown{};
  float fadeLevel = 1.0f;
  float fadeSpeed = 0.0f;
  int targetScreen = 0;
  int glDriver = 0;
  int colourDepth = 32;
  int fullScreenDepth = 32;
  int effectsAnimating = 0;
  int quickSaveExists = 0;
  int inputBlocked = 0;
  float musicVolume = 0.5f;
  float effectsVolume = 0.75f;
  float clickVolume = 0.5f;
  int yangPlayerType = PlayerHuman;
  int yinPlayerType = PlayerAcolyte;
  int gameStyle = StyleTutorial;
  int deckSize = DeckSmall;
  int multiplayer = 0;
  int yangSeat = 0;
  int yinSeat = 0;
  int lastSelectorResult = 0;
  int quit = 0;
  int helpPage = 0;
  platform::ImagePtr helpImage;
  int toolTipDelay = 1;
  int playerPrompt = 1;
  int highScoreStyle = -1;
  String hostIp = u"127.0.0.1";
  std::unique_ptr<TTextBox> ipBox;
  String networkError;
  int networkGame = 0;
  int playAgainCount = 0;
  // [style 1..4][rank 1..10]; index 0 of each dimension is unused.
  std::array<std::array<THighScore, 11>, 5> highScores{};
  int nameEntryPending = 0;
  std::array<String, 3> nameEntryRow{};
  std::array<String, 3> playerNames{};
  std::array<std::unique_ptr<TTextBox>, 3> nameBoxes;
  int tipCount = 0;
  int tipIndex = 0;
  int showFps = 0;
  int quickSaveEnabled = 1;
};
