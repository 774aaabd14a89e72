// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QObject>

#include <optional>
#include <vector>

#include "document/designdocument.h"
#include "edit/editresult.h"
#include "edit/keyboardediting.h"
#include "edit/mouseediting.h"
#include "edit/smartguides.h"
#include "edit/styleclipboard.h"

namespace vun {

// The canvas gestures: mouse presses, moves and releases and the keys of the canvas, with the drag
// in progress and the style clipboard of G, S and W. Each runs its editing rule of src/edit
// through the document's doors: a drag shows its steps at once and becomes one undo step on
// release, a key is one step, and a run of cursor keys on one button merges into one.
// Points are client coordinates of the canvas (page pixel + the page offset).
class CanvasTool : public QObject {
    Q_OBJECT

public:
    explicit CanvasTool(DesignDocument& document, QObject* parent = nullptr);

    const StyleClipboard& styleClipboard() const { return m_clipboard; }
    bool dragging() const { return m_drag.has_value(); }

    // A left press; with Shift it adds the object under the point to the selection or takes it
    // away, and on empty canvas, with or without Shift, it starts a rubber band.
    EditResult pressLeft(int mx, int my, bool shift = false);
    EditResult pressRight(int mx, int my);
    EditResult moveMouse(int mx, int my);
    EditResult releaseLeft();
    EditResult releaseRight();
    // A key of the canvas, also the button window's G, S, W and Delete buttons.
    EditResult pressKey(EditKey key, bool shift);

    // The rubber band being drawn, in page pixels with its edges included; nothing when none is.
    std::optional<PageRect> band() const;
    // The lines that the dragged object lines up with; none while nothing is dragged.
    std::vector<GuideLine> guides() const;
    // View > Snap to Objects: a drag snaps to another object's line or the page's centre within
    // `tolerance` page pixels, in place of the grid on that axis.
    void setSnapToObjects(bool on) { m_snap.to_objects = on; }
    bool snapToObjects() const { return m_snap.to_objects; }
    void setSnapTolerance(int tolerance) { m_snap.tolerance = tolerance; }

signals:
    // The rubber band or the guide lines changed, which only the canvas shows.
    void overlayChanged();

private:
    // A rubber band from the press point to the mouse, in client points; `add` with Shift.
    struct Band {
        int x0, y0, x1, y1;
        bool add;
    };
    // The dragged object's parts as they were at the press, and the step they become.
    struct Drag {
        DesignPatch before;
        EditScope scope;
        RuleStep step;
    };
    void finishDrag();
    void startBand(int mx, int my, bool add);
    RuleStep keyStep(EditKey key, bool shift);

    DesignDocument& m_document;
    StyleClipboard m_clipboard;
    std::optional<Drag> m_drag;
    std::optional<Band> m_band;
    DragSnap m_snap;
    // What the run of cursor keys that goes on has done, to name its one step.
    quint64 m_key_run = 0;
    bool m_run_moved = false;
    bool m_run_resized = false;
};

}  // namespace vun
