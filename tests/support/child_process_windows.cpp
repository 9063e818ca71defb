// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The child processes of the tests on Windows: CreateProcess and anonymous
// pipes. The command is UTF-8, as every path of the tests is.

#include <windows.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "child_process.h"

namespace testing_support {
namespace {

using Clock = std::chrono::steady_clock;

[[noreturn]] void fail(const char* what) {
    throw std::system_error(static_cast<int>(::GetLastError()), std::system_category(), what);
}

struct HandleCloser {
    void operator()(HANDLE handle) const noexcept { ::CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

struct Pipe {
    Handle read;
    Handle write;
};

// A pipe whose end `child_end` points at is inherited by the child; the
// test's end is not, so that the child cannot hold it open.
Pipe make_pipe(Handle Pipe::*child_end) {
    SECURITY_ATTRIBUTES inheritable{};
    inheritable.nLength = sizeof inheritable;
    inheritable.bInheritHandle = TRUE;
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (::CreatePipe(&read, &write, &inheritable, 0) == 0) {
        fail("CreatePipe");
    }
    Pipe pipe{Handle{read}, Handle{write}};
    const Handle& test_end = child_end == &Pipe::read ? pipe.write : pipe.read;
    if (::SetHandleInformation(test_end.get(), HANDLE_FLAG_INHERIT, 0) == 0) {
        fail("SetHandleInformation");
    }
    return pipe;
}

// Appends `argument` to a command line so that the child's C runtime reads it
// back as it is: quoted, with its quotes and the backslashes before them escaped.
void append_argument(std::string& line, const std::string& argument) {
    if (!line.empty()) {
        line += ' ';
    }
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
        line += argument;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are literal unless a quote follows them.
        line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        line += c;
    }
    line.append(2 * backslashes, '\\');  // before the closing quote
    line += '"';
}

DWORD milliseconds_left(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<DWORD>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Appends what `pipe` holds now, at most `max` bytes, without waiting; closes
// `pipe` at its end. Returns whether anything happened.
bool read_available(Handle& pipe, std::string& into, std::size_t max) {
    DWORD available = 0;
    if (::PeekNamedPipe(pipe.get(), nullptr, 0, nullptr, &available, nullptr) == 0) {
        pipe.reset();  // the child's end is closed: ERROR_BROKEN_PIPE
        return true;
    }
    if (available == 0 || max == 0) {
        return false;
    }
    std::array<char, 4096> buffer{};
    const DWORD wanted = static_cast<DWORD>(std::min({static_cast<std::size_t>(available), max, buffer.size()}));
    DWORD got = 0;
    if (::ReadFile(pipe.get(), buffer.data(), wanted, &got, nullptr) == 0) {
        pipe.reset();
        return true;
    }
    into.append(buffer.data(), got);
    return true;
}

void pause_briefly() { std::this_thread::sleep_for(std::chrono::milliseconds{1}); }

// `text`, UTF-8 as the tests' paths are, in the UTF-16 of Windows' wide
// functions: the narrow ones would read it in the ANSI code page. UTF-16 takes
// no more units than UTF-8 takes bytes.
std::wstring wide(const std::string& text) {
    const auto size = static_cast<int>(text.size());
    std::wstring converted(text.size(), L'\0');
    const int length = ::MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, converted.data(), size);
    if (length == 0 && size != 0) {
        fail("MultiByteToWideChar");
    }
    converted.resize(static_cast<std::size_t>(length));
    return converted;
}

}  // namespace

struct ChildProcess::Process {
    Handle process;  // closed once reaped
    Handle in;
    Handle out;
    Handle err;
};

ChildProcess::ChildProcess(const std::vector<std::string>& argv, Stdout target)
    : process_{std::make_unique<Process>()} {
    if (target == Stdout::dev_full || target == Stdout::reader_gone) {
        throw std::invalid_argument{"Windows has neither /dev/full nor SIGPIPE"};
    }
    Pipe input = make_pipe(&Pipe::read);
    Pipe error = make_pipe(&Pipe::write);
    Pipe output;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.read.get();
    startup.hStdError = error.write.get();
    if (target == Stdout::pipe) {
        output = make_pipe(&Pipe::write);
        startup.hStdOutput = output.write.get();
    }  // else Stdout::closed: no handle at all

    std::string command_line;
    for (const std::string& argument : argv) {
        append_argument(command_line, argument);
    }
    std::wstring wide_command_line = wide(command_line);
    PROCESS_INFORMATION started{};
    if (::CreateProcessW(nullptr, wide_command_line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                         &started) == 0) {
        fail("CreateProcess");
    }
    ::CloseHandle(started.hThread);
    process_->process.reset(started.hProcess);
    process_->in = std::move(input.write);
    process_->out = std::move(output.read);
    process_->err = std::move(error.read);
}

ChildProcess::~ChildProcess() {
    if (process_->process) {
        ::TerminateProcess(process_->process.get(), 1);
        ::WaitForSingleObject(process_->process.get(), INFINITE);
    }
}

bool ChildProcess::write_stdin(std::string_view text) {
    while (!text.empty()) {
        DWORD put = 0;
        const auto size = static_cast<DWORD>(std::min<std::size_t>(text.size(), MAXDWORD));
        if (::WriteFile(process_->in.get(), text.data(), size, &put, nullptr) == 0) {
            return false;  // ERROR_NO_DATA or ERROR_BROKEN_PIPE: the child has closed it
        }
        text.remove_prefix(put);
    }
    return true;
}

void ChildProcess::close_stdin() { process_->in.reset(); }

std::string ChildProcess::read_stdout(std::size_t count, std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    Handle& out = process_->out;
    std::string got;
    while (got.size() < count && out && Clock::now() < deadline) {
        if (!read_available(out, got, count - got.size())) {
            pause_briefly();
        }
    }
    return got;
}

Outcome ChildProcess::finish(std::chrono::milliseconds limit) {
    const auto deadline = Clock::now() + limit;
    Process& child = *process_;
    Outcome outcome;
    while ((child.out || child.err) && Clock::now() < deadline) {
        bool busy = false;
        if (child.out) {
            busy = read_available(child.out, outcome.out, std::string::npos) || busy;
        }
        if (child.err) {
            busy = read_available(child.err, outcome.err, std::string::npos) || busy;
        }
        if (!busy) {
            pause_briefly();
        }
    }

    // A child normally ends with its outputs; one that keeps running past
    // the limit is killed and has no exit status.
    if (::WaitForSingleObject(child.process.get(), milliseconds_left(deadline)) == WAIT_OBJECT_0) {
        DWORD status = 0;
        if (::GetExitCodeProcess(child.process.get(), &status) != 0) {
            outcome.exit_status = static_cast<int>(status);
        }
    } else {
        ::TerminateProcess(child.process.get(), 1);
        ::WaitForSingleObject(child.process.get(), INFINITE);
    }
    child.process.reset();
    child.out.reset();
    child.err.reset();
    return outcome;
}

}  // namespace testing_support
