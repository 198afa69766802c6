/*
 * Builds the exception text from the kind's name and the caller's message, and keeps the kind so
 * that a handler can branch without parsing text.
 */
#include "data/PacketError.h"

// InvalidSize with the message "length -1" makes what() return "invalid size: length -1".
PacketError::PacketError(PacketErrorKind kind, const std::string& message)
    : std::runtime_error(std::string(KindName(kind)) + ": " + message), mKind(kind) {}

const char* PacketError::KindName(PacketErrorKind kind) {
    switch (kind) {
        case PacketErrorKind::EndOfData:
            return "end of data";
        case PacketErrorKind::InvalidSize:
            return "invalid size";
        case PacketErrorKind::AbsentArgument:
            return "absent argument";
        case PacketErrorKind::OutOfRange:
            return "out of range";
        case PacketErrorKind::Format:
            return "format error";
        case PacketErrorKind::AbsentObject:
            return "absent object";
        case PacketErrorKind::Io:
            return "stream error";
        case PacketErrorKind::DuplicateKey:
            return "duplicate key";
    }
    // Reached by a value outside the enumerators, such as one made by a cast.
    return "packet error";
}
