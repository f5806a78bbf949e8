/*
 * Hosts the Offsets window: seven entries describe a baseline (a circular curve, a spiral or a
 * tangent), and a grid takes points to measure against it. The entries are checked only by the
 * Lock button, which hands them to the calculation's LockBaseline and, on success, keeps the
 * returned Baseline, rewrites the entries and disables them. After that, each grid row whose
 * Northing and Easting are both filled is worked on its own through ComputeStationOffset, which
 * fills its Station, Offset and Direction cells. A units switch re-locks the converted entries
 * without range checks, converts the typed grid coordinates and reworks every complete row.
 * locked_, baselineUsable_ and gridSystem_ carry this state between the handlers.
 */
#include "tools/cogo/Offsets.h"

#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/NumberText.h"
#include "frame/core/SwitchedText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/grid/GridFamilies.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <cmath>
#include <exception>

namespace velmora {

namespace {

const QString kWaiting = QString::fromLatin1(OffsetsWaitingText);
// Rows placed once at load; nothing here adds rows later.
constexpr int kRows = 100;
// Grid column indices: the user types the first two, and the calculation writes the last three.
constexpr int kNorthing = 0, kEasting = 1, kStation = 2, kOffset = 3, kDirection = 4;

// What entries 4 and 5 mean for each baseline type.
struct TypeEntries {
    const char* caption;
    const char* what4;
    const char* kind4;
    const char* what5;
    const char* kind5;
};
constexpr TypeEntries kTypes[] = {
    {"Circular Curve", "Radius (neg if left)", "Elevation", "Curve Length", "Length"},
    {"Spiral", "Spiral Length", "Length", "Radius (neg if left)", "Elevation"},
    {"Tangent", "", "Length", "Tangent Length", "Length"},
};

// A refused entry keeps the focus; no calculation runs from the entries.
EntryDecl Entry(const char* description, const char* kind, const char* unitTag, const char* unitCaption = "") {
    return {description, kind, unitTag, {}, unitCaption, {.leave = LeaveRule::RefuseKeepsFocus}};
}

// No Calculate button: rows are worked from cell edits and entries from the Lock button, and a
// units switch never recalculates through the frame.
ToolDeclaration OffsetsDeclaration() {
    ToolDeclaration d;
    d.caption = "Offsets";
    d.toolKey = "CogoOffsets";
    d.helpPage = "offsets.html";
    d.designSize = QSize(640, 640);
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.clearsEditorsAtLoad = false;
    d.entryHeading = "Data Entry: Baseline";
    d.entries = {
        Entry("Northing at Beg", "Elevation", "Length"),
        Entry("Easting at Beg", "Elevation", "Length"),
        Entry("Station at Beg", "Station", "Station"),
        Entry("Azimuth of Forward Tangent", "PositiveAngle", "", "d.mmss"),
        Entry("Radius (neg if left)", "Elevation", "Length"),
        Entry("Curve Length", "Length", "Length"),
        Entry("Mode", "Misc", ""),
    };
    d.gridColumns = {{"Northing", "Station"}, {"Easting", "Station"}, {"Station", "Station"},
                     {"Offset", "Station"}, {"Direction"}};
    d.hasGrid = true;
    // Each row locates its own point: a refusal in one leaves the others theirs.
    d.gridResultColumns = {kStation, kOffset, kDirection};
    d.worksRowByRow = true;
    d.unitsRecalculation = Recalculation::Never;
    d.guardText = kWaiting;
    d.successText = OffsetsOkText;
    d.trapText = CalculationErrorText;
    return d;
}

bool HasDigit(const QString& text) {
    for (QChar c : text)
        if (c.isDigit()) return true;
    return false;
}

}  // namespace

Offsets::Offsets(QWidget* parent) : ToolForm(OffsetsDeclaration(), parent) {
    setObjectName("Offsets");
    BuildLayout();
}

void Offsets::BuildLayout() {
    // Every entry editor's parent is the form body, so its box layout is where the heading and
    // divider are placed below.
    QWidget* body = dxSpinEdit1(0)->parentWidget();
    auto* bodyLayout = qobject_cast<QBoxLayout*>(body->layout());
    Grid* grid = dxGrid1();

    // The frame names its entry heading Label2; here that is the "Stations:" label.
    if (auto* heading = body->findChild<QLabel*>("Label2")) heading->setObjectName("Label1");
    // The mode entry only carries the baseline type into the report.
    dxSpinEdit1(6)->setVisible(false);
    // Entry 6 stays hidden. BaselineTypeClicked writes the type caption into it, and WriteReport
    // prints it as "Mode".
    What(6)->setVisible(false);

    curveMsg_ = new QLabel(body);
    curveMsg_->setObjectName("lblCurveMsg");
    curveMsg_->setWordWrap(true);
    EntryExtras()->addWidget(curveMsg_);

    auto* stations = new QHBoxLayout();
    auto* stationsLabel = new QLabel("Stations:", body);
    stationsLabel->setObjectName("Label2");
    stations->addWidget(stationsLabel);
    auto* directionGroup = new QButtonGroup(this);
    const char* directionCaptions[] = {"Increase", "Decrease"};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(directionCaptions[i], body);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        directionGroup->addButton(option, i);
        stations->addWidget(option);
        directions_[static_cast<size_t>(i)] = option;
    }
    // Increase is the default, so the baseline's stationSign starts at +1.
    directions_[0]->setChecked(true);
    stations->addStretch(1);
    EntryExtras()->addLayout(stations);

    lock_ = new QPushButton("Lock", body);
    lock_->setObjectName("btnLock");
    lock_->setAccessibleName("Lock baseline");
    lock_->setAutoDefault(false);
    // Disabled until EntryValueChanged finds entries 0 to 5 all filled.
    lock_->setEnabled(false);
    auto* lockRow = new QHBoxLayout();
    lockRow->addWidget(lock_);
    lockRow->addStretch(1);
    EntryExtras()->addLayout(lockRow);
    connect(lock_, &QPushButton::clicked, this, &Offsets::LockClicked);

    frame1_ = new QGroupBox("Baseline Type", body);
    frame1_->setObjectName("Frame1");
    auto* typeLayout = new QVBoxLayout(frame1_);
    auto* typeGroup = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(kTypes[i].caption, frame1_);
        option->setObjectName(QStringLiteral("Option2(%1)").arg(i));
        typeGroup->addButton(option, i);
        typeLayout->addWidget(option);
        types_[static_cast<size_t>(i)] = option;
        // Option i maps to kTypes[i] and, through Kind(), to BaselineKind(i).
        connect(option, &QRadioButton::clicked, this, [this, i] { BaselineTypeClicked(i); });
    }
    types_[0]->setChecked(true);
    ResultExtras()->addWidget(frame1_);
    const char* steps[] = {"1. Enter all values, then lock.", "2. Enter Northings and Eastings.",
                           "3. Program calculates Station, Offset and Direction automatically."};
    for (int i = 0; i < 3; ++i) {
        auto* step = new QLabel(steps[i], body);
        step->setObjectName(QStringLiteral("Label%1").arg(4 + i));
        step->setWordWrap(true);
        ResultExtras()->addWidget(step);
    }

    grid->setMinimumHeight(220);
    grid->SetColumnNumeric(kNorthing, true);
    grid->SetColumnNumeric(kEasting, true);

    GridFamilyDecl families;
    families.keys = {CellKeys::SignedDecimal};
    families.formats = {CellFormat::OfKind("Length"), CellFormat::OfKind("Length"), CellFormat{}};
    families.afterEdit = AfterEdit::Nothing;
    // After the Easting the user goes on in the next row's Northing.
    families.wrapAfterColumn = kStation;
    families.lastRowWrapsToFirstCell = true;
    families.deleteRow = DeleteRowRule::DeleteOnly;
    families_ = new GridFamilies(*this, *grid, families);
    // "Results" on the left of the Delete Row button's row, a divider above both.
    delete_ = families_->AddDeleteRowButton();
    auto* results = NewHeading("Results", "Label3", body);
    results->setBuddy(grid);
    // Finds the layout row that holds the Delete Row button. The heading goes at its left, and the
    // divider goes into the body just before that row, so both stand above the grid's buttons.
    for (int i = 0; i < bodyLayout->count(); ++i) {
        auto* row = qobject_cast<QBoxLayout*>(bodyLayout->itemAt(i)->layout());
        if (!row || row->indexOf(delete_) < 0) continue;
        row->insertWidget(0, results);
        auto* line = NewDivider("Line1", Qt::Horizontal, body);
        bodyLayout->insertWidget(i, line);
        break;
    }
    grid->cellDisplay = [this](int row, int column, QString& text, QColor& background) {
        // A typed number too large for any result stays as typed rather than grow decimals.
        if (const auto v = ReadNumericText(Std(text)); v && std::fabs(*v) > LargestShownValue) return;
        families_->DisplayCell(row, column, text, background);
    };
    connect(grid, &Grid::CellEditAccepted, this, &Offsets::CellEdited);
    for (int i = 0; i < EntryCount(); ++i)
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this, &Offsets::EntryValueChanged);
    connect(this, &ToolForm::RefusalChanged, this, [this] {
        // Once locked, the hint no longer changes, because entries cannot change.
        if (!locked_) ShowCurveHint();
    });
}

// Both accessors return null for an index out of range rather than indexing past the arrays.
QRadioButton* Offsets::Option2(int i) const { return i >= 0 && i < 3 ? types_[static_cast<size_t>(i)] : nullptr; }
QRadioButton* Offsets::Option1(int i) const {
    return i >= 0 && i < 2 ? directions_[static_cast<size_t>(i)] : nullptr;
}

BaselineKind Offsets::Kind() const {
    for (int i = 0; i < 3; ++i)
        if (types_[static_cast<size_t>(i)]->isChecked()) return static_cast<BaselineKind>(i);
    // Reached only if no type option is checked.
    return BaselineKind::CircularCurve;
}

void Offsets::OnLoad() {
    Grid* grid = dxGrid1();
    grid->AppendTextRows(kRows, [](int, int) { return QString(); });
    // The grid's typed coordinates are taken to be in the window's current system. convertGrid
    // compares against this system to decide whether to convert.
    gridSystem_ = mese;
    setGridLabels();
    // Sets the entry captions and formats for the Circular Curve default and empties entries 4 and
    // 5.
    BaselineTypeClicked(0);
    lock_->setEnabled(false);
    btnPrint()->setEnabled(false);
    QPointer<ValueEditor> first(dxSpinEdit1(0));
    types_[0]->setFocus(Qt::OtherFocusReason);
    // The deferred call runs after the event queue settles, so the first entry holds the focus
    // last. QPointer skips it if the editor was destroyed in between.
    QTimer::singleShot(0, this, [first] {
        if (first) first->setFocus(Qt::OtherFocusReason);
    });
}

void Offsets::BaselineTypeClicked(int i) {
    if (i < 0 || i > 2) return;
    const TypeEntries& type = kTypes[i];
    // Also reached from OnLoad, so the option is checked here when it was not clicked.
    if (!types_[static_cast<size_t>(i)]->isChecked()) types_[static_cast<size_t>(i)]->setChecked(true);
    dxSpinEdit1(6)->SetEditValue(type.caption);
    SetDescription(What(4), type.what4);
    SetDescription(What(5), type.what5);
    const bool tangent = static_cast<BaselineKind>(i) == BaselineKind::Tangent;
    ValueEditor* e4 = dxSpinEdit1(4);
    ValueEditor* e5 = dxSpinEdit1(5);
    e4->SetTag(type.kind4);
    e5->SetTag(type.kind5);
    e4->SetDisplayFormat(Qs(DisplayFormatFor(mese, type.kind4)));
    e5->SetDisplayFormat(Qs(DisplayFormatFor(mese, type.kind5)));
    // Example: choosing Tangent hides entry 4, its unit and its description, then fills it with
    // "n/a". That text counts as filled, and the lock reads no value from it for a tangent.
    KeepPlaceWhileResizing([&] {
        e4->setVisible(!tangent);
        Units(4)->setVisible(!tangent);
        What(4)->setVisible(!tangent);
    });
    e4->SetEditValue(tangent ? QStringLiteral("n/a") : QString());
    // Switching type empties both type-dependent entries, so the previous type's radius or length
    // is not read with the new meaning.
    e5->SetEditValue(QString());
}

void Offsets::EntryValueChanged() {
    // Once locked, the rewrites LockBaseline makes to the entries do not disable Print or
    // re-enable Lock.
    if (locked_) return;
    ShowCurveHint();
    btnPrint()->setEnabled(false);
    bool complete = true;
    // Entry 6 (mode) is excluded: it is filled by the type choice, never by the user.
    for (int i = 0; i <= 5; ++i) {
        if (i == 4 && Kind() == BaselineKind::Tangent) continue;  // hidden
        complete = complete && !dxSpinEdit1(i)->EditValue().isEmpty();
    }
    lock_->setEnabled(complete);
}

void Offsets::ShowCurveHint() {
    // No bound is worked from a radius held back: one its check refused, or one a refused key cut.
    const QString radius = InputOf(dxSpinEdit1(4));
    curveMsg_->setText(Kind() == BaselineKind::CircularCurve ? Qs(CurveLengthHint(Std(radius), mese)) : QString());
}

void Offsets::LockClicked() { LockBaseline(false); }

bool Offsets::LockBaseline(bool afterUnitsSwitch) {
    // A re-lock after a units switch skips the held-refusal check as well as the range checks,
    // since the converted entries were accepted once already.
    if (!afterUnitsSwitch) {
        // A text an entry's check refused is no baseline value.
        const QString refusal = HeldRefusal();
        if (!refusal.isEmpty()) {
            CalculationFailed(refusal);
            return false;
        }
    }
    BaselineEntries in;
    for (int i = 0; i < 6; ++i) in.texts[static_cast<size_t>(i)] = Std(dxSpinEdit1(i)->EditValue());
    in.kind = Kind();
    in.increasing = directions_[0]->isChecked();
    // Range checks (curve length under half a circle, spiral angle) apply only to a fresh lock.
    const LockResult r = velmora::LockBaseline(in, !afterUnitsSwitch);
    if (r.outcome == LockOutcome::Refused) {
        CalculationFailed(Qs(r.status));
        if (afterUnitsSwitch) {
            // Nothing in the new system to measure against: every row fails until New Problem.
            baselineUsable_ = false;
            return false;
        }
        // The calculation names the entry it refused, such as 5 for a curve length over |R|·π, so
        // the user can retype it.
        if (ValueEditor* entry = dxSpinEdit1(r.focusEntry)) {
            entry->setFocus(Qt::OtherFocusReason);
            entry->SelectAll();
        }
        return false;
    }
    // The baseline is fixed from here on. Unlocking is left to the frame's New Problem path, as
    // the refusal comment above notes.
    for (int i = 0; i <= 5; ++i) dxSpinEdit1(i)->setEnabled(false);
    lock_->setEnabled(false);
    for (QRadioButton* option : directions_) option->setEnabled(false);
    for (QRadioButton* option : types_) option->setEnabled(false);
    Grid* grid = dxGrid1();
    grid->SetColumnReadOnly(kNorthing, false);
    grid->SetColumnReadOnly(kEasting, false);
    grid->setFocus(Qt::OtherFocusReason);
    if (grid->FocusedRow() < 0 && grid->RowCount() > 0) {
        grid->SetFocusedRow(0);
        grid->SetFocusedColumn(kNorthing);
    }
    baseline_ = r.baseline;
    baselineUsable_ = true;
    // An empty rewritten text leaves the entry as typed. For a tangent, entry 4 keeps "n/a" and
    // entry 5 its length; for a curve, entry 5 keeps its length. Only a spiral's radius in entry 5
    // is rewritten.
    for (int i : {0, 1, 3, 2, 4, 5}) {
        const std::string& text = r.rewritten[static_cast<size_t>(i)];
        if (!text.empty()) dxSpinEdit1(i)->SetEditValue(Qs(text));
    }
    locked_ = true;
    return true;
}

void Offsets::CellEdited(int row, int column) {
    // Edits to the result columns or to half-filled rows do not start a calculation.
    if (column != kNorthing && column != kEasting) return;
    const Grid* grid = dxGrid1();
    if (grid->CellValue(row, kNorthing).isEmpty() || grid->CellValue(row, kEasting).isEmpty()) return;
    CalculateRow(row);
}

void Offsets::ComputeStationOffset() { CalculateRow(dxGrid1()->FocusedRow()); }

// The frame's Calculate request works only the focused row. With no focused row, CalculateRow
// returns at its range check.
void Offsets::Calculate() { ComputeStationOffset(); }

void Offsets::CalculateRow(int row) {
    Grid* grid = dxGrid1();
    // rowBusy_ keeps a nested call from working a row while this one writes its cells. The
    // rollback clears it on every return, the catch included.
    if (rowBusy_ || !locked_ || row < 0 || row >= grid->RowCount()) return;
    const QScopedValueRollback<bool> busy(rowBusy_, true);
    SetStatusText(kWaiting);
    OffsetRow r;
    try {
        // Set false by a failed re-lock after a units switch; routing it through the same catch
        // shows the usual calculation error.
        if (!baselineUsable_) throw CalcError("no baseline in this system");
        r = velmora::ComputeStationOffset(baseline_, Std(grid->CellValue(row, kNorthing)),
                                          Std(grid->CellValue(row, kEasting)), mese);
    } catch (const std::exception&) {
        // The row keeps the texts it had.
        ShowCalculationError();
        return;
    }
    // The typed values at full precision; the grid shows them in the Length format.
    for (const auto& [column, value] : {std::pair{kNorthing, r.north}, std::pair{kEasting, r.east}}) {
        const QString text = Qs(ShortestText(value));
        if (grid->CellValue(row, column) != text) grid->SetCellValue(row, column, text);
    }
    grid->SetCellValue(row, kStation, Qs(r.stationText));
    grid->SetCellValue(row, kOffset, Qs(r.offsetText));
    switch (r.outcome) {
    // A point behind the start, or a spiral search that did not converge: the Station and Offset
    // show the out-of-range texts.
    case OffsetOutcome::OutOfRange:
        // The Direction keeps its old text; nothing here is a result to print.
        Beep();
        btnPrint()->setEnabled(false);
        return;
    case OffsetOutcome::BeyondEnd:
        // Past the end: Station and Offset carry the beyond texts and the Direction keeps its old
        // text, yet Print is still enabled below.
        break;
    case OffsetOutcome::Located:
        grid->SetCellValue(row, kDirection, Qs(r.sideText));
        break;
    }
    EnablePrint();
    SetStatusText(QString::fromLatin1(OffsetsOkText));
}

void Offsets::setGridLabels() { SetGridCaptions(Qs(SystemKey(mese))); }

void Offsets::ConvertGrid(const QString& key) {
    // The units switch converted every entry; a tangent's unused entry reads "n/a" again.
    if (Kind() == BaselineKind::Tangent) dxSpinEdit1(4)->SetEditValue(QStringLiteral("n/a"));
    setGridLabels();
    // Re-lock with the converted entries before any row is reworked, so rows measure against the
    // baseline in the new system.
    if (locked_) LockBaseline(true);
    const int system = SystemOfUnitKey(Std(key));
    // convertGrid is called only on a real change of system. A key whose system is unknown (0) or
    // unchanged leaves the grid as typed.
    if (system != 0 && system != gridSystem_) convertGrid(key);
}

void Offsets::OnUnitsSwitched(const QString& /*key*/) {
    if (!locked_) ShowCurveHint();
}

void Offsets::convertGrid(const QString& tounits) {
    Grid* grid = dxGrid1();
    // Commits a cell still being edited, so its text is converted with the rest.
    grid->CommitOpenEditor();
    const int system = SystemOfUnitKey(Std(tounits));
    // Only a real change of system converts; any key recalculates.
    const bool convert = system != 0 && system != gridSystem_;
    const int focusedRow = grid->FocusedRow();
    const int focusedColumn = grid->FocusedColumn();
    grid->BeginUpdate();
    for (int r = 0; r < grid->RowCount(); ++r) {
        for (int c : {kNorthing, kEasting}) {
            const QString text = grid->CellValue(r, c);
            // Cells without a digit, empty ones for example, are skipped, and a conversion that
            // overflows to a non-finite value leaves the cell as typed.
            if (!convert || !HasDigit(text)) continue;
            const double value = ParseNumber(Std(text));
            // Going to English divides metres by MetresPerFoot; going the other way multiplies
            // feet back into metres.
            const double converted = system == EnglishSystem ? value / MetresPerFoot : value * MetresPerFoot;
            if (std::isfinite(converted)) grid->SetCellValue(r, c, Qs(SwitchedText(value, converted)));
        }
        // A row holding a value a refused key cut reads as nothing: converted, not worked.
        if (!CellInput(*grid, r, kNorthing).isEmpty() && !CellInput(*grid, r, kEasting).isEmpty()) CalculateRow(r);
    }
    grid->EndUpdate();
    // Updated only after the loop, because convert and the loop's tests both use the old
    // gridSystem_.
    if (convert) gridSystem_ = system;
    if (focusedRow >= 0) {
        grid->SetFocusedRow(focusedRow);
        grid->SetFocusedColumn(focusedColumn);
    }
}

void Offsets::DeleteRow() {
    // Commits an open edit first, so it is not lost or left in a row that the deletion moves.
    dxGrid1()->CommitOpenEditor();
    families_->DeleteRow();
}

void Offsets::WriteReport(ReportWriter& writer) {
    const auto shown = [this](int i) { return dxSpinEdit1(i)->DisplayText(); };
    const auto unit = [this](int i) { return Units(i) ? Units(i)->text() : QString(); };
    const auto turn = [](const QString& radiusText) {
        // The sign of the typed radius gives the turn: positive is Right, and zero or negative is
        // Left. The line then prints the absolute value in the Length format.
        return ParseNumber(Std(radiusText)) > 0 ? QStringLiteral(" (Right)") : QStringLiteral(" (Left)");
    };
    const auto radiusLine = [&](int i) {
        const QString radius = dxSpinEdit1(i)->EditValue();
        writer.Line("Radius", Qs(FormatPattern(std::fabs(ParseNumber(Std(radius))), DisplayFormatFor(mese, "Length"))),
                    unit(i) + turn(radius));
    };
    writer.SectionHeading("Data Entered");
    writer.Line("Mode", dxSpinEdit1(6)->EditValue(), QString());
    AddFormLine(writer, What(0), dxSpinEdit1(0), Units(0));
    AddFormLine(writer, What(1), dxSpinEdit1(1), Units(1));
    writer.Line(What(2)->text(), shown(2),
                unit(2) + (directions_[0]->isChecked() ? QStringLiteral(" (Increasing)") : QStringLiteral(" (Decreasing)")));
    writer.Line(What(3)->text(), shown(3), QString());
    // The radius sits in entry 4 for a curve and entry 5 for a spiral, so the report reads each by
    // kind. A tangent's hidden entry 4 is left out.
    switch (Kind()) {
    case BaselineKind::CircularCurve:
        radiusLine(4);
        AddFormLine(writer, What(5), dxSpinEdit1(5), Units(5));
        break;
    case BaselineKind::Spiral:
        AddFormLine(writer, What(4), dxSpinEdit1(4), Units(4));
        radiusLine(5);
        break;
    case BaselineKind::Tangent:
        AddFormLine(writer, What(5), dxSpinEdit1(5), Units(5));
        break;
    }
    writer.DataLines();
    writer.SectionHeading("Results");
    // The grid is reported as it stands, including rows that failed or lie out of range.
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateOffsets() { return new Offsets(); }

}  // namespace velmora
