// The one text representation of the game: 16-bit characters. Files and the
// network keep the low 8 bits of each character; typed input arrives as UTF-8
// and is converted at the edge.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

using String = std::u16string;

namespace platform {

String FromUtf8(std::string_view utf8);
std::string ToUtf8(const String& text);
// One character per byte, code = byte value.
String FromLatin1(std::string_view bytes);
// The low 8 bits of each character.
std::string ToLatin1(const String& text);

String IntToString(long long value);
// Leading white space, optional sign, then "$" hex digits, "%" binary digits or
// decimal digits; stops at the first other character; no digits give 0; no
// overflow check (wraps in 32 bits).
int StringToInt(const String& text);
// C-locale text-to-float of the 8-bit text, rounded to float; no number gives 0.
float StringToFloat(const String& text);
// C "%#.9g" of the value widened to double.
String FloatToString(float value);
// The text without the spaces and control characters (codes below 33) at either end.
String TrimControls(const String& text);

}  // namespace platform
