// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/canvastool.h"

#include "document/selectionsteps.h"
#include "edit/mouseediting.h"
#include "edit/selection.h"

namespace vun {

namespace {

bool isCursorKey(EditKey key) {
    return key == EditKey::Left || key == EditKey::Right || key == EditKey::Up || key == EditKey::Down;
}

// S and W: "Give Style to Button 1 (pump)", as `what` says with the button.
RuleStep clipboardStep(const QString& what, const Design& d, int slot) {
    return {.what = what.arg(stepButton(d.buttons[static_cast<std::size_t>(slot)], slot)),
            .scope = EditScope::button(slot),
            .done = {StepFocus::Kind::Button, slot}};
}

}  // namespace

CanvasTool::CanvasTool(DesignDocument& document, QObject* parent) : QObject(parent), m_document(document) {
    connect(&m_document, &DesignDocument::gestureEnding, this, &CanvasTool::finishDrag);
}

EditResult CanvasTool::pressLeft(int mx, int my, bool shift) {
    m_document.endMergeRun();
    EditResult result;
    if (shift) {
        m_document.apply({}, [&](Design& d) { result = shiftLeftPress(d, mx, my); });
        if (!result.consumed) startBand(mx, my, true);
        return result;
    }
    m_document.apply({}, [&](Design& d) { result = leftPress(d, mx, my); });
    const Design& d = m_document.design();
    if (selectedCount(d) > 1 && (d.drag_button != 0 || d.drag_bargraph != 0)) {
        // A press on an object of a selection of several drags all of it.
        const EditScope scope = selectionScope(d);
        m_drag = Drag{DesignPatch::capture(d, scope),
                      scope,
                      {.what = tr("Move %1").arg(objectCount(selectedCount(d)))}};
    } else if (isButtonSlot(d, d.drag_button)) {
        const int slot = d.drag_button;
        const EditScope scope = EditScope::button(slot);
        m_drag = Drag{
            DesignPatch::capture(d, scope),
            scope,
            {.what = tr("Move Button %1").arg(stepButton(d.buttons[static_cast<std::size_t>(slot)], slot)),
             .done = {StepFocus::Kind::Button, slot}}};
    } else if (isBargraphSlot(d, d.drag_bargraph)) {
        const int slot = d.drag_bargraph;
        const EditScope scope = EditScope::bargraph(slot);
        m_drag = Drag{DesignPatch::capture(d, scope),
                      scope,
                      {.what = tr("Move Bargraph %1").arg(slot), .done = {StepFocus::Kind::Bargraph, slot}}};
    } else {
        startBand(mx, my, false);
    }
    return result;
}

void CanvasTool::startBand(int mx, int my, bool add) {
    m_band = Band{mx, my, mx, my, add};
    emit overlayChanged();
}

std::optional<PageRect> CanvasTool::band() const {
    if (!m_band) return std::nullopt;
    return pageRectBetween(m_band->x0, m_band->y0, m_band->x1, m_band->y1);
}

std::vector<GuideLine> CanvasTool::guides() const {
    if (!m_drag) return {};
    return guideLines(m_document.design());
}

EditResult CanvasTool::pressRight(int mx, int my) {
    m_document.endMergeRun();
    EditResult result;
    m_document.apply({}, [&](Design& d) { result = rightPress(d, mx, my); });
    return result;
}

EditResult CanvasTool::moveMouse(int mx, int my) {
    if (m_band) {
        m_band->x1 = mx;
        m_band->y1 = my;
        emit overlayChanged();
        return {.consumed = true};
    }
    if (!m_drag) return {};
    EditResult result;
    m_document.applyLive(m_drag->scope, [&](Design& d) { result = mouseMove(d, mx, my, m_snap); });
    emit overlayChanged();
    return result;
}

EditResult CanvasTool::releaseLeft() {
    if (const std::optional<PageRect> drawn = band()) {
        const bool add = m_band->add;
        m_band.reset();
        m_document.apply({}, [&](Design& d) { selectInside(d, *drawn, add); });
        emit overlayChanged();
    }
    EditResult result;
    // The door ends the drag first, as one undo step.
    m_document.apply({}, [&](Design& d) { result = leftRelease(d); });
    return result;
}

EditResult CanvasTool::releaseRight() {
    return rightRelease(m_document.design());
}

void CanvasTool::finishDrag() {
    if (!m_drag) return;
    Drag drag = std::move(*m_drag);
    m_drag.reset();
    m_document.pushGesture(std::move(drag.before), drag.step);
    emit overlayChanged();
}

EditResult CanvasTool::pressKey(EditKey key, bool shift) {
    if (key == EditKey::Escape) {
        clearObjectSelection(m_document);
        return {.consumed = true};
    }
    const RuleStep step = keyStep(key, shift);
    EditResult result;
    const bool pushed =
        m_document.apply(step, [&](Design& d) { result = keyDown(d, m_clipboard, key, shift); });
    if (pushed && isCursorKey(key)) (shift ? m_run_resized : m_run_moved) = true;
    return result;
}

// The undo step of a key: what it may change, its name and which object it leaves current.
RuleStep CanvasTool::keyStep(EditKey key, bool shift) {
    const Design& d = m_document.design();
    const int slot = d.cur_button;
    const bool several = selectedCount(d) > 1;
    if (isCursorKey(key)) {
        if (m_key_run != m_document.mergeRun()) {
            m_key_run = m_document.mergeRun();
            m_run_moved = m_run_resized = false;
        }
        const bool moved = m_run_moved || !shift;
        const bool resized = m_run_resized || shift;
        if (several) {
            const QString what = moved && resized ? tr("Move and Resize %1")
                                 : moved          ? tr("Move %1")
                                                  : tr("Resize %1");
            return {.what = what.arg(objectCount(selectedCount(d))),
                    .scope = selectionScope(d),
                    .merge = {MergeKind::CursorKeys, 0, m_key_run}};
        }
        const QString what = moved && resized ? tr("Move and Resize Button %1")
                             : moved          ? tr("Move Button %1")
                                              : tr("Resize Button %1");
        return {.what = what.arg(stepButton(d.buttons[static_cast<std::size_t>(slot)], slot)),
                .scope = EditScope::button(slot),
                .done = {StepFocus::Kind::Button, slot},
                .merge = {MergeKind::CursorKeys, slot, m_key_run}};
    }
    switch (key) {
        case EditKey::Delete:
            if (several)
                return {.what = tr("Delete %1").arg(objectCount(selectedCount(d))),
                        .scope = selectionRemovalScope(d),
                        .done = {StepFocus::Kind::None, 0}};
            return {
                .what =
                    tr("Delete Button %1").arg(stepButton(d.buttons[static_cast<std::size_t>(slot)], slot)),
                .scope = EditScope::buttonRemoval(slot),
                .done = {StepFocus::Kind::None, 0},
                .undone = StepFocus{StepFocus::Kind::Button, slot}};
        // S and W give to the current button, or to the template slot when none is current.
        case EditKey::S:
            return clipboardStep(tr("Give Style to Button %1"), d, slot);
        case EditKey::W:
            return clipboardStep(tr("Give Size to Button %1"), d, slot);
        default:
            return {};
    }
}

}  // namespace vun
