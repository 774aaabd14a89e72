// SPDX-FileCopyrightText: 2026 VUN-Design contributors
// SPDX-License-Identifier: Apache-2.0

#include "document/canvastool.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <memory>
#include <random>

#include "files/projectfile.h"
#include "model/geometry.h"
#include "support/testfiles.h"

namespace vun::test {
namespace {

// What undo must bring back: every table, count and setting that the project file or a later
// edit reads, free slots and snap tables included. The template slots are editing state, which
// undo leaves as it is.
struct StoredState {
    std::string file;
    std::array<ButtonRecord, kSlots> buttons;
    std::array<BargraphRecord, kSlots> bargraphs;
    int lastbutton;
    int lastbargraph;
    std::array<int, kSnapSize> snap_x;
    std::array<int, kSnapSize> snap_y;
    std::array<ColorRef, kUserColors> user_color;
    BitmapLibrary bitmaps;
    ForeignDefines foreign;

    explicit StoredState(const Design& d)
        : file(projectFileText(d)),
          buttons(d.buttons),
          bargraphs(d.bargraphs),
          lastbutton(d.lastbutton),
          lastbargraph(d.lastbargraph),
          snap_x(d.snap_x),
          snap_y(d.snap_y),
          user_color(d.user_color),
          bitmaps(d.bitmaps),
          foreign(d.foreign) {
        buttons[0] = {};
        bargraphs[0] = {};
    }
    bool operator==(const StoredState&) const = default;
};

// A design of a few buttons and bargraphs with varied fields, as a file would bring it.
std::unique_ptr<Design> randomDesign(std::mt19937& rng) {
    auto d = std::make_unique<Design>();
    initDesign(*d);
    std::uniform_int_distribution<int> pos(10, 300);
    for (int i = 0; i < 12; ++i) {
        ButtonRecord b = d->buttons[0];
        b.pos_x = pos(rng);
        b.pos_y = pos(rng) % 230;
        b.key = 40 + i;
        b.name = "b" + std::to_string(i);
        b.text = {"off " + std::to_string(i), "on"};
        insertButton(*d, b);
    }
    for (int i = 0; i < 6; ++i) {
        BargraphRecord g = d->bargraphs[0];
        g.pos_x = pos(rng);
        g.pos_y = pos(rng) % 230;
        g.name = "bar_" + std::to_string(i + 1);
        // A size that the extent rule would not give, as a hand-edited file may hold.
        g.size_x = 7;
        insertBargraph(*d, g);
    }
    d->foreign.entries = {{"other.vun", "Fan", 7}, {"other.vun", "Lamp", 8}};
    d->foreign.defines_count = 2;
    d->cur_button = d->cur_bargraph = 0;
    return d;
}

// A read ahead that is over before the test goes on.
std::future<ProjectReadAhead> readNow(const std::string& path) {
    std::promise<ProjectReadAhead> done;
    done.set_value(readProjectAhead(path));
    return done.get_future();
}

// A bitmap library of one record named `name`, as a file holds it.
std::string bitmapLibrary(const std::string& name, int byte) {
    return "1\n" + name + "\n1\n8\n1\n#" + std::string(1, static_cast<char>(byte)) + "\n";
}

class DesignDocumentTest : public testing::Test {
protected:
    const Design& design() const { return m_document.design(); }
    DesignDocument& document() { return m_document; }
    CanvasTool& tool() { return m_tool; }

    // One edit of a kind and an object picked by `rng`, as the windows and the canvas make them.
    void randomEdit(std::mt19937& rng) {
        const Design& d = design();
        const auto pick = [&rng](int low, int high) {
            return std::uniform_int_distribution<int>(low, high)(rng);
        };
        const int button = d.lastbutton > 1 ? pick(1, d.lastbutton - 1) : 0;
        const int bargraph = d.lastbargraph > 1 ? pick(1, d.lastbargraph - 1) : 0;
        switch (forced_kind >= 0 ? forced_kind : pick(0, 14)) {
            case 0: {
                ButtonRecord b = d.buttons[static_cast<std::size_t>(button)];
                b.text[1] = "t" + std::to_string(pick(0, 99));
                b.key = pick(-5, 300);
                document().changeButton(button, b, QStringLiteral("Text"));
                break;
            }
            case 1: {
                BargraphRecord g = d.bargraphs[static_cast<std::size_t>(bargraph)];
                setBargraphNumber(g, BargraphNumber::Max, pick(-10, 90));
                document().changeBargraph(bargraph, g, QStringLiteral("Max"));
                break;
            }
            case 2:
                document().insertButtonFrom(button);
                break;
            case 3:
                document().insertBargraphFrom(bargraph);
                break;
            case 4:
                document().changeEditingState([button](EditingState& s) { s.cur_button = button; });
                tool().pressKey(EditKey::Delete, false);
                break;
            case 5:
                document().removeBargraph(bargraph);
                break;
            case 6: {
                document().changeEditingState([button](EditingState& s) { s.cur_button = button; });
                const EditKey keys[] = {EditKey::Left, EditKey::Right, EditKey::Up, EditKey::Down};
                for (int i = pick(1, 4); i > 0; --i) tool().pressKey(keys[pick(0, 3)], pick(0, 1) == 1);
                break;
            }
            case 7: {
                const ButtonRecord& b = d.buttons[static_cast<std::size_t>(button)];
                tool().pressLeft(b.pos_x + kPageOffset, b.pos_y + kPageOffset);
                for (int i = 0; i < 4; ++i) tool().moveMouse(pick(0, 330), pick(0, 250));
                tool().releaseLeft();
                break;
            }
            case 8:
                document().changeEditingState([button](EditingState& s) { s.cur_button = button; });
                tool().pressKey(EditKey::G, false);
                document().changeEditingState([&](EditingState& s) { s.cur_button = pick(0, 3); });
                tool().pressKey(pick(0, 1) == 1 ? EditKey::S : EditKey::W, false);
                break;
            case 9:
                document().setGrid(pick(0, 60), pick(0, 60));
                break;
            case 10:
                document().switchGridOff();
                break;
            case 11:
                document().setPageSize(pick(60, 400), pick(60, 400));
                break;
            case 12: {
                PageSettings page = d.page;
                PageChoices choices = pageChoices(d.page);
                choices.backcolor = pick(0, 0xFFFFFF);
                choices.paneltyp = pick(0, 1);
                std::array<ColorRef, kUserColors> colors = d.user_color;
                colors[static_cast<std::size_t>(pick(0, kUserColors - 1))] = pick(0, 0xFFFFFF);
                document().changePage(choices, QStringLiteral("Background Colour"), colors);
                break;
            }
            case 13: {
                const std::string path = dir.file("lib" + std::to_string(pick(0, 2)) + ".hob");
                writeBytes(path, bitmapLibrary("b" + std::to_string(pick(0, 9)), pick(1, 255)));
                document().loadBitmapLibrary(path);
                break;
            }
            default: {
                BargraphRecord g = d.bargraphs[static_cast<std::size_t>(bargraph)];
                g.name = "renamed" + std::to_string(pick(0, 9));
                document().changeBargraph(bargraph, g, QStringLiteral("Name"));
                break;
            }
        }
    }

    TempDir dir;
    int forced_kind = -1;

private:
    DesignDocument m_document;
    CanvasTool m_tool{m_document};
};

TEST_F(DesignDocumentTest, UndoAndRedoBringBackEveryStateExactly) {
    for (const unsigned seed : {1u, 7u, 2024u}) {
        SCOPED_TRACE(seed);
        std::mt19937 rng(seed);
        document().adopt(randomDesign(rng));
        const StoredState start(design());
        for (int i = 0; i < 300; ++i) randomEdit(rng);
        const StoredState end(design());
        ASSERT_GT(document().undoStack().count(), 100);
        ASSERT_NE(start.file, end.file);

        while (document().undoStack().canUndo()) document().undo();
        EXPECT_TRUE(StoredState(design()) == start);
        EXPECT_EQ(projectFileText(design()), start.file);
        EXPECT_TRUE(document().undoStack().isClean()) << "back at the state that was opened";
        while (document().undoStack().canRedo()) document().redo();
        EXPECT_TRUE(StoredState(design()) == end);
        EXPECT_EQ(projectFileText(design()), end.file);

        for (int i = document().undoStack().count() / 2; i > 0; --i) document().undo();
        ASSERT_TRUE(document().undoStack().canRedo());
        document().setPageSize(333, 222);
        EXPECT_FALSE(document().undoStack().canRedo()) << "a new step drops the steps undone";
    }
}

TEST_F(DesignDocumentTest, AGestureIsOneStep) {
    std::mt19937 rng(3);
    document().adopt(randomDesign(rng));
    const ButtonRecord& first = design().buttons[1];
    const int x = first.pos_x;
    const int y = first.pos_y;
    tool().pressLeft(x + kPageOffset, y + kPageOffset);
    for (int step = 1; step <= 6; ++step) tool().moveMouse(x + kPageOffset + 20 * step, y + kPageOffset);
    tool().releaseLeft();
    ASSERT_EQ(document().undoStack().count(), 1) << "press to release";
    EXPECT_EQ(document().undoStack().text(0), QStringLiteral("Move Button 1 (b0)")) << "named with its name";

    for (const EditKey key : {EditKey::Left, EditKey::Left, EditKey::Down, EditKey::Right})
        tool().pressKey(key, false);
    tool().pressKey(EditKey::Right, true);
    EXPECT_EQ(document().undoStack().count(), 2) << "a run of cursor keys on one button";
    EXPECT_EQ(document().undoStack().text(1), QStringLiteral("Move and Resize Button 1 (b0)"));

    document().changeEditingState([](EditingState& s) { s.cur_button = 2; });
    tool().pressKey(EditKey::Left, false);
    EXPECT_EQ(document().undoStack().count(), 3) << "another button begins another step";

    document().undo();
    document().undo();
    EXPECT_EQ(design().buttons[1].pos_x, first.pos_x);
    EXPECT_EQ(design().cur_button, 1) << "the object the step changed is current";
    document().undo();
    EXPECT_EQ(design().buttons[1].pos_x, x);
    EXPECT_EQ(design().buttons[1].pos_y, y);
}

TEST_F(DesignDocumentTest, StepsNameAButtonByItsNameWhereItHasOne) {
    std::mt19937 rng(5);
    auto start = randomDesign(rng);
    start->buttons[2].size_x = start->buttons[1].size_x + 10;
    start->buttons[2].style_color1[0] = start->buttons[1].style_color1[0] ^ 0xFFFFFF;
    start->buttons[3].name.clear();
    document().adopt(std::move(start));
    document().changeEditingState([](EditingState& s) { s.cur_button = 1; });
    tool().pressKey(EditKey::G, false);
    document().changeEditingState([](EditingState& s) { s.cur_button = 2; });
    tool().pressKey(EditKey::S, false);
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Give Style to Button 2 (b1)"));
    tool().pressKey(EditKey::W, false);
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Give Size to Button 2 (b1)"));
    document().changeEditingState([](EditingState& s) { s.cur_button = 3; });
    tool().pressKey(EditKey::Up, false);
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Move Button 3"));
}

TEST_F(DesignDocumentTest, StepsThatEndWhereTheyBeganLeaveNoStep) {
    std::mt19937 rng(4);
    auto start = randomDesign(rng);
    start->buttons[3].pos_x = 150;
    document().adopt(std::move(start));
    document().changeEditingState([](EditingState& s) { s.cur_button = 3; });
    tool().pressKey(EditKey::Left, false);
    tool().pressKey(EditKey::Right, false);
    EXPECT_EQ(document().undoStack().count(), 0);
    EXPECT_TRUE(document().isSaved());
    ButtonRecord same = design().buttons[3];
    document().changeButton(3, same, QStringLiteral("Name"));
    EXPECT_EQ(document().undoStack().count(), 0) << "a field left as it was changes nothing";
}

TEST_F(DesignDocumentTest, InsertAndDeleteUndoneMakeTheRightObjectCurrent) {
    std::mt19937 rng(5);
    document().adopt(randomDesign(rng));
    ASSERT_TRUE(document().insertBargraphFrom(2));
    EXPECT_EQ(document().undoStack().undoText(), QStringLiteral("Insert Bargraph 7"));
    EXPECT_EQ(design().cur_bargraph, 7);
    document().undo();
    EXPECT_EQ(design().cur_bargraph, 0) << "none after undoing its insert";
    EXPECT_EQ(design().lastbargraph, 7);

    document().changeEditingState([](EditingState& s) { s.cur_button = 4; });
    const ButtonRecord deleted = design().buttons[4];
    tool().pressKey(EditKey::Delete, false);
    EXPECT_EQ(design().cur_button, 0);
    document().undo();
    EXPECT_EQ(design().cur_button, 4);
    EXPECT_TRUE(design().buttons[4] == deleted);
}

TEST_F(DesignDocumentTest, TheTemplateSlotIsNoStepAndNothingToAskAbout) {
    ButtonRecord b = design().buttons[0];
    b.size_x = 120;
    document().changeButton(0, b, QStringLiteral("Size"));
    tool().pressKey(EditKey::S, false);
    EXPECT_EQ(design().buttons[0].style_form[0], 0) << "the clipboard's zeros";
    EXPECT_EQ(document().undoStack().count(), 0);
    EXPECT_TRUE(document().isSaved());
}

TEST_F(DesignDocumentTest, SavedFollowsTheStackAndNotAPick) {
    const std::string path = dir.file("page.vun");
    document().insertButtonFrom(0);
    EXPECT_FALSE(document().isSaved());
    ASSERT_FALSE(document().save(path));
    EXPECT_TRUE(document().isSaved());
    tool().pressKey(EditKey::Right, false);
    EXPECT_FALSE(document().isSaved());
    document().undo();
    EXPECT_TRUE(document().isSaved()) << "undone back to the saved state";
    document().redo();
    EXPECT_FALSE(document().isSaved());
    document().undo();

    // A pick is editing state, like any selection; a drag that moves is a change, undone as one.
    const ButtonRecord& b = design().buttons[1];
    tool().pressLeft(b.pos_x + kPageOffset, b.pos_y + kPageOffset);
    tool().releaseLeft();
    EXPECT_TRUE(document().isSaved()) << "a pick changes nothing stored";
    EXPECT_EQ(document().undoStack().index(), 1) << "a pick is no step";
    tool().pressLeft(b.pos_x + kPageOffset, b.pos_y + kPageOffset);
    tool().moveMouse(b.pos_x + kPageOffset + 40, b.pos_y + kPageOffset);
    tool().releaseLeft();
    EXPECT_FALSE(document().isSaved());
    document().undo();
    EXPECT_TRUE(document().isSaved()) << "the drag undone leaves nothing unsaved";
    EXPECT_EQ(document().undoStack().undoText().toStdString(), "Insert Button 1");
}

TEST_F(DesignDocumentTest, EveryAnnouncementNamesWhatItTouched) {
    std::mt19937 rng(6);
    document().adopt(randomDesign(rng));
    std::vector<DesignUpdate> heard;
    QObject::connect(&document(), &DesignDocument::changed,
                     [&](const DesignUpdate& u) { heard.push_back(u); });
    const auto last = [&] {
        EXPECT_FALSE(heard.empty());
        const DesignUpdate update = heard.empty() ? DesignUpdate{} : heard.back();
        heard.clear();
        return update;
    };

    ButtonRecord b = design().buttons[3];
    b.name = "renamed";
    document().changeButton(3, b, QStringLiteral("Name"));
    DesignUpdate u = last();
    EXPECT_TRUE(u.touchesButton(3));
    EXPECT_FALSE(u.touchesButton(2));
    EXPECT_FALSE(u.touchesBargraph(3));

    document().changeEditingState([](EditingState& s) { s.cur_button = 5; });
    EXPECT_EQ(last().what, DesignChanges(DesignChange::Selection));
    tool().pressKey(EditKey::Delete, false);
    u = last();
    EXPECT_TRUE(u.touchesButton(5) && u.touchesButton(11)) << "the later buttons move down";
    EXPECT_FALSE(u.touchesButton(4));
    document().undo();
    EXPECT_TRUE(last().touchesButton(12));

    document().changeEditingState([](EditingState& s) { s.cur_button = 0; });
    heard.clear();
    tool().pressKey(EditKey::W, false);
    u = last();
    EXPECT_TRUE(u.touchesButton(0)) << "the template slot";
    EXPECT_FALSE(u.touchesButton(1));

    document().setGrid(10, 10);
    u = last();
    EXPECT_TRUE(u.what.testFlag(DesignChange::Page));
    EXPECT_FALSE(u.what.testFlag(DesignChange::Objects));

    ASSERT_FALSE(document().save(dir.file("page.vun")));
    EXPECT_EQ(last().what, DesignChange::Foreign | DesignChange::Name) << "the defines file is read back";
}

TEST_F(DesignDocumentTest, ASaveRefusedBeforeAnythingIsWrittenLeavesSavedAsItWas) {
    int saved_signals = 0;
    QObject::connect(&document(), &DesignDocument::savedChanged, [&] { ++saved_signals; });
    // Its page script would replace the project file itself.
    const std::string refused = dir.file("page_.hok");
    EXPECT_TRUE(document().save(refused).has_value());
    EXPECT_TRUE(document().isSaved());
    document().insertButtonFrom(0);
    EXPECT_TRUE(document().save(refused).has_value());
    EXPECT_FALSE(document().isSaved());
    EXPECT_EQ(saved_signals, 1) << "only the insert";
    EXPECT_FALSE(std::filesystem::exists(refused));
}

TEST_F(DesignDocumentTest, ALoadThatFailsChangesNothingAndOneThatSucceedsEmptiesTheStack) {
    const std::string good = dir.file("good.vun");
    writeBytes(good, "HoK-VUN-V1.00\n\nres_x:400\n");
    const std::string wrong = dir.file("wrong.vun");
    writeBytes(wrong, "HoK-VUN-V9.99\n");
    document().nameProject(dir.file("mine.vun"));
    document().insertButtonFrom(0);
    document().changeEditingState([](EditingState& s) { s.cur_button = 1; });
    const StoredState before(design());
    for (const std::string& path : {wrong, dir.file("missing.vun")}) {
        EXPECT_FALSE(document().load(path).ok());
        EXPECT_TRUE(StoredState(design()) == before);
        EXPECT_EQ(design().project_title, "mine.vun");
        EXPECT_EQ(design().cur_button, 1);
        EXPECT_FALSE(document().isSaved());
        EXPECT_EQ(document().undoStack().count(), 1);
    }
    EXPECT_TRUE(document().load(good).ok());
    EXPECT_EQ(design().page.res_x, 400);
    EXPECT_EQ(design().cur_button, 0);
    EXPECT_EQ(document().undoStack().count(), 0);
    EXPECT_TRUE(document().isSaved());
}

// A read begun before the document gives the load that a read at the load gives: the same stored
// state, names and stamps, the bitmap library it names included.
TEST_F(DesignDocumentTest, AReadAheadLoadsAsAPlainLoadDoes) {
    std::mt19937 rng(7);
    std::unique_ptr<Design> source = randomDesign(rng);
    source->page.last_bmp_filename = "lib.hob";
    writeBytes(dir.file("lib.hob"), bitmapLibrary("logo", 9));
    const std::string path = dir.file("page.vun");
    writeBytes(path, projectFileText(*source));

    DesignDocument plain;
    ASSERT_TRUE(plain.load(path).ok());
    DesignDocument ahead;
    ahead.expectLoad(std::async(std::launch::async, readProjectAhead, path));
    const LoadResult result = ahead.load(path);
    ASSERT_TRUE(result.ok());
    EXPECT_FALSE(result.bitmap_library.has_value());
    EXPECT_EQ(ahead.design().bitmaps.count, 1);
    // Every read of a library counts as new.
    StoredState taken(ahead.design());
    StoredState read(plain.design());
    taken.bitmaps.revision = read.bitmaps.revision = 0;
    EXPECT_TRUE(taken == read);
    EXPECT_EQ(ahead.design().project_title, "page.vun");
    EXPECT_EQ(ahead.design().project_path, path);
    EXPECT_EQ(ahead.design().stamp_path, plain.design().stamp_path);
    EXPECT_EQ(ahead.design().project_stamp, plain.design().project_stamp);
    EXPECT_TRUE(ahead.isSaved());
    EXPECT_EQ(ahead.undoStack().count(), 0);
}

// The read ahead is taken only while it still stands for the file and the document: otherwise the
// load reads the file as it is now. The file's second content keeps its size and time, so only a
// load that reads it again can see it.
TEST_F(DesignDocumentTest, AReadAheadIsTakenOnlyWhileItStillApplies) {
    enum class Then { Nothing, FileChanged, DocumentChanged, OtherPathLoaded, ReadFailed };
    const struct {
        const char* what;
        Then then;
        int res_x;
    } cases[] = {
        {"nothing changed: the read is taken", Then::Nothing, 400},
        {"the file changed since", Then::FileChanged, 5000},
        {"the document changed first", Then::DocumentChanged, 500},
        {"another file is loaded", Then::OtherPathLoaded, 600},
        {"the read failed", Then::ReadFailed, 500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.file("page.vun");
        const std::string other = dir.file("other.vun");
        std::filesystem::remove(path);
        writeBytes(other, projectText({"res_x:600"}));
        if (c.then != Then::ReadFailed) writeBytes(path, projectText({"res_x:400"}));
        DesignDocument document;
        document.expectLoad(readNow(path));
        std::error_code no_file;
        const auto time = std::filesystem::last_write_time(path, no_file);
        writeBytes(path, projectText({c.then == Then::FileChanged ? "res_x:5000" : "res_x:500"}));
        if (!no_file) std::filesystem::last_write_time(path, time);
        if (c.then == Then::DocumentChanged) document.insertButtonFrom(0);
        ASSERT_TRUE(document.load(c.then == Then::OtherPathLoaded ? other : path).ok());
        EXPECT_EQ(document.design().page.res_x, c.res_x);
        // Once looked at, the read is gone: a second load reads the file.
        if (c.then == Then::Nothing) {
            ASSERT_TRUE(document.load(path).ok());
            EXPECT_EQ(document.design().page.res_x, 500);
        }
    }
}

// A read ahead of a file that fails tells what the read at the load tells.
TEST_F(DesignDocumentTest, AReadAheadOfAFileThatFailsReportsAsALoadDoes) {
    const std::string wrong = dir.file("wrong.vun");
    writeBytes(wrong, "HoK-VUN-V9.99\n");
    for (const std::string& path : {wrong, dir.file("missing.vun"), dir.path().string()}) {
        SCOPED_TRACE(path);
        DesignDocument plain;
        const LoadResult expected = plain.load(path);
        DesignDocument document;
        document.expectLoad(std::async(std::launch::async, readProjectAhead, path));
        const LoadResult result = document.load(path);
        EXPECT_FALSE(result.ok());
        EXPECT_EQ(result.project.status, expected.project.status);
        EXPECT_EQ(result.project.reason, expected.project.reason);
        EXPECT_EQ(result.project.error_number, expected.project.error_number);
        EXPECT_EQ(document.design().project_title, "");
    }
}

TEST_F(DesignDocumentTest, ASaveWhoseScriptsFailLeavesTheDesignUnsaved) {
    const std::string path = dir.file("page.vun");
    std::filesystem::create_directory(dir.file("vun__defines.txt"));
    document().insertButtonFrom(0);
    EXPECT_TRUE(document().save(path).has_value());
    EXPECT_TRUE(std::filesystem::exists(path)) << "the project file itself was written";
    EXPECT_FALSE(document().isSaved()) << "its scripts on disk are not the design's";
}

TEST_F(DesignDocumentTest, RefusedValuesAreReported) {
    std::vector<QString> notices;
    QObject::connect(&document(), &DesignDocument::notice,
                     [&](const QString& text) { notices.push_back(text); });
    document().setGrid(0, 10);
    document().setPageSize(5, 5000);
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0], QStringLiteral("Grid X 0 is outside 2 … 160: 20 stored"));
    EXPECT_EQ(notices[1], QStringLiteral("Page width 5 is outside 70 … 1024: 320 stored; "
                                         "Page height 5000 is outside 70 … 1024: 240 stored"));
    EXPECT_EQ(design().page.grid_y, 10);
}

}  // namespace
}  // namespace vun::test
