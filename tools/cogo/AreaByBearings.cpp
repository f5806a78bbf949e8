/*
 * A window that computes the area enclosed by a traverse of courses, curves and angle resets held
 * in a five-column grid. Eleven exclusive radio options pick the mode. The mode decides what the
 * two entries mean, which limits they obey and how Add writes them into a row, with the mode code
 * in column 0. After each Add or Delete Row, Calculate copies every row as text, runs
 * CalculateTraverseArea and writes the returned rows back, removing closing-azimuth rows the
 * result names. It then shows the two area texts. gridSystem_ records the system the length
 * columns are in, so a units switch converts them only once per change.
 */
#include "tools/cogo/AreaByBearings.h"

#include "frame/core/AngleText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/cogo/AreaByBearingsCalc.h"
#include "tools/cogo/AreaGrid.h"
#include "tools/cogo/TraverseCalc.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <optional>

namespace velmora {

namespace {

// Indexed as the button ids: 0 to 5 are the modes and 6 to 10 the reset angles. The quadrant
// captions appear in both groups and carry leading spaces, which the accessible names trim away.
const char* const kOptionCaptions[11] = {"NW", " NE", "SW", " SE", "AZ (North Azimuth)", "Curve from PC",
                                         "NW", " NE", "SW", " SE", "Azimuth"};

// In these five modes the distance entry, its label and its units are hidden.
bool IsResetMode(int index) { return index >= 6 && index <= 10; }

ToolDeclaration AreaByBearingsDeclaration() {
    ToolDeclaration d;
    d.caption = "Area by Bearing and Distances";
    d.toolKey = "CogoAreaByBearings";
    d.helpPage = "areacalculationbybearinganddistance.html";
    d.designSize = QSize(720, 600);
    d.hasCalculateButton = true;
    d.recalculateCaption = false;
    // The two entries make the next course; the area is the table's. The
    // bearing's angle limit comes before the kind's check; the window handles its leaving.
    d.entries = {{"Bearing", "PositiveAngle", "", {}, {}, {.leave = LeaveRule::Nothing, .feedsAddOnly = true}},
                 {"Distance", "Elevation", "Length", {}, {}, {.leave = LeaveRule::CheckOnly, .feedsAddOnly = true}}};
    // Both results carry the description "Area". The second description is hidden in the
    // constructor, and the report prints the first description for both results.
    d.results = {{"Area", "Length", ""}, {"Area", "Length", ""}};
    // Column 0 holds the mode code, 1 and 2 a bearing and distance, and 3 and 4 a curve's delta
    // and radius.
    d.gridColumns = {{"Direction Type", {}, 130, true},
                     {"Bearing", {}, 110, false},
                     {"Distance", "Length", 110, false},
                     {"Delta", {}, 110, false},
                     {"Radius", "Length", 110, false}};
    d.hasGrid = true;
    d.unitsRecalculation = Recalculation::Always;
    d.successText = BearingAreaOkText;
    d.trapText = BearingAreaWaitingText;
    return d;
}

// An angle text read as a plain number (a shown angle in its d.mmss form).
std::optional<double> PlainAngle(const QString& text) { return ReadNumericText(NormalizeAngleText(Std(text))); }

}  // namespace

AreaByBearings::AreaByBearings(QWidget* parent) : ToolForm(AreaByBearingsDeclaration(), parent) {
    setObjectName("AreaByBearings");
    edtDirection()->setObjectName("edtDirection");
    edtDistance()->setObjectName("edtDistance");
    lblBearing()->setObjectName("lblBearing");
    lblDistance()->setObjectName("lblDistance");
    UnitsOfEntry(1)->setObjectName("Units(0)");
    DescriptionOfResult(1)->hide();
    dxTextEdit1(1)->setAccessibleName("Area in acres or hectares");

    auto* label6 = new QLabel(
        "Select a direction then enter the appropriate data. Area will be automatically calculated.", this);
    label6->setObjectName("Label6");
    label6->setWordWrap(true);
    EntryExtras()->addWidget(label6);

    auto* frame1 = new QGroupBox("Mode", this);
    frame1->setObjectName("Frame1");
    auto* frame2 = new QGroupBox("Reset Angle", frame1);
    frame2->setObjectName("Frame2");
    auto* modeLayout = new QGridLayout(frame1);
    auto* resetLayout = new QGridLayout(frame2);
    auto* group = new QButtonGroup(this);
    // One QButtonGroup spans both boxes, so choosing a reset option unchecks the mode option.
    // Example of placement: index 5 ("Curve from PC") goes to row 2, column 1 of the mode box, and
    // index 8 goes to row 1, column 0 of the reset box.
    for (int i = 0; i < 11; ++i) {
        QWidget* parentBox = i < 6 ? frame1 : frame2;
        auto* option = new QRadioButton(kOptionCaptions[i], parentBox);
        option->setObjectName(QStringLiteral("optDir(%1)").arg(i));
        option->setAccessibleName(i < 6 ? QStringLiteral("Mode %1").arg(QString(kOptionCaptions[i]).trimmed())
                                        : QStringLiteral("Reset %1").arg(QString(kOptionCaptions[i]).trimmed()));
        group->addButton(option, i);
        if (i < 6)
            modeLayout->addWidget(option, i / 2, i % 2);
        else
            resetLayout->addWidget(option, (i - 6) / 2, (i - 6) % 2);
        options_[static_cast<size_t>(i)] = option;
        // Bound to clicked, so the setChecked calls in OnLoad and ChooseMode do not re-enter
        // ChooseMode.
        connect(option, &QRadioButton::clicked, this, [this, i] { ChooseMode(i); });
    }
    modeLayout->addWidget(frame2, 3, 0, 1, 2);
    options_[0]->setChecked(true);
    EntryExtras()->addWidget(frame1);

    auto* buttons = new QHBoxLayout();
    btnAdd_ = new QPushButton("Add", this);
    btnAdd_->setObjectName("btnAddValues");
    btnAdd_->setAccessibleName("Add Row");
    // Stays disabled until checkAddButton finds the entries fit the mode.
    btnAdd_->setEnabled(false);
    btnAdd_->setAutoDefault(true);
    btnDel_ = NewDeleteRowButton(this);
    buttons->addWidget(btnAdd_);
    buttons->addStretch(1);
    buttons->addWidget(btnDel_);
    EntryExtras()->addLayout(buttons);
    connect(btnAdd_, &QPushButton::clicked, this, &AreaByBearings::AddValues);
    connect(btnDel_, &QPushButton::clicked, this, &AreaByBearings::DeleteRow);

    // The hidden Calculate button takes no part.
    btnCalculate()->hide();

    // A change the user makes clears the status. keepStatus_ is set only while AddValues empties
    // the entries. Either way, Add is re-evaluated.
    for (ValueEditor* e : {edtDirection(), edtDistance()})
        connect(e, &ValueEditor::ValueChanged, this, [this] {
            if (!keepStatus_) SetStatusText(QString());
            checkAddButton();
        });
    // The declaration leaves the bearing's leave handling to the window, and DirectionLeft applies
    // the mode's angle limit.
    connect(edtDirection(), &ValueEditor::LostFocus, this, &AreaByBearings::DirectionLeft);

    GridFamilyDecl families;
    families.afterEdit = AfterEdit::Calculate;
    families.shadeRowsWhoseFirstCellIs = ClosingAzimuthKind;
    families.rowLocks = {{{ClosingAzimuthKind}, {}}, {{"Curve Right", "Curve Left"}, {3, 4}}, {{}, {1, 2}}};
    // The grid's own delete rule is off; the window's DeleteRow handles the button.
    families.deleteRow = DeleteRowRule::None;
    families_ = new GridFamilies(*this, *dxGrid1(), std::move(families));
    // A typed course or curve shows what the calculation writes at once: the
    // angles in degrees, minutes and seconds, the lengths in the system's format.
    const auto shown = [](int column, const QString& value, MeasurementSystem system) -> std::optional<QString> {
        // Distance and radius are shown in the system's Length format. Bearing and delta are shown
        // as degrees, minutes and seconds. Blank or unreadable angles stay as typed.
        if (column == 2 || column == 4) return PatternCellText(value, DisplayFormatFor(system, "Length"));
        if ((column != 1 && column != 3) || value.trimmed().isEmpty()) return std::nullopt;
        const std::optional<double> degrees = AngleEntryDegrees(Std(value));
        if (!degrees) return std::nullopt;
        return Qs(DegreesToDmsDisplay(*degrees));
    };
    ShowCommittedCells(*dxGrid1(), shown);
}

QRadioButton* AreaByBearings::optDir(int index) const {
    return index >= 0 && index < 11 ? options_[static_cast<size_t>(index)] : nullptr;
}

void AreaByBearings::OnLoad() {
    gridSystem_ = mese;
    // The grid always has at least one row.
    if (dxGrid1()->RowCount() == 0) dxGrid1()->AppendRow();
    // A course's bearing and a curve's delta are angles, checked as the entries' are.
    SetColumnKind(*dxGrid1(), 1, "Bearing");
    SetColumnKind(*dxGrid1(), 3, "Angle");
    // Each load starts in the first quadrant mode, and ChooseMode empties both entries.
    options_[0]->setChecked(true);
    ChooseMode(0);
}

void AreaByBearings::ChooseMode(int index) {
    // An index outside 0 to 10 leaves the mode unchanged.
    if (index < 0 || index > 10) return;
    mode_ = index;
    modeCode_ = Qs(modeCode(index));
    // Keeps the radio in step when the mode is chosen by code rather than by a click.
    if (!options_[static_cast<size_t>(index)]->isChecked()) options_[static_cast<size_t>(index)]->setChecked(true);
    edtDirection()->SetEditValue(QString());
    edtDistance()->SetEditValue(QString());
    // Indices 0 to 4 take a bearing, the curve takes a delta, and the reset modes take a new
    // angle.
    SetDescription(lblBearing(), index <= 4 ? "Bearing (d.mmss)" : index == CurveMode ? "Delta (d.mmss)" : "New Angle (d.mmss)");
    const bool reset = IsResetMode(index);
    SetDescription(lblDistance(), reset ? "" : index == CurveMode ? "Radius (neg=left)" : "Distance");
    if (!reset) {
        // The tag and format follow the kind, and the format follows the current system.
        const QString kind = index == CurveMode ? "Elevation" : "Length";
        edtDistance()->SetTag(kind);
        edtDistance()->SetDisplayFormat(Qs(DisplayFormatFor(mese, Std(kind))));
    }
    lblDistance()->setVisible(!reset);
    edtDistance()->setVisible(!reset);
    UnitsOfEntry(1)->setVisible(!reset);
    checkAddButton();
    // With OtherFocusReason, which DirectionLeft treats as a move made by the program.
    if (isVisible()) edtDirection()->setFocus(Qt::OtherFocusReason);
}

// Example: in NE mode 95 exceeds 90 and is refused, while in curve mode it passes.
double AreaByBearings::AngleLimit() const {
    if (mode_ == CurveMode) return 180;
    if (mode_ == AzimuthMode || mode_ == ResetAzimuthMode) return 360;
    return 90;
}

void AreaByBearings::DirectionLeft(Qt::FocusReason reason) {
    // Switching windows is not leaving the entry, nor is a move the program makes.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::OtherFocusReason)
        return;
    // Ignored while the window is hidden or a calculation is running.
    if (!isVisible() || CalculationBusy()) return;
    ValueEditor* e = edtDirection();
    if (RefuseUnreadAngle(e)) return;
    if (!e->EditValue().isEmpty()) {
        const std::optional<double> angle = PlainAngle(e->EditValue());
        // The angle is compared as a plain d.mmss number: 89.5959 passes a limit of 90, while 90.3
        // fails it.
        if (angle && *angle > AngleLimit()) {
            RefuseEntry(e, QStringLiteral("Angle must be less than or equal to %1").arg(AngleLimit()));
            return;
        }
    }
    // Only after the limit check does the entry's ordinary kind check run.
    ValidateEntry(e);
}

void AreaByBearings::checkAddButton() {
    const QString angleText = edtDirection()->EditValue();
    std::optional<double> angle;
    if (!angleText.isEmpty()) angle = PlainAngle(angleText);
    const QString distanceText = edtDistance()->EditValue();
    bool enable = false;
    // An empty or unreadable angle always leaves Add disabled.
    if (angle) {
        if (mode_ == CurveMode) {
            enable = *angle <= 180;
        } else if (mode_ == AzimuthMode) {
            const std::optional<double> d = ReadNumericText(Std(distanceText));
            // An azimuth course also needs a distance that reads as a number above 0.
            enable = *angle <= 360 && d && *d > 0;
        } else if (mode_ == ResetAzimuthMode) {
            enable = *angle <= 360;
        } else {
            // Quadrant bearings need a distance. Quadrant resets hide the distance, so isHidden
            // lets them through with the angle alone.
            enable = *angle <= 90 && (!distanceText.isEmpty() || edtDistance()->isHidden());
        }
    }
    btnAdd_->setEnabled(enable);
}

void AreaByBearings::AddValues() {
    // A direct call while Add is disabled does nothing.
    if (!btnAdd_->isEnabled()) return;
    // A refused value is no course: nothing goes into the grid, and the
    // refusal stays in sight with the entry to correct.
    if (!EntriesAccepted({edtDirection(), edtDistance()})) return;
    Grid* grid = dxGrid1();
    // The open editor is committed first, so its text counts when the next free row is found.
    grid->CommitOpenEditor();
    AddRecord([&] {
        // If no free row lies inside the grid, a new row is appended.
        int row = FindNextFreeRow(*grid);
        if (row < 0 || row >= grid->RowCount()) row = grid->AppendRow();
        grid->SetCellValue(row, 0, modeCode_);
        if (mode_ == CurveMode) {
            grid->SetCellValue(row, 3, edtDirection()->EditValue());
            grid->SetCellValue(row, 4, edtDistance()->EditValue());
        } else if (modeCode_.startsWith('R')) {
            grid->SetCellValue(row, 1, edtDirection()->EditValue());
            grid->SetCellValue(row, 2, "Reset");
        } else {
            grid->SetCellValue(row, 1, edtDirection()->EditValue());
            grid->SetCellValue(row, 2, edtDistance()->EditValue());
        }
    });
    // The whole table is recalculated after every Add.
    RunCalculation();
    // The program's own emptying keeps the calculation's status: a refusal
    // of the row just added must stay readable.
    keepStatus_ = true;
    edtDirection()->SetEditValue(QString());
    edtDistance()->SetEditValue(QString());
    keepStatus_ = false;
    edtDirection()->setFocus(Qt::OtherFocusReason);
}

// Deletes the first closing-azimuth row, then the focused row. If the focused row was the closing
// row, only that row goes. Example: with the closing row at 4 and focus on 2, rows 4 and 2 are
// removed. With the closing row at 3 and focus on 5, the focus shifts to 4 and that row goes. With
// no valid focus, the last row is removed.
void AreaByBearings::DeleteRow() {
    Grid* grid = dxGrid1();
    grid->CommitOpenEditor();
    int focused = grid->FocusedRow();
    bool done = false;
    for (int r = 0; r < grid->RowCount(); ++r)
        if (grid->CellValue(r, 0) == ClosingAzimuthKind) {
            grid->RemoveRow(r);
            // With the closing row focused, only the closing row goes.
            if (focused == r) done = true;
            if (focused > r) --focused;
            break;
        }
    if (!done && grid->RowCount() > 0) grid->RemoveRow(focused >= 0 && focused < grid->RowCount() ? focused : grid->RowCount() - 1);
    btnPrint()->setEnabled(false);
    RunCalculation();
}

void AreaByBearings::convertGrid() {
    // Returns unless the system differs from the one the grid's lengths are in, so repeated calls
    // convert only once.
    if (mese == gridSystem_) return;
    gridSystem_ = mese;
    // In the columns' own format, as the calculation writes them: a run
    // withheld by a refusal elsewhere leaves them so.
    ConvertLengthCells(*dxGrid1(), {2, 4}, mese == MetricSystem, Qs(DisplayFormatFor(mese, "Length")));
}

// The key is ignored; the conversion goes by mese.
void AreaByBearings::ConvertGrid(const QString& /*key*/) { convertGrid(); }

void AreaByBearings::ClearShownResults() {
    // Emptied of its kind only, it would read as a course the user added.
    Grid* grid = dxGrid1();
    // Works bottom-up so each removal does not shift rows not yet checked. Unlike DeleteRow, every
    // closing row is removed here.
    for (int r = grid->RowCount() - 1; r >= 0; --r)
        if (grid->CellValue(r, 0) == ClosingAzimuthKind) grid->RemoveRow(r);
    ToolForm::ClearShownResults();
}

void AreaByBearings::Calculate() {
    // Both area texts are emptied first, so a failed run leaves no area shown.
    ShowAreaTexts(*this, {}, {});
    SetStatusText(QString());
    Grid* grid = dxGrid1();
    // Every grid row, blanks included, is passed as text.
    std::vector<BearingRow> rows(static_cast<size_t>(grid->RowCount()));
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < BearingColumnCount; ++c) rows[static_cast<size_t>(r)].values[static_cast<size_t>(c)] = Std(grid->CellValue(r, c));
    const BearingAreaResult result = CalculateTraverseArea(rows, mese);

    grid->BeginUpdate();
    // From the bottom up, so the indices still name the rows given.
    for (auto it = result.removedClosingRows.rbegin(); it != result.removedClosingRows.rend(); ++it) grid->RemoveRow(*it);
    for (size_t r = 0; r < result.rows.size(); ++r) {
        // The result may hold more rows than the grid has, and the extras are appended.
        const int row = static_cast<int>(r) < grid->RowCount() ? static_cast<int>(r) : grid->AppendRow();
        const BearingRow& cells = result.rows[r];
        for (int c = 0; c < BearingColumnCount; ++c) {
            const QString value = Qs(cells.values[static_cast<size_t>(c)]);
            const QString& shown = Qs(cells.shown[static_cast<size_t>(c)]);
            // With a display text, both value and display are set. Otherwise a cell is rewritten
            // only when its value differs.
            if (!shown.isEmpty())
                grid->SetCell(row, c, value, shown);
            else if (grid->CellValue(row, c) != value)
                grid->SetCellValue(row, c, value);
        }
    }
    grid->EndUpdate();

    ShowAreaTexts(*this, Qs(result.results[0]), Qs(result.results[1]));
    if (result.outcome == BearingAreaOutcome::Measured)
        CalculationSucceeded(Qs(result.status));
    else
        // A message leaves no area: no report may pair these rows with an old one.
        CalculationFailed(Qs(result.status));
}

// Prints the heading, the grid, both area lines and then the data lines.
void AreaByBearings::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Results");
    writer.Grid(GridForReport(*dxGrid1()));
    // Both lines use the first result's description, because the second one is hidden.
    for (int i = 0; i < 2; ++i) writer.LineNoUnit(DescriptionOfResult(0), dxTextEdit1(i));
    writer.DataLines();
}

QWidget* CreateAreaByBearings() { return new AreaByBearings(); }

}  // namespace velmora
