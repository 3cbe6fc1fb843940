/*
 * Ties a shell command to the lifetime of an object. The constructor forks and returns without
 * waiting for the command to be ready; the destructor asks it to terminate and blocks until it
 * has.
 */
#pragma once

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "base/error.h"

namespace pyrrin::test {

/// A shell command that runs until this object, or the test program, is gone.
class BackgroundProcess {
public:
    explicit BackgroundProcess(const std::string& command) {
        // `exec` replaces the shell, so pid_ is the command itself and the signal reaches it
        // directly.
        const std::string script = "PATH=$PATH:/usr/sbin exec " + command;
        pid_ = ::fork();
        if (pid_ < 0) Raise(ErrorKind::Io, "cannot run {}", command);
        if (pid_ > 0) return;
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::execl("/bin/sh", "sh", "-c", script.c_str(), nullptr);
        ::_exit(127);
    }
    ~BackgroundProcess() {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
    // A copy would signal and await the same process twice.
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

private:
    pid_t pid_;
};

}  // namespace pyrrin::test
