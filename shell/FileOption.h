// One parsed line of "options.dat": the key before the first colon and the
// trimmed value after the character that follows it.
#pragma once
#include "platform/Strings.h"

struct TFileOption {
  void ParseLine(const String& line);

  String key;
  String value;
};
