#include <gtest/gtest.h>

#include <QApplication>
#include <QLocale>
#include <QStandardPaths>

#include <cstdlib>

#include "app/designerapp.h"

// Window tests drive the real widgets on the offscreen platform, without a display.
int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QLocale::setDefault(QLocale::c());
    QApplication app(argc, argv);
    // Nothing that a test remembers reaches the user's own settings.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setWindowIcon(vun::designerIcon());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
