/*
 * Lets tests run an outside program and read what it prints. The child is spawned with its
 * standard output on a pipe, the parent reads until the pipe closes, and only then waits for the
 * exit code; reading first keeps a child with much output from blocking on a full pipe.
 */
#pragma once

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/log.h"

extern char** environ;

namespace media_test {

struct ProcessResult {
    // Stays -1 when the child was ended by a signal instead of exiting.
    int exitCode = -1;
    std::string output;
};

// Runs a program found on PATH with an argv vector (no shell) and collects its standard
// output; nullopt when the program cannot be started (not installed).
inline std::optional<ProcessResult> RunProgram(const std::vector<std::string>& argv) {
    int fds[2];
    if (pipe(fds) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    std::vector<char*> args;
    for (const std::string& arg : argv) {
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    // The argument list must end with a null pointer. argv must not be empty, since args[0] names
    // the program.
    args.push_back(nullptr);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must be closed, or read would never report the end of the output.
    close(fds[1]);
    if (rc != 0) {
        close(fds[0]);
        return std::nullopt;
    }
    ProcessResult result;
    char buffer[4096];
    for (;;) {
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n > 0) {
            result.output.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    // 127: the child could not execute the program.
    if (result.exitCode == 127) {
        return std::nullopt;
    }
    return result;
}

}  // namespace media_test
