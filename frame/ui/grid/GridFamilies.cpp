#include "frame/ui/grid/GridFamilies.h"

#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/grid/GridHelpers.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {
template <typename T>
const T* ForColumn(const std::vector<T>& list, int column) {
    if (list.empty() || column < 0) return nullptr;
    return &list[std::min<size_t>(static_cast<size_t>(column), list.size() - 1)];
}
}  // namespace

GridFamilies::GridFamilies(ToolForm& form, Grid& grid, GridFamilyDecl decl)
    : QObject(&grid), form_(&form), grid_(grid), decl_(std::move(decl)) {
    if (!decl_.keys.empty()) grid_.cellKeyFilter = [this](int column, char16_t key) { return FilterKey(column, key); };
    if (!decl_.formats.empty() || !decl_.shadedColumns.empty() || !decl_.shadeRowsWhoseFirstCellIs.isEmpty())
        grid_.cellDisplay = [this](int row, int column, QString& text, QColor& background) {
            DisplayCell(row, column, text, background);
        };
    // Asked whenever a cell is about to be edited or Tab looks for the next
    // input cell, so a row's lock follows its kind as it is now.
    if (!decl_.rowLocks.empty()) grid_.cellEditable = [this](int row, int column) { return RowLetsEdit(row, column); };
    // A committed amount shows its money form, and whole years theirs, from
    // the commit on: also a value no rule of the window may read further.
    if (decl_.afterEdit == AfterEdit::MoneyRowThenCalculate && !grid_.committedText)
        grid_.committedText = [this](int, int column, const QString& value) { return CashFlowShownText(column, value); };
    connect(&grid_, &Grid::CellEditAccepted, this, &GridFamilies::EditAccepted);
    connect(&grid_, &Grid::CellCommitWithheld, this, &GridFamilies::CommitWithheld);
    connect(&grid_, &Grid::FocusedColumnChanged, this, &GridFamilies::FocusedColumnChanged);
    connect(&grid_, &Grid::FocusedRowChanged, this, &GridFamilies::FocusedRowChanged);
    connect(&form, &ToolForm::Destroying, this, [this] { formGone_ = true; });
    // A grid made after the window's load still tells its refusals there.
    form.WatchGrid(&grid_);
}

bool GridFamilies::FormAlive() const {
    // A cell editor still open when its window closes commits and moves the focus while the window is being
    // destroyed; by then the window is only a QWidget, and no handler may reach into it.
    // The flag first: even reading the QPointer casts it to a ToolForm.
    return !formGone_ && form_;
}

char16_t GridFamilies::FilterKey(int column, char16_t key) const {
    const CellKeys* rule = ForColumn(decl_.keys, column);
    // A number column the window gave no keys of its own takes a number's.
    if (!rule) return grid_.Column(column).numeric ? AllowSignedDecimal(key) : key;
    switch (*rule) {
    case CellKeys::Any: return key;
    case CellKeys::UnsignedDecimal: return AllowUnsignedDecimal(key);
    case CellKeys::SignedDecimal: return AllowSignedDecimal(key);
    case CellKeys::UnsignedInteger: return AllowUnsignedInteger(key);
    case CellKeys::PlusOrSignedDecimal: return key == u'+' ? key : AllowSignedDecimal(key);
    }
    return key;
}

void GridFamilies::DisplayCell(int row, int column, QString& text, QColor& background) const {
    if (std::find(decl_.shadedColumns.begin(), decl_.shadedColumns.end(), column) != decl_.shadedColumns.end())
        background = ButtonFace;
    if (!decl_.shadeRowsWhoseFirstCellIs.isEmpty() && grid_.CellValue(row, 0) == decl_.shadeRowsWhoseFirstCellIs)
        background = ButtonFace;
    const CellFormat* format = ForColumn(decl_.formats, column);
    if (!format || format->kind == CellFormat::None) return;
    if (decl_.formatNumberColumnsOnly && !grid_.Column(column).numeric) return;
    if (text.isEmpty()) return;
    std::string pattern;
    if (format->kind == CellFormat::Pattern)
        pattern = format->text.toStdString();
    else
        pattern = DisplayFormatFor(FormAlive() ? form_->mese : EnglishSystem, format->text.toStdString());
    // A text no check accepts ("1E+200") shows as typed rather than as
    // hundreds of digits.
    if (const std::string shown = FormatPattern(text.toStdString(), pattern); shown.size() <= MaxEntryChars)
        text = QString::fromStdString(shown);
}

void GridFamilies::EditAccepted(int row, int /*column*/) {
    if (!FormAlive()) return;
    switch (decl_.afterEdit) {
    case AfterEdit::Nothing: return;
    case AfterEdit::Calculate: break;
    case AfterEdit::SortThenCalculate: SortRowsByNumber(grid_, 0); break;
    case AfterEdit::MoneyRowThenCalculate: {
        ApplyMoneyRow(row);
        const int focused = grid_.FocusedRow() >= 0 ? grid_.FocusedRow() : row;
        if (!AreRowCellsFilled(grid_, focused, 0, 2) || grid_.RowCount() <= 1) return;
        break;
    }
    }
    form_->RunCalculation();
}

void GridFamilies::ApplyMoneyRow(int row) {
    // Only the shown text takes the money form: the amount counts as
    // typed, so 0.125 is never calculated as 0.13.
    if (const auto money = CashFlowShownText(0, grid_.CellValue(row, 0)); money && *money != grid_.CellText(row, 0))
        grid_.SetCell(row, 0, grid_.CellValue(row, 0), *money);
    const auto begin = CellNumber(grid_, row, 1), end = CellNumber(grid_, row, 2);
    if (begin && end && *begin > *end) grid_.SetCellValue(row, 2, grid_.CellValue(row, 1));
    for (int c = 1; c <= 2; ++c)
        if (const auto years = CashFlowShownText(c, grid_.CellValue(row, c))) grid_.SetCellText(row, c, *years);
}

void GridFamilies::CommitWithheld(int row) {
    // A value cut in another row holds back the run, not this row's own
    // rule, which reads nothing else: it is applied at the user's edit, as
    // always, and the row does not change later at some other step.
    if (!FormAlive() || decl_.afterEdit != AfterEdit::MoneyRowThenCalculate) return;
    for (int c = 0; c < grid_.ColumnCount(); ++c)
        if (form_->HoldsCutValue(grid_, row, c)) return;
    ApplyMoneyRow(row);
}

std::optional<QString> GridFamilies::CashFlowShownText(int column, const QString& value) const {
    if (value.isEmpty() || !ReadNumericText(value.toStdString())) return std::nullopt;
    if (column == 0) return QString::fromStdString(FormatMoney(value.toStdString()));
    if ((column == 1 || column == 2) && decl_.yearsAsWholeNumbers)
        return QString::fromStdString(FormatPattern(value.toStdString(), "0"));
    return std::nullopt;
}

bool GridFamilies::RowLetsEdit(int row, int column) const {
    if (decl_.rowLocks.empty()) return true;
    if (row < 0 || row >= grid_.RowCount()) return false;
    const QString kind = grid_.CellValue(row, 0);
    const RowKindLock* lock = nullptr;
    for (const RowKindLock& l : decl_.rowLocks) {
        if (std::find(l.kinds.begin(), l.kinds.end(), kind) != l.kinds.end()) {
            lock = &l;
            break;
        }
        if (l.kinds.empty() && !lock) lock = &l;
    }
    return lock && std::find(lock->editable.begin(), lock->editable.end(), column) != lock->editable.end();
}

void GridFamilies::FocusedColumnChanged(int /*oldColumn*/, int newColumn) {
    if (!FormAlive() || moving_) return;
    if (decl_.redirectColumn) {
        const std::optional<int> target = decl_.redirectColumn(newColumn);
        if (target && *target != newColumn && *target >= 0 && *target < grid_.ColumnCount()) {
            QPointer<Grid> grid(&grid_);
            const int row = grid_.FocusedRow();
            QTimer::singleShot(0, this, [this, grid, row, newColumn, column = *target] {
                if (!grid || grid->FocusedRow() != row || grid->FocusedColumn() != newColumn) return;
                moving_ = true;
                grid->SetFocusedColumn(column);
                moving_ = false;
            });
            return;
        }
    }
    if (decl_.wrapAfterColumn < 0 || newColumn < decl_.wrapAfterColumn) return;
    const int row = grid_.FocusedRow();
    if (row < 0) return;
    const bool last = row + 1 >= grid_.RowCount();
    if (last && !decl_.lastRowWrapsToFirstCell) return;
    // Moved after the view has finished its own move, so the grid follows.
    QPointer<Grid> grid(&grid_);
    QTimer::singleShot(0, this, [this, grid, row, last] {
        if (!grid || grid->FocusedRow() != row) return;
        moving_ = true;
        grid->SetFocusedRow(last ? row : row + 1);
        grid->SetFocusedColumn(0);
        moving_ = false;
    });
}

void GridFamilies::FocusedRowChanged(int /*oldRow*/, int newRow) {
    if (decl_.rowToEntries.empty() || !FormAlive() || newRow < 0 || form_->CalculationBusy()) return;
    std::vector<ValueEditor*> entries;
    for (const int entry : decl_.rowToEntries) entries.push_back(form_->dxSpinEdit1(entry));
    form_->CopyRowToEntries(grid_, newRow, entries);
}

void GridFamilies::DeleteRow() {
    if (!FormAlive() || locked_) return;
    const int rows = grid_.RowCount();
    const int focused = grid_.FocusedRow();
    switch (decl_.deleteRow) {
    case DeleteRowRule::None: return;
    case DeleteRowRule::ClearRowCells: {
        const int row = focused >= 0 ? focused : decl_.clearRowWithoutFocus;
        ClearGridRange(grid_, row, row, 0, grid_.ColumnCount() - 1);
        break;
    }
    case DeleteRowRule::DeleteOnly:
    case DeleteRowRule::DeleteAndAppend: {
        if (focused < 0 && !decl_.deleteFallsBackToLastRow) return;
        if (rows == 0) break;
        const int row = focused >= 0 ? focused : rows - 1;
        if (decl_.deleteOfTextDisablesPrint && !IsRowEmpty(grid_, row) && form_->btnPrint())
            form_->btnPrint()->setEnabled(false);
        grid_.RemoveRow(row);
        if (decl_.deleteRow == DeleteRowRule::DeleteAndAppend) grid_.AppendRow();
        break;
    }
    }
    if (decl_.deleteDisablesPrint && form_->btnPrint()) form_->btnPrint()->setEnabled(false);
    if (decl_.deleteCalculates) form_->RunCalculation();
}

void GridFamilies::ConnectDeleteButton(QAbstractButton* button) {
    if (button) connect(button, &QAbstractButton::clicked, this, &GridFamilies::DeleteRow);
}

QPushButton* NewDeleteRowButton(QWidget* parent, const QString& objectName, const QString& accessibleName) {
    auto* button = new QPushButton("Delete Row", parent);
    button->setObjectName(objectName);
    if (!accessibleName.isEmpty()) button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    return button;
}

QPushButton* GridFamilies::AddDeleteRowButton() {
    if (deleteButton_) return deleteButton_;
    QWidget* body = grid_.parentWidget();
    auto* button = NewDeleteRowButton(body);
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(button);
    if (auto* layout = qobject_cast<QBoxLayout*>(body ? body->layout() : nullptr))
        layout->insertLayout(layout->indexOf(&grid_), row);
    ConnectDeleteButton(button);
    deleteButton_ = button;
    button->setEnabled(!locked_);
    return button;
}

void GridFamilies::SetLocked(bool locked) {
    locked_ = locked;
    grid_.setEditTriggers(locked ? QAbstractItemView::NoEditTriggers
                                 : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                       QAbstractItemView::AnyKeyPressed);
    QPalette palette = grid_.palette();
    palette.setColor(QPalette::Base, locked ? ButtonFace : grid_.style()->standardPalette().color(QPalette::Base));
    grid_.setPalette(palette);
    if (deleteButton_) deleteButton_->setEnabled(!locked);
}

}  // namespace velmora
