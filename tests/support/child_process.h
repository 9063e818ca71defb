// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_CHILD_PROCESS_H
#define TESTS_SUPPORT_CHILD_PROCESS_H

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// How long a test waits for a child of this project to answer or to end: far
// longer than any of them takes, even under the sanitizers or an emulator.
inline constexpr std::chrono::seconds time_limit{10};

// Where a child's standard output goes.
enum class Stdout {
    pipe,         // to a pipe the test reads
    dev_full,     // to /dev/full, where every write fails with ENOSPC (not on Windows, which has no such device)
    closed,       // nowhere: the child has no standard output
    reader_gone,  // to a pipe no one reads: its reading end is closed (not on Windows, which has no SIGPIPE)
};

// What a finished child left behind.
struct Outcome {
    std::string out;                 // all it wrote to standard output (empty unless Stdout::pipe)
    std::string err;                 // all it wrote to standard error
    std::optional<int> exit_status;  // empty if it was killed, or did not end in time
    int signal = 0;                  // the signal that killed it, 0 if none did (POSIX)
};

std::ostream& operator<<(std::ostream& os, const Outcome& outcome);

// A program run as a separate process, its standard input a pipe the test
// writes to, its standard error (and by default its standard output) pipes the
// test reads. argv[0] is the program to start: a path, or a name
// looked up in PATH. A child still running when this is destroyed is killed.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv, Stdout target = Stdout::pipe);
    ~ChildProcess();  // which, with process_, leaves it neither copied nor moved

    // Writes to the child's standard input; false if the child has closed it.
    bool write_stdin(std::string_view text);
    void close_stdin();

    // Reads the child's standard output until `count` bytes have arrived, the
    // output ends, or `limit` has passed; returns what arrived.
    std::string read_stdout(std::size_t count, std::chrono::milliseconds limit);

    // Reads both outputs to their end and reaps the child. A child that has
    // not ended after `limit` is killed, and its outcome has no exit status.
    Outcome finish(std::chrono::milliseconds limit);

private:
    struct Process;  // the platform's own: POSIX or Windows
    std::unique_ptr<Process> process_;
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_CHILD_PROCESS_H
