#pragma once
// The error a DynamicPacket operation fails with; its kind tells what went wrong.
#include <stdexcept>
#include <string>

enum class PacketErrorKind {
    EndOfData,       // a read ran past the data
    InvalidSize,     // a negative byte count or length
    AbsentArgument,  // no text or array where one is required
    OutOfRange,      // a count, offset or position outside what the buffer allows
    Format,          // bytes that do not form a value of the expected form
    AbsentObject,    // the packet has no memory stream, reader or writer for the operation
    Io,              // the stream under the packet failed
    DuplicateKey,    // a collection reader met a key that the dictionary already holds
};

class PacketError : public std::runtime_error {
public:
    PacketError(PacketErrorKind kind, const std::string& message);

    PacketErrorKind Kind() const { return mKind; }
    static const char* KindName(PacketErrorKind kind);

private:
    PacketErrorKind mKind;
};
