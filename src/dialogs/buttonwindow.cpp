#include "dialogs/buttonwindow.h"

#include <QIcon>
#include <QLabel>

#include "dialogs/buttonwindowlayout.h"
#include "dialogs/controls.h"
#include "dialogs/fieldvalues.h"
#include "dialogs/objectinsert.h"
#include "document/filenames.h"
#include "edit/styleclipboard.h"
#include "render/textcodec.h"

namespace vun {

namespace {

// The largest size that the + buttons reach, whatever the page size.
constexpr int kLargestSize = 320;
constexpr int kSmallestFieldSize = 4;
constexpr int kBoldMark = 100;
constexpr int kBitmapStyle = 20;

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

ButtonWindow::ButtonWindow(DesignDocument& document, Prompts& prompts, QWidget* owner)
    : PropertyWindow(document, prompts, QStringLiteral("Button"), 102, 316, owner) {
    placeControls(this, buttonWindowControls());
    m_size_x = control<FieldEdit>(this, kSizeX);
    m_size_y = control<FieldEdit>(this, kSizeY);
    m_key = control<FieldEdit>(this, kKeyField);
    m_name = control<FieldEdit>(this, kNameField);
    m_bitmap = control<FieldEdit>(this, kBitmapField);
    m_line_distance = control<FieldEdit>(this, kLineDistance);
    m_text = control<TextField>(this, kTextField);
    m_key_label = control<QLabel>(this, kKeyLabel);
    m_name_label = control<QLabel>(this, kNameLabel);
    m_style_label = control<QLabel>(this, kStyleLabel);
    m_state = control<QPushButton>(this, kStateButton);
    m_state->setIconSize(QSize(32, 32));
    const std::pair<int, int> styles[] = {
        {0, kStyle0}, {1, kStyle1}, {2, kStyle2}, {3, kStyle3},
        {4, kStyle4}, {5, kStyle5}, {6, kStyle6}, {kBitmapStyle, kStyleBitmap}};
    for (const auto& [style, id] : styles) m_styles[style] = control<LatchButton>(this, id);
    const int textstyles[] = {kTextStyle1, kTextStyle2, kTextStyle3, kTextStyle4, kTextStyle5, kTextStyle6};
    for (int i = 0; i < 6; ++i) m_textstyles[i + 1] = control<LatchButton>(this, textstyles[i]);
    m_normal = control<LatchButton>(this, kNormal);
    m_bold = control<LatchButton>(this, kBold);
    m_save_on = control<LatchButton>(this, kSaveOn);
    m_save_off = control<LatchButton>(this, kSaveOff);
    connectCommands();
    Refresh(0);
}

int ButtonWindow::workSlot() const {
    const Design& d = design();
    return usedButtonSlots(d).contains(d.cur_button) ? d.cur_button : 0;
}

const ButtonRecord& ButtonWindow::working() const {
    return design().buttons[static_cast<std::size_t>(workSlot())];
}

void ButtonWindow::changeButton(const std::function<bool(ButtonRecord&, int)>& change) {
    const int slot = workSlot();
    PropertyWindow::change(DesignChange::Objects, [&](Design& d) {
        ButtonRecord& b = d.buttons[static_cast<std::size_t>(slot)];
        if (!change(b, stateIndex(b.style_status))) return Touched::Nothing;
        return slot == 0 ? Touched::Unstored : Touched::Stored;
    });
}

void ButtonWindow::thenRefresh(const std::function<void()>& action) {
    action();
    Refresh(design().cur_button);
}

void ButtonWindow::onClick(int id, const std::function<void()>& handler) {
    connect(control<QPushButton>(this, id), &QPushButton::clicked, this, handler);
}

void ButtonWindow::connectCommands() {
    onClick(kWidthPlus, [this] { stepSize(true, 2); });
    onClick(kWidthMinus, [this] { stepSize(true, -2); });
    onClick(kHeightPlus, [this] { stepSize(false, 2); });
    onClick(kHeightMinus, [this] { stepSize(false, -2); });
    whenFocusLost(m_size_x, [this] { sizeFieldLeft(true); });
    whenFocusLost(m_size_y, [this] { sizeFieldLeft(false); });
    whenFocusLost(m_key, [this] { keyFieldLeft(); });
    whenFocusLost(m_name, [this] {
        const std::string name = designText(m_name->text());
        changeButton([&](ButtonRecord& b, int) { return assign(b.name, name); });
    });
    for (QLineEdit* field : {static_cast<QLineEdit*>(m_key), static_cast<QLineEdit*>(m_name)})
        connect(field, &QLineEdit::textChanged, this, [this] { CheckKeyAndName(design().cur_button); });

    for (const auto& [style, button] : m_styles) {
        const int chosen = style;
        connect(button, &QPushButton::clicked, this,
                [this, chosen] { thenRefresh([&] { setStyle(chosen); }); });
    }
    onClick(kStateButton, [this] { thenRefresh([this] { switchState(); }); });
    whenFocusLost(m_bitmap, [this] {
        const int bitmap = fieldNumber(m_bitmap->text());
        changeButton([&](ButtonRecord& b, int s) { return assign(b.bitmap[s], bitmap); });
    });

    const auto storeText = [this] {
        const std::string text = designText(m_text->fieldText());
        changeButton([&](ButtonRecord& b, int s) { return assign(b.text[s], text); });
    };
    connect(m_text, &TextField::edited, this, storeText);
    whenFocusLost(m_text, storeText);
    onClick(kOnEqualsOff, [this] {
        changeButton([](ButtonRecord& b, int) { return assign(b.text[1], b.text[0]); });
        m_text->setFieldText(fieldText(working().text[stateIndex(working().style_status)]));
    });

    for (const auto& [style, button] : m_textstyles) {
        const int chosen = style;
        connect(button, &QPushButton::clicked, this, [this, chosen] {
            thenRefresh([&] {
                changeButton([&](ButtonRecord& b, int s) { return assign(b.textstyle[s], chosen); });
            });
        });
    }
    onClick(kNormal, [this] {
        thenRefresh([this] {
            changeButton([](ButtonRecord& b, int s) {
                return b.textstyle[s] >= kBoldMark && assign(b.textstyle[s], b.textstyle[s] - kBoldMark);
            });
        });
    });
    onClick(kBold, [this] {
        thenRefresh([this] {
            changeButton([](ButtonRecord& b, int s) {
                return b.textstyle[s] <= 6 && assign(b.textstyle[s], b.textstyle[s] + kBoldMark);
            });
        });
    });
    whenFocusLost(m_line_distance, [this] {
        const int distance = fieldNumber(m_line_distance->text());
        changeButton([&](ButtonRecord& b, int s) { return assign(b.textlinedistance[s], distance); });
    });

    onClick(kColorText, [this] { chooseColor(&ButtonRecord::textcolor); });
    onClick(kColorFill, [this] { chooseColor(&ButtonRecord::style_color2); });
    onClick(kColorBitmap, [this] { chooseColor(&ButtonRecord::bitmap_color); });
    onClick(kColorFrame, [this] { chooseColor(&ButtonRecord::style_color1); });
    onClick(kSaveOn, [this] {
        thenRefresh([this] { changeButton([](ButtonRecord& b, int) { return assign(b.save_status, 1); }); });
    });
    onClick(kSaveOff, [this] {
        thenRefresh([this] { changeButton([](ButtonRecord& b, int) { return assign(b.save_status, 0); }); });
    });

    onClick(kGetStyle, [this] { apply([](Design& d, StyleClipboard& c) { return GetStyleAndSize(d, c); }); });
    onClick(kApplySize, [this] {
        thenRefresh([this] { apply([](Design& d, StyleClipboard& c) { return ApplySize(d, c); }); });
    });
    onClick(kApplyStyle, [this] {
        thenRefresh([this] { apply([](Design& d, StyleClipboard& c) { return ApplyStyle(d, c); }); });
    });
    onClick(kDeleteButton, [this] {
        thenRefresh([this] { apply([](Design& d, StyleClipboard&) { return deleteCurrentButton(d); }); });
    });
    onClick(kInsertButton, [this] { insertButton(); });
}

void ButtonWindow::stepSize(bool width, int step) {
    if (workSlot() == 0) return;
    changeButton([&](ButtonRecord& b, int) {
        int& size = width ? b.size_x : b.size_y;
        const bool allowed = step > 0 ? size < kLargestSize : size >= 6;
        return allowed && assign(size, size + step);
    });
    (width ? m_size_x : m_size_y)->setText(fieldText(width ? working().size_x : working().size_y));
}

void ButtonWindow::sizeFieldLeft(bool width) {
    FieldEdit* field = width ? m_size_x : m_size_y;
    const int value = fieldNumber(field->text());
    const int bound = width ? design().page.res_x : design().page.res_y;
    if (value < kSmallestFieldSize || value > bound) {
        field->setText(fieldText(width ? working().size_x : working().size_y));
        return;
    }
    const int w = width ? value : fieldNumber(m_size_x->text());
    const int h = width ? fieldNumber(m_size_y->text()) : value;
    changeButton([&](ButtonRecord& b, int) {
        return anyChanged({assign(b.size_x, w), assign(b.size_y, h)});
    });
}

void ButtonWindow::enterPressed() {
    const int w = fieldNumber(m_size_x->text());
    if (w < 1 || w > design().page.res_x) {
        m_size_x->setText(fieldText(working().size_x));
        return;
    }
    const int h = fieldNumber(m_size_y->text());
    if (h < 1 || h > design().page.res_y) {
        m_size_y->setText(fieldText(working().size_y));
        return;
    }
    const std::string text = designText(m_text->fieldText());
    const int distance = fieldNumber(m_line_distance->text());
    const int bitmap = fieldNumber(m_bitmap->text());
    changeButton([&](ButtonRecord& b, int s) {
        return anyChanged({assign(b.size_x, w), assign(b.size_y, h), assign(b.text[s], text),
                           assign(b.textlinedistance[s], distance), assign(b.bitmap[s], bitmap)});
    });
}

void ButtonWindow::keyFieldLeft() {
    const int value = fieldNumber(m_key->text());
    const int key = value >= 0 && value <= 255 ? value : 0;
    // A key of 0 is a button without touch, which can only be shown in its Off state.
    changeButton([&](ButtonRecord& b, int) {
        return anyChanged({assign(b.key, key), value == 0 && assign(b.style_status, 0)});
    });
    Refresh(design().cur_button);
}

void ButtonWindow::setStyle(int style) {
    changeButton([&](ButtonRecord& b, int s) {
        // Style 0 is a touch area without a picture: it is the Off style, and the button shows Off.
        if (style == 0) return anyChanged({assign(b.style_form[0], 0), assign(b.style_status, 0)});
        return assign(b.style_form[s], style);
    });
}

void ButtonWindow::switchState() {
    const ButtonRecord& b = working();
    if (b.style_status == 0 && b.style_form[0] == 0) {
        m_prompts.inform(this, QStringLiteral("Nur Touch Object (Style = 0)"));
        return;
    }
    const int next = b.style_status == 0 ? 1 : 0;
    changeButton([&](ButtonRecord& r, int) { return assign(r.style_status, next); });
}

void ButtonWindow::chooseColor(OnOffPair<ColorRef> ButtonRecord::*property) {
    const int s = stateIndex(working().style_status);
    const std::optional<ColorRef> chosen = PropertyWindow::chooseColor((working().*property)[s]);
    if (chosen)
        changeButton([&](ButtonRecord& b, int state) { return assign((b.*property)[state], *chosen); });
}

void ButtonWindow::insertButton() {
    const std::optional<ButtonRecord> button = newButton(design(), workSlot());
    if (!button) {
        m_prompts.inform(this, QStringLiteral("no room for another button: a page holds %1").arg(kSlots - 1));
        return;
    }
    change(DesignChange::Objects | DesignChange::Selection,
           [&](Design& d) { return vun::insertButton(d, *button) ? Touched::Stored : Touched::Nothing; });
    Refresh(design().cur_button);
}

void ButtonWindow::refreshFrom(DesignChanges what) {
    if (what & (DesignChange::Objects | DesignChange::Selection | DesignChange::Loaded |
                DesignChange::CurrentButton))
        Refresh(design().cur_button);
}

void ButtonWindow::Refresh(int slot) {
    for (const auto& [style, button] : m_styles) button->setLatched(false);
    for (const auto& [style, button] : m_textstyles) button->setLatched(false);
    for (LatchButton* button : {m_normal, m_bold, m_save_on, m_save_off}) button->setLatched(false);
    m_state->setIcon(statusIcon(StatusImage::Empty));
    const Design& d = design();
    if (!usedButtonSlots(d).contains(slot)) {
        for (QLineEdit* field : {m_key, m_name, m_size_x, m_size_y, m_bitmap}) field->clear();
        m_text->setFieldText(QString());
        m_line_distance->clear();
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
    m_size_x->setText(fieldText(b.size_x));
    m_size_y->setText(fieldText(b.size_y));
    m_key->setText(fieldText(b.key));
    m_name->setText(fieldText(b.name));
    m_bitmap->setText(fieldText(b.bitmap[s]));
    m_text->setFieldText(fieldText(b.text[s]));
    m_line_distance->setText(fieldText(b.textlinedistance[s]));
    m_state->setIcon(statusIcon(s == 0 ? StatusImage::Off : StatusImage::On));
    (b.save_status == 1 ? m_save_on : m_save_off)->setLatched(true);
    CheckKeyAndName(slot);
}

void ButtonWindow::CheckKeyAndName(int slot) {
    m_key_label->setText(QStringLiteral("Key"));
    m_name_label->setText(QStringLiteral("Name"));
    m_style_label->setText(QStringLiteral("Button Style"));
    if (slot < 1) return;
    const Design& d = design();
    const int key = fieldNumber(m_key->text());
    const std::string name = designText(m_name->text());
    const int foreign = std::clamp(d.foreign.defines_count, 0, static_cast<int>(d.foreign.entries.size()));
    const QString this_page = displayName(d.project_title);
    const auto report = [this](const QString& page, const char* what) {
        m_style_label->setText(page);
        m_name_label->setText(QString::fromUtf8(what));
    };
    const auto findDouble = [&](auto same, const char* what) {
        for (const int s : usedButtonSlots(d)) {
            if (s != slot && same(d.buttons[static_cast<std::size_t>(s)])) {
                report(this_page, what);
                return true;
            }
        }
        for (int i = 0; i < foreign; ++i) {
            const DefineEntry& e = d.foreign.entries[static_cast<std::size_t>(i)];
            if (same(e)) {
                report(fromWindows1252(e.defines_page), what);
                return true;
            }
        }
        return false;
    };
    struct SameKey {
        int key;
        bool operator()(const ButtonRecord& b) const { return b.key == key; }
        bool operator()(const DefineEntry& e) const { return e.defines_key == key; }
    };
    struct SameName {
        const std::string& name;
        bool operator()(const ButtonRecord& b) const { return b.name == name; }
        bool operator()(const DefineEntry& e) const { return e.defines_name == name; }
    };
    // A button without a name has no name to share: the scripts define no name for it.
    if (!findDouble(SameKey{key}, "double Key !") && !name.empty())
        findDouble(SameName{name}, "double Name !");
}

}  // namespace vun
