/*
 * Builds the Buoyant Forces window: a fluid specific-weight entry, a "New Shape" frame whose five
 * entries switch between a cube layout and a cylinder layout, and two tables (boxes and cylinders)
 * whose rows feed CalculateBuoyancy. A shared bool records the chosen shape. The declaration's key
 * filters capture it and ChooseShape writes it, so sign rules follow the current shape. Focusing a
 * table row loads it into the entries, and Add to Table writes the entries back into that row and
 * recalculates. On a unit switch the window converts the fluid entry, the shape entries and every
 * non-empty cell itself, and system_ records the system last converted to.
 */
#include "tools/pipes/BuoyantForces.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/FieldFrame.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/pipes/BuoyantForcesCalc.h"
#include "tools/pipes/PipeGrid.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// A table column's caption and unit kind; SetCylinderCaptions looks up the unit label from the
// kind.
struct ColumnDecl {
    const char* caption;
    const char* kind;
};
// The unit kinds give the captions their unit.
const ColumnDecl kBoxColumns[] = {
    {"Length", "Length"}, {"Width", "Length"}, {"Height", "Length"}, {"Weight/Area", "MediumPressure"},
    {"Added Weight", "Force"}};
// Column c of the cylinders table is copied to entry c+1 by RowFocused, so this order must match
// kCylinderEntries and CylinderColumnQuantity.
const ColumnDecl kCylinderColumns[] = {
    {"Radius", "Length"}, {"Height", "Length"}, {"Weight/Area", "MediumPressure"}, {"Added Weight", "Force"}};

// The shape entries 1 to 5 as each shape uses them: description, value kind, unit kind.
struct ShapeEntry {
    const char* description;
    const char* kind;
    const char* unitKind;
    ShapeQuantity quantity;
};
// Index i describes entry i+1. ChooseShape applies kind as the editor tag and unitKind as the unit
// label's tag, and ConvertShapeEntries uses quantity to pick the conversion.
const ShapeEntry kCubeEntries[5] = {
    {"Length", "Force", "Length", ShapeQuantity::Length},
    {"Width", "Force", "Length", ShapeQuantity::Length},
    {"Height", "Length", "Length", ShapeQuantity::Length},
    {"Weight per Area", "MediumPressure", "MediumPressure", ShapeQuantity::WeightPerArea},
    {"Weight Added", "Force", "Force", ShapeQuantity::AddedWeight}};
// Only four entries; ChooseShape hides entry 5 while the cylinder is chosen.
const ShapeEntry kCylinderEntries[4] = {
    {"Radius", "Force", "Length", ShapeQuantity::Length},
    {"Height", "Force", "Length", ShapeQuantity::Length},
    {"Weight per Area", "MediumPressure", "MediumPressure", ShapeQuantity::WeightPerArea},
    {"Weight Added", "Force", "Force", ShapeQuantity::AddedWeight}};

// The flag is shared rather than copied, so each filter reads the shape chosen at the moment a key
// is typed.
ToolDeclaration BuoyantForcesDeclaration(const std::shared_ptr<bool>& cylinder) {
    ToolDeclaration d;
    d.caption = "Buoyant Forces";
    d.toolKey = "HydraulicsBuoyantForces";
    d.helpPage = "buoyantforces.html";
    d.designSize = QSize(640, 640);
    // The fluid is entry 0; the loop below appends the shape entries as 1 to 5 in the cube's
    // layout, which is the shape checked at start.
    d.entries = {{"Specific Weight of Fluid", "Force", "Misc", {}, "lbs/cu ft", {.leave = LeaveRule::CalculateOnly}}};
    // Entries 3 and 4 take a sign as the chosen shape's weight added does (and the Cube height).
    std::function<char16_t(char16_t)> filters[5] = {
        {}, {},
        [cylinder](char16_t k) { return *cylinder ? AllowUnsignedDecimal(k) : AllowSignedDecimal(k); },
        [cylinder](char16_t k) { return *cylinder ? AllowSignedDecimal(k) : AllowUnsignedDecimal(k); },
        AllowSignedDecimal};
    // The new shape's entries make only the next row added; the forces are the tables'.
    for (int i = 0; i < 5; ++i)
        d.entries.push_back({kCubeEntries[i].description, kCubeEntries[i].kind, kCubeEntries[i].unitKind,
                             QStringLiteral("UnitName(%1)").arg(i), {},
                             {.leave = LeaveRule::CalculateOnly, .keyFilter = filters[i], .feedsAddOnly = true}});
    // The factor of safety is unitless; the constructor hides its unit label.
    d.results = {{"Weight Force", "Length", "Force"},
                 {"Buoyant Force", "Length", "Force"},
                 {"Factor of Safety", "Length", "Misc", {}, "-"}};
    for (const ColumnDecl& c : kBoxColumns) d.gridColumns.push_back({c.caption, c.kind, 110, false});
    d.hasGrid = true;
    d.clearsEditorsAtLoad = false;
    d.recalculateCaption = false;
    // The entries keep their numbers through SetToolUnits; the window converts them itself.
    d.unitsOrder = UnitsOrder::FormSystemFirst;
    d.successText = "";
    return d;
}

// Both tables get the same rules, so an edit or a row delete in either one runs the calculation
// again.
GridFamilyDecl ShapeTableFamilies() {
    GridFamilyDecl families;
    families.formats = {CellFormat::OfKind("Length")};
    families.formatNumberColumnsOnly = false;
    families.afterEdit = AfterEdit::Calculate;
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families.deleteFallsBackToLastRow = false;
    families.deleteDisablesPrint = true;
    families.deleteCalculates = true;
    return families;
}

// Returns one vector per grid row, blank rows included, each holding the first `cells` trimmed
// cell texts in grid order.
std::vector<std::vector<std::string>> RowCells(const Grid& grid, int cells) {
    std::vector<std::vector<std::string>> rows(static_cast<size_t>(grid.RowCount()));
    for (int r = 0; r < grid.RowCount(); ++r)
        for (int c = 0; c < cells; ++c) rows[static_cast<size_t>(r)].push_back(Std(grid.CellValue(r, c).trimmed()));
    return rows;
}

}  // namespace

// The flag starts false, which is the cube and matches optCube_ being checked.
BuoyantForces::BuoyantForces(QWidget* parent) : BuoyantForces(std::make_shared<bool>(false), parent) {}

// The base is built before the member, so the declaration gets its copy of the pointer before the
// move; both then share one bool.
BuoyantForces::BuoyantForces(std::shared_ptr<bool> cylinderChosen, QWidget* parent)
    : ToolForm(BuoyantForcesDeclaration(cylinderChosen), parent), cylinderChosen_(std::move(cylinderChosen)) {
    setObjectName("BuoyantForces");
    // Entries and results share no numbering: the shape entries' unit labels
    // follow the results' as Units(4) to (8).
    for (int i = 1; i <= 5; ++i) UnitsOfEntry(i)->setObjectName(QStringLiteral("Units(%1)").arg(i + 3));
    // Result editors and their unit labels are named 1 to 3, below the shape entries' Units(4) to
    // (8).
    for (int i = 0; i < 3; ++i) {
        dxTextEdit1(i)->setObjectName(QStringLiteral("dxTextEdit1(%1)").arg(i + 1));
        UnitsOfResult(i)->setObjectName(QStringLiteral("Units(%1)").arg(i + 1));
    }
    UnitsOfResult(2)->setVisible(false);
    // Room for the longer of the fluid's two unit captions.
    Units(0)->setMinimumWidth(Units(0)->fontMetrics().horizontalAdvance("lbs/cu ft") + 4);

    newShape_ = FrameFields(this, EntryExtras(), "New Shape",
                            {dxSpinEdit1(1), dxSpinEdit1(2), dxSpinEdit1(3), dxSpinEdit1(4), dxSpinEdit1(5)});
    newShape_->setObjectName("Frame1");
    auto* frameRows = qobject_cast<QGridLayout*>(newShape_->layout());
    optCube_ = new QRadioButton("Cube", newShape_);
    optCube_->setObjectName("optCube");
    optCube_->setChecked(true);
    optCylinder_ = new QRadioButton("Cylinder", newShape_);
    optCylinder_->setObjectName("optCylinder");
    addButton_ = new QPushButton("Add to Table", newShape_);
    addButton_->setObjectName("btnAdd");
    addButton_->setAutoDefault(false);
    // Add stays disabled until entries 1 to 5 all hold text; the ValueChanged connections below
    // recheck this after each change.
    addButton_->setEnabled(false);
    auto* options = new QHBoxLayout();
    options->addWidget(optCube_);
    options->addWidget(optCylinder_);
    options->addStretch(1);
    frameRows->addLayout(options, frameRows->rowCount(), 0, 1, 3);
    frameRows->addWidget(addButton_, frameRows->rowCount(), 1, 1, 2, Qt::AlignRight);
    // These slots use clicked, which setChecked does not emit, so ChooseShape's own setChecked
    // cannot re-enter them.
    connect(optCube_, &QRadioButton::clicked, this, [this] { ChooseShape(false); });
    connect(optCylinder_, &QRadioButton::clicked, this, [this] { ChooseShape(true); });
    connect(addButton_, &QPushButton::clicked, this, &BuoyantForces::AddToTable);
    for (int i = 1; i <= 5; ++i)
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this,
                [this] { addButton_->setEnabled(!AnyEntryEmpty(1, 5)); });

    // Each table with its own Delete Row on its top right corner; the two
    // tables share the window's growth.
    Grid* boxes = dxGrid1();
    boxes->setAccessibleName("Boxes table");
    // Both tables share one parent widget, so the button layouts and the second table can be
    // placed in its body layout.
    cylinders_ = new Grid(boxes->parentWidget());
    cylinders_->setObjectName("dxGridCylinders");
    cylinders_->setAccessibleName("Cylinders table");
    for (const ColumnDecl& c : kCylinderColumns) cylinders_->SetColumnNumeric(cylinders_->AddColumn(c.caption, 110), true);
    cylinders_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    cylinders_->setMinimumHeight(120);
    Grid* tables[2] = {boxes, cylinders_};
    // The boxes' Delete Row sits in a layout inserted just above the boxes table. The cylinders'
    // button and table are appended below it, and the table takes stretch 1.
    if (auto* body = qobject_cast<QVBoxLayout*>(boxes->parentWidget()->layout())) {
        auto* above = new QVBoxLayout();
        btnDel_[0] = AddDeleteRowButton(boxes->parentWidget(), above);
        body->insertLayout(body->indexOf(boxes), above);
        btnDel_[1] = AddDeleteRowButton(boxes->parentWidget(), body);
        body->addWidget(cylinders_, 1);
    }
    for (int t = 0; t < 2; ++t) {
        btnDel_[t]->setObjectName(QStringLiteral("btnDel(%1)").arg(t));
        btnDel_[t]->setAccessibleName(t == 0 ? "Delete Box Row" : "Delete Cylinder Row");
        families_[t] = new GridFamilies(*this, *tables[t], ShapeTableFamilies());
        families_[t]->ConnectDeleteButton(btnDel_[t]);
        const bool cylinder = t == 1;
        // Focusing a row in either table switches the entries to that table's shape and loads the
        // row.
        connect(tables[t], &Grid::FocusedRowChanged, this,
                [this, cylinder](int, int row) { RowFocused(cylinder, row); });
    }
}

// system_ is set to mese before OnUnitsSwitched, so changed is false and nothing is converted;
// only captions, the fluid unit label and format are set. The fluid then gets 62.4 (English) or
// 1000 (metric).
void BuoyantForces::OnLoad() {
    system_ = mese;
    const QString key = Qs(SystemKey(mese));
    OnUnitsSwitched(key);
    dxSpinEdit1(0)->SetEditValue(mese == EnglishSystem ? "62.4" : "1000");
    for (Grid* table : {dxGrid1(), cylinders_}) {
        table->ClearRows();
        for (int r = 0; r < BuoyantRowsAtLoad; ++r) table->AppendRow();
    }
    // Focusing the cylinders first and the boxes last leaves the window in cube mode with box row
    // 0 loaded.
    cylinders_->SetFocusedRow(0);
    RowFocused(true, 0);
    dxGrid1()->SetFocusedRow(0);
    RowFocused(false, 0);
    dxSpinEdit1(0)->setFocus(Qt::OtherFocusReason);
}

// Clears entries 1 to 5, then retags the descriptions, value kinds and unit kinds for the shape,
// so SetToolUnits shows the right unit labels.
void BuoyantForces::ChooseShape(bool cylinder) {
    *cylinderChosen_ = cylinder;
    (cylinder ? optCylinder_ : optCube_)->setChecked(true);
    for (int i = 1; i <= 5; ++i) dxSpinEdit1(i)->SetEditValue(QString());
    const int used = cylinder ? 4 : 5;
    for (int i = 0; i < used; ++i) {
        const ShapeEntry& e = cylinder ? kCylinderEntries[i] : kCubeEntries[i];
        SetDescription(DescriptionOfEntry(i + 1), e.description);
        dxSpinEdit1(i + 1)->SetTag(e.kind);
        UnitsOfEntry(i + 1)->setProperty("Tag", QString(e.unitKind));
    }
    for (QWidget* w : {static_cast<QWidget*>(DescriptionOfEntry(5)), static_cast<QWidget*>(dxSpinEdit1(5)),
                       static_cast<QWidget*>(UnitsOfEntry(5))})
        w->setVisible(!cylinder);
    // The "n/a" is written after the clearing, so the hidden entry 5 counts as filled and
    // AnyEntryEmpty(1, 5) can still pass for a cylinder.
    if (cylinder) dxSpinEdit1(5)->SetEditValue("n/a");
    SetToolUnits(Qs(SystemKey(mese)));
    dxSpinEdit1(0)->SetDisplayFormat(Qs(DisplayFormatFor(mese, "Length")));
}

void BuoyantForces::RowFocused(bool cylinder, int row) {
    Grid* table = cylinder ? cylinders_ : dxGrid1();
    // Rows outside the table, such as -1, are ignored.
    if (row < 0 || row >= table->RowCount()) return;
    ChooseShape(cylinder);
    const int cells = cylinder ? BuoyantCylinderCells : BuoyantBoxCells;
    std::vector<ValueEditor*> entries;
    for (int c = 0; c < cells; ++c) entries.push_back(dxSpinEdit1(c + 1));
    CopyRowToEntries(*table, row, entries);
}

// Writes the entry texts into the focused row of the chosen shape's table. A cylinder writes four
// cells and a cube five.
void BuoyantForces::AddToTable() {
    if (AnyEntryEmpty(1, 5)) return;
    if (!EntriesAccepted({dxSpinEdit1(1), dxSpinEdit1(2), dxSpinEdit1(3), dxSpinEdit1(4), dxSpinEdit1(5)})) return;
    const bool cylinder = optCylinder_->isChecked();
    Grid* table = cylinder ? cylinders_ : dxGrid1();
    const int row = table->FocusedRow();
    if (row < 0) return;
    const int cells = cylinder ? BuoyantCylinderCells : BuoyantBoxCells;
    AddRecord([&] {
        for (int c = 0; c < cells; ++c) table->SetCellValue(row, c, dxSpinEdit1(c + 1)->DisplayText());
    });
    // The search runs after the write, so the row just filled is not found as blank.
    const std::optional<int> next = FindFirstBlankNode(*table, 0);
    RunCalculation();
    dxSpinEdit1(1)->setFocus(Qt::OtherFocusReason);
    // The focus waits on the next free row; with none it stays on the row written.
    if (!next) return;
    table->SetFocusedRow(*next);
    RowFocused(cylinder, *next);
}

// Each caption gets its kind's unit label, e.g. "Radius (" plus the length label plus ")".
void BuoyantForces::SetCylinderCaptions(const QString& key) {
    for (int c = 0; c < BuoyantCylinderCells; ++c)
        cylinders_->SetColumnCaption(c, QString(kCylinderColumns[c].caption) + " (" +
                                            Qs(UnitLabel(Std(key), kCylinderColumns[c].kind)) + ")");
}

// Entries that are not numeric, such as empty text or the cylinder's "n/a", are left as they are.
// For a cylinder the loop stops at entry 4.
void BuoyantForces::ConvertShapeEntries(bool towardsMetric) {
    const bool cylinder = *cylinderChosen_;
    for (int i = 0; i < (cylinder ? 4 : 5); ++i) {
        ValueEditor* entry = dxSpinEdit1(i + 1);
        if (!IsNumericText(Std(entry->EditValue()))) continue;
        const ShapeQuantity q = cylinder ? kCylinderEntries[i].quantity : kCubeEntries[i].quantity;
        WriteSwitchedEntry(entry, Qs(ConvertShapeValue(Std(entry->EditValue()), q, towardsMetric)));
    }
}

void BuoyantForces::OnUnitsSwitched(const QString& key) {
    // A cylinder cell being typed is taken before the tables are converted.
    cylinders_->CommitOpenEditor();
    SetCylinderCaptions(key);
    // changed is true only when mese differs from the system last converted to, so switching to
    // the current system converts nothing again.
    const bool changed = mese != system_;
    const bool towardsMetric = mese == MetricSystem;
    if (changed) {
        ValueEditor* fluid = dxSpinEdit1(0);
        WriteSwitchedEntry(fluid, Qs(ConvertFluidWeight(Std(fluid->EditValue()), towardsMetric)));
        ConvertShapeEntries(towardsMetric);
    }
    Units(0)->setText(mese == EnglishSystem ? "lbs/cu ft" : "kg/cu m");
    dxSpinEdit1(0)->SetDisplayFormat(Qs(DisplayFormatFor(mese, "Length")));
    if (changed) {
        // system_ is updated before convertGrid, whose RunCalculation then works on values already
        // in the new system.
        system_ = mese;
        convertGrid(key);
    }
}

void BuoyantForces::convertGrid(const QString& key) {
    // Only the two system keys are converted; any other key leaves the tables unchanged.
    if (key != "miEnglish" && key != "miMetric") return;
    const bool towardsMetric = key == "miMetric";
    for (Grid* table : {dxGrid1(), cylinders_}) {
        const bool cylinder = table == cylinders_;
        const int cells = cylinder ? BuoyantCylinderCells : BuoyantBoxCells;
        // The writes are bracketed by BeginUpdate and EndUpdate as one batch.
        table->BeginUpdate();
        for (int r = 0; r < table->RowCount(); ++r)
            for (int c = 0; c < cells; ++c) {
                const QString value = table->CellValue(r, c);
                if (value.isEmpty()) continue;
                const ShapeQuantity q = cylinder ? CylinderColumnQuantity(c) : BoxColumnQuantity(c);
                const QString converted = Qs(ConvertShapeValue(Std(value.trimmed()), q, towardsMetric));
                // A number too large for the new system is emptied and fails the switch.
                if (converted.isEmpty() && IsNumericText(Std(value.trimmed()))) NoteUnshowableConversion();
                table->SetCellValue(r, c, converted);
            }
        table->EndUpdate();
    }
    RunCalculation();
}

void BuoyantForces::ClearResults() {
    for (int i = 0; i < 3; ++i) dxTextEdit1(i)->SetEditValue(QString());
}

// A CalcError clears all three results and shows the error. NoShape only disables Print. ZeroSum
// keeps the earlier figures but fails the calculation and shows a critical message with a beep.
void BuoyantForces::Calculate() {
    BuoyantResult r;
    try {
        r = CalculateBuoyancy(Std(dxSpinEdit1(0)->EditValue()), RowCells(*dxGrid1(), BuoyantBoxCells),
                              RowCells(*cylinders_, BuoyantCylinderCells));
    } catch (const CalcError&) {
        ClearResults();
        ShowCalculationError();
        return;
    }
    switch (r.outcome) {
    case BuoyantResult::Outcome::NoShape: btnPrint()->setEnabled(false); return;
    case BuoyantResult::Outcome::ZeroSum:
        // The results stay shown, but no report may pair them with these shapes.
        CalculationFailed(BuoyantZeroSumText, EarlierFigures::StayShown);
        Beep();
        ShowMessage(this, QMessageBox::Critical, BuoyantZeroSumText);
        return;
    case BuoyantResult::Outcome::Solved: break;
    }
    dxTextEdit1(0)->SetWrittenText(Qs(r.weightText));
    dxTextEdit1(1)->SetWrittenText(Qs(r.buoyantText));
    dxTextEdit1(2)->SetWrittenText(Qs(r.factorText));
    CalculationSucceeded();
}

// Writes the fluid line, both tables under "Cubes" and "Cylinders", and the two forces with units.
// The factor of safety is written without a unit.
void BuoyantForces::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    AddFormLine(writer, What(0), dxSpinEdit1(0), Units(0));
    writer.DataLines();
    writer.TextLine("Cubes");
    writer.Grid(GridForReport(*dxGrid1()));
    writer.TextLine("Cylinders");
    writer.Grid(GridForReport(*cylinders_));
    writer.SectionHeading("Results");
    AddFormLine(writer, DescriptionOfResult(0), dxTextEdit1(0), UnitsOfResult(0));
    AddFormLine(writer, DescriptionOfResult(1), dxTextEdit1(1), UnitsOfResult(1));
    writer.LineNoUnit(DescriptionOfResult(2), dxTextEdit1(2));
    writer.DataLines();
}

QWidget* CreateBuoyantForces() { return new BuoyantForces(); }

}  // namespace velmora
