// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/settingswindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

#include <array>

#include "dialogs/controls.h"
#include "dialogs/dialoglayout.h"
#include "dialogs/fieldvalues.h"
#include "dialogs/helpwindow.h"
#include "dialogs/projectflows.h"
#include "files/bitmaplibrary.h"
#include "files/paths.h"

namespace vun {

namespace {

using K = ControlKind;

constexpr std::array kControls = {
    ControlSpec{kGridX, K::Edit, "", 10, 10, 30, 12},
    ControlSpec{kGridY, K::Edit, "", 55, 10, 30, 12},
    ControlSpec{kGridSet, K::PushButton, "set", 50, 23, 40, 15},
    ControlSpec{kGridOff, K::PushButton, "off", 5, 23, 40, 15},
    ControlSpec{kPageWidth, K::Edit, "", 10, 55, 30, 12},
    ControlSpec{kPageHeight, K::Edit, "", 55, 55, 30, 12},
    ControlSpec{kSizeSet, K::PushButton, "set", 5, 68, 85, 15},
    ControlSpec{kSetBackcolor, K::PushButton, "Set Backcolor", 5, 100, 85, 15},
    ControlSpec{0, K::Label, "X       Grid       Y", 5, 0, 85, 10, "labelGrid"},
    ControlSpec{0, K::Label, "X   Size (Pixel)   Y", 5, 45, 85, 10, "labelSize"},
    ControlSpec{0, K::Label, "Pagesettings", 5, 120, 85, 10, "labelPagesettings"},
    ControlSpec{kNormalPage, K::LatchButton, "Normal", 5, 131, 40, 15},
    ControlSpec{kSubpage, K::LatchButton, "Subpage", 50, 131, 40, 15},
    ControlSpec{0, K::Label, "Bitmapdatei", 5, 150, 85, 10, "labelBitmapdatei"},
    ControlSpec{kLoadLibrary, K::PushButton, "load", 5, 161, 85, 15},
    ControlSpec{kLibraryPath, K::PathField, "", 0, 177, 95, 30},
    ControlSpec{0, K::Label, "Set Backcolor", 5, 90, 85, 10, "labelBackcolor"},
    ControlSpec{0, K::Label, "Paneltyp", 5, 215, 85, 10, "labelPaneltyp"},
    ControlSpec{kPanelLcd, K::CheckBox, "BW (LCD monocrom)", 5, 230, 85, 10},
    ControlSpec{kPanelTft, K::CheckBox, "Color 64 (TFT)", 5, 245, 85, 10},
    ControlSpec{0, K::VersionLabel, "VUN-Design " VUN_VERSION "/09.2008", 0, 285, 95, 20, "labelVersion"},
    ControlSpec{kHelp, K::PushButton, "Hilfe", 5, 270, 85, 15},
};

// What each control does, for its tooltip.
constexpr std::array kTips = {
    ControlTip{kGridX,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "Grid step across, in pixels; \"set\" applies it")},
    ControlTip{kGridY,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "Grid step down, in pixels; \"set\" applies it")},
    ControlTip{kGridSet,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "Apply the grid steps and snap to the new grid")},
    ControlTip{kGridOff,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "Switch the grid off: objects move pixel by pixel")},
    ControlTip{kPageWidth,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "Page width in pixels; \"set\" applies it")},
    ControlTip{kPageHeight,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "Page height in pixels; \"set\" applies it")},
    ControlTip{kSizeSet, QT_TRANSLATE_NOOP("vun::SettingsWindow", "Apply the page size")},
    ControlTip{kSetBackcolor,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "Choose the page's background colour")},
    ControlTip{kNormalPage, QT_TRANSLATE_NOOP("vun::SettingsWindow", "The page is a normal page")},
    ControlTip{kSubpage, QT_TRANSLATE_NOOP("vun::SettingsWindow", "The page is a subpage")},
    ControlTip{kLoadLibrary, QT_TRANSLATE_NOOP("vun::SettingsWindow",
                                               "Read a bitmap library (.hob) for the buttons' bitmaps")},
    ControlTip{kLibraryPath,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "The bitmap library that the page uses")},
    ControlTip{kPanelLcd, QT_TRANSLATE_NOOP("vun::SettingsWindow",
                                            "Show the page as the black-and-white LCD panel does")},
    ControlTip{kPanelTft,
               QT_TRANSLATE_NOOP("vun::SettingsWindow", "Show the page as the 64-colour TFT panel does")},
    ControlTip{kHelp, QT_TRANSLATE_NOOP("vun::SettingsWindow", "Show the keys of the canvas and the menus")},
};

QString decodedPath(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

}  // namespace

SettingsWindow::SettingsWindow(DesignDocument& document, Prompts& prompts, QWidget* owner)
    : PropertyWindow(document, prompts, QStringLiteral("Settings"), 97, 311, owner) {
    placeControls(this, kControls);
    setToolTips(this, "vun::SettingsWindow", kTips);
    m_grid_x = findControl<FieldEdit>(this, kGridX);
    m_grid_y = findControl<FieldEdit>(this, kGridY);
    m_width = findControl<FieldEdit>(this, kPageWidth);
    m_height = findControl<FieldEdit>(this, kPageHeight);
    m_library = findControl<TextField>(this, kLibraryPath);
    m_library->setReadOnly(true);
    m_normal = findControl<LatchButton>(this, kNormalPage);
    m_subpage = findControl<LatchButton>(this, kSubpage);
    m_lcd = findControl<QCheckBox>(this, kPanelLcd);
    m_tft = findControl<QCheckBox>(this, kPanelTft);

    const auto onClick = [this](int id, auto handler) {
        connect(findControl<QAbstractButton>(this, id), &QAbstractButton::clicked, this, handler);
    };
    onClick(kGridSet, [this] { setGrid(); });
    onClick(kGridOff, [this] { gridOff(); });
    onClick(kSizeSet, [this] { setSize(); });
    onClick(kSetBackcolor, [this] { chooseBackground(); });
    onClick(kNormalPage, [this] { setPageKind(kPageKindNormal); });
    onClick(kSubpage, [this] { setPageKind(kPageKindSubpage); });
    onClick(kLoadLibrary, [this] { loadLibrary(); });
    onClick(kPanelLcd, [this] { setPanelType(kPanelTypeLcd); });
    onClick(kPanelTft, [this] { setPanelType(kPanelTypeTft); });
    onClick(kHelp, [this] { HelpWindow::run(this); });
    Refresh();
}

void SettingsWindow::setGrid() {
    m_document.setGrid(fieldNumber(m_grid_x->text()), fieldNumber(m_grid_y->text()));
    showGrid();
}

void SettingsWindow::gridOff() {
    m_document.switchGridOff();
    showGrid();
}

void SettingsWindow::setSize() {
    m_document.setPageSize(fieldNumber(m_width->text()), fieldNumber(m_height->text()));
    showSize();
}

void SettingsWindow::chooseBackground() {
    const ColorChoice choice = vun::chooseColor(m_prompts, this, design(), design().page.backcolor);
    PageChoices choices = pageChoices(design().page);
    if (choice.color) choices.backcolor = *choice.color;
    m_document.changePage(choices, tr("Background Colour"), choice.user_colors);
}

void SettingsWindow::setPageKind(int subpage) {
    PageChoices choices = pageChoices(design().page);
    choices.subpage = subpage;
    m_document.changePage(choices, tr("Page Kind"));
    showPageKind();
}

void SettingsWindow::loadLibrary() {
    const std::string current = resolveBesideProject(design().project_path, design().page.last_bmp_filename);
    const std::string folder =
        folderOf(design().page.last_bmp_filename.empty() ? design().project_path : current);
    const QString start = decodedPath(folder) + QStringLiteral("*.hob");
    const std::optional<QString> chosen = m_prompts.chooseBitmapFile(this, start);
    if (!chosen) return;
    std::optional<FileError> error;
    error = m_document.loadBitmapLibrary(pathBytes(*chosen));
    showLibrary();
    if (error) m_prompts.warn(this, errorText(*error));
}

void SettingsWindow::setPanelType(int paneltyp) {
    PageChoices choices = pageChoices(design().page);
    choices.paneltyp = paneltyp;
    m_document.changePage(choices, tr("Panel Type"));
    // The boxes show the panel type, also when the box clicked was already checked.
    showPanelType();
}

void SettingsWindow::enterPressed() {
    hide();
}

void SettingsWindow::refreshFrom(const DesignUpdate& update) {
    if (update.what & (DesignChange::Page | DesignChange::PageSize)) Refresh();
}

void SettingsWindow::Refresh() {
    showSize();
    showGrid();
    showLibrary();
    showPageKind();
    showPanelType();
}

void SettingsWindow::showGrid() {
    m_grid_x->setText(fieldText(design().page.grid_x));
    m_grid_y->setText(fieldText(design().page.grid_y));
}

void SettingsWindow::showSize() {
    m_width->setText(fieldText(design().page.res_x));
    m_height->setText(fieldText(design().page.res_y));
}

void SettingsWindow::showLibrary() {
    m_library->setFieldText(decodedPath(design().page.last_bmp_filename));
}

void SettingsWindow::showPageKind() {
    m_normal->setLatched(design().page.subpage != kPageKindSubpage);
    m_subpage->setLatched(design().page.subpage == kPageKindSubpage);
}

void SettingsWindow::showPanelType() {
    const int paneltyp = design().page.paneltyp;
    if (paneltyp != kPanelTypeLcd && paneltyp != kPanelTypeTft) return;
    m_lcd->setChecked(paneltyp == kPanelTypeLcd);
    m_tft->setChecked(paneltyp == kPanelTypeTft);
}

}  // namespace vun
