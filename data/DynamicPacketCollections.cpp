#include "data/DynamicPacketCollections.h"

#include <limits>

namespace {

// On a stream of unknown length a collection reserves at most this many elements up front; more grow
// with the data really read.
constexpr size_t StreamReserve = 4096;

}  // namespace

std::optional<int64_t> DynamicPacketCollections::BytesLeft(const DynamicPacket& p) {
    try {
        return std::max<int64_t>(0, int64_t{p.PackGetLength()} - p.PackGetPosition());
    } catch (const PacketError&) {
        return std::nullopt;  // a packet over a caller's stream: its length is unknown
    }
}

size_t DynamicPacketCollections::ReserveFor(const DynamicPacket& p, int64_t count, size_t minBytes) {
    if (count <= 0 || minBytes == 0) return 0;
    const std::optional<int64_t> left = BytesLeft(p);
    const int64_t fits = left ? *left / static_cast<int64_t>(minBytes) : static_cast<int64_t>(StreamReserve);
    return static_cast<size_t>(std::min(count, fits));
}

void DynamicPacketCollections::WriteCount(DynamicPacket& p, size_t count) {
    if (count > static_cast<size_t>(std::numeric_limits<int32_t>::max()))
        throw PacketError(PacketErrorKind::OutOfRange, "more elements than a count holds");
    p.PackWrite(static_cast<uint32_t>(count));
}
