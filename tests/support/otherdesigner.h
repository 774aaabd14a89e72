// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>

#include "document/recovery.h"

namespace vun::test {

// The lock `lock_text` of this process as the process `pid` would have written it, started at
// `started` (by default, when `pid` did start): the tests' stand-in for another designer.
inline std::string asLockOf(const std::string& lock_text, std::int64_t pid, std::int64_t started = -1) {
    nlohmann::json json = nlohmann::json::parse(lock_text);
    json["pid"] = pid;
    json["started"] = started < 0 ? RecoveryStore::processStart(pid) : started;
    return json.dump(2) + "\n";
}

}  // namespace vun::test
