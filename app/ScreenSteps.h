// The steps of a screen change that reach the game in progress, network play
// and the front end's screens, for the application object.
#pragma once

class TScreenSteps;

// The program's one set of steps; it lives as long as the program.
TScreenSteps& ProgramScreenSteps();
