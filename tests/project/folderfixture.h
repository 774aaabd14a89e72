// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/projectfile.h"
#include "support/testfiles.h"

namespace vun::test {

// A button of a test page: its key and name.
struct KeyAndName {
    int key;
    std::string name;
};

// A page of buttons with `buttons`' keys and names, side by side on the page.
inline std::unique_ptr<Design> pageDesign(const std::vector<KeyAndName>& buttons) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    int x = 30;
    for (const KeyAndName& b : buttons) {
        ButtonRecord record = design->buttons[0];
        record.key = b.key;
        record.name = b.name;
        record.pos_x = x;
        record.pos_y = 40;
        record.size_x = 20;
        record.size_y = 20;
        x += 24;
        insertButton(*design, record);
    }
    return design;
}

inline std::string writePage(const TempDir& dir, const std::string& name,
                             const std::vector<KeyAndName>& buttons) {
    const std::string path = dir.file(name);
    EXPECT_FALSE(writeProjectFile(*pageDesign(buttons), path));
    return path;
}

// Every file of a folder with its bytes, to see what an operation changed there.
inline std::map<std::string, std::string> folderContents(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (!entry.is_directory(ignored))
            contents[entry.path().filename().string()] = readBytes(entry.path().string());
    return contents;
}

}  // namespace vun::test
