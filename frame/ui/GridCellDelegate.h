#pragma once
// The editors of a grid's cells. They get the grid's key hook (a number
// column without one, its kind's keys or signed decimals): the character the
// hook gives back is typed, 0 refuses the key with a beep and a word; keys
// without a character (arrows, Tab, Enter) keep their editing meaning. A
// paste passes the same filter, a value the column cannot hold is refused
// with a word to the window, Enter moves on as Tab does, and the column's
// edit button rides at the editor's right end.
#include "frame/ui/EditGuard.h"

#include <QPersistentModelIndex>
#include <QRect>
#include <QStyledItemDelegate>

#include <map>
#include <set>

class QKeyEvent;

namespace velmora {

class Grid;

// Enter or Return, with no modifier but Shift (and the keypad's own).
bool IsEnterKey(const QKeyEvent* key);

class GridCellDelegate : public QStyledItemDelegate {
public:
    explicit GridCellDelegate(Grid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // A cell's value is refused as an entry's is: the cell keeps its value
    // and the window says why.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

    // The edit button's own width within a cell of the given rectangle.
    static QRect ButtonRect(const QRect& cell);
    // The keys a cell of the column takes: its value kind's, where it has
    // one; else the window's filter; else a number column's signed decimals;
    // else any key.
    static CharFilter CellFilter(const Grid* grid, int column);
    // The keys a cell of the column takes as typed: CellFilter's, and an
    // angle's marks in an angle column (the word on a refused key names them).
    static CharFilter TypedCellKeys(const Grid* grid, int column);
    // How a cell of the column takes a paste.
    static PasteRule PasteRuleFor(Grid* grid, int column);
    // Why a cell may not take the text; "" when it may.
    static QString CellRefusal(Grid* grid, int row, int column, const QString& text);
    // The cell an open editor edits; invalid for an object that is no open editor.
    QModelIndex EditedCell(const QObject* editor) const;

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    // Takes the edit and moves on as Tab does.
    bool MoveOn(QObject* editor, QKeyEvent* tab, bool back);
    // The open editor carries the same button at its right end.
    void AddEditorButton(QWidget* editor, const QModelIndex& index) const;
    // Whether the open editor of a station column takes the typed text there
    // (a "+" only where it can make a station); any other column takes it.
    bool StationCellTakes(QObject* editor, int column, const QString& typed) const;
    // Whether the open editor of an angle column takes the typed text there
    // (an angle's mark only where it can make the shown form); any other
    // column takes it.
    bool AngleCellTakes(QObject* editor, int column, const QString& typed) const;
    // Refuses an angle's mark typed where no shown angle has it.
    void RefuseMisplacedMark(const QObject* editor) const;
    // Tells the window a key or paste the open editor refused, with the word
    // on why, at the editor's own cell; placeOnly: a key the cell takes,
    // refused only where it was typed (a station's "+").
    void SayRefused(const QObject* editor, const QString& message,
                    CellRefusedEvent::What what = CellRefusedEvent::What::Key, bool placeOnly = false) const;
    // The cell an open editor edits (it moves with its row); the grid's
    // current cell for no known editor. An editor a double-click opened can
    // stand beside the current cell.
    QModelIndex CellOf(const QObject* editor) const;
    // The column of an open editor; -1 for none.
    int ColumnOf(const QObject* editor) const;

    Grid* grid_;
    // The cell of each open editor.
    mutable std::map<const QObject*, QPersistentModelIndex> editorCells_;
    // The open editors whose text the user has changed.
    mutable std::set<const QObject*> editedEditors_;
};

}  // namespace velmora
