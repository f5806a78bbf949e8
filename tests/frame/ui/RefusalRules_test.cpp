// The refusal rule on its own, without a window: a table of the user's steps
// and what each ends, and what the records hold back.
#include "frame/ui/RefusalRules.h"

#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
namespace {

using Refusal = RefusalRules::Refusal;
using Refused = RefusalRules::Refused;
using Kind = RefusalRules::Change::Kind;
using Step = RefusalRules::Step;

// Two entries, a field that feeds only the next Add, a grid (the main one,
// worked row by row) and a cell editor of it; the rules see only their keys.
struct Fields {
    QObject entry, other, addOnly, grid, cellEditor, button, cellEditorAgain;
    std::map<const QObject*, QString> values;
    std::map<const QObject*, std::pair<int, int>> edits;  // what a cell editor, or the grid, edits
    std::vector<RefusalRules::Change> changes;
    RefusalRules rules{Window(), [this](const RefusalRules::Change& c) { changes.push_back(c); }};

    RefusalRules::Window Window() {
        RefusalRules::Window w;
        w.entryValue = [this](const QObject* field) -> std::optional<QString> {
            const auto found = values.find(field);
            return found != values.end() ? std::optional<QString>(found->second) : std::nullopt;
        };
        w.feedsAddOnly = [this](const QObject* field) { return field == &addOnly; };
        w.cellEdited = [this](const QObject* on, const QObject* field) -> std::optional<std::pair<int, int>> {
            const auto found = edits.find(field);
            return on == &grid && found != edits.end() ? std::optional(found->second) : std::nullopt;
        };
        w.mainGrid = &grid;
        w.worksRowByRow = true;
        return w;
    }
    Fields() {
        values[&entry] = "12";
        values[&other] = "3";
        values[&addOnly] = "7";
    }
    // A value its check refused, still held by the entry.
    void RefuseValue(QObject& field, const QString& text) {
        values[&field] = text;
        rules.Record({.word = "refused value", .what = Refused::Value, .field = &field, .heldText = text}, {});
    }
    // A key refused while typing at the end of what the field shows (the field not left yet).
    void RefuseKey(QObject& field) {
        const QString text = values[&field];
        rules.Record({.word = "refused key", .what = Refused::Key, .field = &field}, {},
                     RefusalRules::Typing{.text = text, .editFrom = static_cast<int>(text.size())});
    }
    // "1e3" typed over what the field held: its "e" refused, "13" left, and the field left with it.
    void CutAndLeave(QObject& field) {
        rules.FocusCameIn(&field, values[&field]);
        values[&field] = "1";
        RefuseKey(field);
        values[&field] = "13";
        rules.TypingIn(&field, values[&field]);
        rules.FieldLeaving(&field, true, true);
    }
    void RefusePaste(QObject& field) {
        rules.Record({.word = "refused paste", .what = Refused::Paste, .field = &field}, {});
    }
    // A cell of the main grid that kept its value for one it refused.
    void RefuseCell(int row, int column) {
        Refusal value{.word = "refused cell", .what = Refused::Value, .cell = {&grid, row, column}};
        value.cutCellValue = "5";
        rules.Record(value, {});
    }
    // A key refused in the editor of a cell of the main grid holding "5", typed over whole; then left.
    void CutCell(int row, int column) {
        edits[&cellEditor] = {row, column};
        rules.Record({.word = "refused key", .what = Refused::Key, .field = &cellEditor, .cell = {&grid, row, column}},
                     {}, RefusalRules::Typing{.text = "1", .editFrom = 1, .cellValue = "5"});
        rules.FieldLeaving(&cellEditor, true, false);
        rules.CommitWithheld(&grid, row, column, "13");
    }
    bool Ended(const QObject* field) const {
        return std::any_of(changes.begin(), changes.end(),
                           [field](const auto& c) { return c.kind == Kind::Ended && c.field == field; });
    }
    bool Silenced(const QObject* field) const {
        return std::any_of(changes.begin(), changes.end(),
                           [field](const auto& c) { return c.kind == Kind::Silenced && c.field == field; });
    }
};

// What a step leaves of the refusal in `entry`.
enum class Left { Standing, Silenced, Ended };

struct StepCase {
    const char* name;
    std::function<void(Fields&)> refuse;
    std::function<void(Fields&)> step;
    Left entry;
    bool withheld;  // a cut value still holds the results back afterwards
};

const StepCase kSteps[] = {
    // Typing in its own field.
    {"a key typed again before the field is left", [](Fields& f) { f.RefuseKey(f.entry); },
     [](Fields& f) { f.rules.TypingIn(&f.entry, QString("12")); }, Left::Standing, true},
    {"its own field edited once left, and left with another value: the fix", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) {
         f.rules.TypingIn(&f.entry, QString("13"), 2);
         f.rules.TypingIn(&f.entry, QString("135"));
         f.rules.FieldLeaving(&f.entry, true, true);
     },
     Left::Ended, false},
    {"its own field edited once left takes the word, not the hold", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.TypingIn(&f.entry, QString("13"), 0); }, Left::Silenced, true},
    {"its own field typed into and left as it was: no fix",
     [](Fields& f) {
         f.CutAndLeave(f.entry);
         f.rules.FocusCameIn(&f.entry, "13");
     },
     [](Fields& f) {
         f.rules.TypingIn(&f.entry, QString("13"), 2);
         f.rules.TypingIn(&f.entry, QString("139"));
         f.rules.TypingIn(&f.entry, QString("139"), 3);
         f.rules.TypingIn(&f.entry, QString("13"));
         f.rules.FieldLeaving(&f.entry, true, true);
     },
     Left::Silenced, true},
    {"an undo that changes nothing in it: no fix", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) {
         f.rules.TypingIn(&f.entry, QString("13"), 0);
         f.rules.FieldLeaving(&f.entry, false, true);
     },
     Left::Silenced, true},
    {"a key refused again in it, then left as it was: still cut",
     [](Fields& f) {
         f.CutAndLeave(f.entry);
         f.rules.TypingIn(&f.entry, QString("13"), 2);
     },
     [](Fields& f) {
         f.RefuseKey(f.entry);
         f.rules.FieldLeaving(&f.entry, false, true);
     },
     Left::Standing, true},

    {"a refused value edited while still held loses only its word", [](Fields& f) { f.RefuseValue(f.entry, "4..5"); },
     [](Fields& f) { f.rules.TypingIn(&f.entry, QString("4..5")); }, Left::Silenced, false},
    // Leaving it.
    {"left unchanged: the refused key cut nothing", [](Fields& f) { f.RefuseKey(f.entry); },
     [](Fields& f) { f.rules.FieldLeaving(&f.entry, false, true); }, Left::Standing, false},
    {"left changed: the cut value stays held back", [](Fields& f) { f.RefuseKey(f.entry); },
     [](Fields& f) { f.rules.FieldLeaving(&f.entry, true, true); }, Left::Standing, true},
    {"the cut value typed over, then left: a fix", [](Fields& f) { f.RefuseKey(f.entry); },
     [](Fields& f) {
         f.rules.TypingIn(&f.entry, QString("9"));
         f.rules.FieldLeaving(&f.entry, true, true);
     },
     Left::Ended, false},
    {"a key refused over a refused value, then a fix: both end",
     [](Fields& f) {
         f.RefuseValue(f.entry, "4..5");
         f.RefuseKey(f.entry);
     },
     [](Fields& f) {
         f.values[&f.entry] = "45";
         f.rules.FieldLeaving(&f.entry, true, true);
     },
     Left::Ended, false},
    // A change elsewhere.
    {"another field changed: a cut value keeps its hold, not its word", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.Took(Step::ChangeElsewhere, &f.other); }, Left::Silenced, true},
    {"another field changed: a refused paste ends", [](Fields& f) { f.RefusePaste(f.entry); },
     [](Fields& f) { f.rules.Took(Step::ChangeElsewhere, &f.other); }, Left::Ended, false},
    {"another field changed: a refused value still held loses its word",
     [](Fields& f) { f.RefuseValue(f.entry, "4..5"); }, [](Fields& f) { f.rules.Took(Step::ChangeElsewhere, &f.other); },
     Left::Silenced, false},
    {"its own field is no change elsewhere", [](Fields& f) { f.RefusePaste(f.entry); },
     [](Fields& f) { f.rules.Took(Step::ChangeElsewhere, &f.entry); }, Left::Standing, false},
    // A button.
    {"a button that works the problem ends a cut value", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.Took(Step::WorksTheProblem, &f.button); }, Left::Ended, false},
    {"New Problem ends a cut value", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.Took(Step::NewProblem, &f.button); }, Left::Ended, false},
    {"another button takes a cut value's word, not its hold", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.Took(Step::ChangeElsewhere, &f.button); }, Left::Silenced, true},
    {"a caption's button is no step at all", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.Took(Step::NoStep, &f.button); }, Left::Standing, true},
    {"a units switch takes a cut value's word, not its hold", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.Took(Step::UnitsSwitch, &f.button); }, Left::Silenced, true},
    {"a units switch ends a refused paste as any button does", [](Fields& f) { f.RefusePaste(f.entry); },
     [](Fields& f) { f.rules.Took(Step::UnitsSwitch, &f.button); }, Left::Ended, false},
    {"a button leaves a refused value still held, without its word",
     [](Fields& f) { f.RefuseValue(f.entry, "4..5"); },
     [](Fields& f) { f.rules.Took(Step::WorksTheProblem, &f.button); }, Left::Silenced, false},
    {"the press that raised the refusal is no step over it",
     [](Fields& f) {
         f.rules.Record({.word = "refused key", .what = Refused::Key, .field = &f.entry, .raisedByPressOf = &f.button},
                        {});
     },
     [](Fields& f) { f.rules.Took(Step::UnitsSwitch, &f.button); }, Left::Standing, true},
    // The window writing the entry.
    {"a refused value the entry no longer holds ends", [](Fields& f) { f.RefuseValue(f.entry, "4..5"); },
     [](Fields& f) {
         f.values[&f.entry] = "";
         f.rules.EntryWritten(&f.entry, false, false);
     },
     Left::Ended, false},
    {"a row the window copies into a left entry ends a key's word", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.EntryWritten(&f.entry, true, false); }, Left::Ended, false},
    {"the entry's own leave, check or run writing it is no step", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) { f.rules.EntryWritten(&f.entry, false, false); }, Left::Standing, true},
    {"a units switch converting a cut value keeps it", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) {
         f.values[&f.entry] = "3.9624";
         f.rules.EntryWritten(&f.entry, false, true);
     },
     Left::Standing, true},
    {"a units switch emptying the entry keeps its hold", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) {
         f.values[&f.entry] = "";
         f.rules.EntryWritten(&f.entry, false, true);
     },
     Left::Standing, true},
    {"the window writing again what a switch left holds it still", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) {
         f.values[&f.entry] = "";
         f.rules.EntryWritten(&f.entry, false, true);
         f.rules.EntryWritten(&f.entry, true, false);
     },
     Left::Standing, true},
    {"the window writing another value after a switch ends it", [](Fields& f) { f.CutAndLeave(f.entry); },
     [](Fields& f) {
         f.values[&f.entry] = "";
         f.rules.EntryWritten(&f.entry, false, true);
         f.values[&f.entry] = "4";
         f.rules.EntryWritten(&f.entry, true, false);
     },
     Left::Ended, false},
    {"the entry written before it is left keeps the key's word", [](Fields& f) { f.RefuseKey(f.entry); },
     [](Fields& f) { f.rules.EntryWritten(&f.entry, true, false); }, Left::Standing, true},
};

class RefusalSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(RefusalSteps, EndWhatTheRuleSays) {
    const StepCase& c = GetParam();
    Fields f;
    c.refuse(f);
    f.changes.clear();
    c.step(f);
    EXPECT_EQ(f.Ended(&f.entry), c.entry == Left::Ended);
    EXPECT_EQ(f.rules.ResultsWithheld(), c.withheld);
    EXPECT_EQ(f.rules.RowHeldBack(-1), c.withheld);
    const RefusalRules::Refusal* record = f.rules.Of(&f.entry);
    if (c.entry == Left::Ended) {
        EXPECT_EQ(record, nullptr);
        return;
    }
    // Read only once it is there: a missing record would crash the program.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(f.Silenced(&f.entry), c.entry == Left::Silenced);
    EXPECT_EQ(record->speaks, c.entry == Left::Standing);
}

INSTANTIATE_TEST_SUITE_P(Table, RefusalSteps, ::testing::ValuesIn(kSteps), [](const auto& info) {
    std::string name;
    for (const char* p = info.param.name; *p; ++p) name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return name;
});

TEST(RefusalRules, OneRecordAFieldTheNewestWordSpeaks) {
    Fields f;
    f.CutAndLeave(f.entry);
    f.RefuseValue(f.other, "x");
    ASSERT_EQ(f.rules.All().size(), 2u);
    ASSERT_NE(f.rules.Speaking(), nullptr);
    EXPECT_EQ(f.rules.Speaking()->field, &f.other);
    // A paste refused over the cut value changes nothing of the cut: a new word only.
    f.RefusePaste(f.entry);
    ASSERT_EQ(f.rules.All().size(), 2u);
    ASSERT_NE(f.rules.Speaking(), nullptr);
    EXPECT_EQ(f.rules.Speaking()->word, "refused paste");
    EXPECT_TRUE(f.rules.HoldsCut(&f.entry));
    // A key refused over a value still held cuts nothing: the fix ends both.
    f.RefuseKey(f.other);
    EXPECT_EQ(f.rules.HeldWord(&f.other), "refused key");
    EXPECT_FALSE(f.rules.HoldsCut(&f.other));
}

TEST(RefusalRules, WhatIsHeldBack) {
    Fields f;
    // A refused value: no input while the entry holds it, no cut.
    f.RefuseValue(f.entry, "4..5");
    EXPECT_EQ(f.rules.HeldWord(&f.entry), "refused value");
    EXPECT_TRUE(f.rules.PrintHeld());
    EXPECT_FALSE(f.rules.ResultsWithheld());
    f.values[&f.entry] = "45";
    EXPECT_EQ(f.rules.HeldWord(&f.entry), "");
    f.rules.End(&f.entry);

    // A cut cell of the main grid holds back its own row's runs alone, and a
    // run over every row (which leaves that row as it is).
    f.RefuseCell(2, 1);
    EXPECT_TRUE(f.rules.CellHoldsCut(&f.grid, 2, 1));
    EXPECT_FALSE(f.rules.CellHoldsCut(&f.grid, 2, 0));
    EXPECT_TRUE(f.rules.RowHeldBack(2));
    EXPECT_FALSE(f.rules.RowHeldBack(1));
    EXPECT_FALSE(f.rules.RowHeldBack(-1));
    ASSERT_EQ(f.rules.CutRowsOfMainGrid().size(), 1u);
    EXPECT_EQ(f.rules.CutRowsOfMainGrid()[0].row, 2);
    EXPECT_TRUE(f.rules.ResultsWithheld());
    EXPECT_TRUE(f.rules.PrintHeld());

    // A cut in an entry holds back every row.
    f.RefuseKey(f.other);
    EXPECT_TRUE(f.rules.RowHeldBack(1));
    ASSERT_NE(f.rules.HoldingRun(1), nullptr);
    EXPECT_EQ(f.rules.HoldingRun(1)->field, &f.other);

    // A cut in a field that feeds only the next Add holds back no run, but Print.
    Fields g;
    g.RefuseKey(g.addOnly);
    EXPECT_TRUE(g.rules.HoldsCut(&g.addOnly));
    EXPECT_FALSE(g.rules.ResultsWithheld());
    EXPECT_FALSE(g.rules.RowHeldBack(-1));
    EXPECT_TRUE(g.rules.PrintHeld());
}

TEST(RefusalRules, ACellEditedLaterIsTheSameField) {
    Fields f;
    f.RefuseCell(1, 0);
    // A later editor of that cell typed into once the refusal was left: its own field.
    f.edits[&f.cellEditor] = {1, 0};
    f.rules.TypingIn(&f.cellEditor);
    EXPECT_TRUE(f.Ended(nullptr));
    EXPECT_TRUE(f.rules.All().empty());
    // Another cell's editor is another field.
    f.RefuseCell(1, 0);
    f.edits[&f.cellEditor] = {1, 1};
    f.rules.TypingIn(&f.cellEditor);
    EXPECT_EQ(f.rules.All().size(), 1u);
}

TEST(RefusalRules, ACutCellsEditorOpenedAgainIsItsFixOnlyOnceLeftWithAnotherValue) {
    Fields f;
    f.CutCell(0, 0);
    ASSERT_TRUE(f.rules.CellHoldsCut(&f.grid, 0, 0));
    // Typed over, then closed with Escape: the cell holds the cut value still.
    f.edits[&f.cellEditorAgain] = {0, 0};
    f.rules.TypingIn(&f.cellEditorAgain, QString("13"), 0);
    f.rules.TypingIn(&f.cellEditorAgain, QString("9"));
    f.rules.FieldLeaving(&f.cellEditorAgain, false, false);
    f.rules.Took(Step::ChangeElsewhere, &f.other);
    EXPECT_TRUE(f.rules.CellHoldsCut(&f.grid, 0, 0));
    EXPECT_TRUE(f.rules.RowHeldBack(0));
    // Typed over with a text the cell refuses and left: no fix, the cut value stays held.
    f.rules.TypingIn(&f.cellEditorAgain, QString("13"), 0);
    f.rules.TypingIn(&f.cellEditorAgain, QString("abc"));
    f.rules.FieldLeaving(&f.cellEditorAgain, true, false, true);
    f.rules.Took(Step::UnitsSwitch, &f.button);
    EXPECT_TRUE(f.rules.CellHoldsCut(&f.grid, 0, 0));
    EXPECT_TRUE(f.rules.RowHeldBack(0));
    // Typed over and left: the fix.
    f.rules.TypingIn(&f.cellEditorAgain, QString("13"), 0);
    f.rules.TypingIn(&f.cellEditorAgain, QString("0"));
    f.rules.FieldLeaving(&f.cellEditorAgain, true, false);
    EXPECT_FALSE(f.rules.CellHoldsCut(&f.grid, 0, 0));
    EXPECT_TRUE(f.rules.All().empty());
}

TEST(RefusalRules, ACellsRefusedValueEndsWithItsWord) {
    Fields f;
    f.RefuseCell(0, 0);
    EXPECT_TRUE(f.rules.RowHeldBack(0));
    f.rules.Took(Step::NoStep, &f.button);
    EXPECT_TRUE(f.rules.RowHeldBack(0));
    f.rules.Took(Step::ChangeElsewhere, &f.other);
    EXPECT_FALSE(f.rules.RowHeldBack(0));
    EXPECT_TRUE(f.rules.All().empty());
}

TEST(RefusalRules, WhatStandsInARowMovesWithIt) {
    Fields f;
    f.CutCell(2, 0);
    f.rules.RowsRemoved(&f.grid, 0, 1);
    EXPECT_TRUE(f.rules.CellHoldsCut(&f.grid, 1, 0));
    f.rules.RowsInserted(&f.grid, 0, 2);
    EXPECT_TRUE(f.rules.CellHoldsCut(&f.grid, 3, 0));
    f.rules.RowMoved(&f.grid, 3, 0);
    EXPECT_TRUE(f.rules.CellHoldsCut(&f.grid, 0, 0));
    // Its own row removed takes the cut with it.
    f.rules.RowsRemoved(&f.grid, 0, 1);
    EXPECT_TRUE(f.rules.All().empty());
}

TEST(RefusalRules, CellsRewrittenEndTheCutTheyNoLongerHold) {
    Fields f;
    f.RefuseCell(0, 0);
    const auto holding = [](const QString& v) { return [v](int, int) { return v; }; };
    f.rules.CellsRewritten(&f.grid, holding("5"), false);
    EXPECT_TRUE(f.rules.CellHoldsCut(&f.grid, 0, 0));
    // A units switch converts the same value.
    f.rules.CellsRewritten(&f.grid, holding("1.524"), true);
    ASSERT_TRUE(f.rules.CellHoldsCut(&f.grid, 0, 0));
    ASSERT_EQ(f.rules.All().size(), 1u);
    ASSERT_TRUE(f.rules.All()[0].cutCellValue.has_value());
    EXPECT_EQ(*f.rules.All()[0].cutCellValue, "1.524");
    // Another grid's rewrite is nothing to it; the window's own writing ends it.
    f.rules.CellsRewritten(&f.other, holding(""), false);
    EXPECT_TRUE(f.rules.CellHoldsCut(&f.grid, 0, 0));
    f.rules.CellsRewritten(&f.grid, holding(""), false);
    EXPECT_FALSE(f.rules.CellHoldsCut(&f.grid, 0, 0));
}

TEST(RefusalRules, ChangesBesideACutWaitForItsFixInOrder) {
    Fields f;
    f.RefuseCell(0, 0);
    // The cut cell's own withheld commit keeps its value and waits for nothing.
    f.rules.CellChanging({&f.grid, 0, 0});
    f.rules.CommitWithheld(&f.grid, 0, 0, "6");
    EXPECT_FALSE(f.rules.HasHeldWork());
    ASSERT_EQ(f.rules.All().size(), 1u);
    ASSERT_TRUE(f.rules.All()[0].cutCellValue.has_value());
    EXPECT_EQ(*f.rules.All()[0].cutCellValue, "6");
    // A commit the focus alone passed through is no change.
    f.rules.CommitWithheld(&f.grid, 0, 2, "1");
    EXPECT_FALSE(f.rules.HasHeldWork());
    // Changed cells beside it wait, once each, in the order of their last change.
    for (const int column : {1, 2, 1}) {
        f.rules.CellChanging({&f.grid, 0, column});
        f.rules.CommitWithheld(&f.grid, 0, column, "2");
    }
    const std::vector<RefusalRules::HeldCommit> held = f.rules.TakeHeldCommits();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].column, 2);
    EXPECT_EQ(held[1].column, 1);
    EXPECT_FALSE(f.rules.HasHeldWork());
}

TEST(RefusalRules, ARowCopyWaitsUntilTheEntriesAreWrittenOtherwise) {
    Fields f;
    f.rules.KeepRowCopy({&f.grid, 0, {&f.entry, &f.other}});
    // Written by the copy itself, or converted by a units switch: still the row's.
    f.rules.copyingRow = true;
    f.rules.EntryWritten(&f.entry, true, false);
    f.rules.copyingRow = false;
    f.rules.EntryWritten(&f.other, true, true);
    EXPECT_TRUE(f.rules.RowCopy().has_value());
    // Written otherwise (typed, solved): the fix copies nothing over it.
    f.rules.EntryWritten(&f.addOnly, true, false);
    EXPECT_TRUE(f.rules.RowCopy().has_value());
    f.rules.EntryWritten(&f.other, false, false);
    EXPECT_FALSE(f.rules.RowCopy().has_value());
}

TEST(RefusalRules, PrintOwedBackOnlyByARefusalThatTookOnlyPrint) {
    Fields f;
    // A refusal in a field that feeds only the next Add, with Print on: owed back.
    f.RefuseValue(f.addOnly, "x");
    f.rules.TakePrint(true, true);
    EXPECT_TRUE(f.rules.PrintOwed());
    EXPECT_FALSE(f.rules.GivePrintBack(false));  // held while it stands
    // A success meanwhile turns into a Print owed, not one shown.
    EXPECT_FALSE(f.rules.PrintAllowed(true));
    f.values[&f.addOnly] = "8";
    f.rules.End(&f.addOnly);
    EXPECT_FALSE(f.rules.GivePrintBack(true));  // not inside a run
    EXPECT_TRUE(f.rules.GivePrintBack(false));
    EXPECT_FALSE(f.rules.PrintOwed());
    // A refusal that takes figures too settles what was owed.
    f.rules.TakePrint(true, true);
    f.rules.TakePrint(false, false);
    EXPECT_FALSE(f.rules.PrintOwed());
    // A cut value withholds Print whatever the window asks.
    f.RefuseKey(f.entry);
    EXPECT_FALSE(f.rules.PrintAllowed(true));
}

TEST(RefusalRules, TheFocusRemembersWhatItFound) {
    Fields f;
    f.rules.FocusCameIn(&f.entry, "12");
    EXPECT_EQ(f.rules.ValueAtFocus(&f.entry), QString("12"));
    EXPECT_FALSE(f.rules.ValueAtFocus(&f.other).has_value());
    f.rules.Edited(&f.entry);
    EXPECT_TRUE(f.rules.EditedSinceFocus(&f.entry));
    f.rules.FocusCameIn(&f.entry, "13");
    EXPECT_FALSE(f.rules.EditedSinceFocus(&f.entry));
}

}  // namespace
}  // namespace velmora
