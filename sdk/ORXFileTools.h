#pragma once
// Addresses of files shipped in the application's data folder, and a blocking read of one by its
// address (file addresses only: the data folder is local).
#include <string>
#include <string_view>

class ORXFileTools {
public:
    static constexpr std::string_view Scheme = "file://";
    static constexpr std::string_view RequestLine = "SDK file request: ";

    static std::string GetFileURL(const std::string& fileName);
    // The file's text; empty when it cannot be read or `fileName` leaves the data folder.
    static std::string WebRequestFile(const std::string& fileName);
};
