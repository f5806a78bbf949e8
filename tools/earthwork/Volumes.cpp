/*
 * Runs an earthwork volume form: five entries are typed first, then the Lock button freezes them
 * and opens the station grid, whose first three columns (station, cut area, fill area) take input.
 * Each accepted cell edit queues one deferred calculation, which sorts the rows by station, passes
 * the cell texts and four entries to CalculateVolumes, writes the computed columns back and fills
 * the five result boxes. The shared flag sorting_ marks focus moves made by the code (sorting,
 * batches, row deletion) so that RowFocused proposes no station for them. gridSystem_ records the
 * unit system the grid cells are in; a units switch converts the three input columns and rewrites
 * the captions. The report prints the entries, the results and the grid, with a separate line of
 * unit labels.
 */
#include "tools/earthwork/Volumes.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "frame/ui/report/ReportRoutines.h"
#include "tools/earthwork/VolumesCalc.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

namespace velmora {

namespace {

// Applied to every result box at load, before each totals display and after a units switch.
const QString kBoxFormat = QString::fromLatin1(VolBoxFormat);

ToolDeclaration VolumesDeclaration() {
    ToolDeclaration d;
    d.caption = "Earth Volume Calculations";
    d.toolKey = "EarthworkVolumes";
    d.helpPage = "volumes.html";
    d.designSize = QSize(1240, 620);
    d.gridStretchColumns = false;
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.clearsEditorsAtLoad = false;
    const auto entry = [](const char* description, const char* kind, const char* unit) {
        // Each entry is only checked when the user leaves it, with no extra options.
        return EntryDecl{description, kind, unit, {}, {}, {.leave = LeaveRule::CheckOnly}};
    };
    d.entries = {entry("Beginning Station", "Station", "Length"), entry("Beginning Balance", "Volume", "Volume"),
                 entry("Station Interval", "Length", "Length"), entry("Shrinkage Factor (fill)", "Percent", "Percent"),
                 entry("Swell Factor (cut)", "Percent", "Percent")};
    // In the order shown; numbered 5, 7, 8, 10 and 6 below.
    d.results = {{"Total Cut Volume", "Volume", "Volume"},
                 {"Total Fill Volume", "Volume", "Volume"},
                 {"Total Adj Fill Volume", "Volume", "Volume"},
                 {"Net Balance", "Volume", "Volume"},
                 {"Adjusted Cut Volume", "Volume", "Volume"}};
    // Captions are left empty here; SetColumnCaptions fills them with unit-bearing text at load.
    for (int c = 0; c < VolColumnCount; ++c) d.gridColumns.push_back({QString(), QString(), 100, true, false});
    d.unitsRecalculation = Recalculation::Always;
    d.successText = VolOkText;
    d.trapText = CalculationErrorText;
    return d;
}

// The result boxes in the order shown (5, 7, 8, 10, 6) against the totals' order.
constexpr size_t kTotalOfBox[] = {0, 2, 3, 4, 1};

}  // namespace

// Entries are numbered 0 to 4 and the results 5, 7, 8, 10, 6, matching the order of d.results; the
// layout is built only after the base form has created the editors and grid.
Volumes::Volumes(QWidget* parent) : ToolForm(VolumesDeclaration(), parent) {
    setObjectName("Volumes");
    NumberControls({0, 1, 2, 3, 4}, {5, 7, 8, 10, 6});
    BuildLayout();
}

void Volumes::BuildLayout() {
    // The grid's heading row is inserted into this layout just above the grid, so the layout must
    // be a box layout.
    QWidget* body = dxSpinEdit1(0)->parentWidget();
    auto* bodyLayout = qobject_cast<QBoxLayout*>(body->layout());
    Grid* grid = dxGrid1();

    lock_ = new QPushButton("1. Lock Factors", body);
    lock_->setObjectName("btnLockFactors");
    lock_->setAutoDefault(false);
    // Enabled by EntryChanged once none of entries 0 to 4 is empty.
    lock_->setEnabled(false);
    auto* lockRow = new QHBoxLayout();
    lockRow->addWidget(lock_);
    lockRow->addStretch(1);
    EntryExtras()->addLayout(lockRow);
    connect(lock_, &QPushButton::clicked, this, &Volumes::LockFactors);

    auto* note = new QLabel("(for transport/stockpile volumes)", body);
    note->setObjectName("What(9)");
    ResultExtras()->addWidget(note);
    auto* spare = new QLabel(body);
    spare->setObjectName("Units(9)");
    spare->setProperty("Tag", "Volume");
    spare->hide();

    auto* heading = NewHeading("2. Station Data", "Label3", body);
    heading->setBuddy(grid);
    auto* hint = new QLabel("Enter station, cut area, and fill area.  Results will automatically calculate.", body);
    hint->setObjectName("Label4");
    delete_ = NewDeleteRowButton(body);
    auto* gridHeading = new QHBoxLayout();
    gridHeading->addWidget(heading);
    gridHeading->addSpacing(12);
    gridHeading->addWidget(hint);
    gridHeading->addStretch(1);
    gridHeading->addWidget(delete_);
    bodyLayout->insertLayout(bodyLayout->indexOf(grid), gridHeading);

    for (int c = 0; c < VolColumnCount; ++c) grid->SetColumnNumeric(c, true);
    // Its cells take stations as the Beginning Station entry does ("10+50").
    SetColumnKind(*grid, 0, "Station");
    grid->setMinimumHeight(220);
    grid->horizontalHeader()->setStretchLastSection(true);

    GridFamilyDecl families;
    families.keys = {CellKeys::SignedDecimal, CellKeys::UnsignedDecimal};
    families.formats = {CellFormat::OfKind("Station"), CellFormat::OfKind("Length"), CellFormat::OfKind("Length"),
                        CellFormat::Fixed(VolCellFormat)};
    // Columns 3 to 8 are the computed ones; the user types only into columns 0 to 2.
    families.shadedColumns = {3, 4, 5, 6, 7, 8};
    families.afterEdit = AfterEdit::Nothing;
    families.wrapAfterColumn = 3;
    families.lastRowWrapsToFirstCell = true;
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families.deleteCalculates = true;
    families_ = new GridFamilies(*this, *grid, families);
    // Before the factors are locked every column is shaded like the computed ones.
    grid->cellDisplay = [this](int row, int column, QString& text, QColor& background) {
        families_->DisplayCell(row, column, text, background);
        if (!locked_) background = GridFamilies::ButtonFace;
    };
    connect(delete_, &QPushButton::clicked, this, [this] {
        // Committed first so a half-typed cell is not lost when its row is removed.
        dxGrid1()->CommitOpenEditor();
        // The focus the removal moves is no move of the user's: no station is
        // proposed from the row going.
        const bool wasQuiet = std::exchange(sorting_, true);
        families_->DeleteRow();
        // The earlier value is put back rather than false, so a quiet section around this one
        // stays quiet.
        sorting_ = wasQuiet;
    });
    // The calculation re-sorts the rows, which must wait until the grid has closed its cell editor.
    connect(grid, &Grid::CellEditAccepted, this, [this](int, int) {
        // A cell editor the calculation itself commits holds what the calculation reads.
        if (calculationQueued_ || CalculationBusy()) return;
        calculationQueued_ = true;
        // A zero-delay timer runs the calculation only after the grid has closed its cell editor,
        // since the calculation moves rows.
        QTimer::singleShot(0, this, [this] {
            calculationQueued_ = false;
            RunCalculation();
        });
    });
    connect(grid, &Grid::FocusedRowChanged, this, [this](int, int row) { RowFocused(row); });
    for (int i = 0; i < EntryCount(); ++i)
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this, &Volumes::EntryChanged);
}

void Volumes::OnLoad() {
    Grid* grid = dxGrid1();
    // The grid starts with 100 blank rows.
    for (int r = 0; r < 100; ++r) grid->AppendRow();
    // Records that the cells are now in the current system; convertGrid compares against it.
    gridSystem_ = mese;
    SetColumnCaptions(false);
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetDisplayFormat(kBoxFormat);
    btnPrint()->setEnabled(false);
    // The deferred focus waits until the window is shown, and QPointer skips it if the editor has
    // been destroyed by then.
    QPointer<ValueEditor> first(dxSpinEdit1(0));
    QTimer::singleShot(0, this, [first] {
        if (first) first->setFocus(Qt::OtherFocusReason);
    });
}

void Volumes::SetColumnCaptions(bool afterSwitch) {
    const auto unit = [this](const char* kind) { return " (" + Qs(UnitLabelFor(mese, kind)) + ")"; };
    const QString length = unit("Length"), area = unit("Area"), volume = unit("Volume");
    const QStringList captions = {"Station" + length,
                                  "Cut Area" + area,
                                  "Fill Area" + area,
                                  "Cut Vol" + volume,
                                  (afterSwitch ? "Adj. Cut Volume" : "Adj. Cut Vol") + volume,
                                  "Fill Vol" + volume,
                                  "Adj Fill Vol" + volume,
                                  "Station Balance" + volume,
                                  "Net Balance" + volume};
    // Each column as wide as its caption: the captions are long and the cells short.
    const QFontMetrics metrics(dxGrid1()->horizontalHeader()->font());
    for (int c = 0; c < VolColumnCount; ++c) {
        dxGrid1()->SetColumnCaption(c, captions[c]);
        // A column is at least 90 pixels wide; for example, a caption 150 pixels wide gives a
        // column of 174.
        dxGrid1()->SetColumnWidth(c, std::max(90, metrics.horizontalAdvance(captions[c]) + 24));
    }
}

// Before the lock, any entry change disables printing again and re-evaluates whether locking is
// allowed.
void Volumes::EntryChanged() {
    // Locked entries never change again but by a units switch, which recalculates.
    if (locked_) return;
    btnPrint()->setEnabled(false);
    lock_->setEnabled(!AnyEntryEmpty(0, 4));
}

// One-way: makes columns 0 to 2 editable, disables every entry, seeds row 0 with the Beginning
// Station text (or "0" when it is empty) and puts the focus on that cell.
void Volumes::LockFactors() {
    if (locked_) return;
    Grid* grid = dxGrid1();
    lock_->setEnabled(false);
    locked_ = true;
    for (int c = 0; c <= 2; ++c) grid->SetColumnReadOnly(c, false);
    for (int i = 0; i < EntryCount(); ++i) dxSpinEdit1(i)->setEnabled(false);
    EnablePrint();
    if (grid->RowCount() == 0) grid->AppendRow();
    const QString begin = dxSpinEdit1(0)->EditValue();
    grid->SetCellValue(0, 0, begin.isEmpty() ? QStringLiteral("0") : begin);
    grid->viewport()->update();
    grid->setFocus(Qt::OtherFocusReason);
    grid->SetFocusedRow(0);
    grid->SetFocusedColumn(0);
}

// On entering a row with no station, proposes the previous row's station plus the Station Interval
// (entry 2); for example, 1050 and an interval of 50 give 1100. A station already there is
// rewritten in plain number form. Code-driven focus moves, busy calculations and row -1 are
// ignored.
void Volumes::RowFocused(int row) {
    if (sorting_ || CalculationBusy() || row < 0) return;
    Grid* grid = dxGrid1();
    const QString station = grid->CellValue(row, 0);
    if (station.isEmpty()) {
        if (row == 0) return;
        // No proposal from a station the user did not type whole: the frame reads it as nothing.
        if (CellInput(*grid, row - 1, 0).isEmpty()) return;
        const std::optional<double> previous = CellNumber(*grid, row - 1, 0);
        if (!previous) return;
        // Station Interval is used only here; it is not passed to the calculation.
        const double next = *previous + ParseNumber(Std(dxSpinEdit1(2)->EditValue()));
        // A proposal the grid could not show is not made.
        if (!std::isfinite(next) || std::fabs(next) > LargestShownValue) return;
        grid->SetCellValue(row, 0, Qs(ShortestText(next)));
        return;
    }
    const QString plain = Qs(StationTextToNumber(Std(station), mese));
    if (plain != station) grid->SetCellValue(row, 0, plain);
}

// Box k shows totals[kTotalOfBox[k]]; an empty total clears its box, so ShowTotals({}) clears all
// five.
void Volumes::ShowTotals(const std::array<std::string, 5>& totals) {
    for (int k = 0; k < ResultCount(); ++k) {
        dxTextEdit1(k)->SetDisplayFormat(kBoxFormat);
        const std::string& total = totals[kTotalOfBox[k]];
        if (total.empty())
            dxTextEdit1(k)->SetEditValue(QString());
        else
            dxTextEdit1(k)->SetWrittenText(Qs(total));
    }
}

void Volumes::Calculate() {
    // Before the lock the grid takes no edits, so there is nothing to compute.
    if (!locked_) return;
    Grid* grid = dxGrid1();
    sorting_ = true;
    // The flag keeps the focus moves made by sorting from proposing stations.
    SortRowsByNumberKeepingFocus(*grid, 0);
    sorting_ = false;

    std::vector<VolCellRow> rows;
    rows.reserve(static_cast<size_t>(grid->RowCount()));
    for (int r = 0; r < grid->RowCount(); ++r)
        rows.push_back({Std(grid->CellValue(r, 0)), Std(grid->CellValue(r, 1)), Std(grid->CellValue(r, 2))});
    const auto entry = [this](int i) { return Std(dxSpinEdit1(i)->EditValue()); };
    // Entries 0, 1, 3 and 4 are passed; the interval is left out.
    const VolSolution s = CalculateVolumes({entry(0), entry(1), entry(3), entry(4)}, rows, mese);

    InBatchKeepingFocus([&] {
        // Only the cells the solution supplies are overwritten, in the six computed columns
        // starting at VolCutVolumeColumn; other cells keep their text.
        for (const VolRowWrite& write : s.writes)
            for (int c = 0; c < 6; ++c)
                if (const auto& text = write.cells[static_cast<size_t>(c)])
                    grid->SetCellValue(write.row, VolCutVolumeColumn + c, Qs(*text));
    });
    // Totals are shown whenever anything was computed, even when the outcome below is a failure.
    if (s.anyComputed) ShowTotals(s.totals);

    switch (s.outcome) {
    case VolOutcome::Computed:
        // A run that computes no volume leaves no totals standing from an earlier one.
        if (!s.anyComputed) ShowTotals({});
        CalculationSucceeded(VolOkText);
        break;
    case VolOutcome::BelowBeginningStation:
    case VolOutcome::IncompleteRows:
        CalculationFailed(VolumeStatusText(s.outcome));
        break;
    // This outcome also beeps and shows a modal message in addition to the status text.
    case VolOutcome::StationNotAbovePrevious:
        CalculationFailed(VolNotAbovePreviousText);
        Beep();
        ShowMessage(this, QMessageBox::Critical, VolNotAbovePreviousText);
        break;
    case VolOutcome::Error:
        ShowCalculationError();
        break;
    }
}

// Converts only the three input columns; the computed columns 3 to 8 are left as they are. An
// unrecognised key (system 0) or the grid's current system does nothing.
void Volumes::convertGrid(const QString& key) {
    Grid* grid = dxGrid1();
    // Commits the open editor so that a value still being typed is converted as well.
    grid->CommitOpenEditor();
    const int system = SystemOfUnitKey(Std(key));
    if (system == 0 || system == gridSystem_) return;
    const bool wasEnglish = gridSystem_ == EnglishSystem;
    InBatchKeepingFocus([&] {
    for (int r = 0; r < grid->RowCount(); ++r) {
        for (int c = 0; c <= 2; ++c) {
            const std::string cell = Std(grid->CellValue(r, c));
            // Empty or non-numeric cells are left unchanged.
            if (!IsNumericText(cell)) continue;
            // The station goes through the very routine that converts the Beginning Station entry.
            const SwitchedValue switched =
                ConvertValueForSwitch(c == 0 ? "Station" : "Area", cell, Std(key), wasEnglish);
            // A value the new units cannot show is cleared from its cell and reported.
            if (switched.outcome == SwitchedValue::Outcome::OutOfRange) {
                grid->SetCellValue(r, c, QString());
                NoteUnshowableConversion();
            } else if (switched.outcome == SwitchedValue::Outcome::Converted) {
                grid->SetCellValue(r, c, Qs(switched.text));
            }
        }
    }
    });
    // Updated after conversion, so calling again with the same key does nothing.
    gridSystem_ = system;
}

// Runs the changes with display updates suspended, then restores the focused cell, but only if a
// row was focused beforehand.
void Volumes::InBatchKeepingFocus(const std::function<void()>& changes) {
    Grid* grid = dxGrid1();
    const int row = grid->FocusedRow();
    const int column = grid->FocusedColumn();
    // The batch resets the grid's focused cell; putting it back is no move of the user's.
    const bool wasQuiet = sorting_;
    // Restoring the focus must not trigger station proposals in RowFocused.
    sorting_ = true;
    grid->BeginUpdate();
    changes();
    grid->EndUpdate();
    if (row >= 0) {
        grid->SetFocusedRow(row);
        grid->SetFocusedColumn(column);
    }
    sorting_ = wasQuiet;
}

void Volumes::ConvertGrid(const QString& key) { convertGrid(key); }

// Reapplies the box format and rewrites the captions, using the wording for after a switch and the
// new unit labels.
void Volumes::OnUnitsSwitched(const QString& /*key*/) {
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetDisplayFormat(kBoxFormat);
    SetColumnCaptions(true);
}

// The printed captions carry no units; WriteReport prints the unit labels as a separate line.
ReportGrid Volumes::PrintedGrid() const {
    const Grid* grid = dxGrid1();
    const QStringList captions = {"Station",  "Cut Area", "Fill Area",   "Cut Volume", "Adj. Cut Vol",
                                  "Fill Vol", "Adj Fill Vol", "Balance", "Net Balance"};
    const std::string stationFormat = DisplayFormatFor(mese, "Station");
    const std::string areaFormat = DisplayFormatFor(mese, "Area");
    std::vector<QStringList> rows;
    for (int r = 0; r < grid->RowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < VolColumnCount; ++c) {
            const std::string value = Std(grid->CellValue(r, c));
            // Station cells use the system's Station format, the two area columns its Area format,
            // and the computed columns VolCellFormat.
            const std::string format = c == 0 ? stationFormat : c <= 2 ? areaFormat : std::string(VolCellFormat);
            cells << Qs(FormatPattern(value, format));
        }
        // A station without areas is printed without its station (the first row's stays).
        if (r > 0 && grid->CellValue(r, 1).isEmpty() && grid->CellValue(r, 2).isEmpty()) cells[0].clear();
        rows.push_back(cells);
    }
    return ReportGrid::FromTexts(captions, std::move(rows));
}

// Entries, then results, then the grid; the nine unit kinds below follow the nine columns in
// order.
void Volumes::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    for (int i = 0; i < EntryCount(); ++i) AddFormLine(writer, DescriptionOfEntry(i), dxSpinEdit1(i), UnitsOfEntry(i));
    writer.DataLines();
    writer.SectionHeading("Results");
    for (int k = 0; k < ResultCount(); ++k) AddFormLine(writer, DescriptionOfResult(k), dxTextEdit1(k), UnitsOfResult(k));
    writer.DataLines();
    const QString key = Qs(SystemKey(mese));
    QStringList units;
    for (const char* kind : {"Station", "Area", "Area", "Volume", "Volume", "Volume", "Volume", "Volume", "Volume"})
        units << "(" + Qs(UnitLabel(Std(key), kind)) + ")";
    PrintGrid2(writer.Window(), writer.Sink(), writer.Y(), PrintedGrid(), units);
}

// Creates a form with no parent.
QWidget* CreateVolumes() { return new Volumes(); }

}  // namespace velmora
