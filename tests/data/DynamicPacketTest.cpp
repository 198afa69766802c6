// Behaviour of the packet codec: wire forms, round trips, and failures on short or malformed data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "data/DynamicPacket.h"
#include "support/TempFolder.h"
#include "tests/data/PacketTestHelpers.h"

namespace {

using packet_test::Bytes;

using packet_test::ErrorOf;
using packet_test::Written;

// ---- reading the int32-length UTF-8 text the tables use ----

struct ReadStringCase {
    // Used as the test's name suffix, so it must be unique within its suite and contain only
    // characters that GoogleTest accepts in names.
    const char* name;
    Bytes bytes;
    std::string expected;
    // Position after the read, counted from the start of the data: the four bytes of the length
    // plus the bytes of the text, not the size of the decoded result.
    int64_t advance;
};
// GoogleTest finds this overload through the argument's type and prints the case name in place of
// a raw dump of the struct.
void PrintTo(const ReadStringCase& c, std::ostream* out) { *out << c.name; }

class ReadStringTest : public testing::TestWithParam<ReadStringCase> {};

TEST_P(ReadStringTest, DecodesTextAndAdvancesByWhatItConsumed) {
    const ReadStringCase& c = GetParam();
    // A packet made from bytes starts reading at position 0, which is why the position afterwards
    // equals the bytes consumed.
    DynamicPacket packet(c.bytes);
    EXPECT_EQ(packet.PackReadString(), c.expected);
    EXPECT_EQ(packet.PackGetPosition(), c.advance);
}

// Damaged UTF-8 is replaced, not refused. 0xC3 expects a continuation byte and 0x28 is none, so
// one replacement character and "(" result, and the position is still 4 + 2 = 6. 0xED may not be
// followed by 0xA0, so each of the three surrogate bytes becomes its own replacement and three
// bytes grow to nine. A cut sequence at the end gives a single replacement.
INSTANTIATE_TEST_SUITE_P(
    DynamicPacket, ReadStringTest,
    testing::Values(
        ReadStringCase{"Empty", {0, 0, 0, 0}, "", 4},
        ReadStringCase{"Ascii", {3, 0, 0, 0, 'a', 'b', 'c'}, "abc", 7},
        ReadStringCase{"MalformedBecomesReplacement", {2, 0, 0, 0, 0xC3, 0x28}, "\xEF\xBF\xBD(", 6},
        ReadStringCase{"ByteOrderMarkKept", {4, 0, 0, 0, 0xEF, 0xBB, 0xBF, 'x'}, "\xEF\xBB\xBFx", 8},
        ReadStringCase{"TruncatedSequenceAtEnd", {2, 0, 0, 0, 'a', 0xE4}, "a\xEF\xBF\xBD", 6},
        ReadStringCase{"SurrogateEncodingRejected",
                       {3, 0, 0, 0, 0xED, 0xA0, 0x80},
                       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD",
                       7},
        ReadStringCase{"Chinese", {6, 0, 0, 0, 0xE5, 0x85, 0xB3, 0xE5, 0x8D, 0xA1}, "关卡", 10},
        ReadStringCase{"StopsAtItsLength", {1, 0, 0, 0, 'a', 'b'}, "a", 5}),
    [](const testing::TestParamInfo<ReadStringCase>& info) { return std::string(info.param.name); });

struct ReadFailureCase {
    const char* name;
    Bytes bytes;
    // The value read is ignored, because only the failure matters.
    std::function<void(DynamicPacket&)> read;
    PacketErrorKind kind;
};
void PrintTo(const ReadFailureCase& c, std::ostream* out) { *out << c.name; }

class ReadFailureTest : public testing::TestWithParam<ReadFailureCase> {};

TEST_P(ReadFailureTest, FailsWithItsKind) {
    const ReadFailureCase& c = GetParam();
    DynamicPacket packet(c.bytes);
    // Checking the kind and not just that the read failed keeps a bad size, missing data and a
    // malformed value apart.
    EXPECT_EQ(ErrorOf([&] { c.read(packet); }), c.kind);
}

// The kind depends on how far the value gets. FF FF FF FF is -1 as a length and is an InvalidSize,
// while FF FF FF 7F is 2147483647, a valid size that then runs past the data, so EndOfData. The
// byte block count 00 00 00 80 is 2147483648, one above the int32 maximum. A seven-bit count that
// continues beyond five bytes is a Format error, but five bytes with too large a value are an
// InvalidSize. F0 9F 98 80 needs two UTF-16 units and so fits neither a single char nor a count of
// one.
INSTANTIATE_TEST_SUITE_P(
    DynamicPacket, ReadFailureTest,
    testing::Values(
        ReadFailureCase{"NegativeTextLength",
                        {0xFF, 0xFF, 0xFF, 0xFF},
                        [](DynamicPacket& p) { p.PackReadString(); },
                        PacketErrorKind::InvalidSize},
        ReadFailureCase{"TextLongerThanData",
                        {5, 0, 0, 0, 'a', 'b'},
                        [](DynamicPacket& p) { p.PackReadString(); },
                        PacketErrorKind::EndOfData},
        ReadFailureCase{"HugeTextLength",
                        {0xFF, 0xFF, 0xFF, 0x7F, 'a'},
                        [](DynamicPacket& p) { p.PackReadString(); },
                        PacketErrorKind::EndOfData},
        ReadFailureCase{"HugeByteBlock",
                        {0xFE, 0xFF, 0xFF, 0x7F, 1, 2},
                        [](DynamicPacket& p) { p.PackReadBytes(); },
                        PacketErrorKind::EndOfData},
        ReadFailureCase{"ByteBlockCountAboveInt32",
                        {0, 0, 0, 0x80},
                        [](DynamicPacket& p) { p.PackReadBytes(); },
                        PacketErrorKind::InvalidSize},
        ReadFailureCase{"NegativeRawCount",
                        {1, 2},
                        [](DynamicPacket& p) { p.PackReadBytes(-1); },
                        PacketErrorKind::InvalidSize},
        ReadFailureCase{"ShortByteBlockPastEnd",
                        {3, 0, 1},
                        [](DynamicPacket& p) { p.PackReadshortBytes(); },
                        PacketErrorKind::EndOfData},
        ReadFailureCase{
            "ShortInt32", {1, 2, 3}, [](DynamicPacket& p) { p.PackReadInt32(); }, PacketErrorKind::EndOfData},
        ReadFailureCase{"ShortTextCount",
                        {1, 0},
                        [](DynamicPacket& p) { p.PackReadString(); },
                        PacketErrorKind::EndOfData},
        ReadFailureCase{
            "ByteAtEnd", {}, [](DynamicPacket& p) { p.PackReadByte(); }, PacketErrorKind::EndOfData},
        ReadFailureCase{
            "CharAtEnd", {}, [](DynamicPacket& p) { p.PackReadChar(); }, PacketErrorKind::EndOfData},
        ReadFailureCase{"CharCutShort",
                        {0xE5, 0x85},
                        [](DynamicPacket& p) { p.PackReadChar(); },
                        PacketErrorKind::EndOfData},
        ReadFailureCase{"CharOutsideOneUnit",
                        {0xF0, 0x9F, 0x98, 0x80},
                        [](DynamicPacket& p) { p.PackReadChar(); },
                        PacketErrorKind::Format},
        ReadFailureCase{"SevenBitCountTooLong",
                        {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},
                        [](DynamicPacket& p) { p.PackRead7BitString(); },
                        PacketErrorKind::Format},
        ReadFailureCase{"SevenBitCountAboveInt32",
                        {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},
                        [](DynamicPacket& p) { p.PackRead7BitString(); },
                        PacketErrorKind::InvalidSize},
        ReadFailureCase{"SevenBitTextPastEnd",
                        {0x05, 'a'},
                        [](DynamicPacket& p) { p.PackRead7BitString(); },
                        PacketErrorKind::EndOfData},
        ReadFailureCase{"DecimalScaleAbove28",
                        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 29, 0},
                        [](DynamicPacket& p) { p.PackReadDecimal(); },
                        PacketErrorKind::Format},
        ReadFailureCase{"DecimalStrayFlagBits",
                        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
                        [](DynamicPacket& p) { p.PackReadDecimal(); },
                        PacketErrorKind::Format},
        ReadFailureCase{"CharPairOverCount",
                        {0xF0, 0x9F, 0x98, 0x80},
                        [](DynamicPacket& p) { p.PackReadChars(1); },
                        PacketErrorKind::Format}),
    [](const testing::TestParamInfo<ReadFailureCase>& info) { return std::string(info.param.name); });

TEST(DynamicPacket, FailedReadKeepsWhatItConsumed) {
    DynamicPacket packet(Bytes{5, 0, 0, 0, 'a', 'b'});
    EXPECT_EQ(ErrorOf([&] { packet.PackReadString(); }), PacketErrorKind::EndOfData);
    // The read took the four count bytes and the two text bytes that were there before it failed.
    // The position is not rolled back, so the next read finds the end of the data, and a caller
    // that wants to retry must seek first.
    EXPECT_EQ(packet.PackGetPosition(), 6);
    EXPECT_EQ(ErrorOf([&] { packet.PackReadByte(); }), PacketErrorKind::EndOfData);

    DynamicPacket negative(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 'x'});
    EXPECT_EQ(ErrorOf([&] { negative.PackReadString(); }), PacketErrorKind::InvalidSize);
    EXPECT_EQ(negative.PackGetPosition(), 4);  // the count was read, nothing after it
}

TEST(DynamicPacket, NumbersAreLittleEndian) {
    // Lowest byte first: 2C 01 00 00 is 0x12C or 300, 01 02 is 0x0201 or 513, and 03 04 is 0x0403
    // or 1027.
    DynamicPacket packet(Bytes{0x2C, 0x01, 0x00, 0x00, 0x01, 0x02, 0x03, 0x04, 0x02, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(packet.PackReadInt32(), 300);
    EXPECT_EQ(packet.PackReadUInt16(), 513);
    EXPECT_EQ(packet.PackReadUInt16(), 1027);
    EXPECT_TRUE(packet.PackReadBoolean());  // any non-zero byte
    EXPECT_EQ(packet.PackReadInt32(), -1);
}

TEST(DynamicPacket, PrimitivesRoundTripAtTheirLimits) {
    // The wire carries no type marks, so the reads below have to follow the writes in the same
    // order and with the same widths. One wrong width would shift every value after it.
    DynamicPacket packet;
    packet.PackWrite(true);
    packet.PackWrite(false);
    packet.PackWrite(std::numeric_limits<uint8_t>::max());
    packet.PackWrite(std::numeric_limits<int8_t>::min());
    packet.PackWrite(std::numeric_limits<int16_t>::min());
    packet.PackWrite(std::numeric_limits<uint16_t>::max());
    packet.PackWrite(std::numeric_limits<int32_t>::min());
    packet.PackWrite(std::numeric_limits<uint32_t>::max());
    packet.PackWrite(std::numeric_limits<int64_t>::min());
    packet.PackWrite(std::numeric_limits<uint64_t>::max());
    packet.PackWrite(-0.0f);
    packet.PackWrite(std::numeric_limits<double>::denorm_min());
    // The second argument is the number of decimal places, so this value is -12345678.9012345.
    packet.PackWrite(Decimal::FromScaled(-123456789012345, 7));
    // A single character is written as UTF-8 without a count, which takes three bytes for this
    // one.
    packet.PackWrite(u'关');
    // One term per write in the order above, 63 bytes in total. The 16 is the decimal and the 3 is
    // the character.
    EXPECT_EQ(packet.PackGetLength(), 1 + 1 + 1 + 1 + 2 + 2 + 4 + 4 + 8 + 8 + 4 + 8 + 16 + 3);

    packet.Seek(0, SeekOrigin::Begin);
    EXPECT_TRUE(packet.PackReadBoolean());
    // Starts as true so that the false checked below has to come from the read. The PackRead
    // overloads pick the width to read from the type of their argument.
    bool flag = true;
    packet.PackRead(flag);
    EXPECT_FALSE(flag);
    EXPECT_EQ(packet.PackReadByte(), 255);
    int8_t sbyte = 0;
    packet.PackRead(sbyte);
    EXPECT_EQ(sbyte, -128);
    EXPECT_EQ(packet.PackReadInt16(), std::numeric_limits<int16_t>::min());
    EXPECT_EQ(packet.PackReadUInt16(), std::numeric_limits<uint16_t>::max());
    EXPECT_EQ(packet.PackReadInt32(), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(packet.PackReadUInt32(), std::numeric_limits<uint32_t>::max());
    int64_t big = 0;
    packet.PackRead(big);
    EXPECT_EQ(big, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(packet.PackReadUInt64(), std::numeric_limits<uint64_t>::max());
    const float negativeZero = packet.PackReadFloat();
    // -0.0f compares equal to 0.0f, so the sign bit has to be checked separately to see that it
    // survived.
    EXPECT_TRUE(negativeZero == 0.0f && std::signbit(negativeZero));
    EXPECT_EQ(packet.PackReadDouble(), std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(packet.PackReadDecimal(), Decimal::FromScaled(-123456789012345, 7));
    EXPECT_EQ(packet.PackReadChar(), u'关');
    // All reads together must consume exactly what was written, with no bytes left over.
    EXPECT_EQ(packet.PackGetPosition(), packet.PackGetLength());
}

// ---- exact bytes of the writers ----

struct WriteCase {
    const char* name;
    std::function<void(DynamicPacket&)> write;
    // The complete output including count and padding, so a missing or an extra byte fails as
    // well.
    Bytes expected;
};
void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

class WriteBytesTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriteBytesTest, WritesExactlyItsWireForm) {
    EXPECT_EQ(Written(GetParam().write), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    DynamicPacket, WriteBytesTest,
    testing::Values(
        WriteCase{"Utf16Absent", [](DynamicPacket& p) { p.PackWrite(std::nullopt); }, {0, 0}},
        WriteCase{"Utf16NullPointer",
                  [](DynamicPacket& p) { p.PackWrite(static_cast<const char*>(nullptr)); },
                  {0, 0}},
        WriteCase{"Utf16Empty", [](DynamicPacket& p) { p.PackWrite(""); }, {0, 0}},
        WriteCase{"Utf16Text", [](DynamicPacket& p) { p.PackWrite("ab"); }, {4, 0, 'a', 0, 'b', 0}},
        WriteCase{"Utf16Pair",
                  [](DynamicPacket& p) { p.PackWrite(std::string("\xF0\x9F\x98\x80")); },
                  {4, 0, 0x3D, 0xD8, 0x00, 0xDE}},
        WriteCase{"Utf8Text", [](DynamicPacket& p) { p.PackUTF8Write("\xC3\xA9"); }, {2, 0, 0xC3, 0xA9}},
        WriteCase{"Utf8Absent", [](DynamicPacket& p) { p.PackUTF8Write(std::nullopt); }, {0, 0}},
        WriteCase{
            "AsciiReplacesOthers", [](DynamicPacket& p) { p.PackASCIIWrite("\xC3\xA9"); }, {1, 0, 0x3F}},
        WriteCase{"AsciiPairIsTwoUnits",
                  [](DynamicPacket& p) { p.PackASCIIWrite("a\xF0\x9F\x98\x80"); },
                  {3, 0, 'a', '?', '?'}},
        WriteCase{"FixedUtf16Padded", [](DynamicPacket& p) { p.PackWrite("ab", 5); }, {'a', 0, 'b', 0, 0}},
        WriteCase{"FixedUtf16Cut", [](DynamicPacket& p) { p.PackWrite("abc", 5); }, {'a', 0, 'b', 0, 'c'}},
        WriteCase{"FixedAbsentIsZeros", [](DynamicPacket& p) { p.PackWrite(std::nullopt, 3); }, {0, 0, 0}},
        WriteCase{"FixedAsciiPadded", [](DynamicPacket& p) { p.PackASCIIWrite("ab", 3); }, {'a', 'b', 0}},
        WriteCase{"FixedZeroWidth", [](DynamicPacket& p) { p.PackASCIIWrite("ab", 0); }, {}},
        WriteCase{"RawBytesPadded",
                  [](DynamicPacket& p) {
                      // With a count argument the bytes go out without a length in front, and the
                      // missing ones up to the count are filled with zeros.
                      p.PackWrite(Bytes{1, 2}, 4);
                  },
                  {1, 2, 0, 0}},
        WriteCase{"RawBytesCut",
                  [](DynamicPacket& p) {
                      // A count below the size writes only that many bytes from the front.
                      p.PackWrite(Bytes{1, 2}, 1);
                  },
                  {1}},
        WriteCase{"RawBytesNegativeCount",
                  [](DynamicPacket& p) {
                      // A negative count of raw bytes writes nothing and is no error, whereas a
                      // negative width for text fails with InvalidSize.
                      p.PackWrite(Bytes{1, 2}, -3);
                  },
                  {}},
        WriteCase{"ByteBlock",
                  [](DynamicPacket& p) {
                      // Without the count argument a four-byte length comes first, unlike the
                      // two-byte count of the text forms.
                      p.PackWrite(Bytes{7, 8});
                  },
                  {2, 0, 0, 0, 7, 8}},
        WriteCase{"CharArray",
                  [](DynamicPacket& p) { p.PackWrite(std::u16string(u"a\u00E9")); },
                  {2, 0, 'a', 0xC3, 0xA9}},
        WriteCase{"RawChars", [](DynamicPacket& p) { p.PackWrite(std::u16string(u"abc"), 2); }, {'a', 'b'}},
        WriteCase{"LoneSurrogateChar",
                  [](DynamicPacket& p) { p.PackWrite(static_cast<char16_t>(0xD800)); },
                  {0xEF, 0xBF, 0xBD}},
        WriteCase{"CharCutInsidePair",
                  [](DynamicPacket& p) { p.PackWrite(std::u16string(u"\U0001F600"), 1); },
                  {0xEF, 0xBF, 0xBD}},
        WriteCase{"Decimal",
                  [](DynamicPacket& p) { p.PackWrite(Decimal::FromScaled(15, 1)); },
                  {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}},
        WriteCase{"SevenBitShort", [](DynamicPacket& p) { p.PackWrite7BitString("ab"); }, {2, 'a', 'b'}},
        WriteCase{"SevenBitEmpty", [](DynamicPacket& p) { p.PackWrite7BitString(""); }, {0}}),
    [](const testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

struct WriteFailureCase {
    const char* name;
    std::function<void(DynamicPacket&)> write;
    PacketErrorKind kind;
};
void PrintTo(const WriteFailureCase& c, std::ostream* out) { *out << c.name; }

class WriteFailureTest : public testing::TestWithParam<WriteFailureCase> {};

TEST_P(WriteFailureTest, FailsBeforeWritingAnything) {
    DynamicPacket packet;
    EXPECT_EQ(ErrorOf([&] { GetParam().write(packet); }), GetParam().kind);
    // Sizes are checked before the count is written. Otherwise a failed call would leave half a
    // value in the packet and shift everything written after it.
    EXPECT_EQ(packet.PackGetLength(), 0);
}

// A short count ends at 65535, so 65536 bytes of UTF-8 are one too many. UTF-16 reaches the limit
// at half the length, as 32768 characters take 65536 bytes, and a character array is limited by
// its units. Raw characters cannot be padded, so asking for 4 out of 3 is OutOfRange. An absent
// text has no seven-bit form and fails, where the counted forms write a zero count.
INSTANTIATE_TEST_SUITE_P(
    DynamicPacket, WriteFailureTest,
    testing::Values(
        WriteFailureCase{"NegativeFixedWidth", [](DynamicPacket& p) { p.PackWrite("ab", -1); },
                         PacketErrorKind::InvalidSize},
        WriteFailureCase{"NegativeAsciiWidth", [](DynamicPacket& p) { p.PackASCIIWrite(std::nullopt, -1); },
                         PacketErrorKind::InvalidSize},
        WriteFailureCase{"CharsBeyondArray", [](DynamicPacket& p) { p.PackWrite(std::u16string(u"abc"), 4); },
                         PacketErrorKind::OutOfRange},
        WriteFailureCase{"TextOverShortCount",
                         [](DynamicPacket& p) { p.PackUTF8Write(std::string(65536, 'x')); },
                         PacketErrorKind::OutOfRange},
        WriteFailureCase{"Utf16OverShortCount",
                         [](DynamicPacket& p) { p.PackWrite(std::string(32768, 'x')); },
                         PacketErrorKind::OutOfRange},
        WriteFailureCase{"CharArrayOverShortCount",
                         [](DynamicPacket& p) { p.PackWrite(std::u16string(65536, u'x')); },
                         PacketErrorKind::OutOfRange},
        WriteFailureCase{"SevenBitAbsent", [](DynamicPacket& p) { p.PackWrite7BitString(std::nullopt); },
                         PacketErrorKind::AbsentArgument}),
    [](const testing::TestParamInfo<WriteFailureCase>& info) { return std::string(info.param.name); });

TEST(DynamicPacket, LongestShortCountedTextFits) {
    DynamicPacket packet;
    // The largest length that an unsigned 16-bit count can express; one more is the
    // TextOverShortCount failure above.
    packet.PackUTF8Write(std::string(65535, 'x'));
    EXPECT_EQ(packet.PackGetLength(), 2 + 65535);
    packet.Seek(0, SeekOrigin::Begin);
    // Counted UTF-8 text and a short byte block have the same layout, so the text can be read back
    // as bytes. A signed reading of the count would turn 65535 into -1.
    EXPECT_EQ(packet.PackReadshortBytes().size(), 65535u);
}

// ---- text and character round trips ----

class SevenBitRoundTripTest : public testing::TestWithParam<size_t> {};

// Each byte of the count carries seven bits and a mark for whether another byte follows. For 300
// that makes two bytes, so the packet holds 302.
TEST_P(SevenBitRoundTripTest, CountTakesItsGroupsAndTextReadsBack) {
    const std::string text(GetParam(), 'q');
    DynamicPacket packet;
    packet.PackWrite7BitString(text);
    // The limits are 2^7 = 128 and 2^14 = 16384. Three groups reach up to 2097151, which covers
    // the largest length used, 70000; a longer test value than that would need another step here.
    const size_t groups = GetParam() < 128 ? 1 : GetParam() < 16384 ? 2 : 3;
    EXPECT_EQ(static_cast<size_t>(packet.PackGetLength()), groups + text.size());
    packet.Seek(0, SeekOrigin::Begin);
    EXPECT_EQ(packet.PackRead7BitString(), text);
}

// The lengths sit on both sides of each limit, 127 and 128 as well as 16383 and 16384, where the
// count grows by a byte.
INSTANTIATE_TEST_SUITE_P(DynamicPacket, SevenBitRoundTripTest,
                         testing::Values(0, 1, 127, 128, 300, 16383, 16384, 70000));

TEST(DynamicPacket, CharacterArraysRoundTripIncludingPairs) {
    // Characters of one, two, three and four UTF-8 bytes. The last kind is a pair in UTF-16, so
    // the array has 6 units in 11 bytes, and a reader that counted whole characters instead of
    // units would go on past the "z".
    const std::u16string chars = u"a\u00E9\u5173\U0001F600z";
    DynamicPacket packet;
    packet.PackWrite(chars);
    // This character directly behind the array shows that the array read stopped at the right
    // byte.
    packet.PackWrite(u'\u00E9');
    packet.Seek(0, SeekOrigin::Begin);
    std::u16string back;
    packet.PackRead(back);
    EXPECT_EQ(back, chars);
    EXPECT_EQ(packet.PackReadChar(), u'\u00E9');
}

TEST(DynamicPacket, CharacterReadsStopWhereTheDataEnds) {
    DynamicPacket packet(Bytes{'a', 'b', 0xE5, 0x85});
    // Asking for more characters than there are is no error here. The unfinished sequence at the
    // end becomes one replacement character, so three units come back; PackReadChar fails with
    // EndOfData on the same two bytes.
    EXPECT_EQ(packet.PackReadChars(10), std::u16string(u"ab\uFFFD"));
    // At the end of the data the result is empty, again without a failure.
    EXPECT_EQ(packet.PackReadChars(3), std::u16string());

    DynamicPacket malformed(Bytes{0xC3, 0x28, 0xFF});
    // 0xC3 is not completed by 0x28 and becomes a replacement, 0x28 is then read as "(", and 0xFF
    // can never occur in UTF-8.
    EXPECT_EQ(malformed.PackReadChars(5), std::u16string(u"\uFFFD(\uFFFD"));
}

TEST(DynamicPacket, ByteFormsRoundTrip) {
    const Bytes block = {0, 1, 254, 255};
    DynamicPacket packet;
    packet.PackWrite(block);
    // The same bytes a second time, now without a length in front, so the reader has to know the
    // count itself.
    packet.PackWrite(block, 4);
    packet.Seek(0, SeekOrigin::Begin);
    Bytes counted;
    packet.PackRead(counted);
    EXPECT_EQ(counted, block);
    Bytes raw;
    packet.PackRead(raw, 4);
    EXPECT_EQ(raw, block);
    // All data is consumed by now. Reading zero bytes still works there and gives an empty block.
    EXPECT_EQ(packet.PackReadBytes(0), Bytes());
}

// ---- constructors and buffer operations ----

TEST(DynamicPacket, ByteConstructorsHoldTheirOwnCopy) {
    Bytes source = {10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    DynamicPacket whole(source);
    // Offset 2 and count 3 select the values 12, 13 and 14.
    DynamicPacket part(source, 2, 3);
    // Changing the source after both packets exist shows that neither of them refers to the
    // caller's vector.
    source[0] = 99;
    EXPECT_EQ(whole.PackGetLength(), 10);
    EXPECT_EQ(whole.PackReadByte(), 10);
    // One byte has already been read, yet ToArray returns everything from the start. It does not
    // depend on the position.
    EXPECT_EQ(whole.ToArray(), (Bytes{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    EXPECT_EQ(part.ToArray(), (Bytes{12, 13, 14}));
    EXPECT_EQ(part.PackReadByte(), 12);

    // The range 8 + 3 ends at 11, past the ten bytes there are, and is refused instead of being
    // shortened.
    EXPECT_EQ(ErrorOf([&] { DynamicPacket bad(source, 8, 3); }), PacketErrorKind::OutOfRange);
    EXPECT_EQ(ErrorOf([&] { DynamicPacket bad(source, -1, 1); }), PacketErrorKind::OutOfRange);
}

TEST(DynamicPacket, WrittenDataReadsBackOnlyAfterSeekingBack) {
    DynamicPacket packet;
    packet.PackWrite(int32_t{42});
    // Reads and writes share one position, which stands behind the four bytes just written.
    EXPECT_EQ(ErrorOf([&] { packet.PackReadInt32(); }), PacketErrorKind::EndOfData);
    // Four bytes back from the end is position 0, where the number begins.
    packet.Seek(-4, SeekOrigin::End);
    EXPECT_EQ(packet.PackReadInt32(), 42);
    // A target before the start of the data is refused.
    EXPECT_EQ(ErrorOf([&] { packet.Seek(-1, SeekOrigin::Begin); }), PacketErrorKind::OutOfRange);
}

TEST(DynamicPacket, WritesOverwriteAtThePositionAndExtendTheLength) {
    DynamicPacket packet(Bytes{1, 2, 3, 4});
    packet.Seek(2, SeekOrigin::Begin);
    // Goes over positions 2 and 3, so the length stays 4. Both bytes of the number are equal, so
    // this checks only where they land, not their order.
    packet.PackWrite(uint16_t{0x0909});
    EXPECT_EQ(packet.ToArray(), (Bytes{1, 2, 9, 9}));
    // The position is now 4, the end of the data, so this byte extends the length to 5.
    packet.PackWrite(uint8_t{5});
    EXPECT_EQ(packet.PackGetLength(), 5);
    // The target is position 7, two past the length of 5. Seeking there is allowed, and the byte
    // written next brings the length to 8, with positions 5 and 6 as the gap.
    packet.Seek(2, SeekOrigin::End);  // a write past the end leaves zero bytes in the gap
    packet.PackWrite(uint8_t{7});
    EXPECT_EQ(packet.ToArray(), (Bytes{1, 2, 9, 9, 5, 0, 0, 7}));

    // The buffer may be larger than the data, so its size must not be taken for the packet's
    // length. The spare bytes behind the eight written ones must be zero.
    const std::span<uint8_t> buffer = packet.PackGetBuffer();
    ASSERT_GE(buffer.size(), 8u);
    for (size_t i = 8; i < buffer.size(); ++i) EXPECT_EQ(buffer[i], 0) << i;
}

TEST(DynamicPacket, ReaderPacketReadsTheCallersStreamButCannotWrite) {
    DynamicPacket source;
    // A count and raw bytes written separately produce the int32-counted text that PackReadString
    // expects; PackWrite for text would use a two-byte count and UTF-16.
    source.PackWrite(int32_t{3});
    source.PackWrite(Bytes{'a', 'b', 'c'}, 3);
    source.PackWrite(int32_t{0x7FFFFFF0});  // a corrupt count far beyond the stream
    const Bytes bytes = source.ToArray();
    std::istringstream stream(std::string(bytes.begin(), bytes.end()));

    DynamicPacket packet(stream);
    EXPECT_EQ(packet.PackReadString(), "abc");
    // The count of 2147483632 is positive, and only reading on shows that nothing follows. The
    // read has to end with EndOfData, not with an attempt to provide that much memory.
    EXPECT_EQ(ErrorOf([&] { packet.PackReadString(); }), PacketErrorKind::EndOfData);
    // A packet over an input stream has nothing to write to and no buffer of its own, so writing,
    // asking for the length and seeking fail in the same way.
    EXPECT_EQ(ErrorOf([&] { packet.PackWrite(int32_t{1}); }), PacketErrorKind::AbsentObject);
    EXPECT_EQ(ErrorOf([&] { packet.PackGetLength(); }), PacketErrorKind::AbsentObject);
    EXPECT_EQ(ErrorOf([&] { packet.Seek(0, SeekOrigin::Begin); }), PacketErrorKind::AbsentObject);
}

TEST(DynamicPacket, FilePacketReadsAndWritesAtTheFilesPosition) {
    const TempFolder folder("packet");
    const auto path = folder / "packet.bin";
    { std::ofstream create(path, std::ios::binary); }
    {
        // Opening with both in and out does not create a file, so the empty one has to exist
        // before this line.
        std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
        DynamicPacket packet(file);
        packet.PackWrite(int32_t{300});
        packet.PackWrite(int32_t{-5});
        // The position belongs to the file. The test moves it directly, and the packet reads on
        // from there.
        file.seekg(0);
        EXPECT_EQ(packet.PackReadInt32(), 300);
        // The read above left the file at offset 4, so this write lands on the second number. A
        // file stream needs repositioning between reading and writing; the test does none itself
        // and relies on the packet to get the switch right.
        packet.PackWrite(int32_t{77});  // replaces -5
        // The data lives in the file and not in a buffer of the packet, so there is nothing to
        // copy out.
        EXPECT_EQ(ErrorOf([&] { packet.ToArray(); }), PacketErrorKind::AbsentObject);
    }
    // The block above has ended, so the first stream is closed and its data is in the file before
    // it is opened again.
    std::ifstream check(path, std::ios::binary);
    DynamicPacket reread(check);
    EXPECT_EQ(reread.PackReadInt32(), 300);
    EXPECT_EQ(reread.PackReadInt32(), 77);
    // The file holds exactly eight bytes: the 77 replaced the -5 and was not appended behind it.
    EXPECT_EQ(ErrorOf([&] { reread.PackReadByte(); }), PacketErrorKind::EndOfData);
}

}  // namespace
