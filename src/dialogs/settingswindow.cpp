#include "dialogs/settingswindow.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>

#include <array>

#include "dialogs/controls.h"
#include "dialogs/dialoglayout.h"
#include "dialogs/fieldvalues.h"
#include "dialogs/helpwindow.h"
#include "document/projectflows.h"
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
    ControlSpec{0, K::VersionLabel, "VUN-Design 1.77/09.2008", 0, 285, 95, 20, "labelVersion"},
    ControlSpec{kHelp, K::PushButton, "Hilfe", 5, 270, 85, 15},
};

constexpr int kDefaultGrid = 20;
constexpr int kSmallestGrid = 2;
constexpr int kSmallestPage = 70;
constexpr int kLargestPage = 1024;
constexpr int kDefaultWidth = 320;
constexpr int kDefaultHeight = 240;

QString decodedPath(const std::string& bytes) {
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

// A field's value when it lies within `low` … `high`; else `fallback`, which the field then shows.
int valueWithin(FieldEdit* field, int low, int high, int fallback) {
    const int value = fieldNumber(field->text());
    if (value >= low && value <= high) return value;
    field->setText(fieldText(fallback));
    return fallback;
}

}  // namespace

SettingsWindow::SettingsWindow(DesignDocument& document, Prompts& prompts, QWidget* owner)
    : PropertyWindow(document, prompts, QStringLiteral("Settings"), 97, 311, owner) {
    placeControls(this, kControls);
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
    onClick(kNormalPage, [this] { setPageKind(0); });
    onClick(kSubpage, [this] { setPageKind(1); });
    onClick(kLoadLibrary, [this] { loadLibrary(); });
    onClick(kPanelLcd, [this] { setPanelType(0); });
    onClick(kPanelTft, [this] { setPanelType(1); });
    onClick(kHelp, [this] { HelpWindow::run(this); });
    Refresh();
}

void SettingsWindow::setGrid() {
    const PageSettings& page = design().page;
    const int gx = valueWithin(m_grid_x, kSmallestGrid, page.res_x / 2, kDefaultGrid);
    const int gy = valueWithin(m_grid_y, kSmallestGrid, page.res_y / 2, kDefaultGrid);
    change(DesignChange::Page, [&](Design& d) {
        const bool changed = anyChanged({assign(d.page.grid_x, gx), assign(d.page.grid_y, gy)});
        rebuildSnapTables(d);
        return changed ? Touched::Stored : Touched::Unstored;
    });
}

void SettingsWindow::gridOff() {
    change(DesignChange::Page, [](Design& d) {
        const bool changed = anyChanged({assign(d.page.grid_x, 1), assign(d.page.grid_y, 1)});
        // Every position snaps to itself, up to the page's edge.
        const auto identity = [](std::array<int, kSnapSize>& table, int res) {
            for (int i = 0; i <= std::clamp(res, 0, kSnapSize - 1); ++i)
                table[static_cast<std::size_t>(i)] = i;
        };
        identity(d.snap_x, d.page.res_x);
        identity(d.snap_y, d.page.res_y);
        return changed ? Touched::Stored : Touched::Unstored;
    });
    showGrid();
}

void SettingsWindow::setSize() {
    const int w = valueWithin(m_width, kSmallestPage, kLargestPage, kDefaultWidth);
    const int h = valueWithin(m_height, kSmallestPage, kLargestPage, kDefaultHeight);
    change(DesignChange::PageSize, [&](Design& d) {
        const bool changed = anyChanged({assign(d.page.res_x, w), assign(d.page.res_y, h)});
        rebuildSnapTables(d);
        return changed ? Touched::Stored : Touched::Unstored;
    });
}

void SettingsWindow::chooseBackground() {
    const std::optional<ColorRef> chosen = chooseColor(design().page.backcolor);
    if (!chosen) return;
    change(DesignChange::Page,
           [&](Design& d) { return assign(d.page.backcolor, *chosen) ? Touched::Stored : Touched::Nothing; });
}

void SettingsWindow::setPageKind(int subpage) {
    change(DesignChange::Page,
           [&](Design& d) { return assign(d.page.subpage, subpage) ? Touched::Stored : Touched::Nothing; });
    showPageKind();
}

void SettingsWindow::loadLibrary() {
    const std::string current = resolveBesideProject(design().project_path, design().page.last_bmp_filename);
    const std::string folder =
        folderOf(design().page.last_bmp_filename.empty() ? design().project_path : current);
    const QString start = decodedPath(folder) + QStringLiteral("*.hob");
    const std::optional<QString> chosen = m_prompts.chooseBitmapFile(this, start);
    if (!chosen) return;
    const std::string path = pathBytes(*chosen);
    std::optional<FileError> error;
    change(DesignChange::Page, [&](Design& d) {
        error = readBitmapLibrary(d.bitmaps, path);
        // The bitmaps themselves live in their file, not in the project file.
        return assign(d.page.last_bmp_filename, path) ? Touched::Stored : Touched::Unstored;
    });
    showLibrary();
    if (error) m_prompts.inform(this, errorText(*error));
}

void SettingsWindow::setPanelType(int paneltyp) {
    change(DesignChange::Page,
           [&](Design& d) { return assign(d.page.paneltyp, paneltyp) ? Touched::Stored : Touched::Nothing; });
    // The boxes show the panel type, also when the box clicked was already checked.
    showPanelType();
}

void SettingsWindow::enterPressed() {
    hide();
}

void SettingsWindow::refreshFrom(DesignChanges what) {
    if (what & (DesignChange::Page | DesignChange::PageSize | DesignChange::Loaded)) Refresh();
}

void SettingsWindow::Refresh() {
    m_width->setText(fieldText(design().page.res_x));
    m_height->setText(fieldText(design().page.res_y));
    showGrid();
    showLibrary();
    showPageKind();
    showPanelType();
}

void SettingsWindow::showGrid() {
    m_grid_x->setText(fieldText(design().page.grid_x));
    m_grid_y->setText(fieldText(design().page.grid_y));
}

void SettingsWindow::showLibrary() {
    m_library->setFieldText(decodedPath(design().page.last_bmp_filename));
}

void SettingsWindow::showPageKind() {
    m_normal->setLatched(design().page.subpage != 1);
    m_subpage->setLatched(design().page.subpage == 1);
}

void SettingsWindow::showPanelType() {
    const int paneltyp = design().page.paneltyp;
    if (paneltyp != 0 && paneltyp != 1) return;
    m_lcd->setChecked(paneltyp == 0);
    m_tft->setChecked(paneltyp == 1);
}

}  // namespace vun
