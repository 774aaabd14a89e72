// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/designersettings.h"

#include <QSettings>

#include <algorithm>

#include "document/filenames.h"

namespace vun {

namespace {

const QString kRecentKey = QStringLiteral("recentFiles");
const QString kPathKey = QStringLiteral("path");
const QString kZoomKey = QStringLiteral("view/zoom");
const QString kSnapToObjectsKey = QStringLiteral("view/snapToObjects");

QString placeKey(const QString& name) {
    return QStringLiteral("toolWindows/%1/place").arg(name);
}

}  // namespace

std::vector<std::string> withRecentFile(std::vector<std::string> recent, const std::string& path) {
    std::erase(recent, path);
    recent.insert(recent.begin(), path);
    if (recent.size() > static_cast<std::size_t>(kRecentFiles)) recent.resize(kRecentFiles);
    return recent;
}

std::vector<std::string> DesignerSettings::recentFiles() const {
    std::vector<std::string> files;
    const int count = m_settings.beginReadArray(kRecentKey);
    for (int i = 0; i < count && files.size() < static_cast<std::size_t>(kRecentFiles); ++i) {
        m_settings.setArrayIndex(i);
        // Paths are kept as the file system's bytes, so that a name in any code page comes back.
        const QByteArray path = m_settings.value(kPathKey).toByteArray();
        if (!path.isEmpty()) files.push_back(path.toStdString());
    }
    m_settings.endArray();
    return files;
}

void DesignerSettings::setRecentFiles(const std::vector<std::string>& files) {
    m_settings.remove(kRecentKey);
    m_settings.beginWriteArray(kRecentKey, static_cast<int>(files.size()));
    for (std::size_t i = 0; i < files.size(); ++i) {
        m_settings.setArrayIndex(static_cast<int>(i));
        m_settings.setValue(kPathKey, QByteArray::fromStdString(files[i]));
    }
    m_settings.endArray();
}

void DesignerSettings::addRecentFile(const std::string& path) {
    setRecentFiles(withRecentFile(recentFiles(), canonicalPath(path)));
}

void DesignerSettings::removeRecentFile(const std::string& path) {
    std::vector<std::string> files = recentFiles();
    std::erase(files, path);
    setRecentFiles(files);
}

void DesignerSettings::clearRecentFiles() {
    setRecentFiles({});
}

std::optional<int> DesignerSettings::zoom() const {
    bool ok = false;
    const int zoom = m_settings.value(kZoomKey).toInt(&ok);
    if (!ok) return std::nullopt;
    return zoom;
}

void DesignerSettings::setZoom(int zoom) {
    m_settings.setValue(kZoomKey, zoom);
}

bool DesignerSettings::snapToObjects() const {
    return m_settings.value(kSnapToObjectsKey, false).toBool();
}

void DesignerSettings::setSnapToObjects(bool on) {
    m_settings.setValue(kSnapToObjectsKey, on);
}

std::optional<QPoint> DesignerSettings::toolWindowPlace(const QString& name) const {
    const QVariant place = m_settings.value(placeKey(name));
    if (!place.isValid()) return std::nullopt;
    return place.toPoint();
}

void DesignerSettings::setToolWindowPlace(const QString& name, const QPoint& place) {
    m_settings.setValue(placeKey(name), place);
}

}  // namespace vun
