// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

// Each case is a script line whose placeholders do not match its arguments; the build of each must
// fail with the check's message. Case 0 matches and must build.
#include <string>

#include "codegen/scriptformat.h"

void line(std::string& out) {
#if VUN_CASE == 0
    vun::appendScript(out, "\t touch %d,%s,%3d\n", 1, std::string("x"), 3);
#elif VUN_CASE == 1
    vun::appendScript(out, "\t touch %d,%d\n", 1);
#elif VUN_CASE == 2
    vun::appendScript(out, "\t touch %d\n", 1, 2);
#elif VUN_CASE == 3
    vun::appendScript(out, "::%s\n", 7);
#elif VUN_CASE == 4
    vun::appendScript(out, "\t clear %3d\n", "white");
#elif VUN_CASE == 5
    vun::appendScript(out, "\t clear %d\n", 7LL);
#endif
}
