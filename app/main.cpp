/*
 * Runs ProgramMain and passes its result on as exit code.
 */
#include "app/ProgramMain.h"

int main() { return ProgramMain(); }
