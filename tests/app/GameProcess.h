/*
 * Spawns a program and blocks the calling test until it ends. RunGame picks the built game and
 * hands over to RunProgram, which waits for the child and then reads its output through ReadWhole.
 * The output goes to files, so a child that writes a lot is not held up by a full pipe. The file
 * names in the scratch folder are fixed: a later run there overwrites them, while a returned
 * GameRun keeps its own copy.
 */
#pragma once
// Runs the built game executable with arguments and collects its exit status, standard output and standard
// error (each into a file of the test's folder, read back after the exit).
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

struct GameRun {
    int exitCode = -1;  // -1: did not exit normally
    std::string out;
    std::string err;
};

inline std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline GameRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& scratch) {
    std::filesystem::create_directories(scratch);
    const std::string outPath = (scratch / "stdout.txt").string();
    const std::string errPath = (scratch / "stderr.txt").string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // argv points into the strings of all, so that vector must stay unchanged until the spawn.
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    GameRun run;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // A program that cannot be spawned gives -1 with both texts empty.
    if (spawned != 0) return run;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.out = ReadWhole(outPath);
    run.err = ReadWhole(errPath);
    return run;
}

inline GameRun RunGame(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
    return RunProgram(GAME_EXECUTABLE, args, scratch);
}
