// Fuzzes the packet readers: the input's first byte gives how many operations follow, the next bytes pick
// them, and the rest is the packet. Every operation runs on a memory packet and on a stream packet over the
// same bytes; both must give the same values and the same failures, and decoded texts must be valid UTF-8.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "data/DynamicPacket.h"
#include "data/TextEncoding.h"

namespace {

std::string Run(DynamicPacket& packet, uint8_t op) {
    try {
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
    if (size == 0) return 0;
    const size_t opCount = std::min<size_t>(data[0] % 32, size - 1);
    const std::vector<uint8_t> ops(data + 1, data + 1 + opCount);
    const std::span<const uint8_t> payload(data + 1 + opCount, size - 1 - opCount);

    DynamicPacket memory(payload);
    std::istringstream stream(std::string(payload.begin(), payload.end()));
    DynamicPacket streamed(stream);
    for (uint8_t op : ops) {
        if (Run(memory, op) != Run(streamed, op)) __builtin_trap();
        if (memory.PackGetPosition() > static_cast<int64_t>(payload.size())) __builtin_trap();
    }
    return 0;
}
