// The program's entry: start-up, the frame loop until the quit flag is set,
// then the settings and records are written. Returns the exit code.
#pragma once

int ProgramMain();

// One frame of the loop, for the start-up sequence and the tests.
void RunFrame();
// Releases the service objects and the current game of a run.
void DropGlobals();

// Registers the files compiled into the program under their names.
void RegisterBuiltInFiles();

// The next run of the loop starts with its transparent frames again.
void ResetFrameLoop();
