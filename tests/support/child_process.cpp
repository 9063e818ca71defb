// SPDX-FileCopyrightText: The cilindro authors
// SPDX-License-Identifier: MIT

#include "child_process.h"

namespace testing_support {

std::ostream& operator<<(std::ostream& os, const Outcome& outcome) {
    os << "exit status ";
    // Tests whether a status is present, not its value: an exit status of 0 prints as 0, and the
    // other wording appears only when there is none.
    if (outcome.exit_status) {
        os << *outcome.exit_status;
    } else {
        os << "none (killed or still running)";
    }
    if (outcome.signal != 0) {
        os << ", killed by signal " << outcome.signal;
    }
    return os << ", stdout \"" << outcome.out << "\", stderr \"" << outcome.err << '"';
}

}  // namespace testing_support
