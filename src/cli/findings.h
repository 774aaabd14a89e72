// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "check/designcheck.h"

namespace vun::cli {

// The findings of the file `path` as the check prints them: one line each, led by the path.
std::string findingLines(const std::string& path, const std::vector<CheckFinding>& findings);
// The findings as the check's JSON lists them, texts in UTF-8.
nlohmann::ordered_json findingsJsonList(const std::vector<CheckFinding>& findings);

// The check of a folder's pages and its own rules; the exit status of the check.
int checkFolder(const std::string& path, bool json, bool strict);
// Generates a folder's pages; the exit status of the generate.
int generateFolder(const std::string& path, bool prune);
// Whether `path` names a folder, which the check and the generate take as a whole.
bool isFolder(const std::string& path);

}  // namespace vun::cli
