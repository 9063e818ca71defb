// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_TEXT_MODE_H
#define TESTS_SUPPORT_TEXT_MODE_H

#include <string>
#include <string_view>

namespace testing_support {

// `text` as a program of this platform writes it to a stream in text mode:
// each line end is the platform's, LF on POSIX systems and CR LF on Windows.
inline std::string text_mode(std::string_view text) {
#ifdef _WIN32
    std::string lines;
    lines.reserve(text.size());
    for (const char c : text) {
        if (c == '\n') {
            lines += '\r';
        }
        lines += c;
    }
    return lines;
#else
    return std::string{text};
#endif
}

}  // namespace testing_support

#endif  // TESTS_SUPPORT_TEXT_MODE_H
