// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "preview/griddisplay.h"
#include "preview/scriptmachine.h"

namespace vun::test {

// Declarations beside every script of the language tests.
inline constexpr const char* kTestDeclarations = "defvar a = 0 \ndefvar b = 10 \ndefstr s,20 \n";

// A script file "t.hok" read beside "v.hok" and run from its label main on a 40 × 30 screen of
// the 64-colour panel.
class ScriptRun {
public:
    explicit ScriptRun(const std::string& script, const std::string& declarations = kTestDeclarations,
                       const RunBounds& bounds = {})
        : display(40, 30) {
        auto read = ScriptProgram::read({{"v.hok", declarations}, {"t.hok", script}});
        if (auto* error = std::get_if<ScriptError>(&read)) {
            outcome = error->message();
            return;
        }
        program.emplace(std::move(std::get<ScriptProgram>(read)));
        machine = std::make_unique<ScriptMachine>(*program, display, 1);
        machine->setBounds(bounds);
        if (auto error = machine->powerOn()) {
            outcome = error->message();
        } else if (auto run = machine->call("main")) {
            outcome = run->message();
        }
    }

    // The number in variable `name`, or a failure when there is none.
    std::int32_t number(const std::string& name) const {
        const ScriptValue* v = machine ? machine->variable(name) : nullptr;
        EXPECT_NE(v, nullptr) << name << ": " << outcome;
        return v == nullptr ? 0 : v->number;
    }

    GridDisplay display;
    std::optional<ScriptProgram> program;
    std::unique_ptr<ScriptMachine> machine;
    std::string outcome;  // empty when the run ended with its return
};

// A script and the message that its run must stop with.
struct ErrorCase {
    std::string script;
    std::string message;
};

// Routine main with `body`, then its return.
inline std::string mainRoutine(const std::string& body, const std::string& after = {}) {
    return "::main\n" + body + "\nreturn\n" + after;
}

}  // namespace vun::test
