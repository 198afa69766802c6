/*
 * Builds file addresses under the data folder and reads a file there in one blocking call,
 * returning its raw bytes as a string.
 */
#include "sdk/ORXFileTools.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Platform.h"
#include "sdk/ORXDebugger.h"

std::string ORXFileTools::GetFileURL(const std::string& fileName) {
    return std::string(Scheme) + engine::Platform::Get().DataPath().string() + "/" + fileName;
}

std::string ORXFileTools::WebRequestFile(const std::string& fileName) {
    std::string url = GetFileURL(fileName);
    // Sent as an error line so that it appears even when debug logging is disabled; refused names
    // are logged too.
    ORXDebugger::LogError(std::string(RequestLine) + url);
    std::filesystem::path name(fileName);
    // Any ".." part is refused, even in a name such as "a/../b" that would stay inside the folder.
    for (const auto& part : name)
        if (part == "..") return {};
    // Joining an absolute path with operator/ would discard the data folder altogether.
    if (name.is_absolute()) return {};
    std::ifstream in(engine::Platform::Get().DataPath() / name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
