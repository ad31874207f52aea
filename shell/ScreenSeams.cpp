// Screens that later work fills in. Each is a seam: it draws nothing yet. Remove
// a line here when its screen is built in its own file.
#include "shell/System.h"

void TSystem::SplashScreen() {}
void TSystem::MainMenuScreen() {}
void TSystem::NewGameScreen() {}
void TSystem::NetworkLobbyScreen() {}
void TSystem::OptionsScreen() {}
void TSystem::AudioVideoScreen() {}
void TSystem::GameSettingsScreen() {}
void TSystem::HighScoreScreen() {}
void TSystem::CreditsScreen() {}
void TSystem::HelpScreen() {}
void TSystem::ShowHelpPage(int page) {}
void TSystem::AddHighScore(int side, int opponentType, int deck, int seconds, int score, int style) {}
void TSystem::SetHighScoreRow(int row, const String& name, int side, int opponentType, int deck,
                              int seconds, int score) {}
