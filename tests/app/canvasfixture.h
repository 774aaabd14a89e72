// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSettings>

#include <functional>
#include <memory>

#include "app/canvaswidget.h"
#include "app/canvaswindow.h"
#include "document/designdocument.h"
#include "support/scriptedprompts.h"
#include "support/testfiles.h"

namespace vun::test {

// The designer as the program starts it, with scripted prompts and a folder of its own.
class CanvasFixture : public testing::Test {
protected:
    void start(const std::optional<std::string>& path = std::nullopt) {
        m_window.reset();
        m_window = std::make_unique<CanvasWindow>(m_document, prompts, remembered, recoveryFolder());
        m_window->start(path);
        QApplication::processEvents();
    }

    CanvasWindow& window() { return *m_window; }
    // Where the designer keeps its recovery copies and page locks in the test.
    std::string recoveryFolder() const { return dir.file("recovery"); }
    // Runs the menu command whose action has the object name `name`.
    void trigger(const char* name) {
        QAction* action = m_window->findChild<QAction*>(QString::fromUtf8(name));
        ASSERT_NE(action, nullptr) << name;
        action->trigger();
        QApplication::processEvents();
    }
    // Closes the window as the user does and starts the designer again, as the next run does.
    void restart(const std::optional<std::string>& path = std::nullopt) {
        m_window->close();
        start(path);
    }
    // The title as the window system shows it: "*" after the name while there are unsaved changes.
    QString shownTitle() {
        QString title = m_window->windowTitle();
        title.replace(QStringLiteral("[*]"), m_window->isWindowModified() ? QStringLiteral("*") : QString());
        return title;
    }
    DesignDocument& document() { return m_document; }
    const Design& design() const { return m_document.design(); }

    // An edit as any window makes it: one button more, from the template.
    void insertAButton() { m_document.insertButtonFrom(0); }
    // Puts the design into a state that the test describes, as a load of such a file would.
    void setUpDesign(const std::function<void(Design&)>& change) {
        m_document.commitPendingEdits();
        auto changed = std::make_unique<Design>(m_document.design());
        change(*changed);
        m_document.adopt(std::move(changed));
    }
    // Copies the example page into the test's folder.
    std::string examplePage(const std::string& name = "start.vun") const {
        const std::string path = dir.file(name);
        writeBytes(path, readBytes(dataPath("../../examples/start.vun")));
        return path;
    }

    TempDir dir;
    ScriptedPrompts prompts;
    // What the designer remembers between runs, in the test's own folder.
    QSettings remembered{QString::fromStdString(dir.file("settings.ini")), QSettings::IniFormat};

private:
    DesignDocument m_document;
    std::unique_ptr<CanvasWindow> m_window;
};

}  // namespace vun::test
