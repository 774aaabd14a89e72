#include "document/designdocument.h"

#include <QFile>

#include "document/filenames.h"

namespace vun {

DesignDocument::DesignDocument(QObject* parent) : QObject(parent), m_design(std::make_unique<Design>()) {
    initDesign(*m_design);
    m_title = title();
}

DesignDocument::~DesignDocument() = default;

void DesignDocument::edit(DesignChanges what, const std::function<void(Design&)>& change) {
    change(*m_design);
    m_design->saved = 0;
    announce(what);
}

void DesignDocument::changeSelection(const std::function<void(Design&)>& change) {
    change(*m_design);
    announce(DesignChange::Selection);
}

Touched DesignDocument::change(DesignChanges what, const std::function<Touched(Design&)>& change) {
    const Touched touched = change(*m_design);
    if (touched == Touched::Stored) m_design->saved = 0;
    if (touched != Touched::Nothing) announce(what);
    return touched;
}

std::optional<ColorRef> DesignDocument::chooseColor(Prompts& prompts, QWidget* parent, ColorRef initial) {
    std::array<ColorRef, kUserColors> colors = m_design->user_color;
    const std::optional<ColorRef> chosen = prompts.chooseColor(parent, initial, colors);
    // The user colours are not shown anywhere but in the chooser: nothing to announce.
    if (colors != m_design->user_color) edit({}, [&colors](Design& d) { d.user_color = colors; });
    return chosen;
}

EditResult DesignDocument::apply(const std::function<EditResult(Design&, StyleClipboard&)>& rule) {
    const EditResult result = rule(*m_design, m_clipboard);
    if (result.changed) m_design->saved = 0;
    DesignChanges what;
    if (result.changed) {
        what |= DesignChange::Objects;
    } else if (result.repaint) {
        what |= DesignChange::Selection;
    }
    if (result.selection_changed) what |= DesignChange::Selection;
    if (result.current_button_changed) what |= DesignChange::CurrentButton;
    announce(what);
    return result;
}

QString DesignDocument::title() const {
    const std::string text = windowTitle(*m_design, m_design->project_title);
    return displayName(text);
}

QString DesignDocument::projectPath() const {
    return QFile::decodeName(QByteArray::fromStdString(m_design->project_path));
}

LoadResult DesignDocument::load(const std::string& path) {
    LoadResult result = loadProject(*m_design, path);
    announce(DesignChange::Loaded | DesignChange::Objects | DesignChange::Selection | DesignChange::Page |
             DesignChange::PageSize);
    return result;
}

void DesignDocument::nameProject(const std::string& path) {
    m_design->project_path = path;
    m_design->project_title = fileNameOf(path);
    announce({});
}

std::optional<FileError> DesignDocument::save(const std::string& path) {
    std::optional<FileError> error = saveProject(*m_design, path);
    announce({});
    return error;
}

void DesignDocument::announce(DesignChanges what) {
    const QString now = title();
    if (now != m_title) {
        m_title = now;
        emit titleChanged(m_title);
    }
    if (what) emit changed(what);
}

}  // namespace vun
