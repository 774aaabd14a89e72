// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/recovery.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <nlohmann/json.hpp>

#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <sstream>

#include "document/designdocument.h"
#include "document/filenames.h"
#include "files/atomicfile.h"
#include "files/projectfile.h"

namespace vun {

namespace {

using Json = nlohmann::json;

// A recovery or lock file is a few hundred bytes; anything larger is not one of them.
constexpr std::size_t kLargestInfo = 64 * 1024;

// The page's path as the info files keep it: readable text, whatever the bytes of its name.
std::string pageText(const std::string& page_path) {
    return QFile::decodeName(QByteArray::fromStdString(page_path)).toUtf8().toStdString();
}

// The part of a page's files' names that stands for the page.
std::string pageKey(const std::string& page_path) {
    if (page_path.empty()) return "untitled";
    const QByteArray hash =
        QCryptographicHash::hash(QByteArray::fromStdString(page_path), QCryptographicHash::Sha256);
    return hash.toHex().left(16).toStdString();
}

std::string folderFile(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

// The files of the folder whose names are `key`, a hyphen, anything and `suffix`.
QStringList filesOf(const std::string& folder, const std::string& key, const char* suffix) {
    return QDir(QString::fromStdString(folder))
        .entryList({QString::fromStdString(key) + QStringLiteral("-*") + QLatin1String(suffix)}, QDir::Files,
                   QDir::Name);
}

std::optional<Json> readJson(const std::string& path, FileError& error) {
    std::string text;
    if (auto failed = readWholeFile(path, text, kLargestInfo)) {
        error = *failed;
        return std::nullopt;
    }
    Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = FileError{path, "not a recovery file the designer wrote", 0};
        return std::nullopt;
    }
    return json;
}

bool readInfo(const Json& json, RecoveryInfo& info) {
    try {
        info.page_path = json.at("page").get<std::string>();
        info.time_ms = json.at("time").get<std::int64_t>();
        info.pid = json.at("pid").get<std::int64_t>();
        info.host = json.at("host").get<std::string>();
        info.started = json.value("started", std::int64_t{0});
        const Json& stamp = json.at("stamp");
        info.stamp.exists = stamp.at("exists").get<bool>();
        info.stamp.modified_ns = stamp.at("modified_ns").get<std::int64_t>();
        info.stamp.size = stamp.at("size").get<std::int64_t>();
    } catch (const Json::exception&) {
        return false;
    }
    return true;
}

}  // namespace

std::string RecoveryStore::defaultFolder() {
    return pathBytes(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
                     QStringLiteral("/recovery"));
}

std::int64_t RecoveryStore::processId() {
    return QCoreApplication::applicationPid();
}

std::string RecoveryStore::hostName() {
    return QSysInfo::machineHostName().toStdString();
}

std::int64_t RecoveryStore::processStart(std::int64_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (pid <= 0 || !std::getline(in, line)) return 0;
    // The command name in parentheses may hold blanks and parentheses of its own; the fields
    // after the last ')' begin with the third, the process state, and the start time is the 22nd.
    const std::size_t name_end = line.rfind(')');
    if (name_end == std::string::npos) return 0;
    std::istringstream fields(line.substr(name_end + 1));
    std::string field;
    for (int i = 3; i <= 22; ++i) {
        if (!(fields >> field)) return 0;
    }
    std::int64_t started = 0;
    const auto [end, failed] = std::from_chars(field.data(), field.data() + field.size(), started);
    return failed == std::errc() && end == field.data() + field.size() ? started : 0;
}

bool RecoveryStore::isRunning(std::int64_t pid, const std::string& host, std::int64_t started) {
    if (pid <= 0 || host != hostName()) return false;
    if (pid == processId()) return true;
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno != EPERM) return false;
    // The id may have gone to another program since the designer that wrote it stopped.
    const std::int64_t now = started == 0 ? 0 : processStart(pid);
    return now == 0 || now == started;
}

std::string RecoveryStore::ownStem(const std::string& page_path) const {
    return folderFile(m_folder, pageKey(page_path) + "-" + std::to_string(processId()));
}

std::optional<FileError> RecoveryStore::write(std::string_view text, const RecoveryInfo& info) const {
    QDir().mkpath(QString::fromStdString(m_folder));
    const std::string stem = ownStem(info.page_path);
    if (auto error = writeFileAtomically(stem + ".vun", text)) return error;
    const Json json{
        {"page", pageText(info.page_path)},
        {"stamp",
         {{"exists", info.stamp.exists}, {"modified_ns", info.stamp.modified_ns}, {"size", info.stamp.size}}},
        {"time", info.time_ms},
        {"pid", info.pid},
        {"host", info.host},
        {"started", info.started}};
    return writeFileAtomically(stem + ".json", json.dump(2) + "\n");
}

void RecoveryStore::remove(const std::string& page_path) const {
    const std::string stem = ownStem(page_path);
    // The info goes first: a copy without one is never offered, an info without its copy would be.
    QFile::remove(QString::fromStdString(stem + ".json"));
    QFile::remove(QString::fromStdString(stem + ".vun"));
}

RecoveryStore::Found RecoveryStore::leftBehind(const std::string& page_path) const {
    Found found;
    const std::string key = pageKey(page_path);
    for (const QString& name : filesOf(m_folder, key, ".json")) {
        RecoveryCopy copy;
        copy.info_path = folderFile(m_folder, name.toStdString());
        copy.design_path = copy.info_path.substr(0, copy.info_path.size() - 5) + ".vun";
        FileError error;
        const std::optional<Json> json = readJson(copy.info_path, error);
        if (!json) {
            found.unreadable.push_back(error);
            continue;
        }
        if (!readInfo(*json, copy.info)) {
            found.unreadable.push_back(
                FileError{copy.info_path, "not a recovery file the designer wrote", 0});
            continue;
        }
        // The hash names the page; the path itself tells it apart from another with the same hash.
        if (copy.info.page_path != pageText(page_path) ||
            isRunning(copy.info.pid, copy.info.host, copy.info.started))
            continue;
        if (!QFile::exists(QString::fromStdString(copy.design_path))) {
            found.unreadable.push_back(FileError{copy.design_path, "the recovery copy is missing", ENOENT});
            continue;
        }
        copy.info.page_path = page_path;
        found.copies.push_back(std::move(copy));
    }
    std::stable_sort(
        found.copies.begin(), found.copies.end(),
        [](const RecoveryCopy& a, const RecoveryCopy& b) { return a.info.time_ms > b.info.time_ms; });
    return found;
}

std::optional<FileError> RecoveryStore::readDesign(const RecoveryCopy& copy, std::string& text) const {
    return readWholeFile(copy.design_path, text);
}

void RecoveryStore::discard(const RecoveryCopy& copy) const {
    QFile::remove(QString::fromStdString(copy.info_path));
    QFile::remove(QString::fromStdString(copy.design_path));
}

std::optional<FileError> RecoveryStore::lock(const std::string& page_path) const {
    QDir().mkpath(QString::fromStdString(m_folder));
    const Json json{{"page", pageText(page_path)},
                    {"pid", processId()},
                    {"host", hostName()},
                    {"started", processStart(processId())}};
    return writeFileAtomically(ownStem(page_path) + ".lock", json.dump(2) + "\n", nullptr, LinkRule::InFolder,
                               Durability::Unsynced);
}

void RecoveryStore::unlock(const std::string& page_path) const {
    QFile::remove(QString::fromStdString(ownStem(page_path) + ".lock"));
}

std::optional<PageHolder> RecoveryStore::otherHolder(const std::string& page_path) const {
    for (const QString& name : filesOf(m_folder, pageKey(page_path), ".lock")) {
        FileError error;
        const std::optional<Json> json = readJson(folderFile(m_folder, name.toStdString()), error);
        if (!json) continue;
        PageHolder holder;
        try {
            if (json->at("page").get<std::string>() != pageText(page_path)) continue;
            holder.pid = json->at("pid").get<std::int64_t>();
            holder.host = json->at("host").get<std::string>();
            holder.started = json->value("started", std::int64_t{0});
        } catch (const Json::exception&) {
            continue;
        }
        if (holder.pid != processId() && isRunning(holder.pid, holder.host, holder.started)) return holder;
    }
    return std::nullopt;
}

RecoveryKeeper::RecoveryKeeper(DesignDocument& document, const RecoveryStore& store, QObject* parent)
    : QObject(parent), m_document(document), m_store(store) {
    m_disk.setMaxThreadCount(1);
    for (QTimer* timer : {&m_idle, &m_longest}) {
        timer->setSingleShot(true);
        connect(timer, &QTimer::timeout, this, &RecoveryKeeper::writeCopy);
    }
    setDelays(kIdleMs, kLongestMs);
    connect(&document.undoStack(), &QUndoStack::indexChanged, this, &RecoveryKeeper::designChanged);
    connect(&document.undoStack(), &QUndoStack::cleanChanged, this, &RecoveryKeeper::cleanChanged);
}

RecoveryKeeper::~RecoveryKeeper() {
    m_disk.waitForDone();
}

void RecoveryKeeper::setDelays(int idle_ms, int longest_ms) {
    m_idle.setInterval(idle_ms);
    m_longest.setInterval(longest_ms);
}

std::string RecoveryKeeper::pagePath() const {
    const Design& d = m_document.design();
    return d.project_title.empty() ? std::string() : canonicalPath(d.project_path);
}

void RecoveryKeeper::designChanged() {
    if (m_document.undoStack().isClean()) return;
    m_idle.start();
    if (!m_longest.isActive()) m_longest.start();
}

void RecoveryKeeper::cleanChanged(bool clean) {
    if (clean) removeCopy();
}

void RecoveryKeeper::writeCopy() {
    m_idle.stop();
    m_longest.stop();
    if (m_document.undoStack().isClean()) return;
    const Design& d = m_document.design();
    RecoveryInfo info{pagePath(),
                      d.project_stamp,
                      QDateTime::currentMSecsSinceEpoch(),
                      RecoveryStore::processId(),
                      RecoveryStore::hostName(),
                      RecoveryStore::processStart(RecoveryStore::processId())};
    // A page renamed since the last copy leaves no copy under its old name.
    if (m_on_disk && *m_on_disk != info.page_path) removeCopy();
    m_on_disk = info.page_path;
    m_disk.start([this, store = m_store, text = projectFileText(d), info = std::move(info)] {
        std::optional<FileError> error = store.write(text, info);
        QMetaObject::invokeMethod(
            this, [this, error = std::move(error)] { written(error); }, Qt::QueuedConnection);
    });
}

void RecoveryKeeper::written(const std::optional<FileError>& error) {
    if (!error) {
        m_reported = false;
        return;
    }
    if (!m_reported)
        emit notice(
            tr("The recovery copy of the unsaved changes cannot be written (%1: %2); it is tried again.")
                .arg(displayName(error->path), QString::fromLocal8Bit(error->reason)));
    m_reported = true;
    if (!m_document.undoStack().isClean()) m_idle.start();
}

void RecoveryKeeper::removeCopy() {
    m_idle.stop();
    m_longest.stop();
    if (!m_on_disk) return;
    m_disk.start([store = m_store, page = *m_on_disk] { store.remove(page); });
    m_on_disk.reset();
}

void RecoveryKeeper::discard() {
    removeCopy();
}

void RecoveryKeeper::flush() {
    if (!m_document.undoStack().isClean() && (m_idle.isActive() || m_longest.isActive())) writeCopy();
    waitForDisk();
}

void RecoveryKeeper::waitForDisk() {
    m_disk.waitForDone();
}

}  // namespace vun
