// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/selectionsteps.h"

#include <QStringList>

#include <algorithm>
#include <type_traits>

#include "edit/snippet.h"
#include "files/windows1252.h"

namespace vun {

namespace {

QString alignName(AlignEdge edge) {
    switch (edge) {
        case AlignEdge::Left:
            return DesignDocument::tr("Align %1 Left");
        case AlignEdge::Centre:
            return DesignDocument::tr("Align %1 to the Centre");
        case AlignEdge::Right:
            return DesignDocument::tr("Align %1 Right");
        case AlignEdge::Top:
            return DesignDocument::tr("Align %1 to the Top");
        case AlignEdge::Middle:
            return DesignDocument::tr("Align %1 to the Middle");
        case AlignEdge::Bottom:
            return DesignDocument::tr("Align %1 to the Bottom");
    }
    return {};
}

QString extentName(Extent extent) {
    switch (extent) {
        case Extent::Width:
            return DesignDocument::tr("Same Width for %1");
        case Extent::Height:
            return DesignDocument::tr("Same Height for %1");
        case Extent::Size:
            return DesignDocument::tr("Same Size for %1");
    }
    return {};
}

// A step on the selection that keeps the current object and the selection as they are.
bool selectionStep(DesignDocument& document, const QString& what, void (*rule)(Design&, int), int arg) {
    const Design& d = document.design();
    return document.apply({.what = what.arg(objectCount(selectedCount(d))), .scope = selectionScope(d)},
                          [rule, arg](Design& design) { rule(design, arg); });
}

QString shown(const std::string& bytes) {
    return QString::fromStdString(windows1252ToUtf8(bytes));
}

// The status bar's words for the keys and names that a paste changed.
QString changesText(const PastePlan& plan) {
    QStringList parts;
    QStringList keys;
    for (const auto& [from, to] : plan.keys) keys << QStringLiteral("%1 → %2").arg(from).arg(to);
    if (!keys.isEmpty()) parts << DesignDocument::tr("Keys %1").arg(keys.join(QStringLiteral(", ")));
    QStringList names;
    for (const auto& [from, to] : plan.names) names << QStringLiteral("%1 → %2").arg(shown(from), shown(to));
    if (!names.isEmpty()) parts << DesignDocument::tr("Names %1").arg(names.join(QStringLiteral(", ")));
    QStringList doubles;
    for (const int key : plan.double_keys) doubles << QString::number(key);
    if (!doubles.isEmpty())
        parts << DesignDocument::tr("Keys %1 stay double: every key 1 … 255 is in use")
                     .arg(doubles.join(QStringLiteral(", ")));
    return parts.join(QStringLiteral("; "));
}

QString refusalText(const PastePlan& plan, const Snippet& snippet) {
    return DesignDocument::tr(
               "Nothing pasted: %1 buttons and %2 bargraphs, but only %3 and %4 fit on this page")
        .arg(snippet.buttons.size())
        .arg(snippet.bargraphs.size())
        .arg(plan.free_buttons)
        .arg(plan.free_bargraphs);
}

}  // namespace

EditScope selectionScope(const Design& design) {
    const SelectedObjects objects = selectedObjects(design);
    EditScope scope;
    scope.buttons = objects.buttons;
    scope.bargraphs = objects.bargraphs;
    return scope;
}

EditScope selectionRemovalScope(const Design& design) {
    const SelectedObjects objects = selectedObjects(design);
    EditScope scope;
    scope.counts = true;
    // Every slot from the lowest removed one moves, the free slot after the count too.
    const auto from = [](const std::vector<int>& removed, int bound, std::vector<int>& into) {
        if (removed.empty()) return;
        for (int s = removed.front(); s <= std::min(bound, kSlots - 1); ++s) into.push_back(s);
    };
    from(objects.buttons, usedButtonSlots(design).bound, scope.buttons);
    from(objects.bargraphs, usedBargraphSlots(design).bound, scope.bargraphs);
    return scope;
}

QString objectCount(int count) {
    return count == 1 ? DesignDocument::tr("1 Object") : DesignDocument::tr("%1 Objects").arg(count);
}

bool alignObjects(DesignDocument& document, AlignEdge edge) {
    return selectionStep(
        document, alignName(edge), [](Design& d, int e) { alignSelection(d, static_cast<AlignEdge>(e)); },
        static_cast<int>(edge));
}

bool distributeObjects(DesignDocument& document, Axis axis) {
    const QString what = axis == Axis::Horizontal ? DesignDocument::tr("Distribute %1 Horizontally")
                                                  : DesignDocument::tr("Distribute %1 Vertically");
    return selectionStep(
        document, what, [](Design& d, int a) { distributeSelection(d, static_cast<Axis>(a)); },
        static_cast<int>(axis));
}

bool matchObjectSize(DesignDocument& document, Extent extent) {
    return selectionStep(
        document, extentName(extent), [](Design& d, int e) { matchCurrentSize(d, static_cast<Extent>(e)); },
        static_cast<int>(extent));
}

bool scalePageTo(DesignDocument& document, int w, int h) {
    const Design& d = document.design();
    EditScope scope = EditScope::pageSettings(true, false);
    for (const int s : usedButtonSlots(d)) scope.buttons.push_back(s);
    for (const int s : usedBargraphSlots(d)) scope.bargraphs.push_back(s);
    std::vector<RuleNote> notes;
    return document.apply({.what = DesignDocument::tr("Scale Page to %1 × %2").arg(w).arg(h), .scope = scope},
                          [&](Design& design) { scalePage(design, w, h, notes); });
}

void selectEverything(DesignDocument& document) {
    document.apply({}, [](Design& d) { selectAll(d); });
}

void clearObjectSelection(DesignDocument& document) {
    document.apply({}, [](Design& d) {
        clearSelection(d);
        d.cur_button = 0;
        d.cur_bargraph = 0;
    });
}

namespace {

template <typename Record>
bool changeSelected(DesignDocument& document, const QString& what, const std::function<void(Record&)>& change,
                    MergeKey merge, const std::optional<std::array<ColorRef, kUserColors>>& user_colors) {
    constexpr bool buttons = std::is_same_v<Record, ButtonRecord>;
    const SelectedObjects objects = selectedObjects(document.design());
    const std::vector<int>& slots_of_kind = buttons ? objects.buttons : objects.bargraphs;
    EditScope scope;
    (buttons ? scope.buttons : scope.bargraphs) = slots_of_kind;
    scope.user_colors = user_colors.has_value();
    const QString kind =
        buttons ? DesignDocument::tr("%1 of %2 Buttons") : DesignDocument::tr("%1 of %2 Bargraphs");
    return document.apply({.what = kind.arg(what).arg(slots_of_kind.size()), .scope = scope, .merge = merge},
                          [&](Design& d) {
                              for (const int s : slots_of_kind) {
                                  if constexpr (buttons) {
                                      change(d.buttons[static_cast<std::size_t>(s)]);
                                  } else {
                                      change(d.bargraphs[static_cast<std::size_t>(s)]);
                                  }
                              }
                              if (user_colors) d.user_color = *user_colors;
                          });
}

}  // namespace

bool changeSelectedButtons(DesignDocument& document, const QString& what,
                           const std::function<void(ButtonRecord&)>& change, MergeKey merge,
                           const std::optional<std::array<ColorRef, kUserColors>>& user_colors) {
    return changeSelected(document, what, change, merge, user_colors);
}

bool changeSelectedBargraphs(DesignDocument& document, const QString& what,
                             const std::function<void(BargraphRecord&)>& change, MergeKey merge,
                             const std::optional<std::array<ColorRef, kUserColors>>& user_colors) {
    return changeSelected(document, what, change, merge, user_colors);
}

std::string copiedObjects(const DesignDocument& document) {
    const SelectedObjects objects = selectedObjects(document.design());
    if (objects.empty()) return {};
    return snippetText(document.design(), objects);
}

bool removeObjects(DesignDocument& document, const QString& what) {
    const Design& d = document.design();
    const int count = selectedCount(d);
    if (count == 0) return false;
    return document.apply({.what = what.arg(objectCount(count)),
                           .scope = selectionRemovalScope(d),
                           .done = {StepFocus::Kind::None, 0}},
                          [](Design& design) { deleteSelection(design); });
}

QString pasteObjects(DesignDocument& document, std::string_view text, const QString& what) {
    const std::optional<Snippet> snippet = readSnippet(text);
    if (!snippet) return DesignDocument::tr("The clipboard holds no objects of a page");
    const Design& d = document.design();
    const PastePlan plan = planPaste(d, *snippet);
    if (plan.status != PastePlan::Status::Ok) return refusalText(plan, *snippet);
    EditScope scope;
    scope.counts = true;
    const int buttons = usedButtonSlots(d).bound;
    const int bargraphs = usedBargraphSlots(d).bound;
    for (std::size_t i = 0; i < plan.buttons.size(); ++i)
        scope.buttons.push_back(buttons + static_cast<int>(i));
    for (std::size_t i = 0; i < plan.bargraphs.size(); ++i)
        scope.bargraphs.push_back(bargraphs + static_cast<int>(i));
    const int count = static_cast<int>(plan.buttons.size() + plan.bargraphs.size());
    document.apply(
        {.what = what.arg(objectCount(count)), .scope = scope, .undone = StepFocus{StepFocus::Kind::None, 0}},
        [&plan](Design& design) { applyPaste(design, plan); });
    return changesText(plan);
}

}  // namespace vun
