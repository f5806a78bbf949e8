// The units switch of the calculator windows: labels, display formats and
// the conversion of every entry, result, cell and custom station when the
// system really changes.
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridHelpers.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace velmora {

void ToolForm::SetToolUnits(const QString& key) {
    for (QLabel* unit : units_) {
        const QString tag = unit->property("Tag").toString();
        if (IsRelabelledTag(Std(tag))) unit->setText(Qs(UnitLabel(Std(key), Std(tag))));
        unit->setMinimumWidth(std::max(28, unit->fontMetrics().horizontalAdvance(unit->text())));
    }
    // A longer unit label widens the window rather than being cut.
    FitToBody();
    const int system = SystemOfKey(key);
    if (system == 0) return;
    for (ValueEditor* editor : editors_) {
        editor->SetDisplayFormat(Qs(DisplayFormatFor(system, Std(editor->Tag()))));
        const SwitchedValue switched =
            ConvertValueForSwitch(Std(editor->Tag()), Std(editor->EditValue()), Std(key), isEnglish_);
        if (switched.outcome == SwitchedValue::Outcome::Kept) continue;
        // A value that cannot be shown in the new system is not shown at all.
        if (switched.outcome == SwitchedValue::Outcome::OutOfRange) switchOutOfRange_ = true;
        editor->SetConvertedValue(Qs(switched.text));
    }
}

void ToolForm::ConvertCustomStations(const QString& key) {
    if (!customStations_) return;
    for (int i = 0; i < customStations_->count(); ++i) {
        QListWidgetItem* item = customStations_->item(i);
        const auto converted = ConvertCustomStationItem(Std(item->text()), Std(key), isEnglish_);
        if (converted) item->setText(Qs(*converted));
    }
}

void ToolForm::SetFormSystem(const QString& key) {
    switch (SystemOfKey(key)) {
    case EnglishSystem:
        isEnglish_ = true;
        mese = EnglishSystem;
        break;
    case MetricSystem:
        isEnglish_ = false;
        mese = MetricSystem;
        break;
    default:
        break;
    }
}

void ToolForm::SetGridCaptions(const QString& key) {
    if (!grid_) return;
    for (int c = 0; c < static_cast<int>(decl_.gridColumns.size()) && c < grid_->ColumnCount(); ++c) {
        const auto& column = decl_.gridColumns[c];
        if (column.unitKind.isEmpty()) continue;
        grid_->SetColumnCaption(c, column.caption + " (" + Qs(UnitLabel(Std(key), Std(column.unitKind))) + ")");
    }
}

void ToolForm::ConvertGridColumns(const QString& key, bool wasEnglish) {
    const int system = SystemOfKey(key);
    if (!grid_ || system == 0 || (system == EnglishSystem) == wasEnglish) return;
    // Without a converted column the grid is left alone (a batch would reset its focused cell).
    if (std::none_of(decl_.gridColumns.begin(), decl_.gridColumns.end(),
                     [](const GridColumnDecl& c) { return c.convertCells; }))
        return;
    grid_->BeginUpdate();
    for (int c = 0; c < static_cast<int>(decl_.gridColumns.size()) && c < grid_->ColumnCount(); ++c) {
        const auto& column = decl_.gridColumns[c];
        if (!column.convertCells) continue;
        const auto conversion = ConversionFor(Std(column.unitKind), Std(key));
        const auto back = ConversionFor(Std(column.unitKind), SystemKey(system == EnglishSystem ? MetricSystem : EnglishSystem));
        if (!conversion || !back) continue;
        const std::string format = DisplayFormatFor(system, Std(column.unitKind));
        for (int r = 0; r < grid_->RowCount(); ++r)
            if (!ConvertUnitCell(*grid_, r, c, conversion->factor, back->factor, format)) switchOutOfRange_ = true;
    }
    grid_->EndUpdate();
}

void ToolForm::UnitsSwitch(const QString& key) {
    if (SystemOfKey(key) == 0) return;
    switchOutOfRange_ = false;
    // Print off for a refusal (whose results went, no run since) is no state
    // the switch keeps: the switch ends the refusal. A press of the switch's
    // button may have ended it already.
    const bool printMayComeOn = btnPrint_->isEnabled() || resultsEmptied_;
    FlagScope switching(switchingUnits_);
    // A converted figure is still the figure of the run that wrote it.
    const GridMarkScope marks(*this, Grid::KeepMarks);
    OnUnitsSwitching(key);
    // However it was asked for (its button, its action), the switch is a step
    // of the user's: the word of a refusal before it has been read. One its
    // own button's press raised, leaving a field, is this step's.
    QObject* pressed = tbarUnits_ ? tbarUnits_->widgetForAction(UnitsAction(key)) : nullptr;
    Pressed(pressed);
    // A cell being typed is taken in the system it was typed in. A text it
    // refuses is refused here, by this very step, so its word has not been
    // read: it speaks after the switch as the cell's own leave would.
    if (grid_) grid_->CommitOpenEditor();
    // A text an entry refused is no value of either system: nothing converts
    // it, empties it or calculates from it, and it stays as typed for the
    // user to fix, its refusal standing. It is set aside while the frame and
    // the window convert, unseen by anything that follows the entry, and put
    // back as typed once they are done.
    struct Aside {
        QPointer<ValueEditor> editor;
        bool givesBound;  // its word gives the bound, in the decimals the field shows now
    };
    std::vector<Aside> aside;
    for (ValueEditor* editor : editors_) {
        const QString word = RefusalHeldBy(editor);
        if (word.isEmpty()) continue;
        aside.push_back({editor, word == TooLargeText(editor)});
        editor->SetAside(true);
    }
    // Where the user is in each table: a batch that converts or rebuilds a
    // table resets its focused cell, and the next Add writes to that row.
    struct FocusedCell {
        QPointer<Grid> grid;
        int row;
        int column;
    };
    std::vector<FocusedCell> focusedCells;
    for (Grid* grid : findChildren<Grid*>())
        if (grid->FocusedRow() >= 0) focusedCells.push_back({grid, grid->FocusedRow(), grid->FocusedColumn()});
    // The reset is no move the grid has told of: the cell put back is the row
    // it still counts as focused, so nothing copies a row into the entries.
    const auto refocusCells = [&focusedCells] {
        for (const FocusedCell& cell : focusedCells)
            if (cell.grid && cell.grid->FocusedRow() < 0 && cell.row < cell.grid->RowCount() &&
                cell.column < cell.grid->ColumnCount())
                cell.grid->setCurrentIndex(cell.grid->model()->index(cell.row, cell.column));
    };
    const bool wasEnglish = isEnglish_;
    if (QAction* a = UnitsAction(key); a && !a->isChecked()) a->setChecked(true);
    switch (decl_.unitsOrder) {
    case UnitsOrder::Standard:
        SetToolUnits(key);
        ConvertCustomStations(key);
        SetFormSystem(key);
        break;
    case UnitsOrder::FormSystemFirst:
        SetFormSystem(key);
        SetToolUnits(key);
        break;
    case UnitsOrder::NoSetToolUnits:
        ConvertCustomStations(key);
        SetFormSystem(key);
        break;
    }
    SetGridCaptions(key);
    ConvertGridColumns(key, wasEnglish);
    ConvertGrid(key);
    OnUnitsSwitched(key);
    if (ClearUnshowableValues()) switchOutOfRange_ = true;
    for (const Aside& refused : aside)
        if (refused.editor) refused.editor->SetAside(false);
    // Its word comes back: the refusal still stands. A bound is given in the
    // field's decimals of the system now shown, whatever asked for the switch.
    rules_->UnitsSwitched([&](const Refusal& refusal) {
        const auto bound = std::find_if(aside.begin(), aside.end(),
                                        [&](const Aside& a) { return a.editor == refusal.field && a.givesBound; });
        return bound != aside.end() && bound->editor ? TooLargeText(bound->editor) : QString();
    });
    if (const Refusal* speaking = rules_->Speaking()) {
        if (FeedsAddOnly(speaking->field)) {
            // Nothing shown was worked from it.
            TakePrint(true);
            SetStatusText(speaking->word);
        } else {
            SayRefusal(speaking->word);
        }
    }
    // A recalculation that reads the focused row reads the user's.
    refocusCells();
    const bool recalculates = decl_.unitsRecalculation == Recalculation::Always ||
                              (decl_.unitsRecalculation == Recalculation::WhenCalculated && calculated_);
    if (recalculates) RunCalculation();
    // A cut value the switch converted still holds back what a run would
    // show: where the window works as its entries are left and no run says
    // so, it waits for the fix all the same, as after any other step.
    else if (AnyEntryLeaveCalculates() && RowHeldBack(-1) && !rules_->Speaking()) SayRefusal(decl_.guardText);
    refocusCells();
    if (decl_.unitsSwitchKeepsPrintOff && !printMayComeOn) btnPrint_->setEnabled(false);
    // Whatever the recalculation made of the emptied fields, the switch failed.
    if (switchOutOfRange_) ShowCalculationError();
    // Judged once all of the window is in the new system's words: its grids'
    // captions, formats and the window's own labels come after the unit words.
    FitToBody();
}

void ToolForm::UnitsToggled(QAction* action, bool on) {
    const bool shown = SystemOfKey(action->data().toString()) == mese;
    if (!on) {
        // The button of the system shown stays pressed: toggled off on its
        // own (a screen reader's Toggle), it is pressed again, nothing switched.
        if (shown && loaded_ && !switchingUnits_ && !miEnglish_->isChecked() && !miMetric_->isChecked())
            action->setChecked(true);
        return;
    }
    // Checked by the switch itself, or at the load, for the system shown: nothing to do.
    if (switchingUnits_ || !loaded_ || shown) return;
    // A press toggles and then triggers: the trigger of this same press asks for nothing more.
    unitsToggled_ = action;
    QPointer<ToolForm> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) self->unitsToggled_ = nullptr;
    });
    AskUnitsSwitch(action->data().toString());
}

void ToolForm::AskUnitsSwitch(const QString& key) {
    // A click on the button has left the entry already, which checked what it
    // holds; an action or an accessible Toggle may come while it is still
    // being typed in. What it holds is checked as leaving it would check it:
    // a text it refuses is refused with its word and stays as typed, never
    // converted as an accepted value; an accepted one converts as any does.
    auto* editor = qobject_cast<ValueEditor*>(QApplication::focusWidget());
    const bool typing = editor && isAncestorOf(editor) && handling_.count(editor) && !editor->IsLocked() &&
                        rules_->EditedSinceFocus(editor);
    // One the switch converts is taken first as leaving it takes it (a
    // station's "+", the kind's rounding), so the value converted is the one
    // leaving before the switch would have converted.
    const bool converts = typing && SystemOfKey(key) != 0 && (SystemOfKey(key) == EnglishSystem) != isEnglish_ &&
                          ConversionFor(Std(editor->Tag()), Std(key)).has_value();
    if (typing && EntriesAccepted({editor}) && converts) {
        const LeaveRule leave = handling_[editor].leave;
        if (leave != LeaveRule::CalculateOnly && leave != LeaveRule::Nothing) CheckLeftEntry(editor, true);
    }
    QPointer<ValueEditor> typedInto(editor);
    UnitsSwitch(key);
    // What it holds now is the switch's conversion, not text the user typed:
    // leaving it without another key keeps its digits, as leaving any
    // converted entry does. A text it refused stays the user's to fix.
    if (converts && typedInto && !rules_->Of(typedInto)) {
        rules_->ForgetEdit(typedInto);
        editingForm_.erase(typedInto);
    }
}

void ToolForm::NoteUnshowableConversion() { switchOutOfRange_ = true; }

void ToolForm::WriteSwitchedEntry(ValueEditor* entry, const QString& converted) {
    if (converted.isEmpty() && ReadNumericText(Std(entry->EditValue()))) switchOutOfRange_ = true;
    entry->SetConvertedValue(converted);
}

bool ToolForm::ClearUnshowableValues() {
    // Windows convert some grids and fields their own way; whatever any of
    // them left too large to show (a value beyond the largest shown, or one
    // left in the old unit because its product overflowed) is emptied here.
    const auto unshowable = [](const QString& text) {
        // Beyond 1e12 takes 13 digits or an exponent: most cells are passed at a glance.
        if (text.size() < 13 && !text.contains('e', Qt::CaseInsensitive)) return false;
        return BeyondLargestShown(Std(QString(text).remove(',')));
    };
    bool cleared = false;
    for (ValueEditor* editor : findChildren<ValueEditor*>()) {
        if (unshowable(editor->EditValue()) || unshowable(editor->DisplayText())) {
            editor->Clear();
            cleared = true;
        }
    }
    for (Grid* grid : findChildren<Grid*>()) {
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < grid->ColumnCount(); ++c)
                if (unshowable(grid->CellValue(r, c)) || unshowable(grid->CellText(r, c))) {
                    grid->SetCell(r, c, QString(), QString());
                    cleared = true;
                }
    }
    if (customStations_) {
        for (int i = customStations_->count() - 1; i >= 0; --i)
            if (BeyondLargestShown(ParseNumber(Std(customStations_->item(i)->text())))) {
                delete customStations_->takeItem(i);
                cleared = true;
            }
    }
    return cleared;
}

}  // namespace velmora
