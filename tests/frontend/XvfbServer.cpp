/*
 * Runs Xvfb as a child process, learns its display number through a pipe and points this process's
 * DISPLAY at it until the server is stopped. Start forks; the child becomes the server while the
 * parent reads the pipe up to a newline, end of file, an error or the deadline. The process id is
 * stored before that wait, so the failure path can hand the child to Stop, which ends it and puts
 * back the DISPLAY value saved on success.
 */
#include "XvfbServer.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>

std::string XvfbServer::FindProgram() {
    for (const char* path : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
        if (access(path, X_OK) == 0) return path;
    return {};
}

bool XvfbServer::Start(std::string& error) {
    const std::string program = FindProgram();
    if (program.empty()) {
        error = "Xvfb is not installed";
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        error = "pipe failed";
        return false;
    }
    // The descriptor number goes to the child as text; pipe descriptors stay open across exec, so
    // it still names the write end there.
    const std::string fdText = std::to_string(fds[1]);
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        error = "fork failed";
        return false;
    }
    if (pid == 0) {
        close(fds[0]);
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execl(program.c_str(), "Xvfb", "-displayfd", fdText.c_str(), "-screen", "0", "1280x1024x24",
              "-nolisten", "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stream buffers
        // inherited from the parent.
        _exit(127);
    }
    // While the parent held its own copy of the write end, a child that died early would never
    // cause end of file, and the loop would wait out its 20 seconds.
    close(fds[1]);
    mPid = pid;

    // Xvfb writes the display number and a newline once it accepts connections.
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        // Short waits of 200 ms let the loop look at the deadline again even when nothing arrives.
        const int ready = poll(&p, 1, 200);
        if (ready < 0 && errno != EINTR) break;
        if (ready <= 0) continue;
        char c = 0;
        const ssize_t n = read(fds[0], &c, 1);
        if (n <= 0) break;
        if (c == '\n') break;
        number.push_back(c);
    }
    close(fds[0]);
    if (number.empty()) {
        error = "Xvfb did not report a display";
        // On a first start mDisplay is still empty here, so Stop ends the child and leaves DISPLAY
        // alone.
        Stop();
        return false;
    }
    mDisplay = ":" + number;
    const char* previous = std::getenv("DISPLAY");
    mHadDisplay = previous != nullptr;
    if (previous) mPreviousDisplay = previous;
    setenv("DISPLAY", mDisplay.c_str(), 1);
    return true;
}

void XvfbServer::Stop() {
    if (mPid > 0) {
        kill(mPid, SIGTERM);
        int status = 0;
        // Collects the exit status, so the ended server does not linger as a zombie.
        waitpid(mPid, &status, 0);
        mPid = -1;
    }
    if (!mDisplay.empty()) {
        if (mHadDisplay)
            setenv("DISPLAY", mPreviousDisplay.c_str(), 1);
        else
            unsetenv("DISPLAY");
        mDisplay.clear();
    }
}
