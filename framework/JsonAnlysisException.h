#pragma once
// Raised when a key/value table file can't be read: no text asset at its path, text that is not the
// expected JSON layout, or a key given twice.
#include <stdexcept>
#include <string>

class JsonAnlysisException : public std::runtime_error {
public:
    JsonAnlysisException() : std::runtime_error("JsonAnlysisException") {}
    explicit JsonAnlysisException(const std::string& message) : std::runtime_error(message) {}
};
