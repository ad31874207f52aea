// Screens that later work fills in. Each is a seam: it draws nothing yet. Remove
// a line here when its screen is built in its own file.
#include "shell/System.h"

void TSystem::NetworkLobbyScreen() {}
