// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "app/pageswindow.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProcess>

#include <array>

#include "codegen/pageoutputs.h"
#include "dialogs/dialoglayout.h"
#include "document/filenames.h"
#include "document/livecheck.h"
#include "files/paths.h"
#include "project/pageoperations.h"

namespace vun {

namespace {

enum Control { kNewPage = 1, kDuplicate, kRename, kDelete, kNewWindow };

// The program's own window, so its captions are translated, unlike those of the panel's windows.
constexpr std::array kControls = {
    ControlSpec{kNewPage, ControlKind::PushButton, QT_TRANSLATE_NOOP("vun::PagesWindow", "New Page"), 4, 208,
                64, 14},
    ControlSpec{kDuplicate, ControlKind::PushButton, QT_TRANSLATE_NOOP("vun::PagesWindow", "Duplicate"), 72,
                208, 64, 14},
    ControlSpec{kRename, ControlKind::PushButton, QT_TRANSLATE_NOOP("vun::PagesWindow", "Rename…"), 140, 208,
                64, 14},
    ControlSpec{kDelete, ControlKind::PushButton, QT_TRANSLATE_NOOP("vun::PagesWindow", "Delete…"), 4, 226,
                64, 14},
    ControlSpec{kNewWindow, ControlKind::PushButton,
                QT_TRANSLATE_NOOP("vun::PagesWindow", "Open in New Window"), 72, 226, 132, 14},
};
constexpr int kWidth = 208, kHeight = 244;
constexpr int kListX = 4, kListY = 4, kListW = 200, kListH = 200;

// The item's page, as the file system's bytes.
constexpr int kPathRole = Qt::UserRole;

std::string bytesOf(const QListWidgetItem* item) {
    return item->data(kPathRole).toByteArray().toStdString();
}

// The thumbnail's place before it is drawn: a grey field of the thumbnail's size.
QIcon placeholderIcon() {
    QPixmap pixmap(FolderPages::kThumbnailSize, FolderPages::kThumbnailSize * 3 / 4);
    pixmap.fill(QColor(0xE0, 0xE0, 0xE0));
    return QIcon(pixmap);
}

// A thumbnail on a canvas of the full thumbnail size, so that every row has the same height.
QIcon thumbnailIcon(const QImage& image) {
    QPixmap pixmap(FolderPages::kThumbnailSize, FolderPages::kThumbnailSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.drawImage((pixmap.width() - image.width()) / 2, (pixmap.height() - image.height()) / 2, image);
    return QIcon(pixmap);
}

}  // namespace

QString pageRowText(const FolderPage& page) {
    const QString name = displayName(page.file_name);
    if (page.unreadable)
        return name + QLatin1Char('\n') +
               PagesWindow::tr("cannot be read: %1").arg(QString::fromLocal8Bit(page.unreadable->reason));
    const auto count = [](int n, const QString& one, const QString& many) {
        return (n == 1 ? one : many).arg(n);
    };
    QString text = name + QLatin1Char('\n') + QStringLiteral("%1 × %2, ").arg(page.width).arg(page.height) +
                   count(page.buttons, PagesWindow::tr("%1 button"), PagesWindow::tr("%1 buttons")) +
                   QStringLiteral(", ") +
                   count(page.bargraphs, PagesWindow::tr("%1 bargraph"), PagesWindow::tr("%1 bargraphs"));
    QStringList marks;
    if (const QString summary = checkSummaryText(page.counts); !summary.isEmpty()) marks << summary;
    if (page.notGenerated()) marks << QString::fromUtf8(kNotGenerated);
    if (!marks.isEmpty()) text += QStringLiteral("\n⚠ ") + marks.join(QStringLiteral(", "));
    return text;
}

PagesWindow::PagesWindow(DesignDocument& document, ProjectFlows& flows, Prompts& prompts, FolderPages& folder,
                         QWidget* owner)
    : ToolWindow(tr("Pages"), kWidth, kHeight, owner),
      m_document(document),
      m_flows(flows),
      m_prompts(prompts),
      m_folder(folder) {
    setObjectName(QStringLiteral("PagesWindow"));
    const std::vector<QWidget*> controls = placeControls(this, kControls);
    m_list = new QListWidget(this);
    m_list->setObjectName(QStringLiteral("pages"));
    m_list->setGeometry(dialogRect(kListX, kListY, kListW, kListH));
    m_list->setFont(controls.front()->font());
    m_list->setIconSize(QSize(FolderPages::kThumbnailSize, FolderPages::kThumbnailSize));
    m_list->setUniformItemSizes(true);
    m_list->setWordWrap(true);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setTextElideMode(Qt::ElideMiddle);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    setTabOrder(m_list, controls.front());

    const std::array<void (PagesWindow::*)(), 5> actions = {
        &PagesWindow::newPage, &PagesWindow::duplicateChosen, &PagesWindow::renameChosen,
        &PagesWindow::deleteChosen, &PagesWindow::openChosenInNewWindow};
    for (std::size_t i = 0; i < actions.size(); ++i) {
        auto* button = static_cast<QAbstractButton*>(controls[i]);
        button->setText(tr(kControls[i].caption));
        connect(button, &QAbstractButton::clicked, this, actions[i]);
    }
    connect(m_list, &QListWidget::itemActivated, this, [this] { openChosen(); });
    connect(m_list, &QWidget::customContextMenuRequested, this, [this, actions](const QPoint& at) {
        QMenu menu(this);
        menu.addAction(tr("Open"), this, &PagesWindow::openChosen);
        for (std::size_t i = 0; i < actions.size(); ++i)
            menu.addAction(tr(kControls[i].caption), this, actions[i]);
        menu.exec(m_list->viewport()->mapToGlobal(at));
    });
    connect(&m_folder, &FolderPages::listingChanged, this, &PagesWindow::fill);
    connect(&m_folder, &FolderPages::thumbnailChanged, this, &PagesWindow::showThumbnail);
    connect(&m_document, &DesignDocument::titleChanged, this, &PagesWindow::fill);
    fill();
}

void PagesWindow::showEvent(QShowEvent* event) {
    ToolWindow::showEvent(event);
    m_list->setFocus();
}

std::optional<std::string> PagesWindow::chosenPage() const {
    const QListWidgetItem* item = m_list->currentItem();
    if (item == nullptr) return std::nullopt;
    return bytesOf(item);
}

bool PagesWindow::isOpenPage(const std::string& path) const {
    const Design& d = m_document.design();
    return !d.project_title.empty() && resolvedPath(d.project_path) == resolvedPath(path);
}

QListWidgetItem* PagesWindow::itemOf(const std::string& path) const {
    for (int i = 0; i < m_list->count(); ++i)
        if (bytesOf(m_list->item(i)) == path) return m_list->item(i);
    return nullptr;
}

// Rebuilds the rows, keeping the chosen page; the open page is shown bold and chosen when none was.
void PagesWindow::fill() {
    const std::optional<std::string> was = chosenPage();
    m_list->clear();
    const QIcon placeholder = placeholderIcon();
    QListWidgetItem* chosen = nullptr;
    for (const FolderPage& page : m_folder.listing().pages) {
        auto* item = new QListWidgetItem(pageRowText(page), m_list);
        item->setData(kPathRole, QByteArray::fromStdString(page.path));
        const QImage thumbnail = m_folder.thumbnail(page.path);
        item->setIcon(thumbnail.isNull() ? placeholder : thumbnailIcon(thumbnail));
        if (page.counts.errors > 0 || page.notGenerated() || page.unreadable)
            item->setForeground(QColor(0xB0, 0, 0));
        if (isOpenPage(page.path)) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
            if (!was) chosen = item;
        }
        if (was && page.path == *was) chosen = item;
    }
    if (chosen == nullptr && m_list->count() > 0) chosen = m_list->item(0);
    if (chosen != nullptr) m_list->setCurrentItem(chosen);
}

void PagesWindow::showThumbnail(const QString& path) {
    if (QListWidgetItem* item = itemOf(pathBytes(path)))
        item->setIcon(thumbnailIcon(m_folder.thumbnail(pathBytes(path))));
}

void PagesWindow::openChosen() {
    const std::optional<std::string> path = chosenPage();
    if (!path || isOpenPage(*path)) return;
    m_flows.openFlow(this, *path);
    // The list keeps the keys, so that Down and Return open the next page.
    activateWindow();
    m_list->setFocus();
}

void PagesWindow::showError(const FileError& error) {
    m_prompts.warn(this, errorText(error));
}

std::optional<std::string> PagesWindow::askPath(const QString& question, const std::string& initial) {
    const std::optional<QString> name = m_prompts.askPageName(this, question, displayName(initial));
    if (!name) return std::nullopt;
    std::string file = pathBytes(*name);
    if (!file.ends_with(".vun") && file.find('.') == std::string::npos) file += ".vun";
    return m_folder.folder() + "/" + file;
}

void PagesWindow::newPage() {
    if (m_folder.folder().empty()) return;
    const std::optional<std::string> path = askPath(tr("Name of the new page:"), "page.vun");
    if (!path) return;
    if (auto error = checkNewPageName("", *path)) return showError(*error);
    if (m_flows.offerToSave(this) != FlowOutcome::Done) return;
    auto fresh = std::make_unique<Design>();
    initDesign(*fresh);
    if (auto error = saveProject(*fresh, *path)) return showError(*error);
    m_document.load(*path);
    m_folder.refresh();
}

void PagesWindow::duplicateChosen() {
    const std::optional<std::string> source = chosenPage();
    if (!source) return;
    const std::string stem = fileNameOf(*source).substr(0, fileNameOf(*source).size() - 4);
    const std::optional<std::string> path = askPath(tr("Name of the copy:"), stem + "_copy.vun");
    if (!path) return;
    if (auto error = duplicatePage(*source, *path)) return showError(*error);
    m_folder.refresh();
}

void PagesWindow::renameChosen() {
    const std::optional<std::string> old_path = chosenPage();
    if (!old_path) return;
    const std::optional<std::string> path = askPath(tr("New name of the page:"), fileNameOf(*old_path));
    if (!path) return;
    const bool open = isOpenPage(*old_path);
    if (auto error = renamePage(*old_path, *path)) return showError(*error);
    if (open) m_document.renameProject(*path);
    m_folder.refresh();
}

void PagesWindow::deleteChosen() {
    const std::optional<std::string> path = chosenPage();
    if (!path) return;
    const PageOutputs outputs = pageOutputs(*path);
    QStringList files{displayName(fileNameOf(*path))};
    for (const std::string* script : {&outputs.page_script, &outputs.page_defines})
        if (QFile::exists(qtPath(*script))) files << displayName(fileNameOf(*script));
    const QString question = tr("Delete the page %1? These files will be removed: %2. Its entries leave the "
                                "defines file.")
                                 .arg(displayName(fileNameOf(*path)), files.join(QStringLiteral(", ")));
    if (!m_prompts.confirm(this, question, tr("Delete"))) return;
    const bool open = isOpenPage(*path);
    if (auto error = deletePage(*path)) return showError(*error);
    if (open) m_document.forgetProjectName();
    m_folder.refresh();
}

void PagesWindow::openChosenInNewWindow() {
    if (const std::optional<std::string> path = chosenPage())
        QProcess::startDetached(QCoreApplication::applicationFilePath(), {qtPath(*path)});
}

}  // namespace vun
