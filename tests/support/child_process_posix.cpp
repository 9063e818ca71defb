// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The child processes of the tests on POSIX systems: posix_spawn, pipes and poll.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <memory>
#include <system_error>
#include <thread>
#include <utility>

#include "child_process.h"

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

// A file descriptor that is closed when it goes.
class Fd {
public:
    Fd() = default;
    explicit Fd(int fd) noexcept : fd_{fd} {}
    ~Fd() { reset(); }
    // The source is left at -1, so its destructor closes nothing and the descriptor keeps a single
    // owner.
    Fd(Fd&& other) noexcept : fd_{std::exchange(other.fd_, -1)} {}
    Fd& operator=(Fd&& other) noexcept {
        // The source is emptied before reset() runs, so self-assignment is harmless: fd_ is
        // already -1, nothing is closed, and the same number is stored back.
        reset(std::exchange(other.fd_, -1));
        return *this;
    }

    [[nodiscard]] int get() const noexcept { return fd_; }
    [[nodiscard]] bool is_open() const noexcept { return fd_ >= 0; }
    void reset(int fd = -1) noexcept {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

[[noreturn]] void fail(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

// The posix_spawn functions return their error number instead of setting errno, so it is handed in
// here.
void check(int error, const char* what) {
    if (error != 0) {
        fail(error, what);
    }
}

// posix_spawn's file actions or attributes, destroyed when they go.
template <typename T>
using Destroyed = std::unique_ptr<T, int (*)(T*)>;

std::pair<Fd, Fd> make_pipe() {
    std::array<int, 2> ends{};
    // O_CLOEXEC keeps these descriptors out of the spawned program; only the copies made by
    // adddup2 lack the flag. Without it the child would inherit the write end of its own standard
    // input and never see that input end.
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        fail(errno, "pipe2");
    }
    return {Fd{ends[0]}, Fd{ends[1]}};
}

int milliseconds_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Clamped at 0 because poll() takes a negative timeout as no limit at all. Past the deadline
    // it then looks once without blocking.
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Appends what one read() of `fd` gives, at most `max` bytes; closes `fd` at
// its end or on an error.
void read_some(Fd& fd, std::string& into, std::size_t max) {
    std::array<char, 4096> buffer{};
    // With 10 bytes asked of read_stdout() and 3 already in, `max` is 7: nothing beyond the count
    // is taken, and the rest stays in the pipe for a later call. finish() passes npos, so the
    // buffer's 4096 is the bound.
    const ssize_t got = ::read(fd.get(), buffer.data(), std::min(max, buffer.size()));
    // An interrupted read appends nothing and leaves `fd` open, so the caller's loop polls it
    // again.
    if (got > 0) {
        into.append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
        fd.reset();
    }
}

}  // namespace

struct ChildProcess::Process {
    pid_t pid = -1;  // -1 once reaped
    Fd in;
    Fd out;
    Fd err;
};

ChildProcess::ChildProcess(const std::vector<std::string>& argv, Stdout target)
    : process_{std::make_unique<Process>()} {
    // A write to a child that has closed its input must fail with EPIPE, not end the test program.
    ::signal(SIGPIPE, SIG_IGN);

    // The child's ends stay in locals, closed when the constructor returns or throws. If the test
    // kept a write end of an output pipe, reading that output would never reach its end.
    auto [child_stdin, parent_stdin] = make_pipe();
    auto [parent_stderr, child_stderr] = make_pipe();
    Fd child_stdout;

    posix_spawn_file_actions_t actions{};
    check(::posix_spawn_file_actions_init(&actions), "posix_spawn_file_actions_init");
    const Destroyed<posix_spawn_file_actions_t> actions_made{&actions, ::posix_spawn_file_actions_destroy};
    check(::posix_spawn_file_actions_adddup2(&actions, child_stdin.get(), STDIN_FILENO), "adddup2");
    switch (target) {
    case Stdout::pipe:
    case Stdout::reader_gone: {
        auto [parent_end, child_end] = make_pipe();
        if (target == Stdout::pipe) {
            // When not moved, parent_end closes at the end of this block, before the spawn, so the
            // child starts with a pipe that already has no reader.
            process_->out = std::move(parent_end);
        }  // else no one will read
        // Kept outside the switch because the file action records only the descriptor's number,
        // which must still be open when posix_spawnp runs.
        child_stdout = std::move(child_end);
        check(::posix_spawn_file_actions_adddup2(&actions, child_stdout.get(), STDOUT_FILENO), "adddup2");
        break;
    }
    case Stdout::dev_full:
        check(::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/full", O_WRONLY, 0), "addopen");
        break;
    case Stdout::closed:
        check(::posix_spawn_file_actions_addclose(&actions, STDOUT_FILENO), "addclose");
        break;
    }
    check(::posix_spawn_file_actions_adddup2(&actions, child_stderr.get(), STDERR_FILENO), "adddup2");

    // The child gets SIGPIPE's default back, as from a shell.
    posix_spawnattr_t attributes{};
    check(::posix_spawnattr_init(&attributes), "posix_spawnattr_init");
    const Destroyed<posix_spawnattr_t> attributes_made{&attributes, ::posix_spawnattr_destroy};
    // An ignored signal stays ignored across exec, so the SIG_IGN set above would otherwise reach
    // the child, and its write to a readerless pipe would fail instead of killing it.
    sigset_t defaults{};
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    ::posix_spawnattr_setsigdefault(&attributes, &defaults);
    ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& arg : argv) {
        // posix_spawnp's signature is not const-correct; it does not write to the arguments.
        args.push_back(const_cast<char*>(arg.c_str()));
    }
    args.push_back(nullptr);

    const int error = ::posix_spawnp(&process_->pid, args.front(), &actions, &attributes, args.data(), environ);
    if (error != 0) {
        process_->pid = -1;
        fail(error, "posix_spawnp");
    }
    process_->in = std::move(parent_stdin);
    process_->err = std::move(parent_stderr);
}

ChildProcess::~ChildProcess() {
    // finish() sets pid to -1, which must not reach kill(): there it means every process the
    // caller may signal.
    if (process_->pid > 0) {
        ::kill(process_->pid, SIGKILL);
        ::waitpid(process_->pid, nullptr, 0);
    }
}

bool ChildProcess::write_stdin(std::string_view text) {
    // write() may take only part of the text: if 4 of 10 bytes go, the loop sends the other 6.
    // Empty text returns true without touching the pipe.
    while (!text.empty()) {
        const ssize_t put = ::write(process_->in.get(), text.data(), text.size());
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

void ChildProcess::close_stdin() { process_->in.reset(); }

std::string ChildProcess::read_stdout(std::size_t count, std::chrono::milliseconds limit) {
    // Fixed once, so however many pieces the output arrives in, they share one limit.
    const auto deadline = Clock::now() + limit;
    Fd& out = process_->out;
    std::string got;
    while (got.size() < count && out.is_open()) {
        pollfd ready{out.get(), POLLIN, 0};
        const int polled = ::poll(&ready, 1, milliseconds_left(deadline));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            break;
        }
        read_some(out, got, count - got.size());
    }
    return got;
}

// Standard input is not closed here, so a child that reads to its end needs close_stdin() first or
// it runs into the limit.
Outcome ChildProcess::finish(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    Process& child = *process_;
    Outcome outcome;
    // Both outputs are drained together: reading one to its end first could block a child that has
    // filled the other's pipe.
    while (child.out.is_open() || child.err.is_open()) {
        // poll() passes over the negative descriptor of a closed stream.
        std::array<pollfd, 2> ready{{{child.out.get(), POLLIN, 0}, {child.err.get(), POLLIN, 0}}};
        const int polled = ::poll(ready.data(), ready.size(), milliseconds_left(deadline));
        if (polled < 0 && errno == EINTR) {
            continue;
        }
        if (polled <= 0) {
            break;
        }
        // Any event counts, not just POLLIN: a closed writer with no data left may report POLLHUP
        // alone, and the read is what then finds the end and closes the stream.
        if (ready[0].revents != 0) {
            read_some(child.out, outcome.out, std::string::npos);
        }
        if (ready[1].revents != 0) {
            read_some(child.err, outcome.err, std::string::npos);
        }
    }

    // A child normally ends with its outputs; one that keeps running past
    // the limit is killed and has no exit status.
    int status = 0;
    pid_t reaped = 0;
    // WNOHANG gives 0 while the child runs. The child is checked before the clock, so one that has
    // already ended is still reaped with its status when the deadline has passed.
    while ((reaped = ::waitpid(child.pid, &status, WNOHANG)) == 0 && Clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
    }
    if (reaped == 0) {
        ::kill(child.pid, SIGKILL);
        ::waitpid(child.pid, nullptr, 0);
    } else if (reaped == child.pid && WIFEXITED(status)) {
        outcome.exit_status = WEXITSTATUS(status);
    } else if (reaped == child.pid && WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
    child.pid = -1;
    child.out.reset();
    child.err.reset();
    return outcome;
}

}  // namespace testing_support
