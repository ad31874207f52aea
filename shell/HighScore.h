// One row of the high-score table.
#pragma once
#include <cstdint>

#include "platform/Strings.h"

struct THighScore {
  String name;  // rows read from the records file keep the spaces that fill the name to 11
  int side = 0;
  int opponentType = 0;
  int deck = 0;
  int64_t seconds = 0;
  int score = 0;
};
