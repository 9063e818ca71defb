// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_ENTRY_PROMPTS_H
#define TESTS_SUPPORT_ENTRY_PROMPTS_H

#include <string>

namespace testing_support {

// The console entry's prompts, each written before its read.
inline constexpr const char* prompt_x = " Valore cordinata X: ";
inline constexpr const char* prompt_y = " Valore cordinata Y: ";
inline constexpr const char* prompt_raggio = " Valore raggio: ";
inline const std::string all_prompts = std::string{prompt_x} + prompt_y + prompt_raggio;

}  // namespace testing_support

#endif  // TESTS_SUPPORT_ENTRY_PROMPTS_H
