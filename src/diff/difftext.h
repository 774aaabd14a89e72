// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <string>
#include <vector>

#include "diff/designdiff.h"

namespace vun {

enum class DiffObject { Page, Button, Bargraph };

// One line of a diff as a reviewer reads it, in UTF-8, and the object it is about: its slots in
// the two designs, 0 on the side that lacks it.
struct DiffLine {
    DiffObject object = DiffObject::Page;
    int a = 0;
    int b = 0;
    std::string text;
};

// The lines of a diff of `a` against `b`: the page, then the buttons and the bargraphs, each
// changed, added, removed. `button 3 (key 12 "start"): pos 50,50 → 70,50; text off "Start" → "Go"`,
// `+ button 7 (key 40 "stop")`, `- bargraph 2 (bar_2)`.
std::vector<DiffLine> diffLines(const DesignDiff& diff, const Design& a, const Design& b);
// The changed page settings one by one, "res_x 320 → 400", as the page's line lists them.
std::vector<std::string> pageChanges(const DesignDiff& diff, const Design& a, const Design& b);
// "2 changed, 1 added, 1 removed".
std::string diffSummary(const DesignDiff& diff);

// How a button and a bargraph are named in a line: (key 12 "start"), (bar_2); a bargraph without
// a name has none.
std::string buttonLabel(const ButtonRecord& button);
std::string bargraphLabel(const BargraphRecord& bargraph);

// The design as stable text for comparing versions line by line: the page settings, then one block
// per button and per bargraph in the order they are matched by (buttons by key, then by name,
// then by slot), one `FIELD = VALUE` line a field and no slot number, so that deleting an object
// removes its block alone.
std::string designText(const Design& design);

}  // namespace vun
