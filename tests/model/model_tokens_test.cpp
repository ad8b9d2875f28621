// Numbers in a model file read as the C library's "%d" and "%f" read them in the "C" locale,
// and a text read in pieces reads as it does whole.
#include "model/model_tokens.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/model_file_text.h"
#include "tests/model/model_file_fixture.h"

namespace {

// Hands out the text a few bytes at a time, so that tokens straddle the pieces.
// Or all at once, when whole is set, so that every token lies inside the piece.
// Or, with `reused` set, that many bytes at a time, each piece in the same memory, as a file is
// read.
struct Pieces {
  std::string text;
  size_t at = 0;
  size_t step = 1;
  bool whole = false;
  size_t reused = 0;
  std::string buffer = {};
};

long NextPiece(void* context, const char** piece) {
  Pieces& pieces = *static_cast<Pieces*>(context);
  const size_t left = pieces.text.size() - pieces.at;
  if (pieces.reused > 0) {
    const size_t size = std::min(pieces.reused, left);
    pieces.buffer.assign(pieces.reused, '\0');
    pieces.buffer.replace(0, size, pieces.text, pieces.at, size);
    *piece = pieces.buffer.data();
    pieces.at += size;
    return long(size);
  }
  const size_t size = pieces.whole ? left : std::min(pieces.step, left);
  *piece = pieces.text.data() + pieces.at;
  pieces.at += size;
  pieces.step = pieces.step % 7 + 1;
  return long(size);
}

template <typename Number>
bool ReadEntry(TokenReader& reader, Number* value) {
  if constexpr (std::is_same_v<Number, float>) {
    return ReadFloatEntry(reader, value);
  } else {
    return ReadIntEntry(reader, value);
  }
}

// The value the entry "key <text>" reads into a field, in pieces; false when it reads none.
// Read whole, it must read the same.
template <typename Number>
bool ReadValue(const std::string& text, Number* value) {
  Pieces pieces{"key " + text + "\r\n"};
  TokenReader reader = StartTokens(TextSource{NextPiece, &pieces});
  Number whole_value = *value;
  Pieces whole{pieces.text, 0, 1, true};
  TokenReader whole_reader = StartTokens(TextSource{NextPiece, &whole});
  const bool read = ReadEntry(reader, value);
  EXPECT_EQ(read, ReadEntry(whole_reader, &whole_value)) << text;
  EXPECT_EQ(0, std::memcmp(value, &whole_value, sizeof whole_value)) << text;
  return read;
}

struct FloatCase {
  const char* text;
  bool read;
  float value;
  bool as_libc = true;  // glibc's strtof gives the same
};

const FloatCase kFloatCases[] = {
    {"2.5", true, 2.5f},
    {"12.345", true, 12.345f},
    {"0.1", true, 0.1f},
    {"-0.00", true, -0.0f},
    {"16777216", true, 16777216.0f},
    {"16777217", true, 16777216.0f},  // halfway: to even
    {"16777219.5", true, 16777220.0f},
    {"123456789", true, 123456792.0f},
    {"1.6777217", true, 1.6777217f},
    {"0.0000000001", true, 1e-10f},
    {"0.00000000001", true, 1e-11f},
    {"8388608.5", true, 8388608.0f},
    {"-0", true, -0.0f},
    {".5", true, 0.5f},
    {"-.5e1", true, -5.0f},
    {"1.e2", true, 100.0f},
    {"1e", true, 1.0f},
    {"1e+", true, 1.0f},
    {"1,5", true, 1.0f},
    {"+2.5", true, 2.5f},
    {"+-2", false, 0.0f},
    {".", false, 0.0f},
    {"e5", false, 0.0f},
    {"0x1p3", true, 8.0f},
    {"0X1P3", true, 8.0f},
    {"-0x1.8p1", true, -3.0f},
    {"0x.8", true, 0.5f},
    {"0xA.8p-1", true, 5.25f},
    {"0x10", true, 16.0f},
    {"0x", true, 0.0f},
    {"0xg", true, 0.0f},
    {"0x1p", true, 1.0f},
    {"0x1p+", true, 1.0f},
    {"0x1p-149", true, 0x1p-149f},
    {"0x1p-150", true, 0.0f},
    // Above the midpoint by the last bit: rounds up, as C asks (glibc 2.36 gives 0).
    {"0x1.000001p-150", true, 0x1p-149f, false},
    {"0x1.fffffep127", true, FLT_MAX},
    {"0x1.ffffffp127", true, INFINITY},
    {"0x1p128", true, INFINITY},
    {"3.4028235e38", true, FLT_MAX},
    {"3.5e38", true, INFINITY},
    {"-1e40", true, -INFINITY},
    {"1e-40", true, 1e-40f},
    {"1e-46", true, 0.0f},
    {"1e999999999999", true, INFINITY},
    {"inf", true, INFINITY},
    {"INF", true, INFINITY},
    {"-Infinity", true, -INFINITY},
    {"+infx", true, INFINITY},
    {"in", false, 0.0f},
    {"Info", true, INFINITY},
    {"incidence", false, 0.0f},  // a key: letters that start no number
    {"idle_thrust", false, 0.0f},
    {"nan", true, NAN},
    {"NaN", true, NAN},
    {"-nan", true, -NAN},
    {"nan(123)", true, NAN},
    {"na", false, 0.0f},
    {"nanometre", true, NAN},
    {"num_engines", false, 0.0f},
};

// True when a and b are the same float, NaN (with its sign) included.
bool SameFloat(float a, float b) {
  if (std::isnan(a) || std::isnan(b)) {
    return std::isnan(a) && std::isnan(b) && std::signbit(a) == std::signbit(b);
  }
  return a == b && std::signbit(a) == std::signbit(b);
}

// The oracle is the GNU C library's strtof; other C libraries read some texts otherwise (files
// are read the same on every platform), so elsewhere only the values of the table are checked.
TEST(ModelTokensTest, FloatsReadAsStrtofInTheCLocale) {
#ifndef _WIN32
  const locale_t c_locale = newlocale(LC_ALL_MASK, "C", locale_t{});
  ASSERT_NE(locale_t{}, c_locale);
#endif
  for (const FloatCase& c : kFloatCases) {
    float value = -123.0f;
    ASSERT_EQ(c.read, ReadValue(c.text, &value)) << c.text;
    if (!c.read) {
      EXPECT_EQ(-123.0f, value) << c.text;
      continue;
    }
    EXPECT_TRUE(SameFloat(c.value, value)) << c.text << " read as " << value;
#ifndef _WIN32
    if (c.as_libc) {
      EXPECT_TRUE(SameFloat(strtof_l(c.text, nullptr, c_locale), value)) << c.text;
    }
#endif
  }
#ifndef _WIN32
  freelocale(c_locale);
#endif
}

// Digits beyond any float's precision still decide the rounding and the magnitude.
TEST(ModelTokensTest, LongNumbersRoundOnEveryDigit) {
  const std::string zeros(300, '0');
  const struct {
    std::string text;
    float value;
  } cases[] = {
      {"1" + zeros + "e-300", 1.0f},
      {"0." + zeros + "1e301", 1.0f},
      {"1" + zeros, INFINITY},
      {"0." + zeros + "1", 0.0f},
      // 1 + 2^-24 lies halfway between two floats and rounds to even; anything above rounds up.
      {"1.000000059604644775390625", 1.0f},
      {"1.000000059604644775390625" + zeros + "1", 1.00000011920928955078125f},
      {"0x1.000001" + zeros + "p0", 1.0f},
      {"0x1.000001" + zeros + "1p0", 1.00000011920928955078125f},
  };
  for (const auto& c : cases) {
    float value = 0.0f;
    ASSERT_TRUE(ReadValue(c.text, &value)) << c.text;
    EXPECT_EQ(c.value, value) << c.text;
  }
}

TEST(ModelTokensTest, IntegersReadAsPercentD) {
  const struct {
    const char* text;
    bool read;
    int32_t value;
  } cases[] = {
      {"42", true, 42},
      {"+42", true, 42},
      {"-42", true, -42},
      {"00012", true, 12},
      {"12abc", true, 12},
      {"5000.7", true, 5000},
      {"1e3", true, 1},
      {"0x10", true, 0},
      {"2147483647", true, INT32_MAX},
      {"-2147483648", true, INT32_MIN},
      {"99999999999", true, INT32_MAX},  // beyond 32 bits: saturated
      {"-99999999999", true, INT32_MIN},
      {"+-1", false, 0},
      {"-", false, 0},
      {"abc", false, 0},
      {"inf", false, 0},
  };
  for (const auto& c : cases) {
    int32_t value = -123;
    ASSERT_EQ(c.read, ReadValue(c.text, &value)) << c.text;
    EXPECT_EQ(c.read ? c.value : -123, value) << c.text;
  }
}

TEST(ModelTokensTest, TextInPiecesReadsAsTheWholeText) {
  const std::string v2 = ReadTestData("default_v2.fmd");
  const std::string texts[] = {
      v2,
      ReadTestData("default_v1.fmd"),
      "KVN_Model 2\r\nm 1\r\nw heavy\r\nd 3.5\r\n" + v2.substr(40),
      "KVN_Model 2 m\n1 w 7000lb d\n0x1.8p1 rest\r\n141 abc\n50 19",
  };
  for (const std::string& text : texts) {
    ModelFileContent whole;
    ModelFileContent pieced;
    ASSERT_EQ(1, ParseModelFile(text.data(), text.size(), 24, &whole));
    Pieces pieces{text};
    ASSERT_EQ(1, ParseModelSource(TextSource{NextPiece, &pieces}, 24, &pieced));
    EXPECT_EQ(0, std::memcmp(&whole, &pieced, sizeof whole)) << text;
  }
}

// The fast paths' contract (model/token_fast_paths.h), as a differential test against the
// plain scan. Texts of many entries, every kind of token among them (short and long numbers,
// points and signs, words, odd texts), with blanks and line ends of every length between them,
// so that entries fall across every place of a 64-byte stretch and the end of the text: read
// whole, or in pieces of 40 to 130 bytes one after another in the same memory, with every fast
// path, each entry reads as the plain scan alone reads it in pieces of a few bytes, values,
// failures and what is left for the next entry alike.
TEST(ModelTokensTest, EntriesReadWholeAsInPieces) {
  const char* kTokens[] = {
      "0",        "7",        "-3",         "18000",   "-120",      "1234567",
      "12345678", "-9999999", "2147483648", "007",     "-0",        "+5",
      "1.60",     "-2.00",    "0.05",       "12.3456", "1.234567",  "123456.7",
      "1.",       ".5",       "1.2.3",      "1..2",    "-.5",       "3.1e2",
      "inf",      "nan",      "Info",       "x",       "key",       "airframe_weight",
      "-",        "1x",       "--1",        "0x1p3",   "9.9999999", "1e40"};
  const char* kBlanks[] = {" ", "  ", "\t", "\r\n", "\n", "       ", " \r\n  "};
  std::srand(11);
  for (int round = 0; round < 300; ++round) {
    std::string text;
    const int tokens = 2 + std::rand() % 60;
    for (int i = 0; i < tokens; ++i) {
      text += kTokens[std::rand() % (sizeof kTokens / sizeof *kTokens)];
      const int run = std::rand() % 10 == 0 ? 1 + std::rand() % 70 : 1;
      const char* blank = kBlanks[std::rand() % (sizeof kBlanks / sizeof *kBlanks)];
      for (int k = 0; k < run; ++k) text += blank;
    }
    if (std::rand() % 2) text.pop_back();  // a last token that ends the text
    Pieces pieced{text};
    const size_t kReused[] = {0, 40, 0, 72, 0, 130};
    Pieces whole{text, 0, 1, round % 2 == 0, kReused[round % 6]};
    TokenReader a = StartTokens(TextSource{NextPiece, &pieced});
    a.plain_scan_only = true;  // the reference
    TokenReader b = StartTokens(TextSource{NextPiece, &whole});
    for (int entry = 0; entry < 80; ++entry) {
      const int kind = (round + entry) % 3;
      bool read_a = false, read_b = false;
      int32_t ia = -1, ib = -1, ja = -1, jb = -1;
      float fa = -1, fb = -1;
      if (kind == 0) {
        read_a = ReadIntEntry(a, &ia);
        read_b = ReadIntEntry(b, &ib);
      } else if (kind == 1) {
        read_a = ReadFloatEntry(a, &fa);
        read_b = ReadFloatEntry(b, &fb);
      } else {
        read_a = ReadPointEntry(a, &ia, &ja);
        read_b = ReadPointEntry(b, &ib, &jb);
      }
      ASSERT_EQ(read_a, read_b) << "round " << round << " entry " << entry << ": " << text;
      ASSERT_EQ(ia, ib) << "round " << round << " entry " << entry << ": " << text;
      ASSERT_EQ(ja, jb) << "round " << round << " entry " << entry << ": " << text;
      ASSERT_TRUE(SameFloat(fa, fb)) << "round " << round << " entry " << entry << ": " << text;
    }
    ASSERT_EQ(TextEnded(a), TextEnded(b)) << "round " << round << ": " << text;
  }
}

// A run of blanks of any length, with or without a line end somewhere in it: a token that is
// no number is dropped on the key's line and left for the next entry on a later line. Read
// whole, long runs are skipped a block at a time.
TEST(ModelTokensTest, RunsOfBlanksKeepTheirLineEnds) {
  const char kBlanks[] = {' ', '\t', '\v', '\f'};
  for (const size_t length : {1, 2, 15, 16, 17, 31, 47, 63, 64, 65, 66, 128, 1000}) {
    for (const int line_end : {-1, 0, 1, 15, 16, 17, 63, 64, -2}) {
      std::string run;
      for (size_t i = 0; i < length; ++i) run += kBlanks[i % 4];
      const size_t at = line_end == -2 ? length - 1 : size_t(line_end);
      if (line_end != -1 && at >= length) continue;
      if (line_end != -1) run[at] = at % 2 ? '\n' : '\r';
      for (const bool whole : {false, true}) {
        Pieces pieces{"key" + run + "x 5 6\n", 0, 1, whole};
        TokenReader reader = StartTokens(TextSource{NextPiece, &pieces});
        int32_t value = 0;
        EXPECT_FALSE(ReadIntEntry(reader, &value));
        ASSERT_TRUE(ReadIntEntry(reader, &value));
        EXPECT_EQ(line_end == -1 ? 6 : 5, value) << length << " " << line_end << " " << whole;
      }
    }
  }
}

TEST(ModelTokensTest, ASourceThatFailsReadsAsNothing) {
  const auto failing = [](void*, const char**) -> long { return -1; };
  ModelFileContent content;
  EXPECT_EQ(0, ParseModelSource(TextSource{failing, nullptr}, 24, &content));
}

}  // namespace
