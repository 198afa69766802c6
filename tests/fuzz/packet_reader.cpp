// Fuzzes the packet readers and the collection readers: the input's first byte gives how many operations
// follow, the next bytes pick them, and the rest is the packet. Every operation runs on a memory packet and
// on a stream packet over the same bytes; both must give the same values and the same failures, and
// decoded texts must be valid UTF-8. A corrupt collection count must fail without a huge allocation
// (the sanitizer's allocation limit catches one).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "data/DynamicPacket.h"
#include "data/DynamicPacketCollections.h"
#include "data/TextEncoding.h"

namespace {

using Collections = DynamicPacketCollections;

// A record of an int32 and a 7-bit text, for the record collections.
struct FuzzRecord : IDynamicData {
    // Deserialize and Serialize handle id first and name second; the two orders must stay equal,
    // because the packet holds no field names to match by.
    int32_t id = 0;
    std::string name;
    void Deserialize(DynamicPacket& p) override {
        id = p.PackReadInt32();
        name = p.PackRead7BitString();
    }
    void Serialize(DynamicPacket& p) const override {
        p.PackWrite(id);
        p.PackWrite7BitString(name);
    }
};

// Reduces a collection to its element count, so the comparison of the two packets sees how many
// elements each decoded, not their values.
template <typename Range>
std::string Sizes(const Range& items) {
    return std::to_string(items.size());
}

// Ends each text with a bar, so the number of texts shows as well: no texts give "", one empty
// text gives "|", and "a" with "b" gives "a|b|".
std::string Texts(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) {
        if (!TextEncoding::IsValidUtf8(t)) __builtin_trap();
        out += t + "|";
    }
    return out;
}

// Run has already cleared the top bit, so op is 0 to 127: op % 16 picks the reader and op / 16, 0
// to 7, is left as an argument. The input byte 0xB2 arrives as 50, which picks case 2 with a count
// of 3. A PacketError passes through to Run, except in the default case.
std::string RunCollection(DynamicPacket& packet, uint8_t op) {
    switch (op % 16) {
        case 0:
            return Sizes(Collections::PackReadInts(packet));
        case 1:
            return Texts(Collections::PackReadStrings(packet));
        case 2:
            return Sizes(Collections::PackReadULongs(packet, op / 16));
        case 3:
            return Sizes(Collections::PackReadListUInt16(packet));
        case 4:
            return Texts(Collections::PackReadListString(packet));
        case 5:
            return Sizes(Collections::PackReadSetFloat(packet));
        case 6:
            return Sizes(Collections::PackReadSetString(packet));
        case 7:
            return Sizes(Collections::PackReadDictionInt32Int32(packet));
        case 8:
            return Sizes(Collections::PackReadDictionByteString(packet));
        case 9:
            return Sizes(Collections::PackReadDictionStringStrings(packet));
        case 10:
            return Sizes(Collections::PackReadSortedDictionStringString(packet));
        case 11:
            return Sizes(Collections::PackReadSortedDictionUInt64Int32(packet));
        case 12:
            return Sizes(Collections::PackReadArray<FuzzRecord>(packet));
        case 13:
            return Sizes(Collections::PackReadList<FuzzRecord>(packet));
        // This reader fills a map the caller owns instead of returning one.
        case 14: {
            Collections::Diction<std::string, FuzzRecord> byName;
            Collections::PackRead(packet, byName);
            return Sizes(byName);
        }
        // Reached only for op % 16 == 15. The list starts with one element and the error is caught
        // here rather than in Run, so what a failed read leaves in the caller's list becomes part
        // of the compared result.
        default: {
            std::vector<int32_t> list{1};
            try {
                Collections::PackReadListInt32(packet, list);
            } catch (const PacketError&) {
            }
            return Sizes(list);
        }
    }
}

// Turns the outcome of one operation into text, so that results of different types can be compared
// with one !=. A PacketError becomes its kind's name, which makes the two packets agree on the
// kind of failure but not on the message. Other exceptions are not caught and end the run.
std::string Run(DynamicPacket& packet, uint8_t op) {
    try {
        // Operations with the top bit set read collections.
        if (op & 0x80) return RunCollection(packet, op & 0x7F);
        // Here op is below 0x80, so op / 20, the length given to the sized reads, is 0 to 6. For
        // example 63 picks case 3 and reads 3 bytes.
        switch (op % 20) {
            case 0:
                return std::to_string(packet.PackReadInt32());
            case 1: {
                std::string text = packet.PackReadString();
                if (!TextEncoding::IsValidUtf8(text)) __builtin_trap();
                return text;
            }
            case 2:
                return std::to_string(packet.PackReadBytes().size());
            case 3:
                return std::to_string(packet.PackReadBytes(op / 20).size());
            case 4:
                return std::to_string(packet.PackReadshortBytes().size());
            case 5: {
                std::string text = packet.PackRead7BitString();
                if (!TextEncoding::IsValidUtf8(text)) __builtin_trap();
                return text;
            }
            case 6:
                return TextEncoding::Utf16ToUtf8(packet.PackReadChars());
            case 7:
                return TextEncoding::Utf16ToUtf8(packet.PackReadChars(op / 20));
            case 8:
                return std::to_string(packet.PackReadChar());
            case 9:
                return std::to_string(packet.PackReadBoolean());
            case 10:
                return std::to_string(packet.PackReadByte());
            case 11:
                return std::to_string(packet.PackReadSByte());
            case 12:
                return std::to_string(packet.PackReadInt16());
            case 13:
                return std::to_string(packet.PackReadUInt16());
            case 14:
                return std::to_string(packet.PackReadUInt32());
            case 15:
                return std::to_string(packet.PackReadInt64());
            case 16:
                return std::to_string(packet.PackReadUInt64());
            case 17:
                return std::to_string(packet.PackReadFloat());
            case 18:
                return std::to_string(packet.PackReadDouble());
            // Only op % 20 == 19 lands here; the comparison covers the Lo and Flags parts of the
            // decimal.
            default: {
                const Decimal d = packet.PackReadDecimal();
                return std::to_string(d.Lo) + "/" + std::to_string(d.Flags);
            }
        }
    } catch (const PacketError& e) {
        return std::string("error ") + PacketError::KindName(e.Kind());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Without a first byte there is no operation count, and size - 1 below would wrap around.
    if (size == 0) return 0;
    // At most 31 operations, and no more than the bytes that remain. With 10 input bytes and a
    // first byte of 33, one operation runs on a payload of 8 bytes; with 3 input bytes and a first
    // byte of 35, two operations run on an empty payload.
    const size_t opCount = std::min<size_t>(data[0] % 32, size - 1);
    const std::vector<uint8_t> ops(data + 1, data + 1 + opCount);
    const std::span<const uint8_t> payload(data + 1 + opCount, size - 1 - opCount);

    DynamicPacket memory(payload);
    // Declared before the packet that reads from it, so it is destroyed after that packet.
    std::istringstream stream(std::string(payload.begin(), payload.end()));
    DynamicPacket streamed(stream);
    // Both packets live through the whole loop, and a failed operation does not stop it: the next
    // one runs on whatever state the failure left, so that state has to match too.
    for (uint8_t op : ops) {
        if (Run(memory, op) != Run(streamed, op)) __builtin_trap();
        // Even after a failed read the position may not lie past the end of the payload.
        if (memory.PackGetPosition() > static_cast<int64_t>(payload.size())) __builtin_trap();
    }
    return 0;
}
