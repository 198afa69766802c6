/*
 * Walks the buffer in place: byte 5 meets key byte 1.
 */
#include "framework/Encypt.h"

void Encypt::DealData(std::span<uint8_t> fileData) {
    for (size_t j = 0; j < fileData.size(); ++j) fileData[j] ^= s_XorKey[j % s_XorKey.size()];
}
