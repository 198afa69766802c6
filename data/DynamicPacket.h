#pragma once
// The game's binary packet: a growable in-memory byte buffer with one position shared by a little-endian
// reader and writer (or a reader on a caller's input stream, or both on a caller's file stream). Values are
// concatenated with no header, tags or alignment; every failure throws PacketError to the caller.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/Decimal.h"
#include "data/PacketError.h"

enum class SeekOrigin { Begin = 0, Current = 1, End = 2 };

class DynamicPacket {
public:
    // Texts of the uint16-length forms and character arrays hold at most this many bytes or code units.
    static constexpr int32_t MaxShortCount = 0xFFFF;

    // An empty memory packet; length 0, position 0.
    DynamicPacket();
    // A memory packet holding its own copy of `bytes`, positioned at the first byte.
    explicit DynamicPacket(std::span<const uint8_t> bytes);
    // The same with the `count` bytes of `bytes` that start at `offset`.
    DynamicPacket(std::span<const uint8_t> bytes, int32_t offset, int32_t count);
    // Reads from the caller's stream at its own position; no memory stream and no writer.
    explicit DynamicPacket(std::istream& _reader);
    // Reads and writes the caller's file stream at its own position; no memory stream.
    explicit DynamicPacket(std::iostream& fs);

    virtual ~DynamicPacket();
    DynamicPacket(const DynamicPacket&) = delete;
    DynamicPacket& operator=(const DynamicPacket&) = delete;
    DynamicPacket(DynamicPacket&&) noexcept;
    DynamicPacket& operator=(DynamicPacket&&) noexcept;

    // Buffer operations (memory packets only; others fail with an absent-object error).
    // The backing buffer itself, spare capacity included (it reads as zero bytes); valid until the next
    // write that grows the packet.
    virtual std::span<uint8_t> PackGetBuffer();
    virtual std::vector<uint8_t> ToArray() const;
    virtual int32_t PackGetLength() const;
    void Seek(int64_t offset, SeekOrigin loc);
    int64_t PackGetPosition() const;

    // Primitive writers.
    void PackWrite(bool b);
    void PackWrite(uint8_t b);
    void PackWrite(int8_t b);
    void PackWrite(int16_t i);
    void PackWrite(uint16_t i);
    void PackWrite(int32_t i);
    void PackWrite(uint32_t i);
    void PackWrite(int64_t i);
    void PackWrite(uint64_t i);
    void PackWrite(float f);
    void PackWrite(double d);
    void PackWrite(const Decimal& d);
    void PackWrite(char16_t c);
    // A plain char would silently promote to int32; write a char16_t or a text instead.
    void PackWrite(char c) = delete;

    // Primitive readers.
    bool PackReadBoolean();
    uint8_t PackReadByte();
    int8_t PackReadSByte();
    int16_t PackReadInt16();
    uint16_t PackReadUInt16();
    int32_t PackReadInt32();
    uint32_t PackReadUInt32();
    int64_t PackReadInt64();
    uint64_t PackReadUInt64();
    float PackReadFloat();
    double PackReadDouble();
    // Fails with a format error when the flags word holds more than a scale of 0 to 28 and a sign.
    Decimal PackReadDecimal();
    // One UTF-8 sequence; a character outside one UTF-16 code unit is a format error.
    char16_t PackReadChar();

    void PackRead(bool& b) { b = PackReadBoolean(); }
    void PackRead(uint8_t& b) { b = PackReadByte(); }
    void PackRead(int8_t& b) { b = PackReadSByte(); }
    void PackRead(int16_t& i) { i = PackReadInt16(); }
    void PackRead(uint16_t& i) { i = PackReadUInt16(); }
    void PackRead(int32_t& i) { i = PackReadInt32(); }
    void PackRead(uint32_t& i) { i = PackReadUInt32(); }
    void PackRead(int64_t& i) { i = PackReadInt64(); }
    void PackRead(uint64_t& i) { i = PackReadUInt64(); }
    void PackRead(float& f) { f = PackReadFloat(); }
    void PackRead(double& d) { d = PackReadDouble(); }
    void PackRead(Decimal& d) { d = PackReadDecimal(); }
    void PackRead(char16_t& c) { c = PackReadChar(); }

    // Texts. A text argument is UTF-8; std::nullopt (or a null pointer) is the absent text.
    // Reads an int32 byte count, then that many bytes of UTF-8 (0 is the empty text).
    std::string PackReadString();
    void PackRead(std::string& str) { str = PackReadString(); }
    // uint16 byte count, then UTF-16LE.
    void PackWrite(std::optional<std::string_view> str);
    void PackWrite(const char* str);
    // uint16 byte count, then UTF-8.
    void PackUTF8Write(std::optional<std::string_view> str);
    // uint16 byte count, then one byte per UTF-16 code unit ('?' outside 7-bit ASCII).
    void PackASCIIWrite(std::optional<std::string_view> str);
    // Exactly `count` bytes: the UTF-16LE (or ASCII) bytes cut to `count` or zero-filled up to it.
    void PackWrite(std::optional<std::string_view> str, int32_t count);
    void PackASCIIWrite(std::optional<std::string_view> str, int32_t count);
    // The 7-bit-length UTF-8 form: the byte count in 7-bit groups, least significant first, then UTF-8.
    void PackWrite7BitString(std::optional<std::string_view> str);
    std::string PackRead7BitString();

    // Bytes.
    // uint32 count (taken as signed), then that many bytes.
    std::vector<uint8_t> PackReadBytes();
    // Exactly `count` bytes; a count beyond the data left fails before anything is allocated.
    std::vector<uint8_t> PackReadBytes(int32_t count);
    // uint16 count, then that many bytes.
    std::vector<uint8_t> PackReadshortBytes();
    void PackRead(std::vector<uint8_t>& bytes) { bytes = PackReadBytes(); }
    void PackRead(std::vector<uint8_t>& bytes, int32_t count) { bytes = PackReadBytes(count); }
    // uint32 count, then the bytes.
    void PackWrite(std::span<const uint8_t> b);
    // The first min(size, count) bytes, then zero bytes up to `count`; no count on the wire.
    void PackWrite(std::span<const uint8_t> bytes, int32_t count);

    // Characters (UTF-16 code units, carried as UTF-8).
    // uint16 count of code units, then the code units.
    std::u16string PackReadChars();
    // `count` code units, or fewer when the data ends first.
    std::u16string PackReadChars(int32_t count);
    void PackRead(std::u16string& chars) { chars = PackReadChars(); }
    void PackWrite(std::u16string_view chars);
    void PackWrite(std::u16string_view chars, int32_t count);

    // Pointers other than a char text would convert to bool; refuse them at compile time.
    template <typename T>
    void PackWrite(const T*) = delete;

private:
    struct MemoryStream {
        std::vector<uint8_t> buffer;  // bytes past `length` are always zero
        int64_t length = 0;
        int64_t position = 0;
    };
    enum class LastAccess { None, Read, Write };

    MemoryStream& Memory();
    const MemoryStream& Memory() const;
    int64_t MemoryRemaining() const;

    void ReadExact(uint8_t* out, size_t count);
    int PeekByte();
    void SkipByte();
    // Decodes one scalar value; false when no byte is left. `truncated`: the data ended inside a sequence.
    bool ReadScalar(char32_t& out, bool& truncated);
    void WriteRaw(const uint8_t* data, size_t count);
    void WriteZeros(size_t count);
    void WriteShortCounted(std::string_view encoded);
    void PrepareExternal(LastAccess access);

    template <typename T>
    T ReadLittle();
    template <typename T>
    void WriteLittle(T value);

    std::optional<MemoryStream> mStream;
    std::istream* mReader = nullptr;  // a caller's stream, not owned
    std::ostream* mWriter = nullptr;  // a caller's stream, not owned
    LastAccess mLastAccess = LastAccess::None;
};
