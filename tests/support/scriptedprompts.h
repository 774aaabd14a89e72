// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#pragma once

#include <gtest/gtest.h>

#include <QString>

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "dialogs/prompts.h"

namespace vun::test {

// Prompts that answer from a script and record what they were asked. A question without a
// scripted answer fails the test and is answered with Cancel.
class ScriptedPrompts : public Prompts {
public:
    std::deque<SaveAnswer> save_answers;
    std::deque<std::optional<QString>> save_files;
    std::deque<std::optional<QString>> open_files;
    std::deque<std::optional<QString>> bitmap_files;
    std::deque<std::optional<ColorRef>> colors;
    // The colour each colour chooser opened on.
    std::vector<ColorRef> color_initials;
    // Runs as a colour chooser opens, with the user colours that it offers and may change.
    std::function<void(std::array<ColorRef, kUserColors>&)> on_color_dialog;
    // The answers of Scale Page…, and the page sizes it opened on.
    std::deque<std::optional<std::pair<int, int>>> page_sizes;
    std::vector<std::pair<int, int>> page_size_initials;
    std::vector<QString> messages;
    // The answers to the question about a project file changed on disk, and the file names it
    // was asked about.
    std::deque<OverwriteAnswer> overwrite_answers;
    // The answers to the other questions, by index, and the questions asked.
    std::deque<int> question_answers;
    std::vector<Question> questions;
    std::vector<QString> overwrite_questions;
    std::vector<QString> initial_files;
    int save_questions = 0;
    // Runs as a file dialog opens, to look at the windows at that moment.
    std::function<void()> on_file_dialog;

    SaveAnswer askSaveChanges(QWidget*) override {
        ++save_questions;
        return next(save_answers, SaveAnswer::Cancel, "Änderungen speichern ?");
    }
    void inform(QWidget*, const QString& text) override { messages.push_back(text); }
    // Warnings count among the messages too; `warnings` tells how many came as warnings.
    void warn(QWidget*, const QString& text) override {
        messages.push_back(text);
        ++warnings;
    }
    int warnings = 0;
    OverwriteAnswer confirmOverwriteChanged(QWidget*, const QString& file_name) override {
        overwrite_questions.push_back(file_name);
        return next(overwrite_answers, OverwriteAnswer::Cancel, "question about a changed project file");
    }
    int ask(QWidget*, const Question& question) override {
        questions.push_back(question);
        return next(question_answers, question.escape_answer, "question");
    }
    std::optional<QString> chooseSaveFile(QWidget*, const QString& initial) override {
        return file(save_files, initial, "save dialog");
    }
    std::optional<QString> chooseOpenFile(QWidget*, const QString& initial) override {
        return file(open_files, initial, "open dialog");
    }
    std::optional<QString> chooseBitmapFile(QWidget*, const QString& initial) override {
        return file(bitmap_files, initial, "bitmap library dialog");
    }
    std::optional<ColorRef> chooseColor(QWidget*, ColorRef initial,
                                        std::array<ColorRef, kUserColors>& user_colors) override {
        color_initials.push_back(initial);
        if (on_color_dialog) on_color_dialog(user_colors);
        return next(colors, std::optional<ColorRef>(), "colour dialog");
    }

    std::optional<std::pair<int, int>> askPageSize(QWidget*, int width, int height) override {
        page_size_initials.emplace_back(width, height);
        return next(page_sizes, std::optional<std::pair<int, int>>(), "page size question");
    }

    std::deque<std::optional<QString>> folders;
    std::deque<std::optional<QString>> page_names;
    // The page name questions asked and the names offered with them.
    std::vector<QString> name_questions;
    std::deque<bool> confirm_answers;
    std::vector<QString> confirm_questions;
    std::optional<QString> chooseFolder(QWidget*, const QString& initial) override {
        return file(folders, initial, "folder dialog");
    }
    std::optional<QString> askPageName(QWidget*, const QString& question, const QString& initial) override {
        name_questions.push_back(question + QStringLiteral(" [") + initial + QLatin1Char(']'));
        return next(page_names, std::optional<QString>(), "page name question");
    }
    bool confirm(QWidget*, const QString& question, const QString&) override {
        confirm_questions.push_back(question);
        return next(confirm_answers, false, "confirmation");
    }

private:
    template <typename T>
    static T next(std::deque<T>& answers, T fallback, const char* what) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected " << what;
            return fallback;
        }
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::optional<QString> file(std::deque<std::optional<QString>>& answers, const QString& initial,
                                const char* what) {
        initial_files.push_back(initial);
        if (on_file_dialog) on_file_dialog();
        return next(answers, std::optional<QString>(), what);
    }
};

}  // namespace vun::test
