/*
 * Checks the conversions between 16-bit strings and numbers, UTF-8 and Latin-1, and the trimming
 * of control characters. Tables pair an input with its exact result, and the text goes through
 * ToUtf8 where a readable message or comparison is needed. Reading numbers is forgiving: it takes
 * the leading part that makes sense and gives zero if there is none. The tests share no data, but
 * one of them changes the process locale and has to put it back.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <climits>

#include "platform/Strings.h"

namespace platform {
namespace {

struct IntCase {
  const char16_t* text;
  int value;
};

// Characters up to the space are skipped, then one sign may follow, then $ for hexadecimal or %
// for binary, and reading stops at the first character that is no digit of that base. So "%102"
// reads 10 in binary, which is 2. Values wrap at 32 bits: 4294967297 is 2^32 + 1 and gives 1.
TEST(StringToInt, FollowsTheSettingsFileRules) {
  const IntCase cases[] = {
      {u"42", 42},          {u"$1F", 31},        {u"$aBc", 2748},     {u"%101", 5},
      {u"  -12abc", -12},   {u"", 0},            {u"3 ;x", 3},        {u"+7", 7},
      {u"-$ff", -255},      {u"-%11", -3},       {u"$", 0},           {u"%", 0},
      {u"%102", 2},         {u"$fg", 15},        {u"\t\r\n 8", 8},    {u"\x01\x1f 9", 9},
      {u"--5", 0},          {u"- 5", 0},         {u"abc", 0},         {u"1e3", 1},
      {u"1.9", 1},          {u"0x10", 0},        {u"007", 7},         {u"2147483647", INT_MAX},
      {u"2147483648", INT_MIN}, {u"4294967297", 1}, {u"$FFFFFFFF", -1}, {u"-2147483648", INT_MIN},
  };
  for (const IntCase& c : cases) {
    EXPECT_EQ(StringToInt(c.text), c.value) << ToUtf8(c.text);
  }
}

TEST(StringToInt, CharactersBeyondLatin1AreNotDigits) {
  // U+0131 has the low byte of '1': only the real digit counts.
  EXPECT_EQ(StringToInt(String(u"5") + char16_t(0x0131)), 5);
  // U+0120 has the low byte of a space. Cut to eight bits it would be skipped and the 7 read, so 0
  // shows that the whole character is compared.
  EXPECT_EQ(StringToInt(String(1, char16_t(0x0120)) + u"7"), 0);
}

struct FloatText {
  float value;
  const char* text;
};

// Nine significant digits are written, trailing zeros included, with an exponent for very large or
// small values. 0.1f shows a final 1 because the nearest float lies slightly above 0.1.
TEST(FloatToString, KeepsNineDigitsAndTheDecimalPoint) {
  const FloatText cases[] = {
      {0.5f, "0.500000000"},  {1.0f, "1.00000000"},       {0.0f, "0.00000000"},
      {0.75f, "0.750000000"}, {0.1f, "0.100000001"},      {-2.5f, "-2.50000000"},
      {100.0f, "100.000000"}, {1e10f, "1.00000000e+10"},  {1e-5f, "9.99999975e-06"},
  };
  for (const FloatText& c : cases) EXPECT_EQ(ToUtf8(FloatToString(c.value)), c.text);
}

TEST(StringToFloat, ReadsTheLeadingNumberOrGivesZero) {
  const struct {
    const char16_t* text;
    float value;
  } cases[] = {
      {u"0.5", 0.5f}, {u"  1.25xyz", 1.25f}, {u"-3", -3.0f}, {u"1e2", 100.0f},
      {u"abc", 0.0f}, {u"", 0.0f},           {u".", 0.0f},   {u"0.100000001", 0.1f},
  };
  for (const auto& c : cases) EXPECT_EQ(StringToFloat(c.text), c.value) << ToUtf8(c.text);
}

TEST(FloatText, RoundTripsExactly) {
  // Nine significant digits are enough to tell any two floats apart, so the comparison can be
  // exact.
  for (float v : {0.5f, 0.75f, 0.1f, 1.0f / 3.0f, 123456.789f, -0.001f, 3.4e38f}) {
    EXPECT_EQ(StringToFloat(FloatToString(v)), v);
  }
}

TEST(FloatText, IgnoresTheProcessLocale) {
  // A desktop in a language with a decimal comma must read and write the same
  // settings file.
  const char* chosen = nullptr;
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"}) {
    // setlocale returns null for a locale that is not installed; the first one that works is used.
    if (std::setlocale(LC_ALL, name)) {
      chosen = name;
      break;
    }
  }
  if (!chosen) GTEST_SKIP() << "no locale with a decimal comma installed";
  // Both conversions run while the foreign locale is active. It is set back before the checks, so
  // the tests that follow do not inherit it.
  const String written = FloatToString(0.5f);
  const float read = StringToFloat(u"0.25");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(ToUtf8(written), "0.500000000");
  EXPECT_EQ(read, 0.25f);
}

// A broken sequence gives one U+FFFD however many bytes it has, and a plain character after it
// survives: "\xc3(" keeps its bracket.
TEST(Utf8, DecodesValidAndReplacesInvalidSequences) {
  const struct {
    const char* utf8;
    std::u16string text;
  } cases[] = {
      {"\xc3\xa9", u"\u00e9"},
      {"a\xe2\x82\xac" "b", u"a\u20acb"},
      {"\xe2\x80\x93", u"\u2013"},               // the en dash of the headings
      {"\xff", u"\ufffd"},                        // never a lead byte
      {"\xc3", u"\ufffd"},                        // cut at the end
      {"\xc3(", u"\ufffd("},                      // cut before a plain character
      {"\xe2\x82", u"\ufffd"},                    // cut three-byte sequence
      {"\xc0\xaf", u"\ufffd"},                    // over-long '/'
      {"\xed\xa0\x80", u"\ufffd"},                // an encoded surrogate
      {"\xf0\x9f\x98\x80!", u"\ufffd!"},          // beyond 16 bits
      {"\x80x", u"\ufffdx"},                      // stray continuation byte
  };
  for (const auto& c : cases) EXPECT_EQ(FromUtf8(c.utf8), c.text) << c.utf8;
}

TEST(Utf8, RoundTripsEverySixteenBitCharacter) {
  String all;
  // The counter is wider than 16 bits, since a char16_t would wrap from 0xFFFF to 0 and never end
  // the loop. Surrogates are left out because they are not characters on their own.
  for (char32_t c = 1; c <= 0xFFFF; ++c) {
    if (c < 0xD800 || c > 0xDFFF) all.push_back(static_cast<char16_t>(c));
  }
  EXPECT_EQ(FromUtf8(ToUtf8(all)), all);
  EXPECT_EQ(ToUtf8(u"\u00e9"), "\xc3\xa9");
}

TEST(Latin1, KeepsTheLowByteOfEachCharacter) {
  // U+0141 loses its high byte and becomes 0x41, the letter A, so this conversion cannot be undone
  // for characters above 0xFF.
  EXPECT_EQ(ToLatin1(String(u"A\u00e9") + char16_t(0x0141)), std::string("A\xe9\x41"));
  // The length is given because the text holds a zero byte, which would otherwise end it after one
  // character.
  EXPECT_EQ(FromLatin1(std::string("\xe9\x00z", 3)), String(u"\u00e9") + char16_t(0) + u"z");
}

TEST(TrimControls, DropsSpacesAndControlCharactersAtBothEndsOnly) {
  EXPECT_EQ(TrimControls(u"\t 3 ; \r\n"), u"3 ;");
  EXPECT_EQ(TrimControls(u"Yin Player"), u"Yin Player");
  EXPECT_EQ(TrimControls(u" \x01\x1F "), u"");
  EXPECT_EQ(TrimControls(u""), u"");
  EXPECT_EQ(TrimControls(u"!x!"), u"!x!");  // code 33 stays
}

TEST(IntToString, WritesDecimalWithMinus) {
  EXPECT_EQ(IntToString(0), u"0");
  EXPECT_EQ(IntToString(-8086), u"-8086");
  EXPECT_EQ(IntToString(10000), u"10000");
}

}  // namespace
}  // namespace platform
