// The game's shared constants and the constant tables built at start-up.
#pragma once
#include <array>

#include "platform/Strings.h"

// The program's name, in its window's title and on its notices.
inline constexpr const char* kProgramTitle = "Kelvara";

// The files the game writes in its working folder: the settings, the records
// (shipped with the game) and the game kept for CONTINUE GAME.
inline constexpr const char* kOptionsFile = "options.dat";
inline constexpr const char* kRecordsFile = "data.dat";
inline constexpr const char* kQuickSaveFile = "quicksave.dat";

// Screen states (there is no state 6).
constexpr int ScreenNone = 0, ScreenMainMenu = 1, ScreenHelp = 2, ScreenNewGame = 3,
              ScreenOptions = 4, ScreenAudioVideo = 5, ScreenGameSettings = 7,
              ScreenHighScores = 8, ScreenCredits = 9, ScreenGame = 10, ScreenGameOver = 11,
              ScreenSplash = 12, ScreenNetworkLobby = 14, ScreenQuit = -1;

constexpr int SideNone = 0, SideYang = 1, SideYin = 2;

constexpr int TileEmpty = 0, TileKelvara = 2, TileYinyang = 3, TileMove = 4, TileWood = 5,
              TileFire = 6, TileEarth = 7, TileMetal = 8, TileWater = 9;

constexpr int ActionNone = 0, ActionTransformed = 1, ActionDestroyed = 2, ActionCreated = 3;

constexpr int StyleTutorial = 0, StyleDragon = 1, StyleSnake = 2, StyleTiger = 3,
              StyleSolitaire = 4, StyleContinue = 5;

constexpr int DeckSmall = 0, DeckLarge = 1;

constexpr int PlayerHuman = 0, PlayerNovice = 1, PlayerAcolyte = 2, PlayerAdept = 3,
              PlayerMaster = 4, PlayerRemote = -1;
// One of the four levels; neither a human here nor the network opponent.
constexpr bool IsComputer(int playerType) { return playerType >= PlayerNovice && playerType <= PlayerMaster; }

constexpr int MusicTheme = 0, MusicGame1 = 1, MusicGame2 = 2;
constexpr int SoundEnd = 0, SoundSeng = 1, SoundKo = 2, SoundTransform = 3, SoundClickMenu = 4,
              SoundClickButton = 5, SoundClickTilePick = 6, SoundClickTileSwap = 7,
              SoundClickTilePlace = 8;

extern const std::array<String, 3> gSideNames;
extern const std::array<String, 10> gTileTypeNames;
extern const std::array<String, 4> gActionNames;
extern const std::array<String, 5> gPlayerTypeNames;
extern const std::array<String, 5> gPlayerTypeTips;
extern const std::array<String, 5> gGameStyleNames;
extern const std::array<String, 5> gGameStyleTips;
extern const std::array<String, 2> gDeckSizeNames;
extern const std::array<String, 2> gDeckSizeTips;
extern const std::array<String, 2> gPlayModeNames;
extern const std::array<String, 2> gPlayModeTips;
extern const std::array<String, 2> gSeatNames;
extern const std::array<String, 2> gPlayerPromptTips;
extern const std::array<String, 5> gGameButtonTips;
extern const std::array<String, 5> gNewTileTips;
extern const std::array<String, 3> gMusicTrackNames;
extern const std::array<String, 9> gSoundNames;
// Indexed by element: tile kind minus TileWood (wood, fire, earth, metal, water).
extern const std::array<int, 5> gElementRed;
extern const std::array<int, 5> gElementGreen;
extern const std::array<int, 5> gElementBlue;
extern const std::array<float, 5> gSparkFadeRed;
extern const std::array<float, 5> gSparkFadeGreen;
extern const std::array<float, 5> gSparkFadeBlue;
