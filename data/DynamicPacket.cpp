/*
 * Turns typed values into a flat run of little-endian bytes and back, over an in-memory buffer or
 * a caller's stream. Fixed-width reads go through ReadExact, character reads through PeekByte and
 * SkipByte, and writes through WriteRaw; these pick the memory stream when mStream is set and the
 * caller's stream otherwise. Reading and writing move one shared position, so a memory packet that
 * was just written needs a Seek back before it can be read. Nothing on the wire names a value's
 * type, so a reader must ask for the same forms in the same order as they were written. A failed
 * read can leave the position past the part already consumed.
 */
#include "data/DynamicPacket.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <istream>
#include <limits>
#include <ostream>

#include "data/TextEncoding.h"

namespace {

// Seek and WriteRaw hold position and length to this limit, which lets PackGetLength narrow the
// length to int32 without loss.
constexpr int64_t MaxMemoryLength = std::numeric_limits<int32_t>::max();
// Reads from a caller's stream, whose size is unknown, go in pieces of this size so that a corrupt count
// never allocates more than the data that is really there.
constexpr size_t StreamChunk = 64 * 1024;

// Being noreturn, it lets Memory and the readers go straight on after a failed check without a
// dummy return.
[[noreturn]] void Fail(PacketErrorKind kind, const std::string& message) { throw PacketError(kind, message); }

// Splits each code unit by shifting, so the result doesn't depend on the host's byte order: 'A'
// gives 41 00. A character above U+FFFF takes two units and so four bytes.
std::string Utf16LeBytes(std::string_view text) {
    std::string out;
    const std::u16string units = TextEncoding::Utf8ToUtf16(text);
    out.reserve(units.size() * 2);
    for (char16_t unit : units) {
        out.push_back(static_cast<char>(unit & 0xFF));
        out.push_back(static_cast<char>(unit >> 8));
    }
    return out;
}

// A view, not a copy: the text must outlive the span, which is why callers keep their encoded
// string in a local.
std::span<const uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

}  // namespace

// An engaged mStream, even an empty one, is what marks a memory packet; the two byte constructors
// delegate here to get it.
DynamicPacket::DynamicPacket() : mStream(MemoryStream{}) {}

DynamicPacket::DynamicPacket(std::span<const uint8_t> bytes) : DynamicPacket() {
    if (bytes.size() > static_cast<size_t>(MaxMemoryLength))
        Fail(PacketErrorKind::OutOfRange, "more bytes than a packet holds");
    mStream->buffer.assign(bytes.begin(), bytes.end());
    mStream->length = static_cast<int64_t>(bytes.size());
}

DynamicPacket::DynamicPacket(std::span<const uint8_t> bytes, int32_t offset, int32_t count)
    : DynamicPacket() {
    // The offset is tested before the subtraction, which would otherwise wrap, and no sum of
    // offset and count is formed that could overflow. With 10 bytes, offset 8 and count 3 fail
    // because only 2 are left, while offset 10 and count 0 give an empty packet.
    if (offset < 0 || count < 0 || static_cast<size_t>(offset) > bytes.size() ||
        static_cast<size_t>(count) > bytes.size() - static_cast<size_t>(offset))
        Fail(PacketErrorKind::OutOfRange, "offset and count lie outside the given bytes");
    const auto first = bytes.begin() + offset;
    mStream->buffer.assign(first, first + count);
    mStream->length = count;
}

// Only the address is kept, so the stream must outlive the packet.
DynamicPacket::DynamicPacket(std::istream& _reader) : mReader(&_reader) {}

// Both pointers lead to one stream; having both set is what makes PrepareExternal synchronise on a
// change of direction.
DynamicPacket::DynamicPacket(std::iostream& fs) : mReader(&fs), mWriter(&fs) {}

DynamicPacket::~DynamicPacket() = default;
DynamicPacket::DynamicPacket(DynamicPacket&&) noexcept = default;
DynamicPacket& DynamicPacket::operator=(DynamicPacket&&) noexcept = default;

// ---- buffer operations ----

DynamicPacket::MemoryStream& DynamicPacket::Memory() {
    // DynamicPacketCollections::BytesLeft catches this error to learn that a packet's length is
    // unknown, so it must stay a PacketError.
    if (!mStream) Fail(PacketErrorKind::AbsentObject, "the packet has no memory stream");
    return *mStream;
}

const DynamicPacket::MemoryStream& DynamicPacket::Memory() const {
    if (!mStream) Fail(PacketErrorKind::AbsentObject, "the packet has no memory stream");
    return *mStream;
}

// Needs mStream to be set; callers test that first. Seek may put the position past the length, so
// the difference is held at 0.
int64_t DynamicPacket::MemoryRemaining() const {
    return std::max<int64_t>(0, mStream->length - mStream->position);
}

std::span<uint8_t> DynamicPacket::PackGetBuffer() { return Memory().buffer; }

std::vector<uint8_t> DynamicPacket::ToArray() const {
    const MemoryStream& memory = Memory();
    // The buffer is often longer than the data because WriteRaw grows it ahead of need, so the
    // copy stops at length.
    return std::vector<uint8_t>(memory.buffer.begin(), memory.buffer.begin() + memory.length);
}

int32_t DynamicPacket::PackGetLength() const { return static_cast<int32_t>(Memory().length); }

int64_t DynamicPacket::PackGetPosition() const { return Memory().position; }

void DynamicPacket::Seek(int64_t offset, SeekOrigin loc) {
    MemoryStream& memory = Memory();
    int64_t base = 0;
    if (loc == SeekOrigin::Current) base = memory.position;
    if (loc == SeekOrigin::End) base = memory.length;
    // Both terms are at most 2^31 in size for the bases, so only the offset can overflow.
    if ((offset > 0 && offset > MaxMemoryLength - base) || (offset < 0 && base + offset < 0))
        Fail(PacketErrorKind::OutOfRange, "seek outside the packet");
    // The target may lie past the end, and length stays as it is until something is written there.
    // With length 10, an offset of -3 from End gives 7 and an offset of 5 gives 15; a read at 15
    // then fails as end of data.
    memory.position = base + offset;
}

// ---- raw access ----

void DynamicPacket::PrepareExternal(LastAccess access) {
    // A file stream needs a seek between reading and writing; keep its one shared position.
    if (mReader && mWriter && mLastAccess != LastAccess::None && mLastAccess != access) {
        // Buffered output must reach the file before it can be read back, and reading then goes on
        // where writing stopped.
        if (access == LastAccess::Read) {
            mWriter->flush();
            const auto pos = mWriter->tellp();
            if (pos != std::streampos(-1)) mReader->seekg(pos);
        } else {
            // Reading up to the end leaves the eof and fail bits set, and tellg would then report
            // -1; clearing them first allows a write after such a read.
            mReader->clear();
            const auto pos = mReader->tellg();
            if (pos != std::streampos(-1)) mWriter->seekp(pos);
        }
    }
    // Recorded after the switch, so a run of accesses in the same direction costs no flush or
    // seek.
    mLastAccess = access;
}

// Delivers exactly count bytes or throws. In memory nothing is copied on a shortfall, but on a
// stream the target may be partly filled.
void DynamicPacket::ReadExact(uint8_t* out, size_t count) {
    if (mStream) {
        MemoryStream& memory = *mStream;
        const int64_t available = MemoryRemaining();
        if (static_cast<int64_t>(count) > available) {
            // A short read uses up what is left: with length 10, position 8 and count 4 the
            // position becomes 10. The maximum keeps a position already past the end from moving
            // back.
            memory.position = std::max(memory.position, memory.length);
            Fail(PacketErrorKind::EndOfData, "the data ends before the value");
        }
        // An empty vector may have a null data pointer, which memcpy must not get even for zero
        // bytes.
        if (count > 0) std::memcpy(out, memory.buffer.data() + memory.position, count);
        memory.position += static_cast<int64_t>(count);
        return;
    }
    if (!mReader) Fail(PacketErrorKind::AbsentObject, "the packet has no reader");
    PrepareExternal(LastAccess::Read);
    mReader->read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    if (static_cast<size_t>(mReader->gcount()) != count)
        Fail(PacketErrorKind::EndOfData, "the data ends before the value");
}

// Gives 0 to 255 without moving the position, or -1 at the end of the data. It doesn't throw
// there, so ReadScalar can tell a clean end from a cut sequence.
int DynamicPacket::PeekByte() {
    if (mStream) {
        if (MemoryRemaining() <= 0) return -1;
        return mStream->buffer[static_cast<size_t>(mStream->position)];
    }
    if (!mReader) Fail(PacketErrorKind::AbsentObject, "the packet has no reader");
    PrepareExternal(LastAccess::Read);
    const auto c = mReader->peek();
    return c == std::char_traits<char>::eof() ? -1 : static_cast<int>(static_cast<unsigned char>(c));
}

void DynamicPacket::SkipByte() {
    uint8_t ignored = 0;
    ReadExact(&ignored, 1);
}

void DynamicPacket::WriteRaw(const uint8_t* data, size_t count) {
    // An empty write still fails on a read-only packet. On a memory packet it changes nothing,
    // even when the position lies past the length.
    if (count == 0) {
        if (!mStream && !mWriter) Fail(PacketErrorKind::AbsentObject, "the packet has no writer");
        return;
    }
    if (mStream) {
        MemoryStream& memory = *mStream;
        // Compared by subtraction, since position never exceeds the limit.
        if (static_cast<int64_t>(count) > MaxMemoryLength - memory.position)
            Fail(PacketErrorKind::OutOfRange, "the packet would grow past its largest length");
        const auto end = static_cast<size_t>(memory.position) + count;
        // Doubling keeps many small writes from copying the buffer each time, and the maximum
        // covers one large write. With 16 bytes of buffer and position 14, writing 4 bytes grows
        // it to 32, while writing 40 grows it to 54.
        if (end > memory.buffer.size()) memory.buffer.resize(std::max(end, memory.buffer.size() * 2));
        std::memcpy(memory.buffer.data() + memory.position, data, count);
        memory.position = static_cast<int64_t>(end);
        // Overwriting bytes in the middle leaves the length alone; only a write past the end
        // extends it.
        memory.length = std::max(memory.length, memory.position);
        return;
    }
    if (!mWriter) Fail(PacketErrorKind::AbsentObject, "the packet has no writer");
    PrepareExternal(LastAccess::Write);
    mWriter->write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(count));
    if (!*mWriter) Fail(PacketErrorKind::Io, "the stream refused the write");
}

void DynamicPacket::WriteZeros(size_t count) {
    static constexpr std::array<uint8_t, 256> zeros{};
    // The loop below would not run for 0, so this call keeps WriteRaw's check that a writer
    // exists.
    if (count == 0) WriteRaw(zeros.data(), 0);
    while (count > 0) {
        // A count of 600 goes out as 256, 256 and 88 bytes.
        const size_t piece = std::min(count, zeros.size());
        WriteRaw(zeros.data(), piece);
        count -= piece;
    }
}

template <typename T>
T DynamicPacket::ReadLittle() {
    std::array<uint8_t, sizeof(T)> bytes{};
    ReadExact(bytes.data(), bytes.size());
    // Assembled unsigned, so a high top byte isn't shifted into a sign bit; the final cast
    // restores the sign. For int16, the bytes FE FF make 0xFFFE, which is -2.
    std::make_unsigned_t<T> value = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        value |=
            static_cast<std::make_unsigned_t<T>>(static_cast<std::make_unsigned_t<T>>(bytes[i]) << (8 * i));
    return static_cast<T>(value);
}

// The inverse of ReadLittle. The whole value goes to WriteRaw in one call, so a memory packet
// without room for it is left unchanged.
template <typename T>
void DynamicPacket::WriteLittle(T value) {
    std::array<uint8_t, sizeof(T)> bytes{};
    const auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) bytes[i] = static_cast<uint8_t>(bits >> (8 * i));
    WriteRaw(bytes.data(), bytes.size());
}

// ---- primitives ----

void DynamicPacket::PackWrite(bool b) { WriteLittle<uint8_t>(b ? 1 : 0); }
void DynamicPacket::PackWrite(uint8_t b) { WriteLittle(b); }
void DynamicPacket::PackWrite(int8_t b) { WriteLittle(b); }
void DynamicPacket::PackWrite(int16_t i) { WriteLittle(i); }
void DynamicPacket::PackWrite(uint16_t i) { WriteLittle(i); }
void DynamicPacket::PackWrite(int32_t i) { WriteLittle(i); }
void DynamicPacket::PackWrite(uint32_t i) { WriteLittle(i); }
void DynamicPacket::PackWrite(int64_t i) { WriteLittle(i); }
void DynamicPacket::PackWrite(uint64_t i) { WriteLittle(i); }
void DynamicPacket::PackWrite(float f) { WriteLittle(std::bit_cast<uint32_t>(f)); }
void DynamicPacket::PackWrite(double d) { WriteLittle(std::bit_cast<uint64_t>(d)); }

// The word order Lo, Mid, Hi, Flags must match PackReadDecimal. The flags are not checked here,
// only on reading.
void DynamicPacket::PackWrite(const Decimal& d) {
    std::array<uint8_t, 16> bytes{};
    const uint32_t words[4] = {d.Lo, d.Mid, d.Hi, d.Flags};
    for (size_t w = 0; w < 4; ++w)
        for (size_t i = 0; i < 4; ++i) bytes[w * 4 + i] = static_cast<uint8_t>(words[w] >> (8 * i));
    WriteRaw(bytes.data(), bytes.size());
}

// The width varies with the character: 'A' takes one byte and U+20AC takes three.
void DynamicPacket::PackWrite(char16_t c) {
    std::string utf8;
    TextEncoding::AppendUtf8(utf8, c);  // a lone surrogate becomes U+FFFD
    WriteRaw(AsBytes(utf8).data(), utf8.size());
}

// Any nonzero byte counts as true, though the writer produces only 0 and 1.
bool DynamicPacket::PackReadBoolean() { return ReadLittle<uint8_t>() != 0; }
uint8_t DynamicPacket::PackReadByte() { return ReadLittle<uint8_t>(); }
int8_t DynamicPacket::PackReadSByte() { return ReadLittle<int8_t>(); }
int16_t DynamicPacket::PackReadInt16() { return ReadLittle<int16_t>(); }
uint16_t DynamicPacket::PackReadUInt16() { return ReadLittle<uint16_t>(); }
int32_t DynamicPacket::PackReadInt32() { return ReadLittle<int32_t>(); }
uint32_t DynamicPacket::PackReadUInt32() { return ReadLittle<uint32_t>(); }
int64_t DynamicPacket::PackReadInt64() { return ReadLittle<int64_t>(); }
uint64_t DynamicPacket::PackReadUInt64() { return ReadLittle<uint64_t>(); }
float DynamicPacket::PackReadFloat() { return std::bit_cast<float>(ReadLittle<uint32_t>()); }
double DynamicPacket::PackReadDouble() { return std::bit_cast<double>(ReadLittle<uint64_t>()); }

Decimal DynamicPacket::PackReadDecimal() {
    Decimal d;
    d.Lo = ReadLittle<uint32_t>();
    d.Mid = ReadLittle<uint32_t>();
    d.Hi = ReadLittle<uint32_t>();
    d.Flags = ReadLittle<uint32_t>();
    // Checked once all four words are read, so on this failure the position is already past the
    // decimal.
    if (!d.HasValidFlags()) Fail(PacketErrorKind::Format, "the decimal's flags word is not valid");
    return d;
}

// Ill-formed input isn't an error here: it yields the replacement character and true, and the
// callers decide what a cut sequence means.
bool DynamicPacket::ReadScalar(char32_t& out, bool& truncated) {
    truncated = false;
    const int first = PeekByte();
    if (first < 0) return false;
    SkipByte();
    const auto lead = static_cast<uint8_t>(first);
    const int length = TextEncoding::Utf8SequenceLength(lead);
    // A byte that can't start a sequence has a length below 1 and is replaced on its own, so
    // decoding resumes at the very next byte.
    if (length <= 1) {
        out = length == 1 ? lead : TextEncoding::ReplacementCharacter;
        return true;
    }
    // The mask strips the length marker from the lead byte. For E2 82 AC the length is 3 and the
    // mask 0x0F, so value starts at 2, becomes 0x82 after the second byte and 0x20AC after the
    // third.
    char32_t value = lead & (0xFFu >> (length + 1));
    for (int i = 1; i < length; ++i) {
        // Peeked rather than read, because the byte is consumed only once it is known to belong to
        // this sequence.
        const int next = PeekByte();
        if (next < 0) {
            truncated = true;
            out = TextEncoding::ReplacementCharacter;
            return true;
        }
        // An unfitting byte ends the ill-formed part without being consumed; it starts the next character.
        if (!TextEncoding::Utf8ContinuationFits(lead, i, static_cast<uint8_t>(next))) {
            out = TextEncoding::ReplacementCharacter;
            return true;
        }
        SkipByte();
        value = (value << 6) | (static_cast<uint8_t>(next) & 0x3Fu);
    }
    out = value;
    return true;
}

char16_t DynamicPacket::PackReadChar() {
    char32_t scalar = 0;
    bool truncated = false;
    // A sequence cut by the end of the data is a failure here, whereas PackReadChars keeps its
    // replacement character.
    if (!ReadScalar(scalar, truncated) || truncated)
        Fail(PacketErrorKind::EndOfData, "the data ends before the character");
    if (scalar >= 0x10000) Fail(PacketErrorKind::Format, "the character does not fit one code unit");
    return static_cast<char16_t>(scalar);
}

// ---- texts ----

std::string DynamicPacket::PackReadString() {
    const int32_t n = PackReadInt32();
    if (n == 0) return {};
    if (n < 0) Fail(PacketErrorKind::InvalidSize, "negative text length");
    // A length beyond the data falls through to PackReadBytes, which raises the end-of-data error;
    // packets over a stream also take that path.
    if (mStream && n <= MemoryRemaining()) {
        // Decode straight from the buffer; the common case of the tables loader.
        const auto* start = mStream->buffer.data() + mStream->position;
        mStream->position += n;
        return TextEncoding::DecodeUtf8({start, static_cast<size_t>(n)});
    }
    const std::vector<uint8_t> bytes = PackReadBytes(n);
    return TextEncoding::DecodeUtf8(bytes);
}

void DynamicPacket::WriteShortCounted(std::string_view encoded) {
    // The limit is in bytes, so a UTF-16 text may have at most 32767 code units. It is tested
    // before the count goes out, so a text that is too long writes nothing.
    if (encoded.size() > static_cast<size_t>(MaxShortCount))
        Fail(PacketErrorKind::OutOfRange, "text longer than a uint16 count allows");
    PackWrite(static_cast<uint16_t>(encoded.size()));
    PackWrite(AsBytes(encoded), static_cast<int32_t>(encoded.size()));
}

// "ab" gives 04 00 61 00 62 00. An absent text writes the same zero count as an empty one, so a
// reader can't tell them apart.
void DynamicPacket::PackWrite(std::optional<std::string_view> str) {
    if (!str) {
        // The cast selects the two-byte overload; a plain 0 would be written as a four-byte int32.
        PackWrite(static_cast<uint16_t>(0));
        return;
    }
    WriteShortCounted(Utf16LeBytes(*str));
}

void DynamicPacket::PackWrite(const char* str) {
    // Null must be caught before the conversion, since a string_view can't be built from a null
    // pointer.
    PackWrite(str ? std::optional<std::string_view>(str) : std::nullopt);
}

void DynamicPacket::PackUTF8Write(std::optional<std::string_view> str) {
    if (!str) {
        PackWrite(static_cast<uint16_t>(0));
        return;
    }
    // Sanitized before counting, so the count matches the bytes that follow.
    WriteShortCounted(TextEncoding::SanitizeUtf8(*str));
}

void DynamicPacket::PackASCIIWrite(std::optional<std::string_view> str) {
    if (!str) {
        PackWrite(static_cast<uint16_t>(0));
        return;
    }
    WriteShortCounted(TextEncoding::Utf8ToAscii(*str));
}

void DynamicPacket::PackWrite(std::optional<std::string_view> str, int32_t count) {
    // Needed here because the byte overload below silently writes nothing for a negative count.
    if (count < 0) Fail(PacketErrorKind::InvalidSize, "negative fixed text width");
    const std::string encoded = str ? Utf16LeBytes(*str) : std::string();
    // The width is in bytes, not characters: "abc" in 4 bytes keeps only "ab", in 8 bytes it gains
    // two zeros, and an odd width can cut a code unit in half.
    PackWrite(AsBytes(encoded), count);
}

void DynamicPacket::PackASCIIWrite(std::optional<std::string_view> str, int32_t count) {
    if (count < 0) Fail(PacketErrorKind::InvalidSize, "negative fixed text width");
    const std::string encoded = str ? TextEncoding::Utf8ToAscii(*str) : std::string();
    PackWrite(AsBytes(encoded), count);
}

void DynamicPacket::PackWrite7BitString(std::optional<std::string_view> str) {
    // Unlike the uint16-count forms, this one refuses an absent text instead of writing it as
    // empty.
    if (!str) Fail(PacketErrorKind::AbsentArgument, "absent text");
    const std::string utf8 = TextEncoding::SanitizeUtf8(*str);
    if (utf8.size() > static_cast<size_t>(MaxMemoryLength))
        Fail(PacketErrorKind::OutOfRange, "text longer than a packet holds");
    auto n = static_cast<uint32_t>(utf8.size());
    // The high bit says that another group follows. A length of 300 gives AC, from its low seven
    // bits 0x2C, and then 02; a length of 0 is a single 00.
    while (n >= 0x80) {
        PackWrite(static_cast<uint8_t>((n & 0x7F) | 0x80));
        n >>= 7;
    }
    PackWrite(static_cast<uint8_t>(n));
    PackWrite(AsBytes(utf8), static_cast<int32_t>(utf8.size()));
}

std::string DynamicPacket::PackRead7BitString() {
    uint64_t n = 0;
    for (int i = 0;; ++i) {
        const uint8_t b = PackReadByte();
        // Five groups already hold more than 32 bits, so a fifth byte asking for another is
        // refused, which also bounds the loop.
        if (i == 4 && (b & 0x80)) Fail(PacketErrorKind::Format, "7-bit length longer than five bytes");
        // Held in 64 bits because the fifth group is shifted by 28 and can reach bit 34; the size
        // check below then sees the full value. AC 02 gives 44 + 256 = 300.
        n |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
        if (!(b & 0x80)) break;
    }
    if (n == 0) return {};
    if (n > static_cast<uint64_t>(MaxMemoryLength))
        Fail(PacketErrorKind::InvalidSize, "text length too large");
    return TextEncoding::DecodeUtf8(PackReadBytes(static_cast<int32_t>(n)));
}

// ---- bytes ----

std::vector<uint8_t> DynamicPacket::PackReadBytes() {
    // A count of 0x80000000 or more turns negative in the cast and is refused as an invalid size.
    return PackReadBytes(static_cast<int32_t>(PackReadUInt32()));
}

std::vector<uint8_t> DynamicPacket::PackReadBytes(int32_t count) {
    if (count < 0) Fail(PacketErrorKind::InvalidSize, "negative byte count");
    std::vector<uint8_t> bytes;
    if (mStream) {
        // Checked before the array is made: a corrupt count must not allocate what the data can't hold.
        if (count > MemoryRemaining()) {
            // Leaves the position where a failed ReadExact would, so both kinds of short read end
            // alike.
            mStream->position = std::max(mStream->position, mStream->length);
            Fail(PacketErrorKind::EndOfData, "the data ends before the bytes");
        }
        bytes.resize(static_cast<size_t>(count));
        ReadExact(bytes.data(), bytes.size());
        return bytes;
    }
    size_t left = static_cast<size_t>(count);
    while (left > 0) {
        // A count of 150000 is read as 65536, 65536 and 18928 bytes, and a stream that ends early
        // stops the growth there.
        const size_t piece = std::min(left, StreamChunk);
        const size_t at = bytes.size();
        bytes.resize(at + piece);
        ReadExact(bytes.data() + at, piece);
        left -= piece;
    }
    return bytes;
}

std::vector<uint8_t> DynamicPacket::PackReadshortBytes() { return PackReadBytes(PackReadUInt16()); }

void DynamicPacket::PackWrite(std::span<const uint8_t> b) {
    // Tested before the count is written, as the int32 cast below would not hold a larger size.
    if (b.size() > static_cast<size_t>(MaxMemoryLength))
        Fail(PacketErrorKind::OutOfRange, "byte array longer than a packet holds");
    PackWrite(static_cast<uint32_t>(b.size()));
    PackWrite(b, static_cast<int32_t>(b.size()));
}

void DynamicPacket::PackWrite(std::span<const uint8_t> bytes, int32_t count) {
    if (count <= 0) return;
    // Three bytes with a count of 5 give those three and two zeros; a longer input is cut without
    // an error.
    const size_t n = std::min(bytes.size(), static_cast<size_t>(count));
    WriteRaw(bytes.data(), n);
    WriteZeros(static_cast<size_t>(count) - n);
}

// ---- characters ----

std::u16string DynamicPacket::PackReadChars() { return PackReadChars(PackReadUInt16()); }

// The count is in UTF-16 code units, not bytes or characters. When the data ends early, the
// shorter result is returned without an error.
std::u16string DynamicPacket::PackReadChars(int32_t count) {
    if (count < 0) Fail(PacketErrorKind::InvalidSize, "negative character count");
    std::u16string chars;
    // Each code unit takes at least one byte on the wire, so the bytes left bound the result
    // however large the count is.
    if (mStream) chars.reserve(static_cast<size_t>(std::min<int64_t>(count, MemoryRemaining())));
    while (chars.size() < static_cast<size_t>(count)) {
        char32_t scalar = 0;
        bool truncated = false;
        if (!ReadScalar(scalar, truncated)) break;
        if (scalar >= 0x10000) {
            // Both halves must fit: with one unit still to read, a character needing two is a
            // format error rather than being split.
            if (static_cast<size_t>(count) - chars.size() < 2)
                Fail(PacketErrorKind::Format, "a character pair does not fit the count");
            // For U+1F600 this leaves 0xF600, whose upper ten bits give D83D and lower ten bits
            // give DE00.
            scalar -= 0x10000;
            chars.push_back(static_cast<char16_t>(0xD800 + (scalar >> 10)));
            chars.push_back(static_cast<char16_t>(0xDC00 + (scalar & 0x3FF)));
        } else {
            chars.push_back(static_cast<char16_t>(scalar));
        }
        if (truncated) break;
    }
    return chars;
}

void DynamicPacket::PackWrite(std::u16string_view chars) {
    if (chars.size() > static_cast<size_t>(MaxShortCount))
        Fail(PacketErrorKind::OutOfRange, "character array longer than a uint16 count allows");
    // Counts code units as PackReadChars expects, although the UTF-8 that follows may take more
    // bytes than this number.
    PackWrite(static_cast<uint16_t>(chars.size()));
    PackWrite(chars, static_cast<int32_t>(chars.size()));
}

void DynamicPacket::PackWrite(std::u16string_view chars, int32_t count) {
    // A count beyond the array fails here, whereas the fixed-width byte and text writers fill up
    // with zeros.
    if (count < 0 || static_cast<size_t>(count) > chars.size())
        Fail(PacketErrorKind::OutOfRange, "character count beyond the array");
    const std::string utf8 = TextEncoding::Utf16ToUtf8(chars.substr(0, static_cast<size_t>(count)));
    WriteRaw(AsBytes(utf8).data(), utf8.size());
}
