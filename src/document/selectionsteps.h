// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "document/designdocument.h"
#include "edit/arrange.h"
#include "edit/selection.h"

namespace vun {

// The steps of the Arrange and Edit menus on the selection, each one undo step named after what it
// did ("Align 5 Objects Left"), and the selection's own changes, which are editing state.

// The parts of the design that a step on the selection may change: the selected objects, or for a
// removal every slot from the lowest removed one up to the counts.
EditScope selectionScope(const Design& design);
EditScope selectionRemovalScope(const Design& design);
// "5 Objects", "1 Object".
QString objectCount(int count);

bool alignObjects(DesignDocument& document, AlignEdge edge);
bool distributeObjects(DesignDocument& document, Axis axis);
bool matchObjectSize(DesignDocument& document, Extent extent);
// Scales the page and every object on it to w × h, as one step.
bool scalePageTo(DesignDocument& document, int w, int h);

void selectEverything(DesignDocument& document);
void clearObjectSelection(DesignDocument& document);

// One step that gives every selected button (bargraph) what `change` makes of it, and the user
// colours a colour chooser left when they are given, named "<what> of 3 Buttons".
bool changeSelectedButtons(
    DesignDocument& document, const QString& what, const std::function<void(ButtonRecord&)>& change,
    MergeKey merge = {}, const std::optional<std::array<ColorRef, kUserColors>>& user_colors = std::nullopt);
bool changeSelectedBargraphs(
    DesignDocument& document, const QString& what, const std::function<void(BargraphRecord&)>& change,
    MergeKey merge = {}, const std::optional<std::array<ColorRef, kUserColors>>& user_colors = std::nullopt);

// The selected objects as clipboard text; empty when nothing is selected.
std::string copiedObjects(const DesignDocument& document);
// Deletes the selected objects as one step named `what` with the objects in place of its %1
// ("Cut %1": "Cut 5 Objects").
bool removeObjects(DesignDocument& document, const QString& what);
// Pastes the objects of a clipboard text as one step named `what` with the objects in place of its
// %1 ("Paste %1", "Duplicate %1"); the status bar's words for what it did or why it did nothing.
QString pasteObjects(DesignDocument& document, std::string_view text, const QString& what);

}  // namespace vun
