#include "frame/ui/GridCellDelegate.h"

#include "frame/core/AngleText.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QStyleOptionButton>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

namespace {

bool IsStationColumn(const Grid* grid, int column) { return IsStationKind(Std(ColumnKind(*grid, column))); }
bool IsAngleColumn(const Grid* grid, int column) { return IsAngleKind(Std(ColumnKind(*grid, column))); }

}  // namespace

bool IsEnterKey(const QKeyEvent* key) {
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
           (key->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

GridCellDelegate::GridCellDelegate(Grid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    emit grid_->CellEditStarting(index.row(), index.column());
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor) {
        editorCells_[editor] = QPersistentModelIndex(index);
        QObject::connect(editor, &QObject::destroyed, this, [this, editor] {
            editorCells_.erase(editor);
            editedEditors_.erase(editor);
        });
        editor->installEventFilter(const_cast<GridCellDelegate*>(this));
        // Pasted text passes the column's key filter too.
        if (auto* line = qobject_cast<QLineEdit*>(editor)) {
            QObject::connect(line, &QLineEdit::textEdited, this, [this, editor] {
                editedEditors_.insert(editor);
                emit grid_->CellEditKey(editor);
            });
            line->setMaxLength(MaxEntryChars);
            PasteRule paste = PasteRuleFor(grid_, index.column());
            paste.refused = [this, editor](const QString& message) { SayRefused(editor, message, CellRefusedEvent::What::Paste); };
            paste.taking = [this, editor] { emit grid_->CellEditKey(editor); };
            InstallPasteGuard(line, std::move(paste));
        }
        if (grid_->Column(index.column()).editButton) AddEditorButton(editor, index);
    }
    return editor;
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!grid_->Column(index.column()).editButton) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // The text ends where the button starts, so no digit hides under it.
    QStyleOptionViewItem text(option);
    text.rect.setRight(ButtonRect(option.rect).left() - 1);
    QStyledItemDelegate::paint(painter, text, index);
    QStyleOptionButton button;
    button.rect = ButtonRect(option.rect);
    button.text = QStringLiteral("...");
    button.state = QStyle::State_Enabled | QStyle::State_Raised;
    grid_->style()->drawControl(QStyle::CE_PushButton, &button, painter, grid_);
}

// The button's own width within a cell of the given rectangle.
QRect GridCellDelegate::ButtonRect(const QRect& cell) {
    const int w = std::min(cell.width() / 2, std::max(14, cell.height()));
    return QRect(cell.right() - w + 1, cell.top(), w, cell.height());
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        // A cell that already holds a longer text (written by the program)
        // opens whole: cut at the bound it would come back as another number.
        const QString text = index.data(Qt::EditRole).toString();
        line->setMaxLength(std::max<int>(MaxEntryChars, static_cast<int>(text.size())));
        line->setText(text);
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

// A cell's value is refused as an entry's is (a number beyond the largest
// any field shows; in an angle column, an angle the angle check refuses):
// the cell keeps its value and the window says why.
void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    const bool changed = line && line->text() != index.data(Qt::EditRole).toString();
    const bool typed = changed || editedEditors_.count(editor) > 0;
    const QString refusal = changed ? CellRefusal(grid_, index.row(), index.column(), line->text()) : QString();
    emit grid_->CellEditLeaving(editor, typed, !refusal.isEmpty());
    if (changed) {
        if (!refusal.isEmpty()) {
            Beep();
            CellRefusedEvent refused(refusal, CellRefusedEvent::What::Value, index.row(), index.column());
            QCoreApplication::sendEvent(grid_, &refused);
            return;
        }
    }
    // A value a refused key cut goes into the cell unannounced.
    const bool withheld = grid_->commitWithheld && grid_->commitWithheld(index.row());
    const bool wasQuiet = std::exchange(grid_->quietCommit_, withheld);
    const bool wasTyped = std::exchange(grid_->typedCommit_, typed);
    // A station typed with its "+" is kept as the number it names.
    std::optional<std::string> station =
        changed && IsStationColumn(grid_, index.column()) ? StationAsNumber(Std(line->text()), grid_->UnitSystem())
                                                          : std::nullopt;
    // So is an angle typed with its marks, as its d.mmss.
    if (changed && IsAngleColumn(grid_, index.column())) station = ShownAngleAsEntry(Std(line->text()));
    if (station)
        model->setData(index, Qs(*station), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
    grid_->quietCommit_ = wasQuiet;
    grid_->typedCommit_ = wasTyped;
}

// The keys a cell of the column takes: its value kind's, where it has
// one; else the window's filter; else a number column's signed decimals;
// else any key.
CharFilter GridCellDelegate::CellFilter(const Grid* grid, int column) {
    if (const QString kind = ColumnKind(*grid, column); !kind.isEmpty()) {
        return [keys = Std(kind)](char16_t key) { return FilterKey(keys, key); };
    }
    if (grid->cellKeyFilter) return [grid, column](char16_t key) { return grid->cellKeyFilter(column, key); };
    if (grid->Column(column).numeric) return [](char16_t key) { return AllowSignedDecimal(key); };
    return {};
}

// The keys a cell of the column takes as typed: CellFilter's, and an angle's
// marks in an angle column.
CharFilter GridCellDelegate::TypedCellKeys(const Grid* grid, int column) {
    const CharFilter keys = CellFilter(grid, column);
    return IsAngleColumn(grid, column) ? WithAngleMarks(keys) : keys;
}

// How a cell of the column takes a paste.
PasteRule GridCellDelegate::PasteRuleFor(Grid* grid, int column) {
    PasteRule paste;
    paste.filter = CellFilter(grid, column);
    // A station pastes whole, as the number it names: its "+" is never taken as typed.
    if (IsStationColumn(grid, column))
        paste.filter = [keys = paste.filter](char16_t key) { return key == u'+' ? char16_t(0) : keys(key); };
    // A number copied with thousands commas pastes as that number, a shown
    // angle as its d.mmss, a station of the window's system as its number.
    paste.normalize = [grid, kind = Std(ColumnKind(*grid, column))](const QString& text) {
        return Qs(PastedEntryText(kind, Std(text), grid->UnitSystem()));
    };
    paste.fieldName = [grid, column] { return QuantityNameOf(grid->ColumnCaption(column)); };
    paste.keys = TypedCellKeys(grid, column);
    paste.field = FieldWord::Cell;
    // A text with an angle's marks that is no shown angle gets the angle kind's word.
    if (IsAngleColumn(grid, column)) paste.word = [](const QString& pasted) { return AnglePasteWord(pasted); };
    paste.refused = [grid](const QString& message) {
        CellRefusedEvent refused(message, CellRefusedEvent::What::Paste, grid->currentIndex().row(),
                                 grid->currentIndex().column());
        QCoreApplication::sendEvent(grid, &refused);
    };
    return paste;
}

// Why a cell may not take the text; "" when it may.
QString GridCellDelegate::CellRefusal(Grid* grid, int row, int column, const QString& text) {
    std::string typed = Std(text);
    const std::string kind = Std(ColumnKind(*grid, column));
    // A station is judged as the number it names; one in another form is no number.
    const bool station = IsStationKind(kind);
    const bool malformedStation = station && IsMalformedStation(typed, grid->UnitSystem());
    if (station) typed = StationAsNumber(typed, grid->UnitSystem()).value_or(typed);
    if (IsAngleKind(kind)) {
        // An angle column's range and form are its window's (a leg's angle
        // may be 360); what no window reads as an angle is refused in every
        // one, as in the angle entries. An angle as the program shows it is
        // the angle it names, judged as its d.mmss.
        if (const std::string word = AngleRefusal(typed); !word.empty()) return Qs(word);
        if (const std::optional<std::string> entry = ShownAngleAsEntry(typed)) typed = *entry;
        if (grid->cellMalformed && grid->cellMalformed(column, Qs(typed))) return Qs(NotAnAngleMessage());
    }
    // Digits, points and minus signs that make no number ("4..5", "1-2")
    // are refused in a number column, as letters are at its keys, and so is
    // what the window's own rule finds no number there.
    if (CellFilter(grid, column) && (malformedStation || IsMalformedNumber(typed) ||
                                     (grid->cellMalformed && grid->cellMalformed(column, IsAngleKind(kind) ? Qs(typed) : text))))
        return Qs(NotANumberMessage(Std(QuantityNameOf(grid->ColumnCaption(column)))));
    if (!BeyondLargestShown(typed)) return {};
    // The bound as the column shows a value.
    const auto shown = [grid, row, column](double bound) {
        QString text = Qs(KeptText(bound));
        if (grid->committedText)
            if (const std::optional<QString> committed = grid->committedText(row, column, text)) text = *committed;
        if (grid->cellDisplay) {
            QString display = text;
            QColor background;
            grid->cellDisplay(row, column, display, background);
            if (!display.isEmpty()) text = display;
        }
        return Std(text);
    };
    return Qs(TooLargeMessage(shown, TakesMinus(CellFilter(grid, column)), FieldWord::Cell));
}

bool GridCellDelegate::eventFilter(QObject* object, QEvent* event) {
    if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
        // Enter takes the value and moves on exactly as Tab does, so the
        // next number typed goes to the next cell and not over this one.
        const bool back = static_cast<QKeyEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier);
        QKeyEvent tab(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab, Qt::NoModifier);
        return MoveOn(object, &tab, back);
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab itself keeps its place the same way.
        auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return MoveOn(object, key, key->key() == Qt::Key_Backtab || key->modifiers().testFlag(Qt::ShiftModifier));
    }
    // A paste is an edit once the editor takes it (its text changes); one
    // refused whole changes nothing.
    if (event->type() == QEvent::KeyPress && IsEditingKey(static_cast<QKeyEvent*>(event)) &&
        !static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
        emit grid_->CellEditKey(object);
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        const int column = ColumnOf(object);
        const CharFilter filter = CellFilter(grid_, column);
        if (filter && !text.isEmpty() && !IsEditingShortcut(key) && key->key() != Qt::Key_Return &&
            key->key() != Qt::Key_Enter && key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
            key->key() != Qt::Key_Escape && key->key() != Qt::Key_Backspace && key->key() != Qt::Key_Delete) {
            // Every character of the key (an emoji is two) passes the filter, or the key is refused with a word.
            // An angle's marks go in where they make its shown form.
            const bool angles = IsAngleColumn(grid_, column);
            for (QChar c : text) {
                if (filter(c.unicode()) != 0 || (angles && IsAngleMark(c.unicode()))) continue;
                RefuseKey(c.unicode(), TypedCellKeys(grid_, column), FieldWord::Cell,
                          [this, object](const QString& message) { SayRefused(object, message); });
                return true;
            }
            if (!AngleCellTakes(object, column, text)) {
                RefuseMisplacedMark(object);
                return true;
            }
            if (!StationCellTakes(object, column, text)) {
                RefuseMisplacedPlus(FieldWord::Cell, grid_->UnitSystem(), [this, object](const QString& message) {
                    SayRefused(object, message, CellRefusedEvent::What::Key, true);
                });
                return true;
            }
            const char16_t typed = text.at(0).unicode();
            const char16_t result = angles && IsAngleMark(typed) ? typed : filter(typed);
            if (text.size() == 1 && result != typed) {
                QKeyEvent replaced(QEvent::KeyPress, 0, key->modifiers(), QString(QChar(result)));
                QCoreApplication::sendEvent(object, &replaced);
                return true;
            }
        }
    }
    if (event->type() == QEvent::InputMethod) {
        // Text an input method commits is typed text too.
        auto* input = static_cast<QInputMethodEvent*>(event);
        const CharFilter filter = CellFilter(grid_, ColumnOf(object));
        const bool angles = IsAngleColumn(grid_, ColumnOf(object));
        for (QChar c : input->commitString()) {
            if (!filter || filter(c.unicode()) != 0 || (angles && IsAngleMark(c.unicode()))) continue;
            RefuseKey(c.unicode(), TypedCellKeys(grid_, ColumnOf(object)), FieldWord::Cell,
                      [this, object](const QString& message) { SayRefused(object, message); });
            return true;
        }
        if (!AngleCellTakes(object, ColumnOf(object), input->commitString())) {
            RefuseMisplacedMark(object);
            return true;
        }
        if (!StationCellTakes(object, ColumnOf(object), input->commitString())) {
            RefuseMisplacedPlus(FieldWord::Cell, grid_->UnitSystem(), [this, object](const QString& message) {
                SayRefused(object, message, CellRefusedEvent::What::Key, true);
            });
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// Takes the edit and moves on as Tab does. A calculation run by the taken
// edit may rebuild the grid's rows, and the open editor and the focused
// cell with them: the move the editor's closing would have made is then
// made from the cell that was edited.
bool GridCellDelegate::MoveOn(QObject* editor, QKeyEvent* tab, bool back) {
    const QModelIndex edited = grid_->currentIndex();
    const int row = edited.row();
    const int column = edited.column();
    QPointer<Grid> grid(grid_);
    const bool handled = QStyledItemDelegate::eventFilter(editor, tab);
    if (!grid || grid->currentIndex().isValid() || row < 0 || row >= grid->RowCount()) return handled;
    grid->setFocus(Qt::TabFocusReason);
    grid->setCurrentIndex(grid->model()->index(row, column));
    grid->focusNextPrevChild(!back);
    return true;
}

// The open editor carries the same button at its right end; the cell it
// belongs to is fixed when the editor opens.
void GridCellDelegate::AddEditorButton(QWidget* editor, const QModelIndex& index) const {
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line) return;
    QPixmap dots(16, 16);
    dots.fill(Qt::transparent);
    {
        QPainter p(&dots);
        p.setPen(line->palette().color(QPalette::ButtonText));
        p.drawText(dots.rect(), Qt::AlignCenter, QStringLiteral("..."));
    }
    QAction* action = line->addAction(QIcon(dots), QLineEdit::TrailingPosition);
    action->setObjectName(QStringLiteral("cellEditButton"));
    action->setToolTip(QStringLiteral("Solve this cell"));
    QPointer<Grid> grid(grid_);
    const int row = index.row();
    const int column = index.column();
    QObject::connect(action, &QAction::triggered, line, [grid, row, column] {
        if (!grid) return;
        emit grid->CellEditButtonPressing(row, column);
        if (grid) emit grid->CellEditButtonClicked(row, column);
    });
}

bool GridCellDelegate::StationCellTakes(QObject* editor, int column, const QString& typed) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    return !line || !IsStationColumn(grid_, column) || StationFieldTakes(line, typed);
}

bool GridCellDelegate::AngleCellTakes(QObject* editor, int column, const QString& typed) const {
    const auto* line = qobject_cast<const QLineEdit*>(editor);
    return !line || !IsAngleColumn(grid_, column) || AngleFieldTakes(line, typed);
}

void GridCellDelegate::RefuseMisplacedMark(const QObject* editor) const {
    // No angle is written so: the angle kind's word for a text that is no angle.
    Beep();
    SayRefused(editor, Qs(NotAnAngleMessage()), CellRefusedEvent::What::Key, true);
}

void GridCellDelegate::SayRefused(const QObject* editor, const QString& message, CellRefusedEvent::What what,
                                  bool placeOnly) const {
    const QModelIndex cell = CellOf(editor);
    CellRefusedEvent refused(message, what, cell.row(), cell.column(), placeOnly);
    QCoreApplication::sendEvent(grid_, &refused);
}

QModelIndex GridCellDelegate::CellOf(const QObject* editor) const {
    const auto found = editorCells_.find(editor);
    return found != editorCells_.end() && found->second.isValid() ? QModelIndex(found->second) : grid_->currentIndex();
}

QModelIndex GridCellDelegate::EditedCell(const QObject* editor) const {
    const auto found = editorCells_.find(editor);
    return found != editorCells_.end() && found->second.isValid() ? QModelIndex(found->second) : QModelIndex();
}

int GridCellDelegate::ColumnOf(const QObject* editor) const {
    const auto found = editorCells_.find(editor);
    return found != editorCells_.end() && found->second.isValid() ? found->second.column() : -1;
}

}  // namespace velmora
