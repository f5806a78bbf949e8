#pragma once
// The handler families of a calculator window's grid, written once and
// switched on by a declaration: which keys a cell takes, how number cells are
// shown, what an accepted edit runs, where the focus goes after the last
// input column, which entries a focused row fills, what Delete Row does and
// how rows are ordered. A window states its differences as data.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QAbstractButton;
class QPushButton;

namespace velmora {

class Grid;
class ToolForm;

enum class CellKeys {
    Any,               // no filter
    UnsignedDecimal,   // digits, ".", Backspace
    SignedDecimal,     // also "-"
    UnsignedInteger,   // digits, Backspace
    PlusOrSignedDecimal  // "+" passes; everything else as SignedDecimal
};

struct CellFormat {
    enum Kind { None, Pattern, ValueKind } kind = None;
    QString text;  // the pattern ("0.00") or the value kind ("Length") whose format for the window's system is used
    static CellFormat Fixed(const QString& pattern) { return {Pattern, pattern}; }
    static CellFormat OfKind(const QString& kind) { return {ValueKind, kind}; }
};

enum class AfterEdit {
    Calculate,          // run the window's calculation
    Nothing,
    SortThenCalculate,  // re-sort on the number in column 0, then calculate
    MoneyRowThenCalculate  // amount in money form, end not before begin; calculate when the row is complete
};

enum class DeleteRowRule {
    None,
    DeleteAndAppend,  // delete the focused row (or the last), append an empty one: the count stays
    DeleteOnly,       // delete the focused row (or the last)
    ClearRowCells     // delete nothing: empty the focused row's cells (a fixed row when none has the focus)
};

// The columns a row may edit, chosen by the text of its first cell (its kind).
struct RowKindLock {
    std::vector<QString> kinds;  // empty: every row whose kind no other lock names
    std::vector<int> editable;   // the other columns are locked
};

struct GridFamilyDecl {
    // Keys typed into a cell, by column; columns past the list take the last rule; empty: no filter.
    std::vector<CellKeys> keys;
    // Shown text of cells, by column; columns past the list take the last format; empty: shown as stored.
    std::vector<CellFormat> formats;
    bool formatNumberColumnsOnly = true;  // only columns marked as number columns are formatted
    std::vector<int> shadedColumns;       // drawn in the button-face colour (results)
    QString shadeRowsWhoseFirstCellIs;    // such rows drawn in the button-face colour
    AfterEdit afterEdit = AfterEdit::Calculate;
    bool yearsAsWholeNumbers = false;  // MoneyRowThenCalculate: cells 1 and 2 rewritten in format "0"
    // After the focus passes column N-1 it moves to the next row's first cell; -1 never.
    int wrapAfterColumn = -1;
    // On the last row, where there is no next row, the focus goes back to that row's first cell.
    bool lastRowWrapsToFirstCell = false;
    // Where the focus goes instead of a newly focused column (same row); none: it stays. For windows whose
    // input columns depend on an entry (the number of unknowns).
    std::function<std::optional<int>(int newColumn)> redirectColumn;
    // A newly focused row fills entries: cell i goes to dxSpinEdit1(rowToEntries[i]); not while calculating.
    std::vector<int> rowToEntries;
    // Cell locks by each row's kind, over the columns' own setting; empty: the
    // columns' setting alone.
    std::vector<RowKindLock> rowLocks;
    DeleteRowRule deleteRow = DeleteRowRule::DeleteAndAppend;
    bool deleteFallsBackToLastRow = true;  // with no focused row, the last row goes
    int clearRowWithoutFocus = -1;         // ClearRowCells: the row emptied when no row has the focus
    bool deleteDisablesPrint = false;
    // Print disabled only when the deleted row held text: the grid then no longer matches the results.
    bool deleteOfTextDisablesPrint = false;
    bool deleteCalculates = false;
};

// Attaches the families to a window's grid; lives as long as the grid.
// A "Delete Row" button, named as given (an array member "btnDel(1)" says
// which grid it serves in its accessible name), that Enter in an entry never
// presses.
QPushButton* NewDeleteRowButton(QWidget* parent, const QString& objectName = QStringLiteral("btnDel"),
                                const QString& accessibleName = {});

class GridFamilies : public QObject {
    Q_OBJECT
public:
    GridFamilies(ToolForm& form, Grid& grid, GridFamilyDecl decl);

    const GridFamilyDecl& Declaration() const { return decl_; }
    // The Delete Row button's click.
    void DeleteRow();
    void ConnectDeleteButton(QAbstractButton* button);
    // A "Delete Row" button (btnDel) on the grid's top right, connected to DeleteRow.
    QPushButton* AddDeleteRowButton();

    // A locked grid takes no edits, shows the button-face background, and its
    // Delete Row button is disabled (and does nothing).
    void SetLocked(bool locked);
    bool Locked() const { return locked_; }

    // The single family steps, for windows and tests that call them directly.
    char16_t FilterKey(int column, char16_t key) const;
    void DisplayCell(int row, int column, QString& text, QColor& background) const;
    void EditAccepted(int row, int column);
    void FocusedColumnChanged(int oldColumn, int newColumn);
    void FocusedRowChanged(int oldRow, int newRow);
    // rowLocks' answer for one cell: its row's kind lets the column be edited.
    bool RowLetsEdit(int row, int column) const;
    // A cash-flow cell's shown form of a value: the amount in money, whole
    // years where the window counts them so; none for any other cell or text.
    std::optional<QString> CashFlowShownText(int column, const QString& value) const;

    static inline const QColor ButtonFace = QColor(0xF0, 0xF0, 0xF0);

private:
    bool FormAlive() const;
    // MoneyRowThenCalculate: the row's amount in money form, End not before Begin, whole years.
    void ApplyMoneyRow(int row);
    // A commit the window withheld while a cut value stands.
    void CommitWithheld(int row);

    QPointer<ToolForm> form_;
    Grid& grid_;
    GridFamilyDecl decl_;
    bool moving_ = false;
    bool locked_ = false;
    QPointer<QPushButton> deleteButton_;
    bool formGone_ = false;  // the window's destructor has begun
};

}  // namespace velmora
