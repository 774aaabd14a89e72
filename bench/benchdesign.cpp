// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "benchdesign.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "files/projectfile.h"

namespace vun::bench {

std::unique_ptr<Design> makeDesign(int buttons, int bargraphs, int res_x, int res_y) {
    auto design = std::make_unique<Design>();
    initDesign(*design);
    design->page.res_x = res_x;
    design->page.res_y = res_y;
    rebuildSnapTables(*design);
    const int columns = std::max(1, res_x / 90);
    for (int i = 0; i < buttons && i + 1 < kSlots; ++i) {
        ButtonRecord b = design->buttons[0];
        b.key = 1 + i % 255;  // touch keys are 0 … 255; a full page shares some
        b.name = "button_" + std::to_string(i + 1);
        b.pos_x = 45 + (i % columns) * 90;
        b.pos_y = 25 + (i / columns) * 50 % std::max(1, res_y - 50);
        b.style_form = {1 + i % 6, 1 + (i + 1) % 6};
        b.text = {"Pump " + std::to_string(i + 1) + "\r\nOff", "Pump " + std::to_string(i + 1) + "\r\nOn"};
        b.save_status = i % 2;
        insertButton(*design, b);
    }
    for (int i = 0; i < bargraphs && i + 1 < kSlots; ++i) {
        BargraphRecord g = design->bargraphs[0];
        g.name = "bar_" + std::to_string(i + 1);
        g.style_form = 1 + i % 2;
        g.pos_x = 50 + (i * 37) % std::max(1, res_x - 100);
        g.pos_y = 50 + (i * 53) % std::max(1, res_y - 100);
        g.test = i % 37;
        applyBargraphExtent(g);
        insertBargraph(*design, g);
    }
    design->cur_button = 0;
    design->cur_bargraph = 0;
    return design;
}

const Design& fullPage() {
    static const auto design = makeDesign(kSlots - 1, kSlots - 1);
    return *design;
}

std::string fullPageFile(const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    static std::set<std::string> written;
    if (!written.contains(path) && !writeProjectFile(fullPage(), path)) written.insert(path);
    return path;
}

std::string fullPageFolder(const std::string& name, int pages) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
    static std::set<std::string> made;
    if (made.insert(path.string()).second) {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        const std::string page = fullPageFile(name + "-page.vun");
        for (int i = 1; i <= pages; ++i) {
            char file[32];
            std::snprintf(file, sizeof file, "page%02d.vun", i);
            std::filesystem::copy_file(page, path / file, std::filesystem::copy_options::overwrite_existing);
        }
    }
    return path.string();
}

}  // namespace vun::bench
