// The two moments of the lobby that start a network game, one on each copy.
#pragma once

class TSystem;

// The host's "PLAY GAME": the set-up goes to the peer with this frame's tick,
// and the game starts here.
void StartHostedGame(TSystem& sys);
// The joining copy starts its game once the host's set-up has arrived (a seat
// of the other machine) and no game runs yet; true when it did.
bool StartJoinedGameWhenReady(TSystem& sys);
