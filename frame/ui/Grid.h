#pragma once
// The table control of the calculator windows: a flat list of rows over a
// QTableView with a model of our own. Rows and columns are 0-based; a cell
// has a value and a shown text (the shown text is the value unless a text
// was set, by code or by the committed-text hook on a typed value, or the
// display hook rewrites it); a new row is all "" cells.
// Cells and column captions reach assistive tools through Qt's table
// accessibility (the view and its header).
#include <QAbstractTableModel>
#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTableView>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace velmora {

class Grid;

struct GridColumn {
    QString caption;
    bool visible = true;
    int width = 100;
    bool readOnly = false;
    bool numeric = false;  // a number column, for the windows' cell-display and sort rules
    int band = -1;         // header band the column sits under; -1 none
    bool editButton = false;  // a small button at the right of each cell (CellEditButtonClicked)
    bool alignLeft = false;   // cells drawn from the left (words beside numbers); right otherwise
    QString kind;             // value kind of a number column ("Length", "Angle"); "" for none
};

class GridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridModel(Grid* grid);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    friend class Grid;
    struct Cell {
        QString value;
        std::optional<QString> text;
        std::uint64_t mark = 0;  // the write mark in force when it was last written
        const QString& Shown() const { return text ? *text : value; }
    };
    using Row = std::vector<Cell>;

    void CellChanged(int row, int column);

    Grid* grid_;
    std::vector<GridColumn> columns_;
    std::vector<Row> rows_;
};

class Grid : public QTableView {
    Q_OBJECT
public:
    explicit Grid(QWidget* parent = nullptr);

    // Columns.
    int ColumnCount() const;
    int AddColumn(const QString& caption, int width = 100);
    void ClearColumns();
    const GridColumn& Column(int column) const;
    // The column's value kind (see SetColumnKind below).
    void SetColumnKindOf(int column, const QString& kind);
    QString ColumnCaption(int column) const;
    void SetColumnCaption(int column, const QString& caption);
    void SetColumnVisible(int column, bool visible);
    void SetColumnWidth(int column, int width);
    void SetColumnReadOnly(int column, bool readOnly);
    bool HasEditableColumn() const;
    // The cell takes typing: its column is shown and not read-only, the grid
    // takes edits at all, and the window's own lock (cellEditable) lets it be.
    // Tab and Enter pass over the cells that do not.
    bool CellEditable(int row, int column) const;
    // The least width that shows the column's caption whole: its text in the
    // header's font, with the style's margins. A column is never narrower.
    int CaptionWidth(int column) const;
    void SetColumnNumeric(int column, bool numeric);
    void SetColumnAlignedLeft(int column, bool left);
    void SetColumnBand(int column, int band);
    // An edit button in every cell of the column, drawn at the cell's right
    // end and also beside an open cell editor.
    void SetColumnEditButton(int column, bool on);
    // Where a cell's edit button sits, in viewport coordinates; empty when the
    // cell has none or is out of view.
    QRect EditButtonRect(int row, int column) const;
    // Bands: header groups over columns, drawn as a header row of their own
    // above the column captions (one caption over the shown columns of each
    // visible band). A hidden band hides its columns. Each band caption is a
    // label named "band(i)", so assistive tools read it.
    void SetBandCaptions(const QStringList& captions);
    QStringList BandCaptions() const { return bands_; }
    int BandCount() const { return static_cast<int>(bands_.size()); }
    QString BandCaption(int band) const { return bands_.value(band); }
    void SetBandCaption(int band, const QString& caption);
    bool BandVisible(int band) const;
    void SetBandVisible(int band, bool visible);
    // The column is shown: visible itself and not under a hidden band.
    bool ColumnShown(int column) const;
    QWidget* BandHeader() const { return bandHeader_; }

    // The cell an open cell editor edits (it moves with its row); invalid
    // for an object that is no open editor of this grid.
    QModelIndex EditedCell(const QObject* editor) const;

    // Rows.
    int RowCount() const;
    int AppendRow();                    // gives the new row's index
    int InsertRow(int before);          // an empty row before `before` (appends past the end)
    void RemoveRow(int row);            // out of range does nothing
    // Moves a row to another index, its cells with it; the rows between close
    // up behind it. The focused cell, and a cell editor open on it, go with
    // their row. Out of range does nothing.
    void MoveRow(int from, int to);
    void ClearRows();
    // Appends `count` rows at once, cell (r, c) of the new rows showing
    // text(r, c) as its value and text: a long table is filled in one step.
    void AppendTextRows(int count, const std::function<QString(int row, int column)>& text);
    // Batch update: changes inside are shown once at the outermost end.
    void BeginUpdate();
    void EndUpdate();
    bool Updating() const { return batchDepth_ > 0; }

    // Cells. Reading outside the grid gives ""; writing outside does nothing.
    QString CellValue(int row, int column) const;
    // A value written under RecordMark (a record the user adds) is the user's
    // committed value: shown as committedText shows a typed one, from the
    // moment it is written. Any other write shows the value itself.
    void SetCellValue(int row, int column, const QString& value);
    QString CellText(int row, int column) const;  // the shown text, display hook applied
    void SetCellText(int row, int column, const QString& text);
    // A value kept at full precision, shown as the given text.
    void SetCell(int row, int column, const QString& value, const QString& text);
    QStringList RowTexts(int row) const;
    void SetRowValues(int row, const QStringList& values);

    // Write marks: every cell written (by code or by the user) and every
    // change of rows carries the mark in force, so a window can tell what one
    // of its calculations wrote from what an earlier one did. 0 is no mark;
    // under KeepMarks a write leaves the cell's mark as it was (a conversion
    // of the same figure).
    static constexpr std::uint64_t KeepMarks = ~std::uint64_t{0};
    // The mark of a record the user added to a table (an Add's writes): no
    // run's (runs count up from 1), so nothing a run ends or a refusal
    // empties is ever one of its figures. A later write keeps it, save the
    // user's own typing (written under no mark).
    static constexpr std::uint64_t RecordMark = KeepMarks - 2;
    // A cell under this mark holds what a run or a solve worked out: neither
    // the user's typing nor a record the user added.
    static bool WorkedOut(std::uint64_t mark) { return mark != 0 && mark != RecordMark; }
    std::uint64_t WriteMark() const { return writeMark_; }
    void SetWriteMark(std::uint64_t mark) { writeMark_ = mark; }
    std::uint64_t CellMark(int row, int column) const;
    // The mark in force at the last change of a cell or of the rows.
    std::uint64_t LastChangeMark() const { return lastChangeMark_; }

    // Focus: -1 when no row or column has the focus.
    int FocusedRow() const;
    void SetFocusedRow(int row);
    int FocusedColumn() const;
    void SetFocusedColumn(int column);

    // A cell editor still open takes its text into the cell (the edit is
    // accepted) and closes; nothing happens when no cell is being edited.
    void CommitOpenEditor();

    // Stable sort of the rows by a key: rows whose key is std::nullopt go last
    // in their old order; equal keys keep their order.
    void SortRows(const std::function<std::optional<double>(int row)>& key);
    // Sort on a column's number (empty or non-numeric cells last).
    void SortByColumn(int column);

    // Hooks the windows set (the grid's events that pass values by reference).
    // Key typed into a cell editor: returns the character to type, 0 swallows it.
    std::function<char16_t(int column, char16_t key)> cellKeyFilter;
    // Custom cell display: may rewrite the shown text and the background.
    std::function<void(int row, int column, QString& text, QColor& background)> cellDisplay;
    // A window's lock on single cells, beside its columns' own: false keeps the
    // cell from being edited (a row whose kind allows other columns).
    std::function<bool(int row, int column)> cellEditable;
    // A window's own rule for a number cell's text, beside the plain number's:
    // true where a text the column's keys let through is still no number
    // there (a term "c+p" whose power is "2..5"). The cell refuses it as it
    // refuses "4..5".
    std::function<bool(int column, const QString& text)> cellMalformed;
    // The text a value the user commits in a cell is shown as, where the
    // window's own code writes such cells formatted: the cell shows that
    // format from the commit on, whether or not a calculation follows. The
    // value is kept as typed; none shows the value itself.
    std::function<std::optional<QString>(int row, int column, const QString& value)> committedText;
    // The unit system of the window the grid serves (1 English, 2 Metric): a
    // station cell takes stations as that system writes them. English when unset.
    std::function<std::int32_t()> unitSystem;
    std::int32_t UnitSystem() const;
    // Whether what an open editor commits into a cell of the row is withheld
    // from the window's rules (a value a refused key cut stands where that
    // row's run reads it): the cell takes it, in its column's format, but no
    // CellEditAccepted announces it (CellCommitWithheld does), so no rule of
    // the window copies it or works from it.
    std::function<bool(int row)> commitWithheld;

    QSize minimumSizeHint() const override;

protected:
    void updateGeometries() override;
    // Ctrl+Tab and Ctrl+Shift+Tab leave the table, however many cells Tab would visit.
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    // Tab and Enter (and back) go to the next cell that takes typing, on the
    // same row or the next; with none there they move as the table does.
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void changeEvent(QEvent* event) override;

signals:
    // After the cell holds a value the user committed (never one commitWithheld
    // holds back). `typed`: the user changed it; an editor the focus alone
    // opened and closed commits the cell as it was, untyped. A commit no
    // editor made (a paste onto the chosen cell) is typed.
    void CellEditAccepted(int row, int column, bool typed);
    // After the cell holds a value the user committed that commitWithheld held back.
    void CellCommitWithheld(int row, int column);
    void FocusedRowChanged(int oldRow, int newRow);
    void FocusedColumnChanged(int oldColumn, int newColumn);
    // A cell editor is about to open on the cell (its value not yet changed).
    void CellEditStarting(int row, int column);
    // The edit button of a cell is being pressed (before CellEditButtonClicked acts on it).
    void CellEditButtonPressing(int row, int column);
    // The edit button of a cell was clicked.
    void CellEditButtonClicked(int row, int column);
    // A key that edits (a character, Backspace, Delete, a cut or paste)
    // reached the open cell editor, before its column's filter judged it;
    // also emitted once the editor's text has been changed however it was.
    void CellEditKey(QObject* editor);
    // A cell editor is being left with Tab, Enter or a click elsewhere; its
    // text differs from the cell's value when `changed`, and the cell refuses
    // that text when `refused`.
    void CellEditLeaving(QObject* editor, bool changed, bool refused);

private:
    friend class GridModel;
    friend class GridCellDelegate;
    void ApplyColumn(int column);
    void LayoutBands();
    void PlaceBandHeader();
    bool ValidRow(int row) const;
    bool ValidColumn(int column) const;
    std::optional<QModelIndex> NextEditableCell(const QModelIndex& from, bool forward) const;
    void Stamp(GridModel::Cell& cell);
    void NoteChange();

    GridModel* model_;
    QStringList bands_;
    std::vector<bool> bandHidden_;
    QWidget* bandHeader_ = nullptr;
    bool bandLayoutBusy_ = false;
    int batchDepth_ = 0;
    std::uint64_t writeMark_ = 0;
    std::uint64_t lastChangeMark_ = 0;
    // The commit under way is withheld from CellEditAccepted.
    bool quietCommit_ = false;
    // Whether the commit under way was typed into.
    bool typedCommit_ = true;
    int lastRow_ = -1;
    int lastColumn_ = -1;
};

// Sets the write mark of a grid, or of every grid of a window, for a scope,
// and puts back what each had, however the scope ends.
class GridMarkScope {
public:
    GridMarkScope(Grid& grid, std::uint64_t mark) { Set(&grid, mark); }
    GridMarkScope(QWidget& window, std::uint64_t mark) {
        for (Grid* grid : window.findChildren<Grid*>()) Set(grid, mark);
    }
    ~GridMarkScope() {
        for (auto& [grid, mark] : saved_)
            if (grid) grid->SetWriteMark(mark);
    }
    GridMarkScope(const GridMarkScope&) = delete;
    GridMarkScope& operator=(const GridMarkScope&) = delete;

private:
    void Set(Grid* grid, std::uint64_t mark) {
        saved_.emplace_back(grid, grid->WriteMark());
        grid->SetWriteMark(mark);
    }
    std::vector<std::pair<QPointer<Grid>, std::uint64_t>> saved_;
};

// Makes a grid column a number column of a value kind ("Length", "Angle",
// "Bearing"): its cells take the kind's keys, and an angle kind's cells its
// angle check (minutes and seconds below 60), as entries of the kind do.
void SetColumnKind(Grid& grid, int column, const QString& kind);
QString ColumnKind(const Grid& grid, int column);

}  // namespace velmora
