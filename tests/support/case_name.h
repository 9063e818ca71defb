// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#ifndef TESTS_SUPPORT_CASE_NAME_H
#define TESTS_SUPPORT_CASE_NAME_H

#include <gtest/gtest.h>

#include <string>

namespace testing_support {

// Names each instance of a parameterised test after its case's `name` field.
struct CaseName {
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param_info) const {
        return param_info.param.name;
    }
};

}  // namespace testing_support

#endif  // TESTS_SUPPORT_CASE_NAME_H
