#pragma once
// A private X server for window tests: starts Xvfb on a free display number (Xvfb picks it and reports
// it through -displayfd), points DISPLAY at it while alive, and stops it by its process id.
#include <sys/types.h>

#include <string>

class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer() { Stop(); }
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Path of the Xvfb program, or empty when it is not installed.
    static std::string FindProgram();
    // Starts the server and sets DISPLAY; false (with `error`) when it could not start in time.
    bool Start(std::string& error);
    void Stop();
    const std::string& display() const { return mDisplay; }

private:
    pid_t mPid = -1;
    std::string mDisplay;
    std::string mPreviousDisplay;
    bool mHadDisplay = false;
};
