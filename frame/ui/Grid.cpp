/*
 * Holds the cells and column settings of an editable table and shows them in a QTableView.
 * GridModel keeps columns_ and rows_, where each row holds one Cell per column. Grid changes those
 * vectors directly and sends Qt's model signals itself, except while Updating() is true:
 * BeginUpdate/EndUpdate nest by a depth count and wrap the outermost pair in one model reset. Each
 * cell write is stamped with writeMark_, and NoteChange keeps the mark of the latest change. A
 * column shows only when its own flag and its band are both visible, and the band captions sit in
 * a row of labels placed above the column header by widening the viewport's top margin.
 */
#include "frame/ui/Grid.h"

#include "frame/ui/GridCellDelegate.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionHeader>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velmora {

// ---------------------------------------------------------------------------

GridModel::GridModel(Grid* grid) : QAbstractTableModel(grid), grid_(grid) {}

// Only the root has rows, one per entry of rows_; a valid parent has no children, as a flat table
// requires.
int GridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int GridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

// The shown text starts from the cell's Shown() and may be rewritten by the cellDisplay hook.
// BackgroundRole runs the hook again and keeps only the colour, so an invalid colour means no
// background. EditRole gives the raw value, so an editor opens on the stored value and not on its
// formatted text.
QVariant GridModel::data(const QModelIndex& index, int role) const {
    // Any index outside the rows or columns gives an empty variant rather than reading past the
    // vectors.
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= columnCount()) return {};
    const Cell& cell = rows_[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        QString text = cell.Shown();
        if (grid_->cellDisplay) {
            QColor background;
            grid_->cellDisplay(index.row(), index.column(), text, background);
        }
        return text;
    }
    case Qt::EditRole:
        return cell.value;
    case Qt::BackgroundRole: {
        if (!grid_->cellDisplay) return {};
        QString text = cell.Shown();
        QColor background;
        grid_->cellDisplay(index.row(), index.column(), text, background);
        return background.isValid() ? QVariant(background) : QVariant();
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue((columns_[index.column()].alignLeft ? Qt::AlignLeft : Qt::AlignRight) |
                                   Qt::AlignVCenter);
    default:
        return {};
    }
}

bool GridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid() || index.row() >= rowCount() || index.column() >= columnCount())
        return false;
    Cell& cell = rows_[index.row()][index.column()];
    // An edit that leaves the value as it was keeps the text it was shown as,
    // and the mark of whoever wrote it: an editor the focus alone opened and
    // closed makes no figure the user's.
    if (cell.value != value.toString()) {
        cell.value = value.toString();
        // Without a committedText hook the cell keeps no separate shown text (nullopt); with it,
        // the hook turns the typed value into the text to show.
        cell.text = grid_->committedText ? grid_->committedText(index.row(), index.column(), cell.value) : std::nullopt;
        grid_->Stamp(cell);
    }
    // Runs even when the value did not change, so every commit repaints the cell and sends exactly
    // one of the two signals below. quietCommit_ chooses which one, and typedCommit_ is passed
    // along with an accepted edit.
    CellChanged(index.row(), index.column());
    // Typed edits are announced once the cell holds its value.
    if (!grid_->quietCommit_)
        emit grid_->CellEditAccepted(index.row(), index.column(), grid_->typedCommit_);
    else
        emit grid_->CellCommitWithheld(index.row(), index.column());
    return true;
}

// Rows are numbered from 1 in the vertical header, which the constructor hides. Column captions
// answer both the display and the accessible-text roles.
QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (section < 0 || section >= columnCount()) return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole) return columns_[section].caption;
        return {};
    }
    if (role == Qt::DisplayRole) return section + 1;
    return {};
}

// A cell is editable only when its column is not read-only and the cellEditable hook, if one is
// set, allows it. Column visibility is not checked here; that is left to CellEditable.
Qt::ItemFlags GridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (index.column() < columnCount() && !columns_[index.column()].readOnly &&
        (!grid_->cellEditable || grid_->cellEditable(index.row(), index.column())))
        f |= Qt::ItemIsEditable;
    return f;
}

// While Updating() is true no per-cell signal is sent, because the batch's closing model reset
// repaints everything.
void GridModel::CellChanged(int row, int column) {
    if (grid_->Updating()) return;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i);
}

// ---------------------------------------------------------------------------

Grid::Grid(QWidget* parent) : QTableView(parent), model_(new GridModel(this)) {
    // The model is created with the grid as its parent, so the grid owns it; the cell delegate is
    // created with the same owner.
    setModel(model_);
    setItemDelegate(new GridCellDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click, the platform's edit key or any typed key opens the cell's editor.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    verticalHeader()->setVisible(false);
    // Rows are six pixels taller than the font's line height.
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setHighlightSections(false);
    setAlternatingRowColors(false);
    setWordWrap(false);
    // lastRow_ and lastColumn_ remember the previous current cell, with -1 meaning none, so each
    // signal fires only for a coordinate that actually changed. For example, moving from (2,1) to
    // (2,3) emits only FocusedColumnChanged(1,3).
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current, const QModelIndex&) {
                const int row = current.isValid() ? current.row() : -1;
                const int column = current.isValid() ? current.column() : -1;
                const int oldRow = lastRow_;
                const int oldColumn = lastColumn_;
                lastRow_ = row;
                lastColumn_ = column;
                if (row != oldRow) emit FocusedRowChanged(oldRow, row);
                if (column != oldColumn) emit FocusedColumnChanged(oldColumn, column);
            });
    // The band labels follow column widths and horizontal scrolling, since they are placed in
    // viewport coordinates.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { LayoutBands(); });
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { LayoutBands(); });
}

// EnglishSystem is the answer when no unitSystem hook is set.
std::int32_t Grid::UnitSystem() const { return unitSystem ? unitSystem() : EnglishSystem; }

bool Grid::ValidRow(int row) const { return row >= 0 && row < RowCount(); }
bool Grid::ValidColumn(int column) const { return column >= 0 && column < ColumnCount(); }

int Grid::ColumnCount() const { return static_cast<int>(model_->columns_.size()); }

// Every existing row gains an empty cell, so rows always stay ColumnCount() wide. ApplyColumn runs
// after endInsertColumns so that the view already knows the new column when its width is set.
int Grid::AddColumn(const QString& caption, int width) {
    const int column = ColumnCount();
    if (!Updating()) model_->beginInsertColumns({}, column, column);
    GridColumn c;
    c.caption = caption;
    c.width = width;
    model_->columns_.push_back(c);
    for (auto& row : model_->rows_) row.emplace_back();
    if (!Updating()) model_->endInsertColumns();
    ApplyColumn(column);
    return column;
}

// Rows survive as empty vectors, so RowCount() does not change.
void Grid::ClearColumns() {
    if (!Updating()) model_->beginResetModel();
    model_->columns_.clear();
    for (auto& row : model_->rows_) row.clear();
    if (!Updating()) model_->endResetModel();
}

// An out-of-range column gets a static default column, so the returned reference stays valid.
const GridColumn& Grid::Column(int column) const {
    static const GridColumn none;
    return ValidColumn(column) ? model_->columns_[column] : none;
}

QString Grid::ColumnCaption(int column) const { return Column(column).caption; }

// During a batch only the caption is stored. The header signal and the width are skipped, and
// EndUpdate reapplies every column's width.
void Grid::SetColumnCaption(int column, const QString& caption) {
    if (!ValidColumn(column)) return;
    model_->columns_[column].caption = caption;
    if (Updating()) return;
    emit model_->headerDataChanged(Qt::Horizontal, column, column);
    // A longer caption (another unit) widens its column.
    ApplyColumn(column);
    updateGeometry();
}

void Grid::SetColumnVisible(int column, bool visible) {
    if (!ValidColumn(column)) return;
    model_->columns_[column].visible = visible;
    ApplyColumn(column);
}

void Grid::SetColumnWidth(int column, int width) {
    if (!ValidColumn(column)) return;
    model_->columns_[column].width = width;
    ApplyColumn(column);
}

// The button is drawn by the delegate, so only a repaint is needed here.
void Grid::SetColumnEditButton(int column, bool on) {
    if (!ValidColumn(column)) return;
    model_->columns_[column].editButton = on;
    viewport()->update();
}

// The rectangle is empty for an invalid cell, for a column without a button, and for a cell the
// view gives no area, such as one in a hidden column.
QRect Grid::EditButtonRect(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column) || !Column(column).editButton) return {};
    const QRect cell = visualRect(model_->index(row, column));
    if (cell.isEmpty()) return {};
    return GridCellDelegate::ButtonRect(cell);
}

// A left press inside a cell's edit button never reaches the base class, so it neither starts a
// selection drag nor opens an editor.
void Grid::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const QModelIndex index = indexAt(event->position().toPoint());
        if (index.isValid() && EditButtonRect(index.row(), index.column()).contains(event->position().toPoint())) {
            // The button's cell becomes the focused one (an editor open elsewhere commits), then the button acts.
            setCurrentIndex(index);
            event->accept();
            emit CellEditButtonPressing(index.row(), index.column());
            // One press emits both signals, pressing first and clicked second.
            emit CellEditButtonClicked(index.row(), index.column());
            return;
        }
    }
    QTableView::mousePressEvent(event);
}

void Grid::SetColumnReadOnly(int column, bool readOnly) {
    if (!ValidColumn(column)) return;
    model_->columns_[column].readOnly = readOnly;
    // A table the user only reads is one Tab stop (arrows move in it); one
    // with a cell to type into takes Tab from cell to cell.
    setTabKeyNavigation(HasEditableColumn());
}

// Decides whether Tab and Enter move between cells at all, in SetColumnReadOnly and keyPressEvent.
bool Grid::HasEditableColumn() const {
    return std::any_of(model_->columns_.begin(), model_->columns_.end(), [](const auto& c) { return !c.readOnly; });
}

// A cell is editable only if its row is valid, its column is shown (its own flag and its band),
// the view has some edit trigger, and the model flags it as editable.
bool Grid::CellEditable(int row, int column) const {
    if (!ValidRow(row) || !ColumnShown(column) || editTriggers() == QAbstractItemView::NoEditTriggers) return false;
    return model_->flags(model_->index(row, column)).testFlag(Qt::ItemIsEditable);
}

// Walks cell by cell in the step's direction and searches at most the rest of the current row and
// one row beyond it. Forward from (3,4) with 5 columns, it checks row 4 from column 0 to 4 and
// then gives up. On the first or last row, lastRow clamps to the same row, so leaving the row's
// end returns nullopt.
std::optional<QModelIndex> Grid::NextEditableCell(const QModelIndex& from, bool forward) const {
    const int columns = ColumnCount();
    if (!from.isValid() || columns == 0) return std::nullopt;
    const int step = forward ? 1 : -1;
    const int lastRow = std::clamp(from.row() + step, 0, RowCount() - 1);
    int row = from.row();
    int column = from.column();
    for (;;) {
        column += step;
        if (column < 0 || column >= columns) {
            if (row == lastRow) return std::nullopt;
            row += step;
            column = forward ? 0 : columns - 1;
        }
        if (CellEditable(row, column)) return model_->index(row, column);
    }
}

// When no editable cell is found, the base class's move is used, so Tab can still leave the grid.
QModelIndex Grid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    // Every Tab and Enter move comes here (keys on the grid, and an editor
    // closed by them): what is typed next then lands in a cell that keeps it.
    if (action == MoveNext || action == MovePrevious) {
        if (const std::optional<QModelIndex> next = NextEditableCell(currentIndex(), action == MoveNext)) return *next;
    }
    return QTableView::moveCursor(action, modifiers);
}

// Empty captions and invalid columns need no width, so the result is 0.
int Grid::CaptionWidth(int column) const {
    if (!ValidColumn(column) || model_->columns_[column].caption.isEmpty()) return 0;
    const QHeaderView* header = horizontalHeader();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.text = model_->columns_[column].caption;
    option.fontMetrics = header->fontMetrics();
    // The style's own size for the section: the text with its margins.
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

// For example, two stretched columns whose widest caption needs 80 px, 100 px of fixed columns, a
// 1 px frame and no margins, header or scroll bar give a hint width of at least 2 + 100 + 160 =
// 262. Without stretched columns the base hint is returned unchanged.
QSize Grid::minimumSizeHint() const {
    QSize hint = QTableView::minimumSizeHint();
    // Stretched columns share the grid's width equally: the grid asks for
    // enough that the widest caption among them shows whole, at any font size.
    int stretched = 0;
    int widest = 0;
    int fixed = 0;
    const QHeaderView* header = horizontalHeader();
    for (int c = 0; c < ColumnCount(); ++c) {
        if (!ColumnShown(c)) continue;
        if (header->sectionResizeMode(c) == QHeaderView::Stretch) {
            ++stretched;
            widest = std::max(widest, CaptionWidth(c));
        } else {
            fixed += columnWidth(c);
        }
    }
    if (stretched == 0) return hint;
    const QMargins margins = viewportMargins();
    // Adds the frame on both sides, the left and right viewport margins, the vertical scroll bar
    // unless it is always off, and the row header when it is shown.
    int around = 2 * frameWidth() + margins.left() + margins.right();
    if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) around += verticalScrollBar()->sizeHint().width();
    if (verticalHeader()->isVisible()) around += verticalHeader()->width();
    hint.setWidth(std::max(hint.width(), around + fixed + stretched * widest));
    return hint;
}

// The base class handles the event first, so the new font or style is already in place when the
// captions are measured again.
void Grid::changeEvent(QEvent* event) {
    QTableView::changeEvent(event);
    // Another font or style measures the captions anew.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        for (int c = 0; c < ColumnCount(); ++c) ApplyColumn(c);
        updateGeometry();
    }
}

// Stores the flag only; nothing is repainted or re-laid out.
void Grid::SetColumnNumeric(int column, bool numeric) {
    if (ValidColumn(column)) model_->columns_[column].numeric = numeric;
}

// A non-empty kind also makes the column numeric. An empty kind leaves the numeric flag as it was.
void Grid::SetColumnKindOf(int column, const QString& kind) {
    if (!ValidColumn(column)) return;
    model_->columns_[static_cast<std::size_t>(column)].kind = kind;
    if (!kind.isEmpty()) SetColumnNumeric(column, true);
}

void SetColumnKind(Grid& grid, int column, const QString& kind) { grid.SetColumnKindOf(column, kind); }

// An out-of-range column has an empty kind.
QString ColumnKind(const Grid& grid, int column) {
    return column >= 0 && column < grid.ColumnCount() ? grid.Column(column).kind : QString();
}

void Grid::SetColumnAlignedLeft(int column, bool left) {
    if (!ValidColumn(column)) return;
    model_->columns_[column].alignLeft = left;
    viewport()->update();
}

// A band outside the band list counts as no band (see ColumnShown), so the column then shows on
// its own flag alone.
void Grid::SetColumnBand(int column, int band) {
    if (!ValidColumn(column)) return;
    model_->columns_[column].band = band;
    ApplyColumn(column);
    LayoutBands();
}

// Existing hidden flags keep their positions, new bands start visible, and shrinking the list
// drops the flags of the removed bands. updateGeometries then places the band header, or hides it
// when the list is empty.
void Grid::SetBandCaptions(const QStringList& captions) {
    bands_ = captions;
    bandHidden_.resize(static_cast<size_t>(bands_.size()), false);
    for (int c = 0; c < ColumnCount(); ++c) ApplyColumn(c);
    updateGeometries();
}

void Grid::SetBandCaption(int band, const QString& caption) {
    if (band < 0 || band >= BandCount()) return;
    bands_[band] = caption;
    LayoutBands();
}

// Bands outside the list count as not visible here, but ColumnShown treats a column pointing at
// such a band as bandless.
bool Grid::BandVisible(int band) const {
    return band >= 0 && band < BandCount() && !bandHidden_[static_cast<size_t>(band)];
}

// Only the columns of this band have their hidden state and width reapplied before the labels are
// placed again.
void Grid::SetBandVisible(int band, bool visible) {
    if (band < 0 || band >= BandCount()) return;
    bandHidden_[static_cast<size_t>(band)] = !visible;
    for (int c = 0; c < ColumnCount(); ++c) {
        if (Column(c).band == band) ApplyColumn(c);
    }
    LayoutBands();
}

// Invalid or unflagged columns are hidden. Otherwise the column shows if it has no band, if its
// band index is outside the list, or if its band is visible.
bool Grid::ColumnShown(int column) const {
    if (!ValidColumn(column)) return false;
    const GridColumn& c = model_->columns_[column];
    if (!c.visible) return false;
    return c.band < 0 || c.band >= BandCount() || BandVisible(c.band);
}

// Returns an invalid index when the delegate is not a GridCellDelegate or when no editor is given.
QModelIndex Grid::EditedCell(const QObject* editor) const {
    const auto* cells = dynamic_cast<const GridCellDelegate*>(itemDelegate());
    return cells && editor ? cells->EditedCell(editor) : QModelIndex();
}

// The busy flag stops a nested call, made while the band header is being placed, from placing it
// again.
void Grid::updateGeometries() {
    QTableView::updateGeometries();
    if (bandLayoutBusy_) return;
    bandLayoutBusy_ = true;
    PlaceBandHeader();
    bandLayoutBusy_ = false;
}

// Ctrl+Tab calls QWidget's focusNextPrevChild directly, skipping the item view's override that
// moves between cells, so focus leaves the grid. Backtab or Shift moves focus backwards.
void Grid::keyPressEvent(QKeyEvent* event) {
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    if (tab && event->modifiers().testFlag(Qt::ControlModifier)) {
        const bool back = event->key() == Qt::Key_Backtab || event->modifiers().testFlag(Qt::ShiftModifier);
        QWidget::focusNextPrevChild(!back);
        event->accept();
        return;
    }
    // Enter on a cell moves on as Tab does, in a grid that takes typing; a
    // table the user only reads leaves Enter alone.
    if (IsEnterKey(event) && HasEditableColumn()) {
        // The view's own focusNextPrevChild goes through moveCursor, so Enter lands on the next
        // editable cell and Shift+Enter on the previous one. The key never reaches the base class,
        // even when no move happens.
        if (focusNextPrevChild(!event->modifiers().testFlag(Qt::ShiftModifier))) event->accept();
        return;
    }
    // A paste on a cell that is not being edited opens its editor and pastes
    // there, through the column's key filter, over the old value.
    const QModelIndex current = currentIndex();
    if (event->matches(QKeySequence::Paste) && current.isValid() && state() != QAbstractItemView::EditingState &&
        (model_->flags(current) & Qt::ItemIsEditable)) {
        // A paste the cell refuses leaves it as it was, not open in its editor.
        const QString held = CellValue(current.row(), current.column());
        const PasteRule rule = GridCellDelegate::PasteRuleFor(this, current.column());
        const QString pasted = QApplication::clipboard()->text();
        // An empty clipboard is swallowed silently, with no beep and no editor.
        if (IsEmptyPaste(pasted)) {
            event->accept();
            return;
        }
        // The paste replaces the whole held value. The length limit is never below the held
        // value's own length.
        const PasteOutcome outcome = JudgePaste(held, 0, static_cast<int>(held.size()), pasted, rule,
                                                std::max<int>(MaxEntryChars, static_cast<int>(held.size())));
        // A refusal beeps and tells the rule's refused callback why, and the cell stays closed.
        if (!outcome.accepted) {
            Beep();
            rule.refused(PasteRefusalWord(rule, pasted, outcome.fault, MaxEntryChars));
            event->accept();
            return;
        }
        // If the editor that opens is a line edit inside the viewport and holds the focus, its
        // text is selected so that the same key event, sent again, pastes over the old value
        // through the editor's own handling.
        edit(current);
        if (auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget()); line && viewport()->isAncestorOf(line)) {
            line->selectAll();
            QKeyEvent paste(QEvent::KeyPress, event->key(), event->modifiers());
            QCoreApplication::sendEvent(line, &paste);
        }
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Called from updateGeometries. The band row is as tall as the column header's size hint. The top
// viewport margin becomes the column header's height plus that, set only when it differs so that
// no extra layout pass starts. For a 24 px header the margin is 48, the column header sits 24 px
// above the viewport and the band row 48 px above it.
void Grid::PlaceBandHeader() {
    // With no bands the header is hidden and the margins are left as they are.
    if (bands_.isEmpty()) {
        if (bandHeader_) bandHeader_->hide();
        return;
    }
    if (!bandHeader_) {
        bandHeader_ = new QWidget(this);
        bandHeader_->setObjectName("bandHeader");
        bandHeader_->setAccessibleName("Bands");
    }
    // The band row sits above the column captions; the view keeps the rest.
    const int bandHeight = horizontalHeader()->sizeHint().height();
    const QMargins m = viewportMargins();
    const int columnHeader = horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0;
    if (m.top() != columnHeader + bandHeight) setViewportMargins(m.left(), columnHeader + bandHeight, m.right(), m.bottom());
    const QRect vg = viewport()->geometry();
    if (horizontalHeader()->isVisible())
        horizontalHeader()->setGeometry(vg.left(), vg.top() - columnHeader, vg.width(), columnHeader);
    bandHeader_->setGeometry(vg.left(), vg.top() - columnHeader - bandHeight, vg.width(), bandHeight);
    bandHeader_->show();
    LayoutBands();
}

// Labels are found by the object name band(b), created on first need and reused afterwards. A
// label spans from the leftmost to the rightmost edge of its band's shown columns. Columns at x =
// 100 (50 wide) and x = 150 (70 wide) give a label from 100, 120 wide. Hidden bands and bands with
// no shown column get their label hidden.
void Grid::LayoutBands() {
    if (!bandHeader_ || bands_.isEmpty()) return;
    for (int b = 0; b < BandCount(); ++b) {
        const QString name = QStringLiteral("band(%1)").arg(b);
        auto* label = bandHeader_->findChild<QLabel*>(name, Qt::FindDirectChildrenOnly);
        if (!label) {
            label = new QLabel(bandHeader_);
            label->setObjectName(name);
            label->setAlignment(Qt::AlignCenter);
            label->setFrameShape(QFrame::Panel);
            label->setFrameShadow(QFrame::Raised);
            label->setAutoFillBackground(true);
            label->setBackgroundRole(QPalette::Button);
        }
        label->setText(bands_[b]);
        label->setAccessibleName(bands_[b]);
        // The span of the band's shown columns, in viewport coordinates.
        int left = -1;
        int right = -1;
        for (int c = 0; c < ColumnCount(); ++c) {
            if (Column(c).band != b || !ColumnShown(c)) continue;
            const int x = columnViewportPosition(c);
            left = left < 0 ? x : std::min(left, x);
            right = std::max(right, x + columnWidth(c));
        }
        if (!BandVisible(b) || left < 0) {
            label->hide();
            continue;
        }
        label->setGeometry(left, 0, right - left, bandHeader_->height());
        label->show();
    }
}

// The width is the larger of the set width and the caption's need. A width of 40 with a caption
// needing 65 gives 65. Nothing is applied during a batch; EndUpdate applies every column.
void Grid::ApplyColumn(int column) {
    if (!ValidColumn(column) || Updating()) return;
    setColumnHidden(column, !ColumnShown(column));
    QTableView::setColumnWidth(column, std::max(model_->columns_[column].width, CaptionWidth(column)));
}

int Grid::RowCount() const { return static_cast<int>(model_->rows_.size()); }

int Grid::AppendRow() { return InsertRow(RowCount()); }

// The position is clamped, so -5 inserts at the top and 99 in a 10-row grid appends at row 10. The
// new row has one empty cell per column.
int Grid::InsertRow(int before) {
    const int row = std::clamp(before, 0, RowCount());
    if (!Updating()) model_->beginInsertRows({}, row, row);
    model_->rows_.insert(model_->rows_.begin() + row, GridModel::Row(ColumnCount()));
    if (!Updating()) model_->endInsertRows();
    NoteChange();
    return row;
}

void Grid::RemoveRow(int row) {
    if (!ValidRow(row)) return;
    if (!Updating()) model_->beginRemoveRows({}, row, row);
    model_->rows_.erase(model_->rows_.begin() + row);
    if (!Updating()) model_->endRemoveRows();
    NoteChange();
}

// Moving row 1 to row 3 tells the model the destination is 4, and the row ends up at index 3. If
// beginMoveRows refuses the move, the rows stay as they were.
void Grid::MoveRow(int from, int to) {
    if (!ValidRow(from) || !ValidRow(to) || from == to) return;
    const bool notify = !Updating();
    // The model names the row the moved one lands before, counted before the move.
    if (notify && !model_->beginMoveRows({}, from, from, {}, to > from ? to + 1 : to)) return;
    GridModel::Row moved = std::move(model_->rows_[static_cast<size_t>(from)]);
    model_->rows_.erase(model_->rows_.begin() + from);
    model_->rows_.insert(model_->rows_.begin() + to, std::move(moved));
    if (notify) model_->endMoveRows();
    NoteChange();
    // The focused row is the same row under another number: no change of row to announce.
    lastRow_ = FocusedRow();
}

// The change is noted even when there are no rows to clear.
void Grid::ClearRows() {
    NoteChange();
    if (model_->rows_.empty()) return;
    if (!Updating()) model_->beginResetModel();
    model_->rows_.clear();
    if (!Updating()) model_->endResetModel();
}

// All rows are announced in one insert. The text callback's row argument counts from 0 within this
// call, not from the grid's first row: appending 3 rows to 5 announces rows 5 to 7 and calls text
// with rows 0 to 2.
void Grid::AppendTextRows(int count, const std::function<QString(int row, int column)>& text) {
    if (count <= 0) return;
    const int first = RowCount();
    const int columns = ColumnCount();
    if (!Updating()) model_->beginInsertRows({}, first, first + count - 1);
    model_->rows_.reserve(model_->rows_.size() + static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        GridModel::Row row(static_cast<std::size_t>(columns));
        for (int c = 0; c < columns; ++c) {
            GridModel::Cell& cell = row[static_cast<std::size_t>(c)];
            // Shown as held: no separate shown text to keep.
            cell.value = text(r, c);
            Stamp(cell);
        }
        model_->rows_.push_back(std::move(row));
    }
    if (!Updating()) model_->endInsertRows();
    NoteChange();
}

// Only the outermost call turns painting off and begins the model reset; nested calls only raise
// the depth.
void Grid::BeginUpdate() {
    if (batchDepth_++ == 0) {
        setUpdatesEnabled(false);
        model_->beginResetModel();
    }
}

// An EndUpdate without a matching BeginUpdate is ignored. The outermost one ends the reset,
// reapplies every column that was skipped during the batch, and turns painting back on.
void Grid::EndUpdate() {
    if (batchDepth_ == 0) return;
    if (--batchDepth_ == 0) {
        model_->endResetModel();
        for (int c = 0; c < ColumnCount(); ++c) ApplyColumn(c);
        updateGeometry();
        setUpdatesEnabled(true);
    }
}

// Returns the raw value, not the shown text; out of range gives an empty string.
QString Grid::CellValue(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return {};
    return model_->rows_[row][column].value;
}

// The shown text is cleared, and it is rebuilt through the committedText hook only when writing
// under RecordMark.
void Grid::SetCellValue(int row, int column, const QString& value) {
    if (!ValidRow(row) || !ValidColumn(column)) return;
    auto& cell = model_->rows_[row][column];
    cell.value = value;
    cell.text.reset();
    if (writeMark_ == RecordMark && committedText) cell.text = committedText(row, column, value);
    Stamp(cell);
    model_->CellChanged(row, column);
}

// Reads through data(), so the cellDisplay hook's rewriting is included.
QString Grid::CellText(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return {};
    return model_->data(model_->index(row, column), Qt::DisplayRole).toString();
}

// The value and the shown text become the same string.
void Grid::SetCellText(int row, int column, const QString& text) {
    if (!ValidRow(row) || !ValidColumn(column)) return;
    auto& cell = model_->rows_[row][column];
    cell.value = text;
    cell.text = text;
    Stamp(cell);
    model_->CellChanged(row, column);
}

void Grid::SetCell(int row, int column, const QString& value, const QString& text) {
    if (!ValidRow(row) || !ValidColumn(column)) return;
    auto& cell = model_->rows_[row][column];
    cell.value = value;
    cell.text = text;
    Stamp(cell);
    model_->CellChanged(row, column);
}

// An invalid row gives ColumnCount() empty strings.
QStringList Grid::RowTexts(int row) const {
    QStringList texts;
    for (int c = 0; c < ColumnCount(); ++c) texts << CellText(row, c);
    return texts;
}

// Extra values are ignored, and columns past the end of the list keep their old values.
void Grid::SetRowValues(int row, const QStringList& values) {
    for (int c = 0; c < ColumnCount() && c < values.size(); ++c) SetCellValue(row, c, values[c]);
}

int Grid::FocusedRow() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.row() : -1;
}

// An invalid row clears the current cell. Otherwise the focused column is kept, or column 0 when
// none is focused.
void Grid::SetFocusedRow(int row) {
    if (!ValidRow(row)) {
        setCurrentIndex({});
        return;
    }
    const int column = std::max(0, FocusedColumn());
    setCurrentIndex(model_->index(row, std::min(column, ColumnCount() - 1)));
}

int Grid::FocusedColumn() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? current.column() : -1;
}

// Uses the focused row, or row 0 when none is focused, so on a grid without rows nothing happens.
void Grid::SetFocusedColumn(int column) {
    if (!ValidColumn(column)) return;
    const int row = FocusedRow() >= 0 ? FocusedRow() : 0;
    if (!ValidRow(row)) return;
    setCurrentIndex(model_->index(row, column));
}

// Acts only while an editor is open and holds the window's focus inside the viewport. Closing with
// NoHint commits without moving to another cell.
void Grid::CommitOpenEditor() {
    if (state() != QAbstractItemView::EditingState) return;
    QWidget* editor = window()->focusWidget();
    if (!editor || !viewport()->isAncestorOf(editor)) return;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
}

// All keys are read before any row moves, because the key function works by row index. The sort is
// stable and rows without a key go last in their old order. Keys [3, none, 1, 3] give the order 2,
// 0, 3, 1.
void Grid::SortRows(const std::function<std::optional<double>(int row)>& key) {
    const int n = RowCount();
    std::vector<std::optional<double>> keys(n);
    for (int r = 0; r < n; ++r) keys[r] = key(r);
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (!keys[a]) return false;
        if (!keys[b]) return true;
        return *keys[a] < *keys[b];
    });
    std::vector<GridModel::Row> sorted;
    sorted.reserve(n);
    for (int r : order) sorted.push_back(std::move(model_->rows_[r]));
    // Rows can move anywhere in a sort, so the model is reset rather than sent moves one by one.
    if (!Updating()) model_->beginResetModel();
    model_->rows_ = std::move(sorted);
    if (!Updating()) model_->endResetModel();
    NoteChange();
}

// An out-of-range cell reads mark 0.
std::uint64_t Grid::CellMark(int row, int column) const {
    if (!ValidRow(row) || !ValidColumn(column)) return 0;
    return model_->rows_[row][column].mark;
}

// KeepMarks leaves every mark unchanged. A cell marked RecordMark keeps that mark under any other
// nonzero writeMark_, but writing with mark 0 replaces it. Every call also notes a change.
void Grid::Stamp(GridModel::Cell& cell) {
    // A record's cell stays the record's whatever works it out again or
    // rewrites it in its format; what the user types into it is the user's.
    const bool record = cell.mark == RecordMark && writeMark_ != 0;
    if (writeMark_ != KeepMarks && !record) cell.mark = writeMark_;
    NoteChange();
}

// lastChangeMark_ keeps the mark of the latest change, but not while writing under KeepMarks.
void Grid::NoteChange() {
    if (writeMark_ != KeepMarks) lastChangeMark_ = writeMark_;
}

// Cells that are empty, not numbers, infinite or NaN have no key, so they sort last. A cell
// holding " 12.5 " sorts as 12.5.
void Grid::SortByColumn(int column) {
    SortRows([this, column](int row) -> std::optional<double> {
        // QString's reading is always the C locale's, whatever the user's region.
        bool ok = false;
        const double v = CellValue(row, column).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(v)) return std::nullopt;
        return v;
    });
}

}  // namespace velmora
