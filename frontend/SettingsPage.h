// What the two settings pages share: the backdrop with its headings, a setting
// row (a button with the row's label beside the value's name) and the way out.
#pragma once
#include "platform/Strings.h"

class TSystem;

namespace settings {

struct Columns {
  int label;  // x of the headings, the row buttons and the left footer button
  int value;  // x of the values and the right footer button
};

void DrawBackdrop(const Columns& at, const String& title);

// -1 for a left click, +1 for a right click, 0 otherwise; also left in the
// application object's lastSelectorResult.
int RowButton(TSystem& sys, const Columns& at, int y, const String& label);
void RowValue(const Columns& at, int y, const String& value);

// "OPTIONS" back to the options menu, "MAIN MENU" to the main menu.
void DrawFooter(TSystem& sys, const Columns& at);

}  // namespace settings
