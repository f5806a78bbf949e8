/*
 * Lays the Intersect Cross-Sections window over the generic ToolForm body: it moves the five
 * entries and the two totals out of the body's own layout and places them among two input grids
 * and three result grids. Leaving an input grid, or moving to another row in it, re-sorts the
 * points by offset and runs Calculate, which checks the entries, reads the grid cells as text
 * rows, hands them to the Qt-free solver and fills the result grids and totals. The flags
 * resorting_ and resortQueued_ keep the focus moves made by sorting and deleting from starting
 * another pass. gridSystem_ records the system the typed cells are in, so a unit switch converts
 * them once.
 */
#include "tools/earthwork/IntersectCrossSections.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "frame/ui/report/ReportRoutines.h"
#include "tools/earthwork/IntersectCrossSectionsCalc.h"

#include <QApplication>
#include <QBoxLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace velmora {

namespace {

// The entry's mark, set on the entry a failed check points the user to.
constexpr const char* kMarked = "Marked";
// The totals' display format, set again on load, on each unit switch and before each result is
// written.
const QString kResultFormat = QString::fromLatin1(XsTotalDisplayFormat);
// The report's second column of grids and labels.
constexpr int kReportRightColumn = 300;

// Entry indices 0 to 3 are the begin cut, begin fill, end cut and end fill slopes and 4 the
// control elevation, in the order Calculate builds XsEntries and CheckCrossSectionEntries reports
// refusals. Result 0 is the cut total and result 1 the fill total.
ToolDeclaration IntersectCrossSectionsDeclaration() {
    ToolDeclaration d;
    d.caption = "Intersect Cross-Sections";
    d.toolKey = "EarthworkIntersectCrossSections";
    d.refusedEntriesReachCalculation = true;  // its own failure texts name the refused value
    d.helpPage = "intersectcrosssections.html";
    d.designSize = QSize(1200, 720);
    d.entryHeading = QString();
    d.resultHeading = QString();
    // The slope labels have no tag: "H:V" in both systems.
    const auto slope = [](const char* description) {
        // Key filtering admits unsigned decimals only, so no slope can be typed with a sign.
        return EntryDecl{description, "Slope", QString(), {}, "H:V", {.keyFilter = AllowUnsignedDecimal}};
    };
    d.entries = {slope("Beginning Cut Slope"), slope("Beginning Fill Slope"), slope("End Cut Slope"),
                 slope("End Fill Slope"), {"Control Elevation", "Elevation", "Elevation"}};
    d.results = {{"Total Cut Area", QString(), "Area"}, {"Total Fill Area", QString(), "Area"}};
    // These are the object names BuildLayout gives the three result grids.
    d.calculatedTables = {"dxGridExistResult", "dxGridDesignResult", "dxGridIntersectionResult"};
    d.guardText = XsAwaitingText;
    d.successText = XsOkText;
    d.trapText = CalculationErrorText;
    return d;
}

// Takes a widget out of the layout tree that holds it, so it can be placed anew.
bool TakeOutOfLayout(QLayout* layout, QWidget* widget) {
    // Depth-first through nested layouts. Only the layout item is deleted, so the widget stays a
    // child of the body and can be added to another layout. Gives false when the widget is in none
    // of them.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == widget) {
            delete layout->takeAt(i);
            return true;
        }
        if (item->layout() && TakeOutOfLayout(item->layout(), widget)) return true;
    }
    return false;
}

// Every row is copied as text, blank ones included. GroundPointsFromRows and DesignPointsFromRows
// decide which rows are points.
std::vector<XsCellRow> CellRows(const Grid& grid) {
    std::vector<XsCellRow> rows;
    rows.reserve(static_cast<size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r) rows.push_back({Std(grid.CellValue(r, 0)), Std(grid.CellValue(r, 1))});
    return rows;
}

// Appends after any rows already there, so Calculate clears the result grids first. Each row array
// must have one string per grid column.
template <size_t N>
void ShowRows(Grid& grid, const std::vector<std::array<std::string, N>>& rows) {
    grid.BeginUpdate();
    for (const auto& row : rows) {
        const int r = grid.AppendRow();
        for (size_t c = 0; c < N; ++c) grid.SetCellValue(r, static_cast<int>(c), Qs(row[c]));
    }
    grid.EndUpdate();
}

// Two report labels side by side from one line: one at x 0, one in the right column.
void LabelPair(ReportWriter& writer, const QString& left, const QString& right) {
    // The right label is written from the same top as the left one. The writer then ends below
    // whichever of the two ran lower, so the next line clears both.
    const int top = writer.Y();
    writer.TextLine(left);
    const int below = writer.Y();
    writer.Y() = top;
    writer.TextLineAt(right, kReportRightColumn);
    writer.Y() = std::max(below, writer.Y());
}

}  // namespace

// BuildLayout needs the entries and results that ToolForm built from the declaration. Focus
// changes across the whole application are watched so that leaving an input grid recalculates.
IntersectCrossSections::IntersectCrossSections(QWidget* parent)
    : ToolForm(IntersectCrossSectionsDeclaration(), parent) {
    setObjectName("IntersectCrossSections");
    NumberControls({0, 1, 2, 3, 4}, {6, 7});
    BuildLayout();
    connect(qApp, &QApplication::focusChanged, this, &IntersectCrossSections::InputFocusChanged);
}

IntersectCrossSections::~IntersectCrossSections() {
    // A cell editor still open commits, and the focus moves, while the window's
    // children go: none of that may reach this window's handlers any more.
    disconnect(qApp, nullptr, this, nullptr);
    for (Grid* grid : xsec_) disconnect(grid, nullptr, this, nullptr);
}

// The body is the widget holding the first entry editor, and its layout is taken to be a box
// layout. Everything below is inserted ahead of what remains in it.
void IntersectCrossSections::BuildLayout() {
    QWidget* body = dxSpinEdit1(0)->parentWidget();
    auto* bodyLayout = qobject_cast<QBoxLayout*>(body->layout());

    const auto makeGrid = [body](const char* name, const QString& accessible, int columns, bool input) {
        auto* grid = new Grid(body);
        grid->setObjectName(name);
        grid->setAccessibleName(accessible);
        for (int c = 0; c < columns; ++c) {
            grid->AddColumn(QString(), 110);
            grid->SetColumnReadOnly(c, !input);
            grid->SetColumnNumeric(c, true);
        }
        grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        return grid;
    };
    const auto makeLabel = [body](const char* name, const QString& text, Grid* grid) {
        auto* label = new QLabel(text, body);
        label->setObjectName(name);
        label->setBuddy(grid);
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
        return label;
    };
    const auto column = [](QLabel* label, Grid* grid, QPushButton* del) {
        auto* box = new QVBoxLayout();
        box->addWidget(label);
        box->addWidget(grid, 1);
        if (del) {
            auto* row = new QHBoxLayout();
            row->addStretch(1);
            row->addWidget(del);
            box->addLayout(row);
        }
        return box;
    };

    // Index 1 is the existing ground and index 0 the design, as the accessors in the header
    // expect. Both input grids have editable numeric columns and the result grids are read-only.
    xsec_[1] = makeGrid("dxGridXSec(1)", "Existing Cross-Section points", 2, true);
    xsec_[0] = makeGrid("dxGridXSec(0)", "Design Cross-Section points", 2, true);
    existResult_ = makeGrid("dxGridExistResult", "Existing Cross-Section as calculated", 2, false);
    designResult_ = makeGrid("dxGridDesignResult", "Design Cross-Section as placed", 2, false);
    intersectionResult_ = makeGrid("dxGridIntersectionResult", "Intersection Areas", 4, false);
    intersectionResult_->SetColumnCaption(3, "Cut/Fill");
    // The last intersection column holds the words Cut or Fill, so it is not numeric.
    intersectionResult_->SetColumnNumeric(3, false);

    const char* deleteNames[2] = {"Delete Design Cross-Section Row", "Delete Existing Cross-Section Row"};
    for (int i = 0; i < 2; ++i) {
        // i runs over the design grid (0) and then the ground grid (1). Each gets its own Delete
        // Row button and row handling.
        Grid* grid = xsec_[static_cast<size_t>(i)];
        // The input grids keep their height; the result grids take the growth.
        grid->setFixedHeight(200);
        auto* del = NewDeleteRowButton(body, QStringLiteral("btnDel(%1)").arg(i), deleteNames[i]);
        del_[static_cast<size_t>(i)] = del;
        GridFamilyDecl families;
        families.keys = {CellKeys::SignedDecimal};
        families.afterEdit = AfterEdit::Nothing;
        families.deleteRow = DeleteRowRule::DeleteOnly;
        families_[static_cast<size_t>(i)] = new GridFamilies(*this, *grid, families);
        // A typed point is kept as typed and shown as a length of the system.
        ShowCommittedCellsThrough(*grid,
                                  [](int, MeasurementSystem system) { return DisplayFormatFor(system, "Length"); });
        // Deleting the focused row moves the focus, which must not re-sort or recalculate.
        connect(del, &QPushButton::clicked, this, [this, i] {
            // The row deletion moves the focused row. With resorting_ set, InputRowChanged ignores
            // that move.
            resorting_ = true;
            families_[static_cast<size_t>(i)]->DeleteRow();
            resorting_ = false;
        });
        // A changed point leaves the results without a report until they are worked again.
        connect(grid, &Grid::CellEditAccepted, this, [this] { btnPrint()->setEnabled(false); });
        connect(grid, &Grid::FocusedRowChanged, this, [this](int, int) { InputRowChanged(); });
    }
    for (Grid* grid : {existResult_, designResult_, intersectionResult_}) grid->setMinimumHeight(140);

    // Upper row: the two point grids, then the entries.
    auto* entries = new QGridLayout();
    entries->setHorizontalSpacing(8);
    entries->setVerticalSpacing(4);
    // Row i of the entry grid holds entry i's description, editor and units in columns 0 to 2.
    for (int i = 0; i < EntryCount(); ++i) {
        QWidget* cells[3] = {DescriptionOfEntry(i), dxSpinEdit1(i), UnitsOfEntry(i)};
        for (int c = 0; c < 3; ++c) {
            TakeOutOfLayout(bodyLayout, cells[c]);
            entries->addWidget(cells[c], i, c);
        }
    }
    auto* entryColumn = new QVBoxLayout();
    entryColumn->addLayout(entries);
    entryColumn->addStretch(1);
    auto* upper = new QHBoxLayout();
    upper->setSpacing(8);
    upper->addLayout(column(makeLabel("lblExist", "Existing Cross-Section", xsec_[1]), xsec_[1], del_[1]), 1);
    upper->addLayout(column(makeLabel("lblDesign", "Design Cross-Section", xsec_[0]), xsec_[0], del_[0]), 1);
    upper->addSpacing(8);
    upper->addLayout(entryColumn, 0);

    // Lower row: the three result grids; the intersection grid, with the longest captions, takes
    // the larger share of the width.
    auto* lower = new QHBoxLayout();
    lower->setSpacing(8);
    lower->addLayout(column(makeLabel("lblExistResult", "Existing Cross-Section", existResult_), existResult_, nullptr), 2);
    lower->addLayout(column(makeLabel("lblDesignResult", "Design Cross-Section", designResult_), designResult_, nullptr),
                     2);
    lower->addLayout(column(makeLabel("lblIntersectionResult", "Intersection Areas", intersectionResult_),
                            intersectionResult_, nullptr),
                     5);

    // The two totals on one line below the result grids.
    auto* totals = new QHBoxLayout();
    totals->setSpacing(8);
    for (int k = 0; k < ResultCount(); ++k) {
        for (QWidget* w : {static_cast<QWidget*>(DescriptionOfResult(k)), static_cast<QWidget*>(dxTextEdit1(k)),
                           static_cast<QWidget*>(UnitsOfResult(k))}) {
            TakeOutOfLayout(bodyLayout, w);
            totals->addWidget(w);
        }
        totals->addSpacing(16);
    }
    totals->addStretch(1);

    // The generic separator and spacers are removed so that only the inserted rows take the extra
    // height. The loop runs backwards so that takeAt leaves the lower indices valid.
    if (auto* line = body->findChild<QFrame*>("Line1")) line->hide();
    for (int i = bodyLayout->count() - 1; i >= 0; --i)
        if (bodyLayout->itemAt(i)->spacerItem()) delete bodyLayout->takeAt(i);
    // Only the result row has stretch 1, so a taller window grows the result grids, while the
    // input grids keep their fixed 200.
    bodyLayout->insertLayout(0, upper, 0);
    bodyLayout->insertLayout(1, lower, 1);
    bodyLayout->insertLayout(2, totals, 0);

    // Unit label with no role, kept for the window's numbering.
    auto* placeholder = new QLabel("place holder", body);
    placeholder->setObjectName("Units(5)");
    placeholder->setProperty("Tag", "Length");
    placeholder->hide();

    // Tab runs through the existing grid, its Delete button, the design grid, its button, and then
    // the first entry.
    setTabOrder(xsec_[1], del_[1]);
    setTabOrder(del_[1], xsec_[0]);
    setTabOrder(xsec_[0], del_[0]);
    setTabOrder(del_[0], dxSpinEdit1(0));

    // Nothing shrinks below the size at load.
    const QSize size(std::max(Declaration().designSize.width(), sizeHint().width()),
                     std::max(Declaration().designSize.height(), sizeHint().height()));
    // The larger of the declared size and the laid-out size hint, in each dimension separately.
    resize(size);
    setMinimumSize(size);
}

void IntersectCrossSections::OnLoad() {
    setGridLabels();
    // A hundred empty rows in each input grid to type into. Blank rows are skipped when the points
    // are read.
    for (int r = 0; r < 100; ++r) {
        xsec_[0]->AppendRow();
        xsec_[1]->AppendRow();
    }
    // Cells are typed in the current system, and ConvertGrid compares later switches against this
    // value.
    gridSystem_ = mese;
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetDisplayFormat(kResultFormat);
}

// The mark is a dynamic property on the editor. A missing editor counts as unmarked.
bool IntersectCrossSections::EntryMarked(int i) const {
    const ValueEditor* e = dxSpinEdit1(i);
    return e && e->property(kMarked).toBool();
}

// Returns at once when the mark is unchanged. Unmarking removes the editor's whole style sheet,
// not only the background.
void IntersectCrossSections::SetMark(int entry, bool marked) {
    ValueEditor* e = dxSpinEdit1(entry);
    if (!e || e->property(kMarked).toBool() == marked) return;
    e->setProperty(kMarked, marked);
    e->setStyleSheet(marked ? QStringLiteral("QLineEdit { background: #fff3b0; }") : QString());
}

// Only the outputs are cleared; the input grids and entries are left alone.
void IntersectCrossSections::ClearResults() {
    designResult_->ClearRows();
    existResult_->ClearRows();
    intersectionResult_->ClearRows();
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetEditValue(QString());
}

// Captions take their unit text from the current system, so this runs on load and again after
// every unit switch.
void IntersectCrossSections::setGridLabels() {
    const QString unit = "(" + Qs(UnitLabelFor(mese, "Length")) + ")";
    xsec_[1]->SetColumnCaption(0, "Offset Distance " + unit);
    xsec_[1]->SetColumnCaption(1, "Elevation " + unit);
    xsec_[0]->SetColumnCaption(0, "Offset Distance " + unit);
    xsec_[0]->SetColumnCaption(1, "Elevation Difference " + unit);
    for (Grid* grid : {existResult_, designResult_}) {
        grid->SetColumnCaption(0, "Offset Distance " + unit);
        grid->SetColumnCaption(1, "Offset Elevation " + unit);
    }
    intersectionResult_->SetColumnCaption(0, "Intersection Distance " + unit);
    intersectionResult_->SetColumnCaption(1, "Intersection Elevation" + unit);
    intersectionResult_->SetColumnCaption(2, "Intersect Area ( " + Qs(UnitLabelFor(mese, "Area")) + ")");
}

// The new unit's system picks the forward conversion, and back is the conversion for the key of
// the other of the two systems. An unknown unit key or a missing conversion leaves the cell
// unchanged. A cell that ConvertUnitCell cannot show in the new format is noted instead.
void IntersectCrossSections::ConvertCellDistance(Grid& grid, int row, int column, const QString& newUnit) {
    const int system = SystemOfUnitKey(Std(newUnit));
    const auto conversion = ConversionFor("Length", Std(newUnit));
    const auto back = ConversionFor("Length", SystemKey(system == EnglishSystem ? MetricSystem : EnglishSystem));
    if (system == 0 || !conversion || !back) return;
    if (!ConvertUnitCell(grid, row, column, conversion->factor, back->factor, DisplayFormatFor(system, "Length")))
        NoteUnshowableConversion();
}

// Returns early for an unknown key or the system already in use, so repeating a switch never
// converts the cells twice. gridSystem_ is updated only after every cell in both grids has been
// converted.
void IntersectCrossSections::ConvertGrid(const QString& key) {
    // A cell being typed is taken in the system it was typed in.
    for (Grid* grid : xsec_) grid->CommitOpenEditor();
    const int system = SystemOfUnitKey(Std(key));
    if (system == 0 || system == gridSystem_) return;
    for (Grid* grid : xsec_)
        for (int r = 0; r < grid->RowCount(); ++r)
            for (int c = 0; c < 2; ++c) ConvertCellDistance(*grid, r, c, key);
    gridSystem_ = system;
}

// The cell values themselves are converted by ConvertGrid; here only the captions and the totals'
// format follow the new system.
void IntersectCrossSections::OnUnitsSwitched(const QString& /*key*/) {
    setGridLabels();
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetDisplayFormat(kResultFormat);
}

// Ignored while a sort or a delete is moving the focus, and while a pass is already queued. A
// zero-delay timer runs the pass after the grid's own focus handling has finished.
void IntersectCrossSections::InputRowChanged() {
    if (resorting_ || resortQueued_) return;
    // Re-sorted once the grid has finished moving its focus.
    resortQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        resortQueued_ = false;
        // The order is worked from what the rows hold: none while a value the
        // user did not type whole stands there, no more than the run is.
        if (!ResultsWithheld()) ResortInputGrids();
        // The calculation runs even when the sort was withheld.
        RunCalculation();
    });
}

// Both input grids are sorted on column 0, the offset. resorting_ keeps the focus moves this
// causes from queueing another pass.
void IntersectCrossSections::ResortInputGrids() {
    resorting_ = true;
    // The focus stays on the row the user moved to, wherever it now stands.
    for (Grid* grid : {xsec_[1], xsec_[0]}) SortRowsByNumberKeepingFocus(*grid, 0);
    resorting_ = false;
}

// Reacts only to focus moves inside this visible window. A move between a grid and its own cell
// editor stays inside the grid and is ignored. Going straight from one input grid to the other
// recalculates once.
void IntersectCrossSections::InputFocusChanged(QWidget* old, QWidget* now) {
    if (!old || !now || now->window() != this || !isVisible()) return;
    for (Grid* grid : xsec_) {
        const bool wasIn = old == grid || grid->isAncestorOf(old);
        const bool isIn = now == grid || grid->isAncestorOf(now);
        if (wasIn && !isIn) {
            RunCalculation();
            return;
        }
    }
}

// The order matters. The entries are checked first, then the marks are cleared, then the points
// are read, and only after that are the results cleared. A failure at any earlier step leaves the
// previous results on show.
void IntersectCrossSections::Calculate() {
    SetStatusText(XsAwaitingText);
    if (AnyEntryInvalid(0, 4)) {
        btnPrint()->setEnabled(false);
        return;
    }
    // Text that cannot be read as a number becomes 0.0 here, and the range check below judges that
    // value.
    const auto number = [this](int i) { return ReadNumericText(Std(dxSpinEdit1(i)->EditValue())).value_or(0.0); };
    const XsEntries entries{number(0), number(1), number(2), number(3), number(4)};
    // Only the lowest refused entry is marked. Marks left from earlier passes are cleared only
    // once every entry passes.
    if (const auto refusal = CheckCrossSectionEntries(entries)) {
        SetMark(refusal->entry, true);
        // Print and the results on show are left as they were.
        CalculationFailed(refusal->message, EarlierFigures::StayShown);
        return;
    }
    for (int i = 0; i < EntryCount(); ++i) SetMark(i, false);

    // A design cell that is not a number fails here, with the results on show left standing.
    const std::vector<XsPoint> design = DesignPointsFromRows(CellRows(*xsec_[0]));
    const std::vector<XsPoint> ground = GroundPointsFromRows(CellRows(*xsec_[1]));
    ClearResults();
    // The solver throws CalcError for bad points, for example two successive points at one offset
    // or a template beyond the ground.
    const XsSolution s = SolveCrossSections(entries, ground, design);
    // For TooManyIntersections or DoesNotIntersect the results stay cleared and Print stays as it
    // was.
    if (s.outcome != XsOutcome::Intersected) {
        CalculationFailed(CrossSectionStatusText(s.outcome));
        return;
    }
    ShowRows(*existResult_, s.groundRows);
    ShowRows(*designResult_, s.templateRows);
    ShowRows(*intersectionResult_, s.crossingRows);
    // Index 0 is cut and index 1 fill, matching the order of d.results.
    const std::string totals[2] = {s.cutText, s.fillText};
    for (int k = 0; k < ResultCount(); ++k) {
        dxTextEdit1(k)->SetDisplayFormat(kResultFormat);
        dxTextEdit1(k)->SetWrittenText(Qs(totals[k]));
    }
    CalculationSucceeded(XsOkText);
}

// Prints the data entered, with the ground and design input grids side by side at x 0 and at
// kReportRightColumn, followed by the five entries. It then prints the results: the two totals,
// the two result grids side by side, and the intersection grid alone.
void IntersectCrossSections::WriteReport(ReportWriter& writer) {
    ReportSink& sink = writer.Sink();
    writer.SectionHeading("Data Entered");
    LabelPair(writer, "Existing Cross Section", "Design Typical Section");
    // Each grid block is started one line height up from where the writer stands after its
    // caption.
    writer.Y() -= PrintLineHeight(sink);
    const ReportGrid ground = GridForReport(*xsec_[1]);
    const ReportGrid design = GridForReport(*xsec_[0]);
    PrintGridsSideBySide(writer.Window(), sink, writer.Y(), {{ground, 0}, {design, kReportRightColumn}});
    for (int i = 0; i < EntryCount(); ++i) AddFormLine(writer, DescriptionOfEntry(i), dxSpinEdit1(i), UnitsOfEntry(i));
    writer.DataLines();

    writer.SectionHeading("Results");
    for (int k = 0; k < ResultCount(); ++k)
        AddFormLine(writer, DescriptionOfResult(k), dxTextEdit1(k), UnitsOfResult(k));
    writer.DataLines();
    LabelPair(writer, "Existing Typical Section", "Design Cross Section");
    // The 8-point Arial set here stays in force for the rest of the report.
    SetPrintFont(sink, "Arial", true, false, 8);
    writer.Y() -= PrintLineHeight(sink);
    const ReportGrid existResult = GridForReport(*existResult_);
    const ReportGrid designResult = GridForReport(*designResult_);
    PrintGridsSideBySide(writer.Window(), sink, writer.Y(),
                         {{existResult, 0}, {designResult, kReportRightColumn}});
    writer.TextLineAt("Intersection Areas", 0);
    writer.Y() -= PrintLineHeight(sink);
    PrintGrid(writer.Window(), sink, writer.Y(), GridForReport(*intersectionResult_), 0);
}

// The window is created without a parent, so whoever calls this owns it.
QWidget* CreateIntersectCrossSections() { return new IntersectCrossSections(); }

}  // namespace velmora
