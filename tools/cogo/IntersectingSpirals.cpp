/*
 * Runs the "Spiral Intersection" window: it declares nine entries, six results and a five-column
 * grid, then adds a Distance/Azimuth option row that decides what the ninth entry holds. Calculate
 * reads the nine entry texts with the mode and the window's unit system and hands them to
 * CalculateSpiralIntersection. It then clears the results and writes back the fields, the side and
 * the grid rows, and reports success only when the outcome is Found. WriteReport prints the
 * entries and results as shown, with the radius printed as a size plus the side of the turn.
 */
#include "tools/cogo/IntersectingSpirals.h"

#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/OptionButtons.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>

namespace velmora {

namespace {

// Index of the ninth entry, the only one whose caption, kind and unit the mode switch changes.
constexpr int kLastEntry = 8;
// The results' labels follow the entries' in one numbering.
constexpr int kFirstResultLabel = kLastEntry + 1;
// Captions of grid rows 0 to 2, written once by the constructor; the calculation may later
// overwrite row 2's caption, and row 3's caption comes only from the calculation.
const char* const kRowLabels[] = {"P.T.S", "Centerline Chord", "Centerline to Ext Pt"};

struct ModeEntry {
    const char* caption;
    const char* kind;
    const char* unitTag;
};

// Any mode but Azimuth gives the distance entry, which matches the default mode_ and the ninth
// entry as declared.
ModeEntry EntryOfMode(SpiralSearchMode mode) {
    if (mode == SpiralSearchMode::Azimuth) return {"Azimuth of External Line", "PositiveAngle", "Angle"};
    return {"Distance from External to Spiral", "Length", "Length"};
}

ToolDeclaration IntersectingSpiralsDeclaration() {
    ToolDeclaration d;
    d.caption = "Spiral Intersection";
    d.toolKey = "CogoIntersectingSpirals";
    d.helpPage = "intersectspirals.html";
    d.designSize = QSize(9705 / 15, 6015 / 15);
    // A refused value keeps the focus and nothing is calculated from it.
    const EntryHandling accepted{.leave = LeaveRule::CalculateIfAccepted};
    d.entries = {
        {"North Coordinate of Spiral", "Elevation", "Length", {}, {}, accepted},
        {"East Coordinate of Spiral", "Elevation", "Length", {}, {}, accepted},
        {"Azimuth of Tangent", "PositiveAngle", "Angle", {}, {}, accepted},
        {"Radius (neg=left)", "Elevation", "Length", {}, {}, accepted},
        {"Total Spiral Length", "Length", "Length", {}, {}, accepted},
        {"Offset Distance (neg=left)", "Elevation", "Length", {}, {}, accepted},
        {"North Coord of External Point", "Elevation", "Length", {}, {}, accepted},
        {"East Coord of External Point", "Elevation", "Length", {}, {}, accepted},
        {"Distance from External to Spiral", "Length", "Length", {}, {}, accepted},
    };
    // S and the side have unit labels without a caption, so the numbering runs on.
    d.results = {{"L", "Length", "Length"}, {"R", "Length", "Length"}, {"S", "Length", "", {}, " "},
                 {"X", "Length", "Length"}, {"Y", "Length", "Length"}, {"Centerline Spiral", "Length", "", {}, " "}};
    d.gridColumns = {{""},
                     {QString::fromUtf8("Azimuth (\u00B0)")},
                     {"Distance", "Length"},
                     {"Northing", "Length"},
                     {"Easting", "Length"}};
    d.hasGrid = true;
    // A failed search empties its own results; the side an earlier run
    // found stays shown beside them.
    d.failuresKeepShownFigures = true;
    d.recalculateCaption = false;
    // The grid is not converted: the calculation rewrites or clears it.
    d.unitsRecalculation = Recalculation::Always;
    d.guardText = SpiralIntersectWaitingText;
    d.successText = SpiralIntersectOkText;
    d.trapText = SpiralIntersectWaitingText;
    return d;
}

}  // namespace

IntersectingSpirals::IntersectingSpirals(QWidget* parent) : ToolForm(IntersectingSpiralsDeclaration(), parent) {
    setObjectName("IntersectingSpirals");
    // This window's headings are numbered the other way round: Label1 heads the entries.
    QLabel* entryHeading = findChild<QLabel*>("Label2");
    QLabel* resultHeading = findChild<QLabel*>("Label1");
    if (entryHeading && resultHeading) {
        entryHeading->setObjectName("Label1");
        resultHeading->setObjectName("Label2");
    }
    // S and the side carry no unit, so their unit labels are emptied; the side's label is also
    // hidden, and its description is aligned right so it sits against the value.
    for (int k : {2, 5}) UnitsOfResult(k)->clear();
    UnitsOfResult(5)->hide();
    DescriptionOfResult(5)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto* optionRow = new QHBoxLayout();
    const auto options = AddOptionButtons(this, optionRow, "Option1", {"Distance", "Azimuth"},
                                          {"Search by Distance", "Search by Azimuth"},
                                          [this](int i) { Option1Click(i); });
    // Button 0 is Distance and button 1 is Azimuth; Option1Click casts the index straight to
    // SpiralSearchMode, so this order must match the enum's.
    for (int i = 0; i < 2; ++i) options_[static_cast<size_t>(i)] = options[static_cast<size_t>(i)];
    EntryExtras()->addLayout(optionRow);

    Grid* grid = dxGrid1();
    // Every row is appended here, but only rows 0 to 2 get captions; row 3's caption is set and
    // cleared by the calculation.
    for (int r = 0; r < SpiralIntersectRows; ++r) grid->AppendRow();
    for (int r = 0; r < 3; ++r) grid->SetCellText(r, 0, kRowLabels[r]);
    grid->setMinimumHeight(5 * 24 + 10);

    // The Default button takes Enter; it is never shown.
    btnCalculate()->setDefault(true);
    btnCalculate()->hide();
    // An entry changed outside a calculation leaves the results without a report.
    DisablePrintOnEntryChanges(true);
}

// Out-of-range indexes give null, which Option1Click takes as a no-op.
QRadioButton* IntersectingSpirals::Option1(int index) const {
    return index >= 0 && index < 2 ? options_[static_cast<size_t>(index)] : nullptr;
}

void IntersectingSpirals::OnLoad() { dxSpinEdit1(0)->setFocus(Qt::OtherFocusReason); }

void IntersectingSpirals::Option1Click(int index) {
    QRadioButton* option = Option1(index);
    if (!option) return;
    if (!option->isChecked()) {
        option->setChecked(true);  // runs this handler again through its toggle
        return;
    }
    // The mode changes only on the pass where the button is checked. The run that follows meets an
    // empty ninth entry and ends on the waiting text until a new value is typed.
    mode_ = static_cast<SpiralSearchMode>(index);
    const ModeEntry e = EntryOfMode(mode_);
    ValueEditor* last = dxSpinEdit1(kLastEntry);
    SetDescription(What(kLastEntry), e.caption);
    // Emptied so that a distance is not read as an azimuth, or the other way round.
    last->SetEditValue(QString());
    last->SetTag(e.kind);
    UnitsOfEntry(kLastEntry)->setProperty("Tag", QString(e.unitTag));
    // Relabels and reformats in the window's own system; nothing is converted.
    SetToolUnits(Qs(SystemKey(mese)));
    btnPrint()->setEnabled(false);
    last->setFocus(Qt::OtherFocusReason);
    RunCalculation();
}

void IntersectingSpirals::ClearSpiralResults() {
    for (int i = 0; i < 5; ++i) dxTextEdit1(i)->SetEditValue(QString());
    Grid* grid = dxGrid1();
    for (int r = 0; r < SpiralIntersectRows; ++r)
        for (int c = 1; c < SpiralIntersectColumns; ++c) grid->SetCell(r, c, QString(), QString());
    // Row 3 is filled only when there is an offset, so its caption is cleared too; otherwise a run
    // without an offset would keep "Offset to External Pt".
    grid->SetCell(3, 0, QString(), QString());
}

void IntersectingSpirals::Calculate() {
    SpiralIntersectionInput in;
    // Texts go over exactly as held; the calculation decides whether an entry is empty and parses
    // the rest itself.
    for (int i = 0; i <= kLastEntry; ++i) in.entries[static_cast<size_t>(i)] = Std(dxSpinEdit1(i)->EditValue());
    in.mode = mode_;
    in.system = mese;
    const SpiralIntersectionResult r = CalculateSpiralIntersection(in);
    // Kept even when the run fails, because the calculation carries its pass count through any
    // failure.
    passes_ = r.passes;

    Grid* grid = dxGrid1();
    grid->BeginUpdate();
    // A failed run comes back with default fields and rows, so the rewrite below leaves them empty
    // as well; the clear covers cells the loop does not reach, such as row 3's caption when row
    // 3's text is empty.
    ClearSpiralResults();
    for (int i = 0; i < 5; ++i) {
        const SpiralIntersectValue& v = r.fields[static_cast<size_t>(i)];
        // The angle is a written text; lengths keep their full value.
        if (i == 2) {
            dxTextEdit1(i)->SetWrittenText(Qs(v.text));
        } else {
            dxTextEdit1(i)->SetEditValue(Qs(v.value));
        }
    }
    // Written only when non-empty: a failure keeps the side from the last successful run, as
    // failuresKeepShownFigures declares.
    if (!r.side.empty()) dxTextEdit1(5)->SetWrittenText(Qs(r.side));
    for (int row = 0; row < SpiralIntersectRows; ++row) {
        const SpiralIntersectRow& cells = r.rows[static_cast<size_t>(row)];
        // The labels of rows 0 and 1 are the grid's own; row 2's is kept until rewritten.
        if (row == 3 || (row == 2 && !cells[0].text.empty())) grid->SetCellText(row, 0, Qs(cells[0].text));
        for (int c = 1; c < SpiralIntersectColumns; ++c) {
            const SpiralIntersectValue& v = cells[static_cast<size_t>(c)];
            grid->SetCell(row, c, Qs(v.value), Qs(v.text));
        }
    }
    grid->EndUpdate();
    // Missing, Failed and Unsuccessful all go to the failure path, each with its own status text.
    if (r.outcome == SpiralIntersectOutcome::Found) {
        CalculationSucceeded(Qs(r.status));
    } else {
        CalculationFailed(Qs(r.status));
    }
}

void IntersectingSpirals::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    const auto line = [&](int i) { AddFormLine(writer, What(i), dxSpinEdit1(i), Units(i)); };
    line(0);
    line(1);
    // The tangent azimuth is an angle, so it prints without a unit.
    writer.LineNoUnit(What(2), dxSpinEdit1(2));
    line(3);
    line(4);
    writer.Line("Offset Distance", dxSpinEdit1(5)->DisplayText(), Units(5)->text());
    line(6);
    line(7);
    // In azimuth mode the last entry prints with no unit text.
    if (mode_ == SpiralSearchMode::Distance) {
        line(kLastEntry);
    } else {
        writer.Line(What(kLastEntry)->text(), dxSpinEdit1(kLastEntry)->DisplayText(), QString());
    }
    writer.DataLines();

    writer.SectionHeading("Results");
    AddFormLine(writer, What(kFirstResultLabel), dxTextEdit1(0), Units(kFirstResultLabel));
    // The radius prints as a size with the side of the turn.
    const QString unit = Units(kFirstResultLabel + 1)->text();
    // The radius is read back from the result's held value. Anything not above zero prints as Left
    // with its size: -300 prints as 300 with "(Left)", and 0 prints as 0 with "(Left)".
    const double radius = ParseNumber(Std(dxTextEdit1(1)->EditValue()));
    if (radius > 0) {
        writer.Line(What(kFirstResultLabel + 1)->text(), dxTextEdit1(1)->DisplayText(), unit + " (Right)");
    } else {
        writer.Line(What(kFirstResultLabel + 1)->text(), Qs(FormatPattern(-radius, DisplayFormatFor(mese))),
                    unit + " (Left)");
    }
    for (int k = 2; k <= 4; ++k)
        AddFormLine(writer, What(kFirstResultLabel + k), dxTextEdit1(k), Units(kFirstResultLabel + k));
    // The side is a word, so it has no unit.
    writer.LineNoUnit(What(kFirstResultLabel + 5), dxTextEdit1(5));
    writer.DataLines();
    writer.Grid(GridForReport(*dxGrid1()));
}

void IntersectingSpirals::ClearShownResults() {
    // The base clears the shared results first; the spiral fields and grid values are then cleared
    // here, which leaves the side and the captions of rows 0 to 2.
    ToolForm::ClearShownResults();
    ClearSpiralResults();
}

QWidget* CreateIntersectingSpirals() { return new IntersectingSpirals(); }

}  // namespace velmora
