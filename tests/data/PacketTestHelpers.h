#pragma once
// Helpers of the packet tests: the kind of PacketError an action throws, and the bytes a writer produces.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "data/DynamicPacket.h"

namespace packet_test {

using Bytes = std::vector<uint8_t>;

// The kind of the PacketError `action` throws; a test failure (and Io) when it throws none.
inline PacketErrorKind ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const PacketError& e) {
        return e.Kind();
    }
    ADD_FAILURE() << "no PacketError thrown";
    return PacketErrorKind::Io;
}

// The bytes `write` puts into a new packet.
inline Bytes Written(const std::function<void(DynamicPacket&)>& write) {
    DynamicPacket packet;
    write(packet);
    return packet.ToArray();
}

}  // namespace packet_test
