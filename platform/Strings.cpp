/*
 * Converts text between 16-bit strings and UTF-8 or Latin-1 bytes, and between strings and
 * numbers. No conversion reports failure: bad UTF-8 turns into a replacement character, Latin-1
 * output keeps the low byte, and number parsing stops at the first character that does not fit.
 * The float functions go through Latin-1 bytes and share one C locale, so that what one writes the
 * other can read.
 */
#include "platform/Strings.h"

#include <locale.h>

#include <cstdio>
#include <cstdlib>

namespace platform {

namespace {

// Malformed UTF-8 and characters beyond 16 bits both become this one
// character, so a bad byte never silently merges two neighbours.
constexpr char16_t kReplacement = 0xFFFD;

// Number formatting and parsing always follow the C locale: "options.dat"
// must read back the same whatever language the desktop runs in.
locale_t CLocale() {
  // Made on first use and kept for the whole process.
  static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return loc;
}

int DigitValue(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  // Above every base in use, so a character that is no digit ends the number just as a digit too
  // large for the base does.
  return 99;
}

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

}  // namespace

// Each lead byte gives the length and the top bits, each continuation byte six more: C3 A9 starts
// as 3 and becomes 0xE9.
String FromUtf8(std::string_view utf8) {
  String out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char lead = static_cast<unsigned char>(utf8[i]);
    int extra;
    char32_t code;
    // The smallest code that needs this length. Overlong forms fall below it: C0 80 decodes to 0,
    // under 0x80, and is replaced.
    char32_t minimum;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, code = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, code = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, code = lead & 0x07, minimum = 0x10000;
    } else {
      out.push_back(kReplacement);
      ++i;
      continue;
    }
    int taken = 0;
    while (taken < extra && i + 1 + taken < utf8.size() &&
           IsContinuation(static_cast<unsigned char>(utf8[i + 1 + taken]))) {
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + 1 + taken]) & 0x3F);
      ++taken;
    }
    // A cut sequence consumes only the bytes that belong to it; the next lead
    // byte starts a character of its own.
    i += 1 + taken;
    const bool valid = taken == extra && code >= minimum && code <= 0x10FFFF &&
                       !(code >= 0xD800 && code <= 0xDFFF);
    // A valid four-byte sequence lies beyond 16 bits, so it yields one replacement, not a
    // surrogate pair.
    out.push_back(valid && code <= 0xFFFF ? static_cast<char16_t>(code) : kReplacement);
  }
  return out;
}

// Units are encoded one by one in at most three bytes; 0x20AC becomes E2 82 AC. A surrogate pair
// gives two replacement characters.
std::string ToUtf8(const String& text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) {
    char32_t code = c;
    if (code >= 0xD800 && code <= 0xDFFF) code = kReplacement;  // never made here
    if (code < 0x80) {
      out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (code >> 6)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (code >> 12)));
      out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
  }
  return out;
}

String FromLatin1(std::string_view bytes) {
  String out;
  out.reserve(bytes.size());
  // Without the cast, a signed char such as 0xE9 would widen to 0xFFE9.
  for (char b : bytes) out.push_back(static_cast<unsigned char>(b));
  return out;
}

std::string ToLatin1(const String& text) {
  std::string out;
  out.reserve(text.size());
  for (char16_t c : text) out.push_back(static_cast<char>(c & 0xFF));
  return out;
}

String IntToString(long long value) {
  const std::string digits = std::to_string(value);
  return String(digits.begin(), digits.end());
}

// Skips leading blanks, then takes a sign, then a base prefix, in that order: "-$1F" is -31 and
// "%101" is 5. "12ab" gives 12, and text without digits gives 0.
int StringToInt(const String& text) {
  size_t i = 0;
  while (i < text.size() && text[i] <= 32) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == u'$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == u'%') {
    base = 2;
    ++i;
  }
  // Unsigned arithmetic: large values wrap in 32 bits instead of overflowing.
  uint32_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = DigitValue(text[i]);
    if (digit >= base) break;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
  }
  // Negating while unsigned is defined for every value, the smallest int included.
  if (negative) value = 0u - value;
  return static_cast<int>(value);
}

float StringToFloat(const String& text) {
  const std::string bytes = ToLatin1(text);
  return static_cast<float>(strtod_l(bytes.c_str(), nullptr, CLocale()));
}

String FloatToString(float value) {
  char buffer[64];
  const locale_t previous = uselocale(CLocale());
  // Nine significant digits bring any finite float back exactly. The # keeps the point and the
  // trailing zeros, so 1 is written "1.00000000".
  std::snprintf(buffer, sizeof buffer, "%#.9g", static_cast<double>(value));
  // uselocale changes only the calling thread, which gets its own locale back here.
  uselocale(previous);
  return FromLatin1(buffer);
}

// Cuts spaces and control characters at both ends and leaves inner ones; text of nothing else
// comes back empty.
String TrimControls(const String& text) {
  size_t begin = 0, end = text.size();
  while (begin < end && text[begin] < 33) ++begin;
  while (end > begin && text[end - 1] < 33) --end;
  return text.substr(begin, end - begin);
}

}  // namespace platform
