// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>

#include "app/designerapp.h"

// Window tests drive the real widgets on the offscreen platform, without a display, on one screen
// of a small laptop: 1280 × 800 pixels.
int main(int argc, char** argv) {
    QTemporaryDir platform;
    const std::string config = platform.filePath(QStringLiteral("screens.json")).toStdString();
    std::ofstream(config)
        << R"({"screens": [{"name": "laptop", "x": 0, "y": 0, "width": 1280, "height": 800,)"
           R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1.0}]})";
    ::setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).c_str(), 1);
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    // Nothing that a test remembers reaches the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setWindowIcon(vun::designerIcon());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
