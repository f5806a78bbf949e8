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
#include <QLabel>
#include <QListWidget>
#include <QPointer>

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
        // A text the entry refused is no value: it stays as the user typed it.
        if (!RefusalHeldBy(editor).isEmpty()) continue;
        // A value that cannot be shown in the new system is not shown at all.
        if (switched.outcome == SwitchedValue::Outcome::OutOfRange) switchOutOfRange_ = true;
        editor->SetEditValue(Qs(switched.text));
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
    const bool printMayComeOn = btnPrint_->isEnabled() || refusalEmptiedResults_;
    FlagScope switching(switchingUnits_);
    // A converted figure is still the figure of the run that wrote it.
    const GridMarkScope marks(*this, Grid::KeepMarks);
    OnUnitsSwitching(key);
    // A cell being typed is taken in the system it was typed in.
    if (grid_) grid_->CommitOpenEditor();
    // However it was asked for (its button, its action), the switch is a step
    // of the user's: the refusal's word has been read.
    Step(nullptr);
    // A text an entry refused is no value of either system: nothing converts
    // it, empties it or calculates from it, and it stays as typed for the
    // user to fix, its refusal standing (a window's own conversion that wrote
    // over it is undone below).
    std::vector<std::pair<QPointer<ValueEditor>, QString>> refusedTexts;
    // The refusals that give the bound, in the decimals the field shows now.
    std::vector<const ValueEditor*> boundWords;
    for (ValueEditor* editor : editors_) {
        const QString word = RefusalHeldBy(editor);
        if (word.isEmpty()) continue;
        refusedTexts.emplace_back(editor, editor->EditValue());
        if (word == TooLargeText(editor)) boundWords.push_back(editor);
    }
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
    for (const auto& [editor, text] : refusedTexts)
        if (editor && editor->EditValue() != text) editor->SetEditValue(text);
    // Its word comes back: the refusal still stands. A bound is given in the
    // field's decimals of the system now shown, whatever asked for the switch.
    for (Refusal& refusal : refusals_) {
        if (!StillHeld(refusal)) continue;
        refusal.speaks = true;
        const auto bound = std::find(boundWords.begin(), boundWords.end(), refusal.field);
        if (bound != boundWords.end()) refusal.word = TooLargeText(*bound);
    }
    if (const Refusal* speaking = Speaking()) CalculationFailed(speaking->word);
    switch (decl_.unitsRecalculation) {
    case Recalculation::WhenCalculated:
        if (calculated_) RunCalculation();
        break;
    case Recalculation::Always:
        RunCalculation();
        break;
    case Recalculation::Never:
        break;
    }
    if (decl_.unitsSwitchKeepsPrintOff && !printMayComeOn) btnPrint_->setEnabled(false);
    // Whatever the recalculation made of the emptied fields, the switch failed.
    if (switchOutOfRange_) ShowCalculationError();
    // Judged once all of the window is in the new system's words: its grids'
    // captions, formats and the window's own labels come after the unit words.
    FitToBody();
}

void ToolForm::NoteUnshowableConversion() { switchOutOfRange_ = true; }

void ToolForm::WriteSwitchedEntry(ValueEditor* entry, const QString& converted) {
    // A text the entry refused stays as typed.
    if (!RefusalHeldBy(entry).isEmpty()) return;
    if (converted.isEmpty() && ReadNumericText(Std(entry->EditValue()))) switchOutOfRange_ = true;
    entry->SetEditValue(converted);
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
        // A text the entry refused is no value: it stays as typed.
        if (!RefusalHeldBy(editor).isEmpty()) continue;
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
