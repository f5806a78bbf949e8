// The calculation skeleton of every calculator window: what a run may use,
// the run itself, and what its success or failure shows and empties.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/ui/QtText.h"
#include "frame/ui/Grid.h"

#include <QPushButton>

#include <exception>
#include <utility>
#include <vector>

namespace velmora {

ToolForm::RunPlan ToolForm::PlanRun() const {
    // What the frame refuses in every window (a number beyond the largest
    // shown, a malformed number), also where the entry's leaving runs no
    // check or its kind has none: it is refused if nothing refused it yet,
    // and never read. A refusal said before speaks first.
    const QString said = HeldRefusal();
    // An entry that feeds only the next Add is refused as any, and stops no run.
    ValueEditor* addOnly = nullptr;
    const auto planned = [&addOnly](RunPlan plan) {
        if (!plan.refuse) plan.refuse = addOnly;
        return plan;
    };
    for (ValueEditor* editor : editors_) {
        if (editor->IsResult() || editor->IsSolved() || editor->IsLocked() || !editor->isEnabled() ||
            !editor->isVisibleTo(this))
            continue;
        const QString frameRefusal = FrameRefusal(editor);
        if (frameRefusal.isEmpty()) continue;
        const QString held = RefusalHeldBy(editor);
        if (FeedsAddOnly(editor)) {
            if (held.isEmpty() && !addOnly) addOnly = editor;
            continue;
        }
        const QString word = !said.isEmpty() ? said : !held.isEmpty() ? held : frameRefusal;
        return planned({RunMode::Withheld, word, -1, held.isEmpty() ? editor : nullptr});
    }
    // A value an entry's check refused is no input. A window that reads such
    // a text its own way may run on it, but a malformed number or one too
    // large to show means nothing in any window.
    if (const ValueEditor* refusing = EntryHoldingRefusal()) {
        const std::string value = Std(refusing->EditValue());
        const bool meaningless = IsMalformedNumber(value) || BeyondLargestShown(value);
        // A units switch left it as typed, in the other system's words: the
        // run it makes reads nothing from it.
        const RunMode mode = decl_.refusedEntriesReachCalculation && !meaningless && !switchingUnits_
                                 ? RunMode::RefusedTextRead
                                 : RunMode::Withheld;
        return planned({mode, said});
    }
    // A refusal over a value the user did not type whole that the run would
    // read. Once its word has been read (another field changed since), the
    // run waits for that field's edit, or a button, without saying it again.
    // A run of one row empties that row's figures alone.
    const int runRow = runRow_;
    if (const Refusal* refusal = rules_->HoldingRun(runRow)) {
        const RefusalRules::Cell cell = rules_->MainGridCell(*refusal);
        const bool ownRow = runRow < 0 || cell.row == runRow;
        return planned({RunMode::Withheld, refusal->speaks ? refusal->word : decl_.guardText,
                        ownRow ? cell.row : runRow, nullptr, ownRow ? cell.column : -1});
    }
    return planned({});
}

void ToolForm::RunRowCalculation(int row) {
    const int was = std::exchange(runRow_, row);
    RunCalculation();
    runRow_ = was;
}

void ToolForm::RunCalculation() {
    if (calculating_) return;
    FlagScope busy(calculating_);
    const RunPlan plan = PlanRun();
    if (plan.refuse) {
        RefuseEntry(plan.refuse, FrameRefusal(plan.refuse));
        // A refusal said before speaks first.
        rules_->RaisedUnder(plan.refuse, plan.refusal);
    }
    if (plan.mode == RunMode::Withheld) {
        // What this run would have shown the refusal took: its fix gives it.
        resultsEmptied_ = true;
        ClearResultsOfRefusal(plan.row, plan.column);
        SayRefusal(plan.refusal);
        return;
    }
    if (rules_->HasHeldCommits()) runBeforeHeldCommits_ = true;
    // A run on a text refused, whatever it ends on, settles nothing of the Print its refusal owes.
    const bool owed = rules_->PrintOwed();
    resultsEmptied_ = false;
    // A window that reads refused texts its own way says its own failure on them.
    if (plan.mode == RunMode::RefusedTextRead) rules_->RunReadsRefusedTexts();
    const bool wasCalculated = calculated_;
    runOutcome_ = RunOutcome::None;
    writtenThisRun_.clear();
    ++runMark_;
    {
        // The cells this run writes carry its mark.
        const GridMarkScope marks(*this, runMark_);
        try {
            Calculate();
        } catch (const std::exception&) {
            // CalcError and anything else a calculation meets: its trap text, and
            // no report may pair these entries with what is shown.
            CalculationFailed(decl_.trapText);
        }
        if (plan.mode == RunMode::RefusedTextRead && runOutcome_ == RunOutcome::Succeeded) {
            // What it made of the refused text is no answer: gone, with the refusal shown.
            calculated_ = wasCalculated;
            ClearShownResults();
            CalculationFailed(plan.refusal);
        } else if (runOutcome_ == RunOutcome::Failed && !decl_.failuresKeepShownFigures) {
            // No figure of an earlier run stands beside what this one showed.
            ClearEarlierFigures();
        }
    }
    // A run over every row works none that holds a cut value: whatever it
    // wrote there goes, as the cut took that row's figures.
    if (runRow_ < 0)
        for (const RefusalRules::Cell& cell : rules_->CutRowsOfMainGrid()) ClearResultsOfRefusal(cell.row, cell.column);
    if (plan.mode == RunMode::RefusedTextRead) rules_->SetPrintOwed(owed);
    // A calculation that failed inside a batch update leaves the grid shown.
    if (grid_) {
        while (grid_->Updating()) grid_->EndUpdate();
    }
    calculating_ = false;
    GivePrintBack();
}

void ToolForm::AddRecord(const std::function<void()>& write) {
    // Every cell it writes carries the record's mark, a solve on the way included.
    const GridMarkScope marks(*this, Grid::RecordMark);
    write();
}

void ToolForm::ClearTextAndSpinEdits() {
    for (ValueEditor* editor : editors_) {
        if (editor->IsResult()) editor->SetEditValue(QString());
    }
}

namespace {
// A value a calculation found, in an entry the user cannot type into now
// (the quantity being solved for): a result, shown where the entry is.
bool ShowsSolution(const ValueEditor* editor) {
    return !editor->IsResult() && editor->IsSolved() && (!editor->isEnabled() || editor->IsLocked());
}
}  // namespace

void ToolForm::CalculationFailed(const QString& text, EarlierFigures earlier) {
    runOutcome_ = earlier == EarlierFigures::Emptied ? RunOutcome::Failed : RunOutcome::FailedKeepingShown;
    SetStatusText(text);
    btnPrint_->setEnabled(false);
    rules_->SetPrintOwed(false);
    for (ValueEditor* editor : editors_)
        if (ShowsSolution(editor)) editor->Clear();
}

void ToolForm::ClearShownResults() {
    ClearComputedFields();
    for (const QString& name : decl_.calculatedTables)
        if (Grid* table = findChild<Grid*>(name)) table->ClearRows();
    for (Grid* grid : findChildren<Grid*>())
        for (int column = 0; column < grid->ColumnCount(); ++column) {
            if (ResultCellsOf(*grid, column) == ResultCells::None) continue;
            for (int row = 0; row < grid->RowCount(); ++row)
                if (IsResultCell(*grid, row, column) && !grid->CellValue(row, column).isEmpty())
                    grid->SetCellText(row, column, QString());
        }
    // What the user typed carries no mark.
    if (decl_.gridFiguresFromEntries && grid_)
        for (int row = 0; row < grid_->RowCount(); ++row)
            for (int column = 0; column < grid_->ColumnCount(); ++column)
                if (Grid::WorkedOut(grid_->CellMark(row, column)) && !grid_->CellValue(row, column).isEmpty())
                    grid_->SetCellText(row, column, QString());
}

bool ToolForm::ShowsComputed(const ValueEditor* editor) const {
    // An entry the user cannot edit holds what a calculation wrote there,
    // as a number or as a text (a solved element, "INFINITE").
    const bool written = computed_.count(editor) > 0;
    return editor->IsResult() ? written
                              : ShowsSolution(editor) || (written && (!editor->isEnabled() || editor->IsLocked()));
}

void ToolForm::ClearComputedFields() {
    for (ValueEditor* editor : editors_)
        if (ShowsComputed(editor) && !editor->IsEmpty()) editor->Clear();
}

void ToolForm::ClearEarlierFigures() {
    for (ValueEditor* editor : editors_)
        if (!writtenThisRun_.count(editor) && ShowsComputed(editor) && !editor->IsEmpty()) editor->Clear();
    // A table this run did not touch is an earlier run's whole.
    const auto earlierFigures = [this](const Grid& table) {
        for (int row = 0; row < table.RowCount(); ++row)
            for (int column = 0; column < table.ColumnCount(); ++column)
                if (const std::uint64_t mark = table.CellMark(row, column); mark != 0 && mark != runMark_) return true;
        return false;
    };
    for (const QString& name : decl_.calculatedTables) {
        Grid* table = findChild<Grid*>(name);
        if (table && table->LastChangeMark() != runMark_ && earlierFigures(*table)) table->ClearRows();
    }
    // Result cells on rows the calculation does not make: those an earlier
    // run wrote and this one did not. What the user typed carries no mark.
    for (Grid* grid : findChildren<Grid*>())
        for (int column = 0; column < grid->ColumnCount(); ++column) {
            if (ResultCellsOf(*grid, column) == ResultCells::None) continue;
            for (int row = 0; row < grid->RowCount(); ++row) {
                const std::uint64_t mark = grid->CellMark(row, column);
                if (Grid::WorkedOut(mark) && mark != runMark_ && !grid->CellValue(row, column).isEmpty())
                    grid->SetCellText(row, column, QString());
            }
        }
}

void ToolForm::TrackComputed(ValueEditor* editor) {
    const auto changed = [this, editor] {
        // A heading or mode text a window writes itself is no result.
        if (calculating_) {
            computed_.insert(editor);
            writtenThisRun_.insert(editor);
        } else if (!switchingUnits_) {
            computed_.erase(editor);
        }
        EntryChanged(editor);
    };
    connect(editor, &ValueEditor::ValueChanged, this, changed);
}

void ToolForm::ShowCalculationError() { CalculationFailed(QString::fromUtf8(CalculationErrorText)); }

void ToolForm::CalculationSucceeded(const QString& text) {
    runOutcome_ = RunOutcome::Succeeded;
    EnablePrint();
    if (decl_.recalculateCaption) btnCalculate_->setText("Recalculate");
    calculated_ = true;
    SetStatusText(text.isEmpty() ? decl_.successText : text);
}

void ToolForm::DisablePrintOnEntryChanges(bool exceptChecks) {
    for (ValueEditor* entry : entries_) {
        connect(entry, &ValueEditor::ValueChanged, this, [this, exceptChecks] {
            if (!calculating_ && !(exceptChecks && ValidationBusy())) btnPrint_->setEnabled(false);
        });
    }
}

}  // namespace velmora
