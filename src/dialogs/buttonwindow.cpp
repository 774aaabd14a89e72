// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "dialogs/buttonwindow.h"

#include <QIcon>
#include <QLabel>

#include <algorithm>

#include "dialogs/buttonwindowlayout.h"
#include "dialogs/controls.h"
#include "dialogs/fieldvalues.h"
#include "document/filenames.h"
#include "document/selectionsteps.h"
#include "edit/windowrules.h"
#include "render/textcodec.h"

namespace vun {

namespace {

enum class StatusImage { Empty, Off, On };

QIcon statusIcon(StatusImage image) {
    switch (image) {
        case StatusImage::Off:
            return QIcon(QStringLiteral(":/dialogs/state-off.png"));
        case StatusImage::On:
            return QIcon(QStringLiteral(":/dialogs/state-on.png"));
        case StatusImage::Empty:
            break;
    }
    return QIcon(QStringLiteral(":/dialogs/state-empty.png"));
}

template <typename Control>
Control* control(const QWidget* window, int id) {
    Control* found = findControl<Control>(window, id);
    Q_ASSERT_X(found != nullptr, "control", qPrintable(QString::number(id)));
    return found;
}

}  // namespace

ButtonWindow::ButtonWindow(DesignDocument& document, CanvasTool& tool, Prompts& prompts, QWidget* owner)
    : PropertyWindow(document, prompts, QStringLiteral("Button"), 102, 330, owner), m_tool(tool) {
    placeControls(this, buttonWindowControls());
    setToolTips(this, "vun::ButtonWindow", buttonWindowTips());
    m_size_x = control<FieldEdit>(this, kSizeX);
    m_size_y = control<FieldEdit>(this, kSizeY);
    m_key = control<FieldEdit>(this, kKeyField);
    m_name = control<FieldEdit>(this, kNameField);
    m_bitmap = control<FieldEdit>(this, kBitmapField);
    m_line_distance = control<FieldEdit>(this, kLineDistance);
    m_pos_x = control<FieldEdit>(this, kPositionX);
    m_pos_y = control<FieldEdit>(this, kPositionY);
    m_text = control<TextField>(this, kTextField);
    m_key_label = control<QLabel>(this, kKeyLabel);
    m_name_label = control<QLabel>(this, kNameLabel);
    m_style_label = control<QLabel>(this, kStyleLabel);
    m_state = control<QPushButton>(this, kStateButton);
    m_state->setIconSize(QSize(32, 32));
    const std::pair<int, int> styles[] = {
        {0, kStyle0}, {1, kStyle1}, {2, kStyle2}, {3, kStyle3},
        {4, kStyle4}, {5, kStyle5}, {6, kStyle6}, {kBitmapOnlyStyle, kStyleBitmap}};
    for (const auto& [style, id] : styles) m_styles[style] = control<LatchButton>(this, id);
    const int textstyles[kLargestPlainTextStyle] = {kTextStyle1, kTextStyle2, kTextStyle3,
                                                    kTextStyle4, kTextStyle5, kTextStyle6};
    for (int i = 0; i < kLargestPlainTextStyle; ++i)
        m_textstyles[i + 1] = control<LatchButton>(this, textstyles[i]);
    m_normal = control<LatchButton>(this, kNormal);
    m_bold = control<LatchButton>(this, kBold);
    m_save_on = control<LatchButton>(this, kSaveOn);
    m_save_off = control<LatchButton>(this, kSaveOff);
    connectCommands();
    Refresh(0);
}

const ButtonRecord& ButtonWindow::target() const {
    return design().buttons[static_cast<std::size_t>(m_target)];
}

void ButtonWindow::editButton(const QString& what, const std::function<void(ButtonRecord&, int)>& change,
                              MergeKey merge, Reach reach) {
    const int slot = m_target;
    // Every button takes the element of the state that the window shows.
    const int s = stateIndex(target().style_status);
    if (reach == Reach::Selection && !severalButtons().empty()) {
        changeSelectedButtons(
            m_document, what, [&](ButtonRecord& b) { change(b, s); }, merge);
        return;
    }
    ButtonRecord button = target();
    change(button, s);
    m_document.changeButton(slot, button, what, merge);
}

std::vector<int> ButtonWindow::severalButtons() const {
    if (m_target == 0) return {};
    std::vector<int> selected = selectedObjects(design()).buttons;
    if (selected.size() < 2 || std::find(selected.begin(), selected.end(), m_target) == selected.end())
        return {};
    return selected;
}

void ButtonWindow::onClick(int id, const std::function<void()>& handler) {
    connect(control<QPushButton>(this, id), &QPushButton::clicked, this, handler);
}

void ButtonWindow::connectCommands() {
    onClick(kWidthPlus, [this] { stepSize(true, 1); });
    onClick(kWidthMinus, [this] { stepSize(true, -1); });
    onClick(kHeightPlus, [this] { stepSize(false, 1); });
    onClick(kHeightMinus, [this] { stepSize(false, -1); });
    whenEdited(m_size_x, [this] { sizeFieldsLeft(); });
    whenEdited(m_size_y, [this] { sizeFieldsLeft(); });
    whenEdited(m_key, [this] { keyFieldLeft(); });
    whenEdited(m_pos_x, [this] { positionFieldLeft(true); });
    whenEdited(m_pos_y, [this] { positionFieldLeft(false); });
    whenEdited(m_name, [this] {
        const std::string name = designLine(m_name->text());
        editButton(
            tr("Name"), [&](ButtonRecord& b, int) { b.name = name; }, {}, Reach::Current);
        if (m_target != 0) m_name->setText(fieldText(target().name));
    });
    for (QLineEdit* field : {static_cast<QLineEdit*>(m_key), static_cast<QLineEdit*>(m_name)})
        connect(field, &QLineEdit::textChanged, this, [this] { CheckKeyAndName(design().cur_button); });

    for (const auto& [style, button] : m_styles) {
        const int chosen = style;
        connect(button, &QPushButton::clicked, this, [this, chosen] {
            editButton(tr("Style"), [&](ButtonRecord& b, int) { setButtonStyle(b, chosen); });
        });
    }
    onClick(kStateButton, [this] { switchState(); });
    whenEdited(m_bitmap, [this] {
        const int bitmap = fieldNumber(m_bitmap->text());
        editButton(tr("Bitmap"), [&](ButtonRecord& b, int s) { b.bitmap[s] = bitmap; });
        if (m_target != 0) m_bitmap->setText(fieldText(target().bitmap[stateIndex(target().style_status)]));
    });

    // The text applies as it is typed, so that the canvas shows it at once; one run of typing is
    // one step.
    connect(m_text, &TextField::edited, this, [this] {
        const std::string text = typedText();
        editButton(tr("Text"), [&](ButtonRecord& b, int s) { b.text[s] = text; },
                   {MergeKind::Typing, m_target, m_document.mergeRun()});
    });
    endsTypingRun(m_text);
    onClick(kOnEqualsOff, [this] {
        editButton(tr("Text"), [](ButtonRecord& b, int) { b.text[1] = b.text[0]; });
        m_text->setFieldText(fieldText(target().text[stateIndex(target().style_status)]));
    });

    for (const auto& [style, button] : m_textstyles) {
        const int chosen = style;
        connect(button, &QPushButton::clicked, this, [this, chosen] {
            editButton(tr("Text Style"), [&](ButtonRecord& b, int) { setPlainTextStyle(b, chosen); });
        });
    }
    onClick(kNormal,
            [this] { editButton(tr("Text Style"), [](ButtonRecord& b, int) { makeTextNormal(b); }); });
    onClick(kBold, [this] { editButton(tr("Text Style"), [](ButtonRecord& b, int) { makeTextBold(b); }); });
    whenEdited(m_line_distance, [this] {
        const int distance = fieldNumber(m_line_distance->text());
        editButton(tr("Line Distance"), [&](ButtonRecord& b, int s) { b.textlinedistance[s] = distance; });
        if (m_target != 0)
            m_line_distance->setText(fieldText(target().textlinedistance[stateIndex(target().style_status)]));
    });

    onClick(kColorText, [this] { chooseColor(&ButtonRecord::textcolor); });
    onClick(kColorFill, [this] { chooseColor(&ButtonRecord::style_color2); });
    onClick(kColorBitmap, [this] { chooseColor(&ButtonRecord::bitmap_color); });
    onClick(kColorFrame, [this] { chooseColor(&ButtonRecord::style_color1); });
    onClick(kSaveOn,
            [this] { editButton(tr("Saved State"), [](ButtonRecord& b, int) { b.save_status = 1; }); });
    onClick(kSaveOff,
            [this] { editButton(tr("Saved State"), [](ButtonRecord& b, int) { b.save_status = 0; }); });

    // The buttons of G, W, S and Delete do what the keys of the canvas do.
    onClick(kGetStyle, [this] { m_tool.pressKey(EditKey::G, false); });
    onClick(kApplySize, [this] { m_tool.pressKey(EditKey::W, false); });
    onClick(kApplyStyle, [this] { m_tool.pressKey(EditKey::S, false); });
    onClick(kDeleteButton, [this] { m_tool.pressKey(EditKey::Delete, false); });
    onClick(kInsertButton, [this] { insertNewButton(); });
}

void ButtonWindow::stepSize(bool width, int direction) {
    editButton(tr("Size"), [&](ButtonRecord& b, int) { stepButtonSize(b, m_target, width, direction > 0); },
               {MergeKind::SizeButtons, m_target, m_document.mergeRun()});
    if (m_target != 0)
        (width ? m_size_x : m_size_y)->setText(fieldText(width ? target().size_x : target().size_y));
}

void ButtonWindow::sizeFieldsLeft() {
    // A field that shows "(several)" leaves each button its own size on that side.
    const std::optional<int> w = typedNumber(m_size_x);
    const std::optional<int> h = typedNumber(m_size_y);
    std::vector<RuleNote> notes;
    editButton(tr("Size"), [&](ButtonRecord& b, int) {
        notes = applySizeFields(b, w.value_or(b.size_x), h.value_or(b.size_y), design().page);
    });
    for (const RuleNote& note : notes) m_document.report(note);
    // Both fields show what is stored: a size that was not taken shows the stored one again.
    if (m_target != 0 || !notes.empty()) {
        m_size_x->setText(fieldText(target().size_x));
        m_size_y->setText(fieldText(target().size_y));
    }
}

void ButtonWindow::positionFieldLeft(bool x) {
    if (m_target == 0) return;
    FieldEdit* field = x ? m_pos_x : m_pos_y;
    const int stored = x ? target().pos_x : target().pos_y;
    std::optional<RuleNote> note;
    const std::optional<int> value =
        positionFromField(fieldNumber(field->text()), x ? target().size_x : target().size_y,
                          x ? design().page.res_x : design().page.res_y, x, stored, note);
    field->setModified(false);
    if (value)
        editButton(
            tr("Position"), [&](ButtonRecord& b, int) { (x ? b.pos_x : b.pos_y) = *value; }, {},
            Reach::Current);
    if (note) m_document.report(*note);
    field->setText(fieldText(x ? target().pos_x : target().pos_y));
}

std::string ButtonWindow::typedText() {
    const TextFieldEntry entry = buttonTextFromField(designText(m_text->fieldText()));
    if (entry.quote_left_out) {
        m_text->leaveOut(QLatin1Char(kRefusedTextCharacter));
        m_document.report(tr(kQuoteLeftOut));
    }
    return entry.text;
}

void ButtonWindow::enterPressed() {
    if (focusWidget() == m_pos_x || focusWidget() == m_pos_y) {
        positionFieldLeft(focusWidget() == m_pos_x);
        return;
    }
    // A field that shows "(several)" keeps each button's own value.
    const std::optional<int> w = typedNumber(m_size_x);
    const std::optional<int> h = typedNumber(m_size_y);
    const std::optional<int> distance = typedNumber(m_line_distance);
    const std::optional<int> bitmap = typedNumber(m_bitmap);
    const bool text_alone = m_text->fieldText().isEmpty() && !m_text->placeholderText().isEmpty();
    const std::string text = typedText();
    const auto typedFor = [&](const ButtonRecord& b) {
        const int s = stateIndex(b.style_status);
        return ButtonEnter{w.value_or(b.size_x), h.value_or(b.size_y), text_alone ? b.text[s] : text,
                           distance.value_or(b.textlinedistance[s]), bitmap.value_or(b.bitmap[s])};
    };
    ButtonRecord button = target();
    switch (applyButtonEnter(button, typedFor(button), design().page)) {
        case EnterRefusal::Width:
            m_size_x->setText(fieldText(target().size_x));
            return;
        case EnterRefusal::Height:
            m_size_y->setText(fieldText(target().size_y));
            return;
        case EnterRefusal::None:
            break;
    }
    for (FieldEdit* field : {m_size_x, m_size_y, m_line_distance, m_bitmap}) field->setModified(false);
    if (severalButtons().empty()) {
        m_document.changeButton(m_target, button, tr("Fields"));
        return;
    }
    changeSelectedButtons(m_document, tr("Fields"),
                          [&](ButtonRecord& b) { applyButtonEnter(b, typedFor(b), design().page); });
}

void ButtonWindow::keyFieldLeft() {
    const int typed = fieldNumber(m_key->text());
    std::optional<RuleNote> note;
    editButton(
        tr("Key"), [&](ButtonRecord& b, int) { note = applyKeyField(b, typed); }, {}, Reach::Current);
    if (note) m_document.report(*note);
    Refresh(design().cur_button);
}

void ButtonWindow::switchState() {
    const std::optional<int> next = switchedState(target());
    if (!next) {
        m_prompts.inform(this, QString::fromUtf8(kOnlyTouchArea));
        return;
    }
    editButton(
        tr("State"), [&](ButtonRecord& b, int) { b.style_status = *next; }, {}, Reach::Current);
}

void ButtonWindow::chooseColor(OnOffPair<ColorRef> ButtonRecord::*property) {
    const int slot = m_target;
    const int s = stateIndex(target().style_status);
    const ColorChoice choice =
        vun::chooseColor(m_prompts, this, design(), (target().*property)[static_cast<std::size_t>(s)]);
    if (!choice.color) {
        m_document.changeUserColors(choice.user_colors);
        return;
    }
    if (!severalButtons().empty()) {
        changeSelectedButtons(
            m_document, tr("Colour"),
            [&](ButtonRecord& b) { (b.*property)[static_cast<std::size_t>(s)] = *choice.color; }, {},
            choice.user_colors);
        return;
    }
    ButtonRecord button = design().buttons[static_cast<std::size_t>(slot)];
    (button.*property)[static_cast<std::size_t>(s)] = *choice.color;
    m_document.changeButton(slot, button, tr("Colour"), {}, choice.user_colors);
}

void ButtonWindow::insertNewButton() {
    bool inserted = false;
    inserted = m_document.insertButtonFrom(m_target);
    if (!inserted) {
        m_prompts.inform(this, tr(kNoRoomForButton).arg(kObjectsPerPage));
        return;
    }
    Refresh(design().cur_button);
}

void ButtonWindow::refreshFrom(const DesignUpdate& update) {
    const int slot = design().cur_button;
    if (buttonSlotOrTemplate(design(), slot) != m_target) {
        showAnotherObject([&] { Refresh(slot); });
    } else if (update.touchesButton(m_target)) {
        Refresh(slot);
    } else if (update.what & (DesignChange::Foreign | DesignChange::Name)) {
        // A save reads the other pages' keys back: "double Key !" tells of them at once.
        CheckKeyAndName(slot);
    }
}

void ButtonWindow::Refresh(int slot) {
    for (const auto& [style, button] : m_styles) button->setLatched(false);
    for (const auto& [style, button] : m_textstyles) button->setLatched(false);
    for (LatchButton* button : {m_normal, m_bold, m_save_on, m_save_off}) button->setLatched(false);
    m_state->setIcon(statusIcon(StatusImage::Empty));
    const Design& d = design();
    m_target = buttonSlotOrTemplate(d, slot);
    if (m_target == 0) {
        showSelectionFields();
        for (QLineEdit* field :
             {m_key, m_name, m_size_x, m_size_y, m_bitmap, m_line_distance, m_pos_x, m_pos_y})
            showText(field, QString());  // clear() would count as an edit
        showText(m_text, QString());
        return;
    }
    const ButtonRecord& b = d.buttons[static_cast<std::size_t>(slot)];
    const int s = stateIndex(b.style_status);
    if (auto style = m_styles.find(b.style_form[s]); style != m_styles.end()) style->second->setLatched(true);
    int textstyle = b.textstyle[s];
    if (textstyle < kBoldMark) {
        m_normal->setLatched(true);
    } else {
        m_bold->setLatched(true);
        textstyle -= kBoldMark;
    }
    if (auto plain = m_textstyles.find(textstyle); plain != m_textstyles.end())
        plain->second->setLatched(true);
    showText(m_size_x, fieldText(b.size_x));
    showText(m_size_y, fieldText(b.size_y));
    showText(m_key, fieldText(b.key));
    showText(m_pos_x, fieldText(b.pos_x));
    showText(m_pos_y, fieldText(b.pos_y));
    showText(m_name, fieldText(b.name));
    showText(m_bitmap, fieldText(b.bitmap[s]));
    showText(m_text, fieldText(b.text[s]));
    showText(m_line_distance, fieldText(b.textlinedistance[s]));
    m_state->setIcon(statusIcon(s == 0 ? StatusImage::Off : StatusImage::On));
    (savesState(b) ? m_save_on : m_save_off)->setLatched(true);
    showSelectionFields();
    CheckKeyAndName(slot);
}

void ButtonWindow::showSelectionFields() {
    const std::vector<int> several = severalButtons();
    setWindowTitle(several.empty() ? QStringLiteral("Button")
                                   : tr("Button (and %1 more)").arg(several.size() - 1));
    if (several.empty()) {
        for (FieldEdit* field : {m_size_x, m_size_y, m_bitmap, m_line_distance})
            field->setPlaceholderText(QString());
        m_text->setPlaceholderText(QString());
        return;
    }
    const Design& d = design();
    const int s = stateIndex(target().style_status);
    const auto texts = [&](auto value) {
        QStringList out;
        for (const int slot : several) out << value(d.buttons[static_cast<std::size_t>(slot)]);
        return out;
    };
    showShared(m_size_x, texts([](const ButtonRecord& b) { return fieldText(b.size_x); }));
    showShared(m_size_y, texts([](const ButtonRecord& b) { return fieldText(b.size_y); }));
    showShared(m_bitmap, texts([s](const ButtonRecord& b) { return fieldText(b.bitmap[s]); }));
    showShared(m_line_distance,
               texts([s](const ButtonRecord& b) { return fieldText(b.textlinedistance[s]); }));
    const QStringList shown_texts = texts([s](const ButtonRecord& b) { return fieldText(b.text[s]); });
    const bool shared = shown_texts.count(shown_texts.value(0)) == shown_texts.size();
    m_text->setPlaceholderText(shared ? QString() : tr("(several)"));
    if (!shared) m_text->setFieldText(QString());
}

void ButtonWindow::CheckKeyAndName(int slot) {
    m_key_label->setText(QStringLiteral("Key"));
    m_name_label->setText(QStringLiteral("Name"));
    m_style_label->setText(QStringLiteral("Button Style"));
    const DoubleUse found =
        findDoubleUse(design(), slot, fieldNumber(m_key->text()), designLine(m_name->text()));
    if (found.what == DoubleUse::What::None) return;
    m_style_label->setText(found.this_page ? displayName(design().project_title)
                                           : fromWindows1252(found.page));
    m_name_label->setText(QString::fromUtf8(doubleUseText(found.what)));
}

}  // namespace vun
