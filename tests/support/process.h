#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/scratch.h"

extern char** environ;

namespace gasort::test {

// Every build of the lab writes SVG charts; PNG only a build with Qt.
#ifdef GASORT_LAB_PNG
constexpr bool kPngCharts = true;
#else
constexpr bool kPngCharts = false;
#endif

// Node, which runs the WebAssembly tests, starts no processes.
#ifndef __EMSCRIPTEN__

// The files a started program reads and writes as its standard streams (empty: the test's).
struct Streams {
    std::string in = "/dev/null", out, err;
};

// A program that a test starts, and may signal, in a process group of its own: its
// arguments, its standard streams, and variables added to the test's environment
// ("NAME=value").
class Process {
public:
    explicit Process(const std::vector<std::string>& arguments, const Streams& streams = {},
                     const std::vector<std::string>& variables = {}) {
        std::vector<char*> argv, envp;
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (char** e = environ; *e != nullptr; ++e) envp.push_back(*e);
        for (const std::string& v : variables) envp.push_back(const_cast<char*>(v.c_str()));
        envp.push_back(nullptr);
        posix_spawn_file_actions_t files;
        ::posix_spawn_file_actions_init(&files);
        const auto redirect = [&](int fd, const std::string& path, int flags) {
            if (!path.empty())
                ::posix_spawn_file_actions_addopen(&files, fd, path.c_str(), flags, 0666);
        };
        redirect(0, streams.in, O_RDONLY);
        redirect(1, streams.out, O_WRONLY | O_CREAT | O_TRUNC);
        redirect(2, streams.err, O_WRONLY | O_CREAT | O_TRUNC);
        posix_spawnattr_t attributes;
        ::posix_spawnattr_init(&attributes);
        ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
        ::posix_spawnattr_setpgroup(&attributes, 0);
        started_ =
            ::posix_spawnp(&pid_, argv[0], &files, &attributes, argv.data(), envp.data()) == 0;
        ::posix_spawnattr_destroy(&attributes);
        ::posix_spawn_file_actions_destroy(&files);
        EXPECT_TRUE(started_) << "cannot start " << arguments[0];
    }
    // A process still running when its test ends (a test that failed half way) is killed,
    // so that none outlives the tests.
    ~Process() {
        if (!started_ || ended_) return;
        ::kill(-pid_, SIGKILL);
        int status = 0;
        ::waitpid(pid_, &status, 0);
    }
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    void signal(int number) const { ::kill(pid_, number); }

    // Waits until `ready` holds, polling it; false when the process ended or `limit` passed
    // first.
    bool waitUntil(const std::function<bool()>& ready,
                   std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!ready()) {
            if (hasEnded() || std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    // Waits for the end under a time limit, after which the process group is killed and the
    // test fails: a hang fails instead of stalling the tests. The exit code, or 128 plus the
    // number of the signal that ended the process, as a shell tells them.
    int wait(std::chrono::seconds limit = std::chrono::seconds(120)) {
        if (!started_) return -1;
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!hasEnded()) {
            if (std::chrono::steady_clock::now() > end) {
                ADD_FAILURE() << "a process ran beyond " << limit.count() << " s: killed";
                ::kill(-pid_, SIGKILL);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return WIFEXITED(status_) ? WEXITSTATUS(status_) : 128 + WTERMSIG(status_);
    }

    bool running() { return !hasEnded(); }

private:
    bool hasEnded() {
        if (!ended_ && started_) ended_ = ::waitpid(pid_, &status_, WNOHANG) == pid_;
        return ended_ || !started_;
    }

    pid_t pid_ = 0;
    int status_ = 0;
    bool started_ = false;
    bool ended_ = false;
};

// Runs a shell command line in the current folder, under the time limit of Process::wait;
// returns its exit code.
inline int shell(const std::string& line) { return Process({"/bin/sh", "-c", line}).wait(); }

#ifdef GASORT_LAB
// Runs gasort-lab with `arguments` through the shell in the current folder; returns its exit
// code, with what it wrote to stderr in `errors`. `before` runs first in the same shell
// (ulimit, trap); `output` takes stdout.
inline int lab(const std::string& arguments, std::string* errors = nullptr,
               const std::string& before = "", const std::string& output = "/dev/null") {
    const int code =
        shell(before + GASORT_LAB + " " + arguments + " >" + output + " 2>lab-errors.txt");
    if (errors != nullptr) *errors = readFile("lab-errors.txt");
    return code;
}
#endif
#endif

}  // namespace gasort::test
