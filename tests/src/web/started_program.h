#pragma once

// A program started from an argv vector at once and given its standard input later, so
// that its start-up (an interpreter takes a good part of a second on a busy machine)
// runs while the test goes on.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace webtest {

class StartedProgram {
public:
    // Starts `argv` with pipes on its standard input and output; the child keeps no other
    // descriptor of the test (a kept socket would hold a connection open).
    explicit StartedProgram(const std::vector<std::string>& argv) {
        int in[2];
        int out[2];
        if (pipe2(in, O_CLOEXEC) != 0) return;
        if (pipe2(out, O_CLOEXEC) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        // Spawned rather than forked: the test process is large, and copying its page
        // tables takes longer than the program's own start.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
        pid_t pid = 0;
        const bool started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (!started) {
            close(in[1]);
            close(out[0]);
            return;
        }
        pid_ = pid;
        input_ = in[1];
        output_ = out[0];
    }

    ~StartedProgram() {
        if (pid_ <= 0) return;
        Close(input_);
        Close(output_);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    // Writes `input`, closes the program's standard input and returns what it wrote once it
    // has ended; nothing when it could not start or did not end with status 0. Once only.
    std::optional<std::string> Finish(const std::string& input) {
        if (pid_ <= 0) return std::nullopt;
        std::size_t written = 0;
        while (written < input.size()) {
            const ssize_t n = write(input_, input.data() + written, input.size() - written);
            if (n <= 0) break;
            written += static_cast<std::size_t>(n);
        }
        Close(input_);
        std::string result;
        char buffer[4096];
        ssize_t n;
        while ((n = read(output_, buffer, sizeof(buffer))) > 0) result.append(buffer, static_cast<std::size_t>(n));
        Close(output_);
        int status = 0;
        waitpid(pid_, &status, 0);
        pid_ = 0;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
        return result;
    }

private:
    static void Close(int& fd) {
        if (fd >= 0) close(fd);
        fd = -1;
    }

    pid_t pid_ = 0;
    int input_ = -1;
    int output_ = -1;
};

}  // namespace webtest
