// A refusal in the calculator windows, as the form applies it: the user's
// steps and the window's writes told to the rules (RefusalRules.h, which
// decide what each ends and what is held back), and their answers applied:
// the word in the status bar, Print, the results emptied, the focus back in
// the refused entry, and what the window shows again once the fields hold
// what the user typed.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/core/EntryText.h"
#include "frame/ui/QtText.h"

#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/UiHooks.h"

#include <QAbstractButton>
#include <QAbstractItemDelegate>
#include <QApplication>
#include <QCheckBox>
#include <QToolBar>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <utility>

namespace velmora {

void ToolForm::SetUpRefusalRules() {
    RefusalRules::Window window;
    window.entryValue = [this](const QObject* field) -> std::optional<QString> {
        const auto entry = std::find(editors_.begin(), editors_.end(), field);
        return entry != editors_.end() ? std::optional<QString>((*entry)->EditValue()) : std::nullopt;
    };
    window.feedsAddOnly = [this](const QObject* field) { return FeedsAddOnly(field); };
    window.cellEdited = [](const QObject* on, const QObject* field) -> std::optional<std::pair<int, int>> {
        const auto* grid = qobject_cast<const Grid*>(on);
        if (!grid) return std::nullopt;
        const QModelIndex at = field == grid ? grid->currentIndex() : grid->EditedCell(field);
        return at.isValid() ? std::optional<std::pair<int, int>>({at.row(), at.column()}) : std::nullopt;
    };
    window.sameValue = [this](const RefusalRules::Refusal& refusal, const QString& a, const QString& b) {
        QString kind;
        if (const auto* entry = qobject_cast<const ValueEditor*>(refusal.field))
            kind = entry->Tag();
        else if (const auto* grid = qobject_cast<const Grid*>(refusal.cell.grid))
            kind = ColumnKind(*grid, refusal.cell.column);
        return !kind.isEmpty() && SameEnteredValue(Std(kind), Std(a), Std(b), mese);
    };
    window.worksRowByRow = decl_.worksRowByRow;
    rules_ = std::make_unique<RefusalRules>(std::move(window),
                                            [this](const RefusalRules::Change& change) { ApplyRefusalChange(change); });
}

namespace {

// The buttons that take the fields as the user's input, told by a word of
// their caption or accessible name: Calculate, Solve, Add (to a table, to a
// list, a station), Add and Calculate, Lock (coordinates, factors, grades,
// a baseline). Every other button of a window's own is a choice at most.
const QStringList kWorkingWords = {"Calculate", "Recalculate", "Solve", "Add", "Lock"};

bool WorksTheProblem(const QAbstractButton& button) {
    for (const QString& name : {button.text(), button.accessibleName()})
        for (const QString& word : QString(name).remove('&').split(' ', Qt::SkipEmptyParts))
            if (kWorkingWords.contains(word)) return true;
    return false;
}

}  // namespace

RefusalRules::Step ToolForm::StepOfPress(const QObject* pressed) const {
    using Step = RefusalRules::Step;
    const auto* button = qobject_cast<const QAbstractButton*>(pressed);
    // A units switch works nothing out: it converts a value a refused key
    // cut as it converts every shown number, and leaves it held back.
    if (switchingUnits_ || (button && tbarUnits_ && tbarUnits_->isAncestorOf(button))) return Step::UnitsSwitch;
    // A cell's edit button solves its row from what the row holds.
    if (!button) return Step::WorksTheProblem;
    // The caption's buttons (help, minimise, close) are the window's, not the problem's.
    if (captionStrip_ && captionStrip_->isAncestorOf(button)) return Step::NoStep;
    if (button == btnNewProblem_) return Step::NewProblem;
    // A check box or an option is a choice, as one from a list is.
    if (qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button))
        return Step::ChangeElsewhere;
    return WorksTheProblem(*button) ? Step::WorksTheProblem : Step::ChangeElsewhere;
}

void ToolForm::RefuseEntry(ValueEditor* editor, const QString& message) {
    Beep();
    Record({.word = message, .what = Refused::Value, .field = editor, .heldText = editor->EditValue()});
    if (FeedsAddOnly(editor)) {
        // Nothing shown was worked from it: the table and what the window
        // worked out from it stand beside the word, Print off until it ends.
        TakePrint(true);
        SetStatusText(message);
        TakeFocusBack(editor);
        return;
    }
    // What is shown no longer goes with the entries: nothing stays on screen
    // that was worked from the refused value, and nothing is to report.
    // Emptied first: a window's own emptying may clear the status line too.
    if (calculated_) resultsEmptied_ = true;
    ClearShownResults();
    // The records a window prints stand beside it: only Print goes, until the fix.
    TakePrint(decl_.printsRecords);
    SayRefusal(message);
    // The field that loses the focus to it is not checked for it, so two
    // refused fields never pass the focus back and forth.
    TakeFocusBack(editor);
}

void ToolForm::TakeFocusBack(ValueEditor* editor) {
    QPointer<ValueEditor> back(editor);
    QPointer<ToolForm> self(this);
    QTimer::singleShot(0, this, [self, back] {
        if (!self || !back || !self->isVisible()) return;
        // The press of a button the user is clicking took the focus from the
        // entry; taking it back now would cancel the click (a button that
        // loses the focus while held down lets go without clicking). The
        // click acts first, and then the focus comes back, if the refusal
        // still stands.
        if (auto* button = qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            button && button->isDown() && self->isAncestorOf(button)) {
            auto once = std::make_shared<QMetaObject::Connection>();
            *once = connect(button, &QAbstractButton::released, self.data(), [self, back, once] {
                QObject::disconnect(*once);
                // Queued: after the click's own handlers.
                QTimer::singleShot(0, self.data(), [self, back] {
                    if (!self || !back) return;
                    if (!self->rules_->HeldWord(back).isEmpty()) self->TakeFocusBack(back);
                });
            });
            return;
        }
        {
            FlagScope refocus(self->refocusing_);
            back->setFocus(Qt::OtherFocusReason);
        }
        back->SelectAll();
        // However the entry was left, the refusal is said as it takes the focus
        // back: a click into another field runs that field's own handlers first,
        // and one that empties the status line must not leave the refusal
        // without a word. A text the window wrote after the refusal stands.
        const Refusal* refusal = self->rules_->Of(back);
        if (refusal && self->rules_->StillHeld(*refusal) && self->StatusText().isEmpty()) {
            self->rules_->Speak(back);
            if (self->FeedsAddOnly(back)) {
                self->TakePrint(true);
                self->SetStatusText(refusal->word);
            } else {
                self->SayRefusal(refusal->word);
            }
        }
    });
}

bool ToolForm::Record(Refusal refusal, const std::optional<RefusalRules::Typing>& typing) {
    if (QApplication::mouseButtons() != Qt::NoButton && tbarUnits_)
        if (QWidget* to = QApplication::focusWidget(); to && tbarUnits_->isAncestorOf(to)) refusal.raisedByPressOf = to;
    return rules_->Record(std::move(refusal), StatusText(), typing);
}

void ToolForm::ApplyRefusalChange(const RefusalRules::Change& change) {
    using Kind = RefusalRules::Change::Kind;
    switch (change.kind) {
    case Kind::Silenced:
        if (StatusText() == change.word) SetStatusText(change.addOnly ? rules_->StatusUnderWord() : QString());
        return;
    case Kind::Ended:
        if (StatusText() == change.word) SetStatusText(change.addOnly ? rules_->TakeStatusUnderWord() : QString());
        // Print a refusal took comes back once nothing refused holds it.
        GivePrintBack();
        emit RefusalChanged();
        GiveHeldCommitsLater();
        return;
    case Kind::Altered:
        GivePrintBack();
        emit RefusalChanged();
        return;
    }
}

QString ToolForm::RefusalHeldBy(const ValueEditor* editor) const { return rules_->HeldWord(editor); }

const ValueEditor* ToolForm::EntryHoldingRefusal() const {
    for (const ValueEditor* editor : editors_) {
        if (RefusalHeldBy(editor).isEmpty()) continue;
        // A field that is no input of the calculation stops none.
        const auto handling = handling_.find(editor);
        if (handling != handling_.end() && (handling->second.leave == LeaveRule::CheckOnly || handling->second.feedsAddOnly))
            continue;
        return editor;
    }
    return nullptr;
}

QString ToolForm::HeldRefusal() const {
    const ValueEditor* editor = EntryHoldingRefusal();
    return editor ? RefusalHeldBy(editor) : QString();
}

bool ToolForm::ResultsWithheld() const { return rules_->ResultsWithheld(); }

bool ToolForm::RowHeldBack(int row) const { return rules_->RowHeldBack(row); }

bool ToolForm::RefusalStandsInRow(int row) const { return rules_->RefusalInRow(row); }

bool ToolForm::FeedsAddOnly(const QObject* field) const {
    const auto handling = std::find_if(handling_.begin(), handling_.end(), [field](const auto& h) { return h.first == field; });
    return handling != handling_.end() && handling->second.feedsAddOnly;
}

bool ToolForm::HoldsCutValue(const ValueEditor* editor) const { return rules_->HoldsCut(editor); }

bool ToolForm::HoldsCutValue(const Grid& grid, int row, int column) const {
    return rules_->CellHoldsCut(&grid, row, column);
}

QString ToolForm::InputOf(const ValueEditor* entry) const {
    if (!entry || !rules_->HeldWord(entry).isEmpty() || rules_->HoldsCut(entry)) return {};
    return entry->EditValue();
}

QString ToolForm::CellInput(const Grid& grid, int row, int column) const {
    const bool working = calculating_ || switchingUnits_;
    if (rules_->CellHoldsCut(&grid, row, column) || (working && &grid == grid_ && RowHeldBack(row))) return {};
    return grid.CellValue(row, column);
}

void ToolForm::CopyRowToEntries(Grid& grid, int row, const std::vector<ValueEditor*>& entries) {
    // Whatever the entries showed of a row before, they show this one now.
    rules_->DropRowCopy();
    if (row < 0 || row >= grid.RowCount()) return;
    bool held = false;
    {
        FlagScope copying(rules_->copyingRow);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const int column = static_cast<int>(i);
            ValueEditor* entry = entries[i];
            if (!entry || column >= grid.ColumnCount()) continue;
            const bool cut = rules_->CellHoldsCut(&grid, row, column);
            held = held || cut;
            entry->SetEditValue(cut ? QString() : grid.CellValue(row, column));
        }
    }
    if (!held) return;
    RefusalRules::HeldRowCopy copy{&grid, row, {}};
    for (ValueEditor* entry : entries) copy.entries.emplace_back(entry);
    rules_->KeepRowCopy(std::move(copy));
}

void ToolForm::GiveHeldRowCopy() {
    if (!rules_->RowCopy()) return;
    const RefusalRules::HeldRowCopy held = *rules_->RowCopy();
    Grid* grid = qobject_cast<Grid*>(held.grid.data());
    const int row = held.row;
    if (!grid || row >= grid->RowCount() || grid->FocusedRow() != row) {
        rules_->DropRowCopy();
        return;
    }
    // Not while a cell of the row is being typed: what its editor holds is no
    // value yet (the first key of a fix may leave it as the cell held it).
    if (const auto* line = qobject_cast<const QLineEdit*>(QApplication::focusWidget()); line && line->isModified())
        if (const QModelIndex at = grid->EditedCell(line); at.isValid() && at.row() == row) return;
    std::vector<ValueEditor*> entries;
    for (const QPointer<QObject>& entry : held.entries) {
        if (entry && rules_->CellHoldsCut(grid, row, static_cast<int>(entries.size()))) return;
        entries.push_back(qobject_cast<ValueEditor*>(entry.data()));
    }
    CopyRowToEntries(*grid, row, entries);
}

void ToolForm::Hold(const Refusal& refusal, std::optional<RefusalRules::Typing> typing) {
    // A key refused in an entry being typed: what it shows, and where the key went.
    if (const auto* entry = qobject_cast<const ValueEditor*>(refusal.field); entry && refusal.what == Refused::Key)
        typing = RefusalRules::Typing{.text = entry->text(), .editFrom = EditFrom(entry)};
    const bool takes = Record(refusal, typing);
    const Refusal held = rules_->All().back();
    if (!takes) {
        // The field is as the user typed it, or feeds only the next Add:
        // nothing changed but the word (and Print, for the latter).
        if (FeedsAddOnly(held.field)) TakePrint(true);
        SetStatusText(held.word);
        return;
    }
    // A value the user did not type whole: nothing stays on screen, nor is to
    // report, beside it. In an entry of a window that prints records, in a
    // record of its table, or in a row of its table where each row is worked
    // alone, the records stand: only Print goes, until the fix (which may
    // leave the row as it was, so that no run of the window gives it back).
    if (calculated_) resultsEmptied_ = true;
    const RefusalRules::Cell cell = rules_->MainGridCell(held);
    // A key refused in a cell's open editor: until the editor commits, the
    // cell holds what it held, and Escape leaves the row as it was.
    ClearResultsOfRefusal(cell.row, cell.column, !(held.what == Refused::Key && !held.left));
    // A value typed over a figure of a row whose either cell works out the
    // other, refused: the cell keeps what it showed as the row's typed value,
    // which the next run of the row works from.
    if (held.what == Refused::Value && decl_.typedCellWorksItsRow && cell.row >= 0 &&
        Grid::WorkedOut(grid_->CellMark(cell.row, cell.column))) {
        const GridMarkScope typed(*grid_, 0);
        grid_->SetCellValue(cell.row, cell.column, grid_->CellValue(cell.row, cell.column));
    }
    const bool recordsStand = qobject_cast<const ValueEditor*>(held.field) != nullptr ||
                              ((decl_.worksRowByRow || decl_.printsRecords) && cell.row >= 0);
    TakePrint(decl_.printsRecords && recordsStand);
    SayRefusal(held.word);
    if (held.field && !qobject_cast<const ValueEditor*>(held.field) && !held.left) {
        // A cell's editor closed without taking its text (Escape) leaves the cell as it was.
        const QObject* field = held.field;
        connect(field, &QObject::destroyed, this, [this, field] { rules_->FieldLeaving(field, false, false); });
    }
}

bool ToolForm::CellEditChangesValue(const Grid& grid, const QObject* editor) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    const QModelIndex at = grid.EditedCell(editor);
    if (!line || !at.isValid()) return true;
    return !SameEnteredValue(Std(ColumnKind(grid, at.column())), Std(line->text()),
                             Std(grid.CellValue(at.row(), at.column())), mese);
}

void ToolForm::CellChanged(const Grid& grid, const QObject* editor) {
    rules_->Took(RefusalRules::Step::ChangeElsewhere, editor);
    const QModelIndex at = grid.EditedCell(editor);
    if (at.isValid()) rules_->CellChanging({&grid, at.row(), at.column()});
    if (!decl_.worksRowByRow || &grid != grid_) return;
    // Its commit reaches no rule of the window while a cut value its row
    // reads stands: the figures its row showed were worked from what it held
    // before. Another row's cut holds nothing of it back: its run works it.
    if (at.isValid() && RowHeldBack(at.row())) ClearResultsOfRefusal(at.row(), at.column());
}

void ToolForm::GiveHeldCommitsLater() {
    if (!rules_->HasHeldWork()) return;
    QTimer::singleShot(0, this, [this] { GiveHeldCommits(); });
}

void ToolForm::GiveHeldCommits() {
    if (!rules_->HasHeldWork() || calculating_) return;
    // Not while a field is being typed into: what it holds is no value yet.
    QWidget* focus = QApplication::focusWidget();
    if (const auto* entry = qobject_cast<const ValueEditor*>(focus); entry && rules_->EditedSinceFocus(entry)) return;
    if (const auto* line = qobject_cast<const QLineEdit*>(focus))
        for (const Grid* grid : findChildren<Grid*>())
            if (const QModelIndex at = grid->EditedCell(line);
                at.isValid() && line->text() != grid->CellValue(at.row(), at.column()))
                return;
    bool givenToWholeRuns = false;
    for (const RefusalRules::HeldCommit& commit : rules_->TakeHeldCommits()) {
        auto* grid = qobject_cast<Grid*>(commit.grid.data());
        if (!grid || commit.row >= grid->RowCount() || commit.column >= grid->ColumnCount()) continue;
        if (grid == grid_ ? RowHeldBack(commit.row) : ResultsWithheld()) {
            rules_->KeepHeldCommit(commit);
            continue;
        }
        givenToWholeRuns = givenToWholeRuns || grid != grid_ || !decl_.worksRowByRow;
        emit grid->CellEditAccepted(commit.row, commit.column, true);
    }
    // After the commits: the row shows in the entries as they left it.
    GiveHeldRowCopy();
    // The fix's run came before the commits it worked: what a window's rules
    // did on them (Print off until the points are worked again) is followed
    // by that run once more, as the change and then the run would have come.
    if (givenToWholeRuns && std::exchange(runBeforeHeldCommits_, false) && !rules_->HasHeldCommits()) RunCalculation();
}

void ToolForm::Pressed(const QObject* pressed) {
    GiveHeldCommitsLater();
    rules_->Took(StepOfPress(pressed), pressed);
}

void ToolForm::EntryChanged(const ValueEditor* editor) {
    // What the entry's own leave, its check, a calculation or a units switch
    // writes is no step of the user's.
    const bool windowStep = !editor->IsLeaving() && !calculating_ && !ValidationBusy() && !switchingUnits_;
    rules_->EntryWritten(editor, windowStep, switchingUnits_);
}

void ToolForm::ShowResultsAgain() {
    if (!resultsEmptied_ || calculating_ || ResultsWithheld() || !(AnyEntryLeaveCalculates() || decl_.gridEditsCalculate))
        return;
    // Not while any field, input or not, still holds what it refused.
    if (rules_->AnyStillHeld()) return;
    RunCalculation();
}

void ToolForm::TakePrint(bool onlyPrint) {
    // Owed since an earlier refusal that took only Print, or on until now.
    rules_->TakePrint(onlyPrint, btnPrint_->isEnabled());
    btnPrint_->setEnabled(false);
}

void ToolForm::SayRefusal(const QString& word) {
    // The refusal's own failure: what it owes of Print stays owed.
    const bool owed = rules_->PrintOwed();
    CalculationFailed(word);
    rules_->SetPrintOwed(owed);
}

void ToolForm::GivePrintBack() {
    if (rules_->GivePrintBack(calculating_)) EnablePrint();
}

void ToolForm::SetStatusText(const QString& text) {
    // Nothing the leave of a refusing field runs (a wait, a success, a
    // window's own line) covers the word on what it refused.
    const Refusal* speaking = rules_ ? rules_->Speaking() : nullptr;
    if (speaking) rules_->KeepStatusUnderWord(text);
    status_->SetSimpleText(speaking ? speaking->word : text);
}

void ToolForm::EnablePrint(bool on) {
    btnPrint_->setEnabled(rules_->PrintAllowed(on));
}

ToolForm::ResultCells ToolForm::ResultCellsOf(const Grid& grid, int column) const {
    if (&grid == grid_ &&
        std::find(decl_.gridResultColumns.begin(), decl_.gridResultColumns.end(), column) != decl_.gridResultColumns.end())
        return ResultCells::All;
    return grid.Column(column).readOnly && grid.HasEditableColumn() ? ResultCells::Written : ResultCells::None;
}

bool ToolForm::IsResultCell(const Grid& grid, int row, int column) const {
    // A record the user added is the user's, its figures too, whichever column holds them.
    if (grid.CellMark(row, column) == Grid::RecordMark) return false;
    switch (ResultCellsOf(grid, column)) {
    case ResultCells::All: return true;
    case ResultCells::Written: return Grid::WorkedOut(grid.CellMark(row, column));
    case ResultCells::None: break;
    }
    return false;
}

void ToolForm::ClearResultsOfRefusal(int row, int column, bool committed) {
    const bool inGrid = grid_ && row >= 0 && row < grid_->RowCount();
    if (!decl_.worksRowByRow || !inGrid) {
        ClearShownResults();
        // The figures worked into the typed cells of the refusal's row go too.
        if (!inGrid || !decl_.figuresInTypedColumns) return;
    }
    for (int c = 0; c < grid_->ColumnCount(); ++c) {
        // A figure a calculation worked into another typed cell of the row
        // was worked from the refused cell's value; where a value typed into
        // a cell works out the rest of its row, so is what the user typed
        // there before (a value typed over a figure takes its partner).
        const bool worked = decl_.figuresInTypedColumns && c != column && !grid_->Column(c).readOnly &&
                            (Grid::WorkedOut(grid_->CellMark(row, c)) ||
                             (decl_.typedCellWorksItsRow && column >= 0 && committed));
        if ((worked || IsResultCell(*grid_, row, c)) && !grid_->CellValue(row, c).isEmpty())
            grid_->SetCellText(row, c, QString());
    }
}

void ToolForm::WatchForSteps() {
    for (Grid* grid : findChildren<Grid*>()) WatchGrid(grid);
    // A button's press is a step of the user's, of the kind the button is (StepOfPress).
    for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
        connect(button, &QAbstractButton::pressed, this, [this, button] { Pressed(button); });
        // Enter presses the button that has the focus, as Space does (ButtonKeyEvent).
        button->installEventFilter(this);
    }
    // So is a choice from a pick list, which changes that field; choosing
    // the item it shows changes nothing.
    for (QComboBox* pick : findChildren<QComboBox*>()) {
        auto changed = std::make_shared<bool>(false);
        connect(pick, &QComboBox::currentIndexChanged, this, [changed] { *changed = true; });
        connect(pick, &QComboBox::activated, this, [this, pick, changed] {
            if (std::exchange(*changed, false)) rules_->Took(RefusalRules::Step::ChangeElsewhere, pick);
        });
    }
    // A row shown without its cut cells is shown whole once its cut ends.
    connect(this, &ToolForm::RefusalChanged, this, [this] {
        if (rules_->RowCopy()) GiveHeldCommitsLater();
    });
}

void ToolForm::WatchGrid(Grid* grid) {
    if (!grid || grid->property("velmoraWatched").toBool()) return;
    grid->setProperty("velmoraWatched", true);
    grid->installEventFilter(this);
    connect(grid, &Grid::CellEditKey, this, [this](QObject* editor) {
        const auto* line = qobject_cast<const QLineEdit*>(editor);
        rules_->TypingIn(editor, line ? std::optional<QString>(line->text()) : std::nullopt, line ? EditFrom(line) : -1);
    });
    connect(grid, &Grid::CellEditLeaving, this, [this, grid](QObject* editor, bool changed, bool refused) {
        rules_->CellLeft();
        // Left with another value than the cell held: a change of that field.
        // So is the first edit of a cell that refused a value, whatever it
        // holds: it replaces the text refused, as an entry's fix does (the
        // entry still holds that text), so no other field's word outlives it.
        const QModelIndex at = grid->EditedCell(editor);
        const bool fixesRefusedValue = at.isValid() && rules_->LastRefusedCell().Is(grid, at.row(), at.column());
        if (changed && (fixesRefusedValue || CellEditChangesValue(*grid, editor))) CellChanged(*grid, editor);
        // A text the cell refuses is no fix of a value a refused key cut there:
        // the cell keeps that value, held back still.
        rules_->FieldLeaving(editor, changed, false, refused);
        // No commit follows: nothing is changing in the cell.
        if (refused) rules_->CellLeft();
        // Its fix may free what a refusal emptied: once the commit and the
        // window's own rules on it have run, what they left unworked is worked.
        if (changed) QTimer::singleShot(0, this, [this] { ShowResultsAgain(); });
    });
    // An editor closed without taking its text (Escape) has been left all the
    // same: the next edit of its cell is an edit of a field once left.
    connect(grid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this,
            [this](QWidget* editor) { rules_->FieldLeaving(editor, false, false); });
    // A cell's edit button is a button of the user's: it solves its row.
    connect(grid, &Grid::CellEditButtonPressing, this, [this] { Pressed(nullptr); });
    grid->unitSystem = [this] { return mese; };
    // While a cut value stands, no commit that a run would read it beside
    // reaches the window's rules: not the cut value's own, nor another
    // cell's that the focus alone passed through. In a window that works row
    // by row that is a commit into the cut cell's row.
    grid->commitWithheld = [this, grid](int row) { return grid == grid_ ? RowHeldBack(row) : ResultsWithheld(); };
    connect(grid, &Grid::CellCommitWithheld, this, [this, grid](int row, int column) {
        rules_->CommitWithheld(grid, row, column, grid->CellValue(row, column));
    });
    // A commit the rules heard of may be the fix that frees the others.
    connect(grid, &Grid::CellEditAccepted, this, [this] { GiveHeldCommitsLater(); });
    // A cut value the window wrote over, or whose rows it cleared, is gone:
    // nothing holds it back any longer.
    const auto rewritten = [this, grid] {
        rules_->CellsRewritten(grid, [grid](int row, int column) { return grid->CellValue(row, column); },
                               switchingUnits_);
    };
    QAbstractItemModel* model = grid->model();
    connect(model, &QAbstractItemModel::dataChanged, this, rewritten);
    connect(model, &QAbstractItemModel::modelReset, this, rewritten);
    // What stands in a row moves with it (Delete Row of another row, a row put in above).
    connect(model, &QAbstractItemModel::rowsRemoved, this, [this, grid, rewritten](const QModelIndex&, int first, int last) {
        rules_->RowsRemoved(grid, first, last - first + 1);
        rewritten();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this, grid, rewritten](const QModelIndex&, int first, int last) {
        rules_->RowsInserted(grid, first, last - first + 1);
        rewritten();
    });
    connect(model, &QAbstractItemModel::rowsMoved, this,
            [this, grid, rewritten](const QModelIndex&, int from, int, const QModelIndex&, int before) {
                rules_->RowMoved(grid, from, before > from ? before - 1 : before);
                rewritten();
            });
}

bool ToolForm::RefusalEvent(QObject* watched, QEvent* event) {
    auto* grid = qobject_cast<Grid*>(watched);
    if (!grid) return false;
    if (event->type() == CellRefusedEvent::Kind()) {
        const auto* refused = static_cast<CellRefusedEvent*>(event);
        const RefusalRules::Cell cell{grid, refused->Row(), refused->Column()};
        switch (refused->Refused()) {
        case CellRefusedEvent::What::Value: {
            // Refused as its editor closes: the cell keeps the value it held.
            RefusalRules::Refusal value{.word = refused->Text(), .what = Refused::Value, .cell = cell};
            value.cutCellValue = grid->CellValue(cell.row, cell.column);
            Hold(value);
            break;
        }
        case CellRefusedEvent::What::Key: {
            // Said while the editor stays open; whether it cut the value is told as it is left.
            QWidget* editor = QApplication::focusWidget();
            std::optional<RefusalRules::Typing> typing;
            if (const auto* line = qobject_cast<const QLineEdit*>(editor))
                typing = RefusalRules::Typing{.text = line->text(),
                                              .editFrom = EditFrom(line),
                                              .cellValue = grid->CellValue(cell.row, cell.column)};
            Hold({.word = refused->Text(), .what = Refused::Key, .field = editor, .cell = cell,
                  .placeOnly = refused->PlaceOnly()},
                 typing);
            break;
        }
        case CellRefusedEvent::What::Paste:
            // Into the open editor, or onto the selected cell: either way the cell is as the user typed it.
            Hold({.word = refused->Text(), .what = Refused::Paste, .field = QApplication::focusWidget(), .cell = cell});
            break;
        }
        return true;
    }
    // A key that opens a cell's editor with it. A paste is an edit once the
    // cell takes it (its editor tells); one refused whole changes nothing.
    if (event->type() == QEvent::KeyPress && IsEditingKey(static_cast<QKeyEvent*>(event)) &&
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        rules_->TypingIn(grid);
    return false;
}

}  // namespace velmora
