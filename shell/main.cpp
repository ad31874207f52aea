/*
 * Runs the whole program through ProgramMain and returns its exit code.
 */
#include "shell/ProgramMain.h"

int main() { return ProgramMain(); }
