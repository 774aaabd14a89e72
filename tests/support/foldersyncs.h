// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include "files/atomicfile.h"

namespace vun::test {

// Counts the folder syncs of the writes made while it lives, in place of the real sync.
class FolderSyncs {
public:
    FolderSyncs() : m_previous(setFolderSync(&record)) { s_count = 0; }
    ~FolderSyncs() { setFolderSync(m_previous); }
    FolderSyncs(const FolderSyncs&) = delete;
    FolderSyncs& operator=(const FolderSyncs&) = delete;

    int count() const { return s_count; }

private:
    static int record(int) {
        ++s_count;
        return 0;
    }
    static inline int s_count = 0;
    FolderSync m_previous;
};

}  // namespace vun::test
