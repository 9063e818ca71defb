// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

// The console entry's cases for the page's test (browser_test.js): the rows of
// the entry's tables, entries[] (support/entry_readings.h) and sessions[]
// (support/entry_sessions.h), each case's name and input, as the GoogleTest
// suites take them.
//
//   entry_cases          prints them as JSON, one array a table:
//                        {"entries": [{"name": "...", "input": "..."}, ...], "sessions": [...]}
//   entry_cases --check  reads them back on its standard input as the test
//                        took them, each case's table, name and input, each
//                        followed by a NUL, and exits 0 if they are every case
//                        of the tables in their order, byte for byte; else it
//                        names the first that is not, and exits 1.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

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

// A table's cases, its input the field `input` of each row.
template <typename Case, std::size_t size>
void print_table(const char* table, const Case (&cases)[size], const char* Case::*input) {
    std::cout << json_string(table) << ": [";
    const char* separator = "\n";
    for (const Case& c : cases) {
        std::cout << separator << "  {\"name\": " << json_string(c.name) << ", \"input\": " << json_string(c.*input)
                  << '}';
        separator = ",\n";
    }
    std::cout << "\n]";
}

// The next field of what the test gave back, up to its NUL; false at the end
// of the input.
bool next_field(std::string_view& given, std::string_view& field) {
    const std::size_t end = given.find('\0');
    if (end == std::string_view::npos) {
        return false;
    }
    field = given.substr(0, end);
    given.remove_prefix(end + 1);
    return true;
}

// Whether `given` goes on with each case of the table, in its order; says
// the first that it does not.
template <typename Case, std::size_t size>
bool given_back(std::string_view& given, const char* table, const Case (&cases)[size], const char* Case::*input) {
    for (const Case& c : cases) {
        std::string_view fields[3];
        for (std::string_view& field : fields) {
            if (!next_field(given, field)) {
                std::cerr << "entry_cases: the test gave back no " << table << '.' << c.name << " (" << table << " has "
                          << size << " cases)\n";
                return false;
            }
        }
        const std::string_view expected[3] = {table, c.name, c.*input};
        for (int i = 0; i < 3; ++i) {
            if (fields[i] != expected[i]) {
                std::cerr << "entry_cases: for " << table << '.' << c.name << " the test gave back "
                          << json_string(fields[0]) << ", " << json_string(fields[1]) << ", " << json_string(fields[2])
                          << ", where the table has " << json_string(expected[0]) << ", " << json_string(expected[1])
                          << ", " << json_string(expected[2]) << '\n';
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    using testing_support::Entry;
    using testing_support::Session;
    const std::string_view mode = argc > 1 ? argv[1] : "";
    if (mode.empty()) {
        std::cout << "{";
        print_table("entries", testing_support::entries, &Entry::input);
        std::cout << ",\n";
        print_table("sessions", testing_support::sessions, &Session::typed);
        std::cout << "}\n";
        return std::cout.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    if (mode != "--check" || argc > 2) {
        std::cerr << "usage: entry_cases [--check]\n";
        return EXIT_FAILURE;
    }
    const std::string input{std::istreambuf_iterator<char>{std::cin}, std::istreambuf_iterator<char>{}};
    std::string_view given = input;
    if (!given_back(given, "entries", testing_support::entries, &Entry::input) ||
        !given_back(given, "sessions", testing_support::sessions, &Session::typed)) {
        return EXIT_FAILURE;
    }
    if (!given.empty()) {
        std::cerr << "entry_cases: the test gave back more than the tables' cases: " << json_string(given) << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
