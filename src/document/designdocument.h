#pragma once

#include <QFlags>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "document/prompts.h"
#include "edit/editresult.h"
#include "edit/styleclipboard.h"
#include "files/atomicfile.h"
#include "model/design.h"
#include "project/projectload.h"

namespace vun {

// What a change of the design touched, so that every window refreshes only what it shows.
enum class DesignChange {
    Objects = 0x1,         // buttons or bargraphs: positions, sizes, styles, texts, counts
    Selection = 0x2,       // the current or dragged object
    Page = 0x4,            // page settings other than the size: grid, background, panel, library
    PageSize = 0x8,        // the page size, and with it the canvas size
    Loaded = 0x10,         // a whole design replaced by a load
    CurrentButton = 0x20,  // the size or style of the current button (or of the template slot)
};
Q_DECLARE_FLAGS(DesignChanges, DesignChange)
Q_DECLARE_OPERATORS_FOR_FLAGS(DesignChanges)

// What a change made by a window touched: nothing, only what the project file does not keep (the
// template slots), or what it stores.
enum class Touched { Nothing, Unstored, Stored };

// The one design of the designer and the place through which every edit passes: it marks the
// design unsaved, and every change it announces makes the canvas repaint and the tool windows
// refresh what they show.
class DesignDocument : public QObject {
    Q_OBJECT

public:
    explicit DesignDocument(QObject* parent = nullptr);
    ~DesignDocument() override;

    const Design& design() const { return *m_design; }

    // Applies `change` to the design, marks it unsaved and announces `what`.
    void edit(DesignChanges what, const std::function<void(Design&)>& change);
    // Applies a change of the editing state alone (what is selected or dragged): announced, but
    // not a change of anything the project file stores.
    void changeSelection(const std::function<void(Design&)>& change);
    // Applies a change that says what it touched: a change of stored data marks the design
    // unsaved, and any change is announced as `what`.
    Touched change(DesignChanges what, const std::function<Touched(Design&)>& change);

    // Runs an editing rule on the design and the style clipboard and carries out what it returns:
    // a change marks the design unsaved, and every change or repaint is announced. The caller
    // carries out the window requests.
    EditResult apply(const std::function<EditResult(Design&, StyleClipboard&)>& rule);

    const StyleClipboard& styleClipboard() const { return m_clipboard; }

    // Opens the colour chooser on `initial` with the design's 16 user colours: those that the user
    // defines there become the design's, OK or Cancel. The chosen colour; nothing on Cancel.
    std::optional<ColorRef> chooseColor(Prompts& prompts, QWidget* parent, ColorRef initial);

    bool isSaved() const { return m_design->saved == 1; }
    // The window title: the program's name, and the project's file name once one is named.
    QString title() const;
    // The project path as the file dialogs show it.
    QString projectPath() const;

    // Names the project at `path` and reads it, as start-up and the load flow do.
    LoadResult load(const std::string& path);
    // Names a new project at `path` that has no file yet; the design stays as it is.
    void nameProject(const std::string& path);
    // Writes the project file at `path` and its scripts beside it.
    std::optional<FileError> save(const std::string& path);

signals:
    // Emitted after every change; the canvas repaints on each.
    void changed(vun::DesignChanges what);
    void titleChanged(const QString& title);

private:
    void announce(DesignChanges what);

    std::unique_ptr<Design> m_design;
    StyleClipboard m_clipboard;
    QString m_title;
};

}  // namespace vun
