// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/bargraphwindow.h"

#include <algorithm>
#include <array>

#include "dialogs/controls.h"
#include "dialogs/dialoglayout.h"
#include "dialogs/fieldvalues.h"
#include "document/selectionsteps.h"
#include "edit/windowrules.h"

namespace vun {

namespace {

using K = ControlKind;

constexpr std::array kControls = {
    ControlSpec{kBarStyle1, K::LatchButton, "1", 5, 125, 15, 10},
    ControlSpec{kBarStyle2, K::LatchButton, "2", 20, 125, 15, 10},
    ControlSpec{0, K::Label, "Bargraph Style", 5, 115, 90, 10, "labelBargraphStyle"},
    ControlSpec{kInsertBargraph, K::PushButton, "insert Bargraph", 35, 140, 60, 15},
    ControlSpec{kMaxField, K::Edit, "", 30, 15, 20, 12},
    ControlSpec{0, K::Label, "max", 30, 5, 20, 10, "labelMax"},
    ControlSpec{kMinField, K::Edit, "", 5, 15, 20, 12},
    ControlSpec{0, K::Label, "min", 5, 5, 20, 10, "labelMin"},
    ControlSpec{kThicknessField, K::DigitsEdit, "", 5, 45, 25, 12},
    ControlSpec{0, K::Label, "size", 5, 35, 25, 10, "labelSize"},
    ControlSpec{kTestValueField, K::DigitsEdit, "", 55, 15, 25, 12},
    ControlSpec{0, K::Label, "wert", 55, 5, 25, 10, "labelWert"},
    ControlSpec{kTestValuePlus, K::PushButton, "+", 81, 5, 15, 10},
    ControlSpec{kTestValueMinus, K::PushButton, "-", 81, 17, 15, 10},
    ControlSpec{kMultiField, K::DigitsEdit, "", 40, 45, 25, 12},
    ControlSpec{0, K::Label, "multi", 40, 35, 25, 10, "labelMulti"},
    ControlSpec{kBarNameField, K::Edit, "", 5, 95, 90, 12},
    ControlSpec{0, K::Label, "Name", 5, 85, 90, 10, "labelName"},
    ControlSpec{kDeleteBargraph, K::PushButton, "del", 5, 140, 25, 15},
    ControlSpec{kColorValue, K::PushButton, "Color Wert", 5, 65, 40, 15},
    ControlSpec{kColorRest, K::PushButton, "Color Rest", 55, 65, 40, 15},
    ControlSpec{0, K::Label, "X", 5, 161, 8, 10, "labelPositionX"},
    ControlSpec{kBarPositionX, K::DigitsEdit, "", 14, 160, 30, 12},
    ControlSpec{0, K::Label, "Y", 52, 161, 8, 10, "labelPositionY"},
    ControlSpec{kBarPositionY, K::DigitsEdit, "", 61, 160, 30, 12},
};

// What each control does, for its tooltip.
constexpr std::array kTips = {
    ControlTip{kBarStyle1, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Bargraph style 1")},
    ControlTip{kBarStyle2, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Bargraph style 2")},
    ControlTip{kInsertBargraph,
               QT_TRANSLATE_NOOP("vun::BargraphWindow", "Insert a copy of this bargraph at 50, 50")},
    ControlTip{kMaxField, QT_TRANSLATE_NOOP("vun::BargraphWindow", "The value that fills the bargraph")},
    ControlTip{kMinField,
               QT_TRANSLATE_NOOP("vun::BargraphWindow", "The value that leaves the bargraph empty")},
    ControlTip{kThicknessField,
               QT_TRANSLATE_NOOP("vun::BargraphWindow", "The bargraph's thickness in pixels")},
    ControlTip{kTestValueField,
               QT_TRANSLATE_NOOP("vun::BargraphWindow", "A test value that the canvas shows")},
    ControlTip{kTestValuePlus, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Raise the test value")},
    ControlTip{kTestValueMinus, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Lower the test value")},
    ControlTip{kMultiField, QT_TRANSLATE_NOOP("vun::BargraphWindow", "The factor of the bargraph's length")},
    ControlTip{kBarNameField,
               QT_TRANSLATE_NOOP("vun::BargraphWindow", "The script variable that the bargraph shows")},
    ControlTip{kDeleteBargraph, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Delete this bargraph")},
    ControlTip{kColorValue, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Choose the colour of the value part")},
    ControlTip{kColorRest, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Choose the colour of the rest")},
    ControlTip{kBarPositionX,
               QT_TRANSLATE_NOOP("vun::BargraphWindow", "The x of the bargraph's centre on the page")},
    ControlTip{kBarPositionY,
               QT_TRANSLATE_NOOP("vun::BargraphWindow", "The y of the bargraph's centre on the page")},
};

// A number field of the window, the number it sets and the step's name.
struct NumberField {
    int id;
    BargraphNumber number;
    const char* step;
};

// In the order in which Enter applies them.
constexpr std::array kNumberFields = {
    NumberField{kThicknessField, BargraphNumber::Thickness, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Size")},
    NumberField{kTestValueField, BargraphNumber::Test,
                QT_TRANSLATE_NOOP("vun::BargraphWindow", "Test Value")},
    NumberField{kMultiField, BargraphNumber::Multi, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Multi")},
    NumberField{kMinField, BargraphNumber::Min, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Min")},
    NumberField{kMaxField, BargraphNumber::Max, QT_TRANSLATE_NOOP("vun::BargraphWindow", "Max")},
};

}  // namespace

BargraphWindow::BargraphWindow(DesignDocument& document, Prompts& prompts, QWidget* owner)
    : PropertyWindow(document, prompts, QStringLiteral("Bargraph"), 102, 174, owner) {
    placeControls(this, kControls);
    setToolTips(this, "vun::BargraphWindow", kTips);
    m_max = findControl<FieldEdit>(this, kMaxField);
    m_min = findControl<FieldEdit>(this, kMinField);
    m_multi = findControl<FieldEdit>(this, kMultiField);
    m_thickness = findControl<FieldEdit>(this, kThicknessField);
    m_test_value = findControl<FieldEdit>(this, kTestValueField);
    m_name = findControl<FieldEdit>(this, kBarNameField);
    m_pos_x = findControl<FieldEdit>(this, kBarPositionX);
    m_pos_y = findControl<FieldEdit>(this, kBarPositionY);
    whenEdited(m_pos_x, [this] { positionFieldLeft(true); });
    whenEdited(m_pos_y, [this] { positionFieldLeft(false); });
    m_style1 = findControl<LatchButton>(this, kBarStyle1);
    m_style2 = findControl<LatchButton>(this, kBarStyle2);

    for (const NumberField& f : kNumberFields) {
        FieldEdit* field = findControl<FieldEdit>(this, f.id);
        whenEdited(field, [this, field, f] {
            const int value = fieldNumber(field->text());
            editBargraph(tr(f.step), [&](BargraphRecord& g) { setBargraphNumber(g, f.number, value); });
            if (m_target != 0) field->setText(fieldText(bargraphNumber(target(), f.number)));
        });
    }
    whenEdited(m_name, [this] {
        const std::string name = designLine(m_name->text());
        editBargraph(
            tr("Name"), [&](BargraphRecord& g) { g.name = name; }, {}, true);
        if (m_target != 0) m_name->setText(fieldText(target().name));
    });
    const auto onClick = [this](int id, auto handler) {
        connect(findControl<QPushButton>(this, id), &QPushButton::clicked, this, handler);
    };
    for (const auto& [id, style] :
         {std::pair{kBarStyle1, kBargraphHorizontal}, std::pair{kBarStyle2, kBargraphVertical}}) {
        onClick(id, [this, style] {
            editBargraph(tr("Direction"), [&](BargraphRecord& g) { setBargraphDirection(g, style); });
            Refresh(design().cur_bargraph);
        });
    }
    onClick(kTestValuePlus, [this] { stepTestValue(1); });
    onClick(kTestValueMinus, [this] { stepTestValue(-1); });
    onClick(kColorValue, [this] { chooseColor(&BargraphRecord::style_color1); });
    onClick(kColorRest, [this] { chooseColor(&BargraphRecord::style_color2); });
    onClick(kInsertBargraph, [this] { insertNewBargraph(); });
    onClick(kDeleteBargraph, [this] { deleteCurrentBargraph(); });
    Refresh(0);
}

const BargraphRecord& BargraphWindow::target() const {
    return design().bargraphs[static_cast<std::size_t>(m_target)];
}

void BargraphWindow::editBargraph(const QString& what, const std::function<void(BargraphRecord&)>& change,
                                  MergeKey merge, bool current_only) {
    const int slot = m_target;
    if (!current_only && !severalBargraphs().empty()) {
        changeSelectedBargraphs(m_document, what, change, merge);
        return;
    }
    BargraphRecord bargraph = target();
    change(bargraph);
    m_document.changeBargraph(slot, bargraph, what, merge);
}

void BargraphWindow::positionFieldLeft(bool x) {
    if (m_target == 0) return;
    FieldEdit* field = x ? m_pos_x : m_pos_y;
    const int stored = x ? target().pos_x : target().pos_y;
    std::optional<RuleNote> note;
    const std::optional<int> value =
        positionFromField(fieldNumber(field->text()), x ? target().size_x : target().size_y,
                          x ? design().page.res_x : design().page.res_y, x, stored, note);
    field->setModified(false);
    if (value)
        editBargraph(
            tr("Position"), [&](BargraphRecord& g) { (x ? g.pos_x : g.pos_y) = *value; }, {}, true);
    if (note) m_document.report(*note);
    field->setText(fieldText(x ? target().pos_x : target().pos_y));
}

void BargraphWindow::enterPressed() {
    if (focusWidget() == m_pos_x || focusWidget() == m_pos_y) {
        positionFieldLeft(focusWidget() == m_pos_x);
        return;
    }
    // A field that shows "(several)" keeps each bargraph's own value.
    std::array<std::optional<int>, kBargraphNumbers> typed{};
    for (const NumberField& f : kNumberFields) {
        FieldEdit* field = findControl<FieldEdit>(this, f.id);
        typed[static_cast<std::size_t>(f.number)] = typedNumber(field);
        field->setModified(false);
    }
    editBargraph(tr("Values"), [&](BargraphRecord& g) {
        std::array<int, kBargraphNumbers> values{};
        for (std::size_t i = 0; i < kBargraphNumbers; ++i)
            values[i] = typed[i].value_or(bargraphNumber(g, static_cast<BargraphNumber>(i)));
        applyBargraphEnter(g, values);
    });
    Refresh(design().cur_bargraph);
}

void BargraphWindow::stepTestValue(int step) {
    if (m_target == 0) return;
    editBargraph(tr("Test Value"),
                 [step](BargraphRecord& g) {
                     if (const std::optional<int> test = testValueStepped(g, step)) g.test = *test;
                 },
                 {MergeKind::TestValueButtons, m_target, m_document.mergeRun()});
    m_test_value->setText(fieldText(target().test));
}

void BargraphWindow::chooseColor(ColorRef BargraphRecord::*property) {
    const int slot = m_target;
    const ColorChoice choice = vun::chooseColor(m_prompts, this, design(), target().*property);
    if (!choice.color) {
        m_document.changeUserColors(choice.user_colors);
        return;
    }
    if (!severalBargraphs().empty()) {
        changeSelectedBargraphs(
            m_document, tr("Colour"), [&](BargraphRecord& g) { g.*property = *choice.color; }, {},
            choice.user_colors);
        return;
    }
    BargraphRecord bargraph = design().bargraphs[static_cast<std::size_t>(slot)];
    bargraph.*property = *choice.color;
    m_document.changeBargraph(slot, bargraph, tr("Colour"), {}, choice.user_colors);
}

void BargraphWindow::insertNewBargraph() {
    bool inserted = false;
    inserted = m_document.insertBargraphFrom(m_target);
    if (!inserted) {
        m_prompts.inform(this, tr(kNoRoomForBargraph).arg(kObjectsPerPage));
        return;
    }
    Refresh(design().cur_bargraph);
}

void BargraphWindow::deleteCurrentBargraph() {
    m_document.removeBargraph(m_target);
}

void BargraphWindow::refreshFrom(const DesignUpdate& update) {
    const int slot = design().cur_bargraph;
    if (bargraphSlotOrTemplate(design(), slot) != m_target) {
        showAnotherObject([&] { Refresh(slot); });
    } else if (update.touchesBargraph(m_target)) {
        Refresh(slot);
    }
}

void BargraphWindow::Refresh(int slot) {
    m_style1->setLatched(false);
    m_style2->setLatched(false);
    const Design& d = design();
    m_target = bargraphSlotOrTemplate(d, slot);
    if (m_target == 0) {
        for (FieldEdit* field : {m_max, m_min, m_multi, m_thickness, m_test_value, m_name, m_pos_x, m_pos_y})
            showText(field, QString());  // clear() would count as an edit
        showSelectionFields();
        return;
    }
    const BargraphRecord& g = d.bargraphs[static_cast<std::size_t>(slot)];
    m_style1->setLatched(g.style_form == kBargraphHorizontal);
    m_style2->setLatched(g.style_form == kBargraphVertical);
    showText(m_max, fieldText(g.max));
    showText(m_min, fieldText(g.min));
    showText(m_multi, fieldText(g.multi));
    showText(m_thickness, fieldText(g.size_set));
    showText(m_test_value, fieldText(g.test));
    showText(m_name, fieldText(g.name));
    showText(m_pos_x, fieldText(g.pos_x));
    showText(m_pos_y, fieldText(g.pos_y));
    showSelectionFields();
}

std::vector<int> BargraphWindow::severalBargraphs() const {
    if (m_target == 0) return {};
    std::vector<int> selected = selectedObjects(design()).bargraphs;
    if (selected.size() < 2 || std::find(selected.begin(), selected.end(), m_target) == selected.end())
        return {};
    return selected;
}

void BargraphWindow::showSelectionFields() {
    const std::vector<int> several = severalBargraphs();
    setWindowTitle(several.empty() ? QStringLiteral("Bargraph")
                                   : tr("Bargraph (and %1 more)").arg(several.size() - 1));
    for (const NumberField& f : kNumberFields) {
        QStringList texts;
        for (const int s : several)
            texts << fieldText(bargraphNumber(design().bargraphs[static_cast<std::size_t>(s)], f.number));
        showShared(findControl<FieldEdit>(this, f.id), texts);
    }
}

}  // namespace vun
