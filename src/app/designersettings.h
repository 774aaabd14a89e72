// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QSettings;

namespace vun {

// How many project files File > Open Recent offers.
inline constexpr int kRecentFiles = 8;

// `recent` with `path` in front, once, and no more than `kRecentFiles` entries.
std::vector<std::string> withRecentFile(std::vector<std::string> recent, const std::string& path);

// What the designer remembers from one run to the next: the recent project files, the zoom and the
// tool windows' places. It reads and writes the settings it is given,
// which the program opens under its organisation and application names and tests in a folder of
// their own.
class DesignerSettings {
public:
    explicit DesignerSettings(QSettings& settings) : m_settings(settings) {}

    // Most recent first, as the file system's bytes.
    std::vector<std::string> recentFiles() const;
    // Keeps `path` by its canonical path, so that one file is one entry from any folder.
    void addRecentFile(const std::string& path);
    void removeRecentFile(const std::string& path);
    void clearRecentFiles();

    std::optional<int> zoom() const;
    void setZoom(int zoom);

    // View > Snap to Objects; off until the user turns it on.
    bool snapToObjects() const;
    void setSnapToObjects(bool on);

    // The place of the tool window `name` when it was last hidden.
    std::optional<QPoint> toolWindowPlace(const QString& name) const;
    void setToolWindowPlace(const QString& name, const QPoint& place);

private:
    void setRecentFiles(const std::vector<std::string>& files);

    QSettings& m_settings;
};

}  // namespace vun
