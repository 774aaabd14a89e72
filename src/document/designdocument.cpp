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
