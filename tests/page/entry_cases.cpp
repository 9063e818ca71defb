// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The console entry's cases for the page's test (browser_test.js): the rows of
// the entry's tables, entries[] (support/entry_readings.h) and sessions[]
// (support/entry_sessions.h), in their order, as the GoogleTest suites take them.
//
//   entry_cases          prints them as JSON:
//                        [{"table": "entries", "name": "...", "input": "..."}, ...]
//   entry_cases --check  reads back on its standard input each case's table,
//                        name and input, each followed by a NUL, as the test
//                        took them, and exits 0 if they are every case in their
//                        order, byte for byte; else it names the first that is
//                        not, and exits 1.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "support/entry_readings.h"
#include "support/entry_sessions.h"

namespace {

// `text` as a JSON string: quoted, with the quote, the backslash and every
// control character escaped.
std::string json_string(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20 || byte == 0x7f) {
            char escape[7];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(byte));
            json += escape;
        } else {
            json += c;
        }
    }
    return json + '"';
}

struct Case {
    std::string_view table;
    std::string_view name;
    std::string_view input;
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const testing_support::Entry& entry : testing_support::entries) {
        all.push_back({"entries", entry.name, entry.input});
    }
    for (const testing_support::Session& session : testing_support::sessions) {
        all.push_back({"sessions", session.name, session.typed});
    }
    return all;
}

// A case's fields, JSON strings.
std::string fields(const Case& c) {
    return json_string(c.table) + ", " + json_string(c.name) + ", " + json_string(c.input);
}

// Whether `given` is every case, in order; says the first that it is not.
bool given_back(std::string_view given) {
    for (const Case& expected : cases()) {
        std::string_view field[3];
        for (std::string_view& next : field) {
            const std::size_t end = given.find('\0');
            if (end == std::string_view::npos) {
                std::cerr << "entry_cases: the test gave back no " << expected.table << '.' << expected.name << '\n';
                return false;
            }
            next = given.substr(0, end);
            given.remove_prefix(end + 1);
        }
        const Case c{field[0], field[1], field[2]};
        if (c.table != expected.table || c.name != expected.name || c.input != expected.input) {
            std::cerr << "entry_cases: for " << expected.table << '.' << expected.name << " the test gave back "
                      << fields(c) << ", where the table has " << fields(expected) << '\n';
            return false;
        }
    }
    if (!given.empty()) {
        std::cerr << "entry_cases: the test gave back more than the tables' cases: " << json_string(given) << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode.empty()) {
        const char* separator = "[\n";
        for (const Case& c : cases()) {
            std::cout << separator << "  {\"table\": " << json_string(c.table) << ", \"name\": " << json_string(c.name)
                      << ", \"input\": " << json_string(c.input) << '}';
            separator = ",\n";
        }
        std::cout << "\n]\n";
        return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (mode != "--check" || argc > 2) {
        std::cerr << "usage: entry_cases [--check]\n";
        return EXIT_FAILURE;
    }
    const std::string input{std::istreambuf_iterator<char>{std::cin}, std::istreambuf_iterator<char>{}};
    return given_back(input) ? EXIT_SUCCESS : EXIT_FAILURE;
}
