#include "dialogs/bargraphwindow.h"

#include <array>

#include "dialogs/controls.h"
#include "dialogs/dialoglayout.h"
#include "dialogs/fieldvalues.h"
#include "dialogs/objectinsert.h"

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
    ControlSpec{kPreviewField, K::DigitsEdit, "", 55, 15, 25, 12},
    ControlSpec{0, K::Label, "wert", 55, 5, 25, 10, "labelWert"},
    ControlSpec{kPreviewPlus, K::PushButton, "+", 81, 5, 15, 10},
    ControlSpec{kPreviewMinus, K::PushButton, "-", 81, 17, 15, 10},
    ControlSpec{kMultiField, K::DigitsEdit, "", 40, 45, 25, 12},
    ControlSpec{0, K::Label, "multi", 40, 35, 25, 10, "labelMulti"},
    ControlSpec{kBarNameField, K::Edit, "", 5, 95, 90, 12},
    ControlSpec{0, K::Label, "Name", 5, 85, 90, 10, "labelName"},
    ControlSpec{kDeleteBargraph, K::PushButton, "del", 5, 140, 25, 15},
    ControlSpec{kColorValue, K::PushButton, "Color Wert", 5, 65, 40, 15},
    ControlSpec{kColorRest, K::PushButton, "Color Rest", 55, 65, 40, 15},
};

// A number field of the window and the property it sets.
struct NumberField {
    int id;
    int BargraphRecord::*property;
};

// In the order in which Enter applies them.
constexpr std::array kNumberFields = {
    NumberField{kThicknessField, &BargraphRecord::size_set},
    NumberField{kPreviewField, &BargraphRecord::test},
    NumberField{kMultiField, &BargraphRecord::multi},
    NumberField{kMinField, &BargraphRecord::min},
    NumberField{kMaxField, &BargraphRecord::max},
};

}  // namespace

BargraphWindow::BargraphWindow(DesignDocument& document, Prompts& prompts, QWidget* owner)
    : PropertyWindow(document, prompts, QStringLiteral("Bargraph"), 102, 156, owner) {
    placeControls(this, kControls);
    m_max = findControl<FieldEdit>(this, kMaxField);
    m_min = findControl<FieldEdit>(this, kMinField);
    m_multi = findControl<FieldEdit>(this, kMultiField);
    m_thickness = findControl<FieldEdit>(this, kThicknessField);
    m_preview = findControl<FieldEdit>(this, kPreviewField);
    m_name = findControl<FieldEdit>(this, kBarNameField);
    m_style1 = findControl<LatchButton>(this, kBarStyle1);
    m_style2 = findControl<LatchButton>(this, kBarStyle2);

    for (const NumberField& f : kNumberFields) {
        FieldEdit* field = findControl<FieldEdit>(this, f.id);
        whenFocusLost(field, [this, field, property = f.property] {
            const int value = fieldNumber(field->text());
            changeBargraph([&](BargraphRecord& g) { return assign(g.*property, value); });
        });
    }
    whenFocusLost(m_name, [this] {
        const std::string name = designText(m_name->text());
        changeBargraph([&](BargraphRecord& g) { return assign(g.name, name); });
    });
    const auto onClick = [this](int id, auto handler) {
        connect(findControl<QPushButton>(this, id), &QPushButton::clicked, this, handler);
    };
    for (const auto& [id, style] :
         {std::pair{kBarStyle1, kBargraphHorizontal}, std::pair{kBarStyle2, kBargraphVertical}}) {
        onClick(id, [this, style] {
            changeBargraph([&](BargraphRecord& g) { return assign(g.style_form, style); });
            Refresh(design().cur_bargraph);
        });
    }
    onClick(kPreviewPlus, [this] { stepPreview(1); });
    onClick(kPreviewMinus, [this] { stepPreview(-1); });
    onClick(kColorValue, [this] { chooseColor(&BargraphRecord::style_color1); });
    onClick(kColorRest, [this] { chooseColor(&BargraphRecord::style_color2); });
    onClick(kInsertBargraph, [this] { insertBargraph(); });
    onClick(kDeleteBargraph, [this] { deleteBargraph(); });
    Refresh(0);
}

int BargraphWindow::workSlot() const {
    const Design& d = design();
    return usedBargraphSlots(d).contains(d.cur_bargraph) ? d.cur_bargraph : 0;
}

const BargraphRecord& BargraphWindow::working() const {
    return design().bargraphs[static_cast<std::size_t>(workSlot())];
}

void BargraphWindow::changeBargraph(const std::function<bool(BargraphRecord&)>& change) {
    const int slot = workSlot();
    PropertyWindow::change(DesignChange::Objects, [&](Design& d) {
        BargraphRecord& g = d.bargraphs[static_cast<std::size_t>(slot)];
        if (!change(g)) return Touched::Nothing;
        applyBargraphExtent(g);
        return slot == 0 ? Touched::Unstored : Touched::Stored;
    });
}

void BargraphWindow::enterPressed() {
    std::array<int, kNumberFields.size()> values{};
    for (std::size_t i = 0; i < kNumberFields.size(); ++i)
        values[i] = fieldNumber(findControl<FieldEdit>(this, kNumberFields[i].id)->text());
    changeBargraph([&](BargraphRecord& g) {
        bool changed = false;
        for (std::size_t i = 0; i < kNumberFields.size(); ++i)
            changed |= assign(g.*kNumberFields[i].property, values[i]);
        return changed;
    });
}

void BargraphWindow::stepPreview(int step) {
    if (workSlot() == 0) return;
    changeBargraph([step](BargraphRecord& g) {
        const bool allowed = step > 0 ? g.test < g.max : g.test > g.min;
        return allowed && assign(g.test, g.test + step);
    });
    m_preview->setText(fieldText(working().test));
}

void BargraphWindow::chooseColor(ColorRef BargraphRecord::*property) {
    const std::optional<ColorRef> chosen = PropertyWindow::chooseColor(working().*property);
    if (chosen) changeBargraph([&](BargraphRecord& g) { return assign(g.*property, *chosen); });
}

void BargraphWindow::insertBargraph() {
    const std::optional<BargraphRecord> bargraph = newBargraph(design(), workSlot());
    if (!bargraph) {
        m_prompts.inform(this,
                         QStringLiteral("no room for another bargraph: a page holds %1").arg(kSlots - 1));
        return;
    }
    change(DesignChange::Objects | DesignChange::Selection,
           [&](Design& d) { return vun::insertBargraph(d, *bargraph) ? Touched::Stored : Touched::Nothing; });
    Refresh(design().cur_bargraph);
}

void BargraphWindow::deleteBargraph() {
    const int slot = workSlot();
    if (slot == 0) return;
    change(DesignChange::Objects | DesignChange::Selection, [slot](Design& d) {
        vun::deleteBargraph(d, slot);
        // The dragged slot now holds another bargraph or none: the drag ends with its bargraph.
        d.drag_bargraph = 0;
        return Touched::Stored;
    });
    Refresh(0);
}

void BargraphWindow::refreshFrom(DesignChanges what) {
    if (what & (DesignChange::Objects | DesignChange::Selection | DesignChange::Loaded))
        Refresh(design().cur_bargraph);
}

void BargraphWindow::Refresh(int slot) {
    m_style1->setLatched(false);
    m_style2->setLatched(false);
    const Design& d = design();
    if (!usedBargraphSlots(d).contains(slot)) {
        for (FieldEdit* field : {m_max, m_min, m_multi, m_thickness, m_preview, m_name}) field->clear();
        return;
    }
    const BargraphRecord& g = d.bargraphs[static_cast<std::size_t>(slot)];
    m_style1->setLatched(g.style_form == kBargraphHorizontal);
    m_style2->setLatched(g.style_form == kBargraphVertical);
    m_max->setText(fieldText(g.max));
    m_min->setText(fieldText(g.min));
    m_multi->setText(fieldText(g.multi));
    m_thickness->setText(fieldText(g.size_set));
    m_preview->setText(fieldText(g.test));
    m_name->setText(fieldText(g.name));
}

}  // namespace vun
