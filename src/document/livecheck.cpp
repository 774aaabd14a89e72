// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/livecheck.h"

#include <QCoreApplication>
#include <QStringList>

#include "check/checkrules.h"
#include "document/folderpages.h"
#include "render/textcodec.h"

namespace vun {

LiveCheck::LiveCheck(DesignDocument& document, QObject* parent) : QObject(parent), m_document(document) {
    m_timer.setSingleShot(true);
    m_timer.setInterval(kDelayMs);
    connect(&m_timer, &QTimer::timeout, this, &LiveCheck::run);
    // The check reads the objects, the page, the other pages' buttons and the project's name (a
    // bargraph's name must not be the page's label); the selection and the user colours it does not.
    connect(&m_document, &DesignDocument::changed, this, [this](const DesignUpdate& update) {
        constexpr DesignChanges kRead = DesignChange::Objects | DesignChange::Page | DesignChange::PageSize |
                                        DesignChange::Foreign | DesignChange::Name;
        if (update.what & kRead) schedule();
    });
    run();
}

// A change while the timer runs joins the check it is waiting for.
void LiveCheck::schedule() {
    if (!m_timer.isActive()) m_timer.start();
}

void LiveCheck::setFolder(const FolderPages* folder) {
    m_folder = folder;
    if (folder != nullptr) connect(folder, &FolderPages::listingChanged, this, &LiveCheck::schedule);
    schedule();
}

void LiveCheck::run() {
    const Design& design = m_document.design();
    m_findings = checkDesign(design);
    // In the folder that is listed, the other pages' keys and names come from the pages themselves
    // rather than from the defines file, which may be stale.
    const bool named = !design.project_title.empty();
    if (m_folder != nullptr && m_folder->listed() &&
        (!named || pageFolderOf(design.project_path) == m_folder->folder())) {
        std::erase_if(m_findings, [](const CheckFinding& f) { return f.rule == check::kKeyOtherPage; });
        const std::vector<CheckFinding> against = checkAgainstOtherPages(
            pageButtons(design), named ? design.project_title : std::string(), m_folder->listing());
        m_findings.insert(m_findings.end(), against.begin(), against.end());
        orderFindings(m_findings);
    }
    m_counts = countFindings(m_findings);
    emit updated();
}

namespace {

// The translations of the check's patterns and words are kept under one name.
constexpr const char* kCheckContext = "vun::DesignCheck";

}  // namespace

QString checkWord(std::string_view english) {
    return QCoreApplication::translate(kCheckContext, std::string(english).c_str());
}

QString phraseText(const FindingPhrase& phrase) {
    if (phrase.pattern == nullptr) return {};
    const QString pattern = QCoreApplication::translate(kCheckContext, phrase.pattern);
    QString text;
    // Filled in one pass, so that a value that holds "%2" stays as it is.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern[i];
        const qsizetype index = i + 1 < pattern.size() ? pattern[i + 1].unicode() - u'1' : -1;
        if (c == u'%' && index >= 0 && index < 9 && index < std::ssize(phrase.values)) {
            const PhraseValue& value = phrase.values[static_cast<std::size_t>(index)];
            text += value.word ? checkWord(value.text) : fromWindows1252(value.text);
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QString findingText(const CheckFinding& finding) {
    const QString label = phraseText(finding.label);
    const QString text = phraseText(finding.text);
    return label.isEmpty() ? text : label + QStringLiteral(": ") + text;
}

QString checkSummaryText(CheckCounts counts) {
    const auto part = [](int n, const char* one, const char* many) {
        return QCoreApplication::translate(kCheckContext, n == 1 ? one : many).arg(n);
    };
    QStringList parts;
    if (counts.errors > 0) parts << part(counts.errors, "%1 error", "%1 errors");
    if (counts.warnings > 0) parts << part(counts.warnings, "%1 warning", "%1 warnings");
    return parts.join(QStringLiteral(", "));
}

}  // namespace vun
