#include "tools/channels/NaturalChannels.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/FieldFrame.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/channels/ChannelForm.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>
#include <optional>

namespace velmora {

namespace {

constexpr int kGridRows = 100;
constexpr int kFirstResult = 5;  // wetted area; then perimeter, velocity, Froude number
const QString kWaiting = QString::fromUtf8(NaturalWaitingText);
const QString kSlopeFormat = QStringLiteral("0.0000");

ResultDecl ResultField(const char* description, const char* kind, const char* unitCaption, const char* labelName) {
    return {description, kind, "", labelName, unitCaption};
}

ToolDeclaration NaturalChannelsDeclaration() {
    ToolDeclaration d;
    d.caption = "Natural Channels";
    d.toolKey = "HydraulicsNaturalChannels";
    d.helpPage = "naturalchannel.html";
    d.designSize = QSize(9030 / 15, 6900 / 15);
    d.clearsEditorsAtLoad = false;
    d.entryHeading = QString();
    d.resultHeading = QString();
    d.entries = {{"Flow Depth", "Length", "Length"}, {"Flow Rate", "Flow", "Flow"},
                 ChannelSlopeEntry("Channel Slope", "V:H")};
    // In the order of their numbers: the three mirrors of the entries, the
    // regime, the hidden solved value, then area, perimeter, velocity, Froude.
    d.results = {ResultField("Flow Depth", "", "ft", "Label3(0)"),
                 ResultField("Flow Rate", "", "cfs", "Label3(1)"),
                 ResultField("Channel Slope", "Slope", "V:H", "Label3(2)"),
                 ResultField("Flow Regime", "", "", "What(12)"),
                 ResultField("Flow Elevation", "", "", "What(4)"),
                 ResultField("Wetted Area", "", "---", "What(5)"),
                 ResultField("Wetted Perimeter", "", "---", "What(6)"),
                 ResultField("Flow Velocity", "", "---", "What(7)"),
                 ResultField("Froude's Number", "Misc", "", "What(8)")};
    d.gridColumns = {{"Distance", "Length", 100, false}, {"Elevation", "Length", 100, false},
                     {"Manning's N", {}, 100, false}};
    d.hasGrid = true;
    // The switch recalculates on the window's own flag, which the grid's focus clears.
    d.unitsRecalculation = Recalculation::Never;
    d.guardText = kWaiting;
    d.trapText = kWaiting;
    d.successText = "Data entry okay";
    return d;
}

// The pattern a section cell's number is shown in: the distance and the
// elevation as lengths of the system, the roughness to three decimals.
std::string SectionCellPattern(int column, MeasurementSystem system) {
    return column < 2 ? DisplayFormatFor(system, "Length") : "#0.000";
}

// A converted cell keeps its whole value; beyond what a field shows it is shown as kept.
QString StoredCellText(double v) { return Qs(std::fabs(v) < 1e15 ? ShortestText(v) : GeneralText(v)); }
QString ShownCellText(double v, const std::string& format) {
    return std::fabs(v) <= LargestShownValue ? Qs(FormatPattern(v, format)) : StoredCellText(v);
}

}  // namespace

NaturalChannels::NaturalChannels(QWidget* parent) : ToolForm(NaturalChannelsDeclaration(), parent) {
    setObjectName("NaturalChannels");
    const int unitNumbers[] = {9, 10, 11, -1, -1, 5, 6, 7, -1};
    for (int k = 0; k < ResultCount(); ++k)
        if (QLabel* unit = UnitsOfResult(k)) unit->setObjectName(QStringLiteral("Units(%1)").arg(unitNumbers[k]));
    UnitsOfEntry(2)->setProperty("Tag", "Misc");
    dxTextEdit1(4)->hide();
    DescriptionOfResult(4)->hide();

    auto* instruction = new QLabel("Enter 2 unknowns and solve for the third", this);
    instruction->setObjectName("Label1");
    EntryExtras()->addWidget(instruction);

    // "Solve for": each entry's row led by its option button; the entries'
    // own labels only name them in the report.
    options_ = std::make_unique<OptionButtons>(this, "Option1", QStringList{"Flow Depth", "Flow Rate", "Channel Slope"},
                                               [this](int i) { OptionClicked(i); });
    QGroupBox* solveFor = FrameFields(this, EntryExtras(), "Solve for", {dxSpinEdit1(0), dxSpinEdit1(1), dxSpinEdit1(2)});
    solveFor->setObjectName("Frame1");
    auto* solveRows = static_cast<QGridLayout*>(solveFor->layout());
    for (int i = 0; i < 3; ++i) {
        solveRows->removeWidget(DescriptionOfEntry(i));
        DescriptionOfEntry(i)->hide();
        solveRows->addWidget(Option1(i), i, 0);
    }

    // "Cross Section Points": the instruction, Delete Row and the grid, taking the window's growth.
    Grid* grid = dxGrid1();
    auto* bodyLayout = qobject_cast<QVBoxLayout*>(grid->parentWidget()->layout());
    auto* points = new QGroupBox("Cross Section Points", this);
    points->setObjectName("Frame2");
    auto* pointsLayout = new QVBoxLayout(points);
    auto* pointsLabel = new QLabel("Enter at least 2 cross section points", points);
    pointsLabel->setObjectName("Label2");
    pointsLayout->addWidget(pointsLabel);
    if (bodyLayout) {
        bodyLayout->removeWidget(grid);
        bodyLayout->setStretch(0, 1);
    }
    pointsLayout->addWidget(grid, 1);
    grid->setMinimumHeight(150);
    EntryExtras()->addWidget(points, 1);
    if (auto* left = qobject_cast<QBoxLayout*>(EntryExtras()->parent())) {
        left->setStretch(left->indexOf(EntryExtras()), 1);
        left->setStretch(left->count() - 1, 0);
    }

    QGroupBox* results = FrameFields(this, ResultExtras(), "Results",
                                     {dxTextEdit1(0), dxTextEdit1(1), dxTextEdit1(2), dxTextEdit1(5), dxTextEdit1(6),
                                      dxTextEdit1(7), dxTextEdit1(8), dxTextEdit1(3)});
    results->setObjectName("Frame3");

    GridFamilyDecl families;
    families.keys = {CellKeys::SignedDecimal, CellKeys::SignedDecimal, CellKeys::UnsignedDecimal};
    families.afterEdit = AfterEdit::Nothing;
    families.deleteRow = DeleteRowRule::DeleteOnly;
    // Nothing is recalculated, but a report must not pair the shorter grid with the old results.
    families.deleteOfTextDisablesPrint = true;
    families_ = new GridFamilies(*this, *grid, std::move(families));
    families_->AddDeleteRowButton();
    // A typed point shows the row's format from its commit on, not only once its row is left.
    ShowCommittedCellsThrough(*grid, SectionCellPattern);
    connect(grid, &Grid::CellEditAccepted, this, [this] { GridRecalculate(); });
    connect(grid, &Grid::FocusedColumnChanged, this, [this] {
        calculated_ = false;
        GridRecalculate();
    });
    connect(grid, &Grid::FocusedRowChanged, this, [this](int oldRow, int) {
        calculated_ = false;
        if (oldRow >= 0) RowLeft(oldRow);
        GridRecalculate();
    });

    DisablePrintOnEntryChanges();
    connect(this, &ToolForm::RefusalChanged, this, [this] {
        for (int i = 0; i < 3; ++i) SyncMirror(i);
    });
    for (int i = 0; i < 3; ++i) {
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this, [this, i] { SyncMirror(i); });
        // A mirror always shows its entry's value, whatever emptied or converted it.
        connect(dxTextEdit1(i), &ValueEditor::ValueChanged, this, [this, i] {
            if (dxTextEdit1(i)->EditValue() != MirroredValue(i)) SyncMirror(i);
        });
    }
}

NaturalChannels::~NaturalChannels() = default;

QPushButton* NaturalChannels::btnDel() const { return findChild<QPushButton*>("btnDel"); }

SolveFor NaturalChannels::Solving() const {
    switch (options_->Selected()) {
    case 1: return SolveFor::Flow;
    case 2: return SolveFor::Slope;
    default: return SolveFor::Depth;
    }
}

void NaturalChannels::OnLoad() {
    dxGrid1()->AppendTextRows(kGridRows, [](int, int) { return QString(); });
    calculated_ = false;
    dxSpinEdit1(2)->SetDisplayFormat(kSlopeFormat);
    SyncMirrorUnits();
    for (int i = 0; i < 3; ++i) SyncMirror(i);
    dxTextEdit1(3)->SetEditValue(QString());
    options_->Click(0);
}

QString NaturalChannels::MirroredValue(int i) const {
    // A copy among the results shows only a value the entry took: never a
    // refused one or one a refused key cut, nor a text that is no number a
    // field can show.
    const QString value = InputOf(dxSpinEdit1(i));
    const std::optional<double> v = ReadNumericText(Std(value));
    return v && std::fabs(*v) <= LargestShownValue ? value : QString();
}

void NaturalChannels::SyncMirror(int i) {
    ValueEditor* mirror = dxTextEdit1(i);
    mirror->SetDisplayFormat(dxSpinEdit1(i)->DisplayFormat());
    const QString value = MirroredValue(i);
    if (mirror->EditValue() != value) mirror->SetEditValue(value);
}

void NaturalChannels::SyncMirrorUnits() {
    for (int i = 0; i < 3; ++i) UnitsOfResult(i)->setText(UnitsOfEntry(i)->text());
}

void NaturalChannels::OptionClicked(int i) {
    for (int k = 0; k < 3; ++k) dxSpinEdit1(k)->setEnabled(k != i);
    update();
    btnPrint()->setEnabled(false);
    RunCalculation();
}

void NaturalChannels::ClearResults() {
    // The regime and every figure of the last solve.
    for (int k = 3; k <= 8; ++k) dxTextEdit1(k)->SetEditValue(QString());
}

std::vector<SectionRow> NaturalChannels::GridRows() const {
    const Grid* grid = dxGrid1();
    std::vector<SectionRow> rows(static_cast<size_t>(grid->RowCount()));
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < 3; ++c) rows[static_cast<size_t>(r)][static_cast<size_t>(c)] = Std(grid->CellValue(r, c));
    return rows;
}

void NaturalChannels::Calculate() {
    ClearResults();
    NaturalChannelInput in;
    in.solveFor = Solving();
    in.depth = Std(dxSpinEdit1(0)->EditValue());
    in.flow = Std(dxSpinEdit1(1)->EditValue());
    in.slope = Std(dxSpinEdit1(2)->EditValue());
    in.rows = GridRows();
    in.system = mese;
    last_ = {};
    last_ = SolveNaturalChannel(in);
    if (!last_.solved) {
        CalculationFailed(Qs(last_.message));
        return;
    }
    const int solved = static_cast<int>(in.solveFor);
    dxTextEdit1(4)->SetWrittenText(Qs(last_.solvedText));
    // The entry keeps the solved value whole; its display format shows the solve's digits.
    dxSpinEdit1(solved)->SetEditValue(last_.solvedValue);

    const QString key = Qs(SystemKey(mese));
    const QString format = Qs(DisplayFormatFor(mese, "Length"));
    const double figures[] = {last_.area, last_.perimeter, last_.velocity, last_.froude};
    const char* kinds[] = {"Area", "Length", "SmallSpeed", "Misc"};
    for (int k = 0; k < 4; ++k) {
        ValueEditor* field = dxTextEdit1(kFirstResult + k);
        field->SetTag(kinds[k]);
        field->SetEditValueShownAs(Qs(ShortestText(figures[k])), format);
    }
    const QString unitCaptions[] = {Qs(UnitLabel(Std(key), "Area")), Qs(UnitLabel(Std(key), "Length")),
                                    mese == EnglishSystem ? QStringLiteral("ft/s") : QStringLiteral("m/s")};
    for (int k = 0; k < 3; ++k) {
        QLabel* unit = UnitsOfResult(kFirstResult + k);
        unit->setText(unitCaptions[k]);
        unit->setProperty("Tag", kinds[k]);
    }
    dxTextEdit1(3)->SetWrittenText(Qs(last_.regime));
    SyncMirrorUnits();
    calculated_ = true;
    CalculationSucceeded();
}

void NaturalChannels::GridRecalculate() {
    if (CalculationBusy()) return;
    SetStatusText(kWaiting);
    if (dxGrid1()->FocusedRow() >= 0) RunCalculation();
}

void NaturalChannels::RowLeft(int row) {
    Grid* grid = dxGrid1();
    if (row >= grid->RowCount()) return;
    // Only the shown text is rounded: later calculations use the values as typed.
    for (int c = 0; c < 3; ++c) {
        const QString value = grid->CellValue(row, c);
        if (const std::optional<QString> shown = PatternCellText(value, SectionCellPattern(c, mese)))
            grid->SetCell(row, c, value, *shown);
    }
}

void NaturalChannels::convertGrid(const QString& tounits) {
    const MeasurementSystem system = SystemOfUnitKey(Std(tounits));
    if (system == 0) return;
    Grid* grid = dxGrid1();
    const double feetPerMetre = 1 / MetresPerFoot;
    const std::string format = DisplayFormatFor(mese, "Length");
    grid->BeginUpdate();
    for (int r = 0; r < grid->RowCount(); ++r) {
        for (int c = 0; c < 2; ++c) {
            // Only numbers are converted: a text that holds none stays as typed.
            const std::optional<double> v = SectionCellNumber(Std(grid->CellValue(r, c)));
            if (!v) continue;
            const double converted = system == EnglishSystem ? *v * feetPerMetre : *v / feetPerMetre;
            if (!std::isfinite(converted)) continue;
            grid->SetCell(r, c, StoredCellText(converted), ShownCellText(converted, format));
        }
    }
    grid->EndUpdate();
}

void NaturalChannels::OnUnitsSwitching(const QString& /*key*/) { wasEnglish_ = IsEnglish(); }

void NaturalChannels::ConvertGrid(const QString& key) {
    // The button of the system in force converts nothing.
    if ((SystemOfUnitKey(Std(key)) == EnglishSystem) != wasEnglish_) convertGrid(key);
}

void NaturalChannels::OnUnitsSwitched(const QString& /*key*/) {
    SyncMirrorUnits();
    for (int i = 0; i < 3; ++i) SyncMirror(i);
    if (calculated_) RunCalculation();
    dxSpinEdit1(2)->SetDisplayFormat(kSlopeFormat);
    SyncMirror(2);
}

void NaturalChannels::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    const int solved = static_cast<int>(Solving());
    for (int i = 0; i < 3; ++i)
        if (i != solved) AddFormLine(writer, DescriptionOfEntry(i), dxSpinEdit1(i), UnitsOfEntry(i));
    writer.DataLines();
    writer.Grid(GridForReport(*dxGrid1()));
    writer.SectionHeading("Results");
    for (int i = 0; i < 3; ++i) AddFormLine(writer, DescriptionOfEntry(i), dxTextEdit1(i), UnitsOfEntry(i));
    for (int k = kFirstResult; k <= 7; ++k) AddFormLine(writer, DescriptionOfResult(k), dxTextEdit1(k), UnitsOfResult(k));
    writer.LineNoUnit(DescriptionOfResult(8), dxTextEdit1(8));
    writer.Line(DescriptionOfResult(3)->text(), dxTextEdit1(3)->DisplayText(), QString());
    writer.DataLines();
}

QWidget* CreateNaturalChannels() { return new NaturalChannels(); }

}  // namespace velmora
