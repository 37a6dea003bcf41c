// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/sync/ChildProcess.h"

#include "core/store/FileIo.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Passed to posix_spawnp, so the child inherits this process's environment.
extern char** environ;

namespace qul {

namespace {

// Both ends are opened close-on-exec. The child keeps only the copies that dup2 puts on 0, 1 and
// 2, since dup2 clears that flag.
struct Pipe {
    int read = -1;
    int write = -1;
    bool Open()
    {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0)
            return false;
        read = fds[0];
        write = fds[1];
        return true;
    }
};

} // namespace

ChildResult RunChild(const std::vector<std::string>& argv, const std::string& input)
{
    ChildResult result;
    if (argv.empty())
        return result;
    Pipe in, out, err;
    if (!in.Open() || !out.Open() || !err.Open())
        return result;
    // Each end is owned from here on, so every return path closes it.
    Fd inRead(in.read), inWrite(in.write), outRead(out.read), outWrite(out.write),
        errRead(err.read), errWrite(err.write);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in.read, 0);
    posix_spawn_file_actions_adddup2(&actions, out.write, 1);
    posix_spawn_file_actions_adddup2(&actions, err.write, 2);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp searches PATH for argv[0] and returns an error number instead of setting errno.
    // On failure `started` stays false.
    const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return result;
    result.started = true;
    // Each temporary Fd closes the released end at the end of its statement. Without the write
    // ends closed here, the reads would never see end of file.
    Fd(inRead.Release());
    Fd(outWrite.Release());
    Fd(errWrite.Release());

    // A child that stops reading must not kill this process with SIGPIPE.
    struct sigaction ignore = {}, old = {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &old);
    size_t written = 0;
    // Empty input closes stdin at once, so the child sees end of file.
    if (input.empty())
        Fd(inWrite.Release());
    // Writing input and reading both outputs in one loop keeps either side from blocking on a full
    // pipe.
    while (outRead.Get() >= 0 || errRead.Get() >= 0) {
        // A closed end has -1, and poll ignores negative descriptors.
        pollfd fds[3] = {
            {outRead.Get(), POLLIN, 0}, {errRead.Get(), POLLIN, 0}, {inWrite.Get(), POLLOUT, 0}};
        if (poll(fds, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (fds[2].revents != 0) {
            const ssize_t n =
                ::write(inWrite.Get(), input.data() + written, input.size() - written);
            if (n > 0)
                written += static_cast<size_t>(n);
            // Closes on a write error, which is EPIPE once SIGPIPE is ignored, or when all input
            // is written.
            if (n < 0 || written == input.size())
                Fd(inWrite.Release());
        }
        // A read of 0 is end of file. Any error other than EINTR also closes that end, which ends
        // the loop once both outputs close.
        const auto drain = [](Fd& fd, short revents, std::string& into) {
            if (revents == 0)
                return;
            char buffer[4096];
            const ssize_t n = ::read(fd.Get(), buffer, sizeof buffer);
            if (n > 0)
                into.append(buffer, static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                Fd(fd.Release());
        };
        drain(outRead, fds[0].revents, result.out);
        drain(errRead, fds[1].revents, result.err);
    }
    // Stdin may still be open if both outputs closed before all input was written.
    Fd(inWrite.Release());
    int status = 0;
    // Reaps the child, retrying when a signal interrupts the wait.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    sigaction(SIGPIPE, &old, nullptr);
    // A child ended by a signal leaves exitCode at its default.
    if (WIFEXITED(status))
        result.exitCode = WEXITSTATUS(status);
    return result;
}

} // namespace qul
