/*
 * The Triangle Solution window: five mode options relabel and retag the three entries, a hidden
 * field carries the mode text, and a seven-row grid lists the solutions. Calculate passes the
 * typed texts and the selected mode to SolveTriangle, then turns its outcome into a failure text
 * or the grid's columns. The Solution 2 column shows only when SolveTriangle returns a second
 * triangle, which only its SSA case does.
 */
#include "tools/math/TriangleSolution.h"

#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/math/MathLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

constexpr int kSolution1 = 1;
constexpr int kSolution2 = 2;

ToolDeclaration TriangleSolutionDeclaration() {
    ToolDeclaration d;
    d.caption = "Triangle Solution";
    d.toolKey = "MathTriangleSolution";
    d.refusedEntriesReachCalculation = true;  // its own failure texts name the refused value
    d.helpPage = "trianglesolutions.html";
    d.designSize = QSize(5940 / 15, 5850 / 15);
    d.hasUnits = false;
    // The load's mode change empties the entries; the mode field keeps its text.
    d.clearsEditorsAtLoad = false;
    const TriangleModeInfo& sss = TriangleModes()[0];
    // The entries start with the SSS labels and kinds, the mode checked at construction;
    // ModeChanged replaces them for the other modes.
    for (const auto& e : sss.entries) d.entries.push_back({Qs(e.label), Qs(e.kind), {}});
    d.results = {{"Mode", "Misc", {}}};
    d.resultHeading = QString();
    d.gridColumns = {{"Property", {}, 90, true}, {"Solution 1", {}, 110, true}, {"Solution 2", {}, 110, true}};
    d.hasGrid = true;
    d.gridResultColumns = {1, 2};
    d.guardText = TriangleWaitingText;
    d.successText = "Data entry okay";
    d.trapText = TriangleWaitingText;
    return d;
}

}  // namespace

TriangleSolution::TriangleSolution(QWidget* parent) : ToolForm(TriangleSolutionDeclaration(), parent) {
    setObjectName("TriangleSolution");
    NumberControls({0, 1, 2}, {3});
    // The mode field only carries the mode text into the report.
    ModeField()->setVisible(false);
    // The mode result's description is hidden along with its field.
    DescriptionOfResult(0)->setVisible(false);

    auto* hint = new QLabel("Angles in d.mmss", this);
    hint->setObjectName("Label1");
    EntryExtras()->addWidget(hint);

    frame1_ = new QGroupBox("&Mode", this);
    frame1_->setObjectName("Frame1");
    auto* modes = new QVBoxLayout(frame1_);
    for (int i = 0; i < TriangleModeCount; ++i) {
        auto* option = new QRadioButton(Qs(TriangleModes()[static_cast<std::size_t>(i)].caption), frame1_);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        modes->addWidget(option);
        options_.push_back(option);
        // Each option passes its index, which is also the TriangleMode value that Mode returns.
        connect(option, &QRadioButton::clicked, this, [this, i] { ModeChanged(i); });
    }
    options_[0]->setChecked(true);
    ResultExtras()->addWidget(frame1_);

    // "Results" above the grid, which keeps its designed size.
    Grid* grid = dxGrid1();
    AddGridHeading(*grid, "Results", "Label3");
    grid->setFixedHeight(7 * 24 + 34);
    DisablePrintOnEntryChanges();
    for (int r = 0; r < TriangleRowCount; ++r) {
        const int row = grid->AppendRow();
        grid->SetCellValue(row, 0, Qs(TriangleRowNames()[static_cast<std::size_t>(r)]));
    }
}

QRadioButton* TriangleSolution::Option1(int i) const {
    return i >= 0 && i < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(i)] : nullptr;
}

TriangleMode TriangleSolution::Mode() const {
    // The first checked option's index is the mode, in TriangleModes order.
    for (int i = 0; i < static_cast<int>(options_.size()); ++i)
        if (options_[static_cast<std::size_t>(i)]->isChecked()) return static_cast<TriangleMode>(i);
    return TriangleMode::SSS;
}

void TriangleSolution::OnLoad() {
    // The triangle reads "12.3" as 12°30' and "12." as 12°: an angle it can
    // read is no refusal, whatever the d.mmss form of other windows asks.
    for (int k = 0; k < 3; ++k) {
        // Replaces the standard check of the three entries: a PositiveAngle text refused there is
        // still accepted whenever TriangleAngleDegrees can read it.
        SetEntryCheck(dxSpinEdit1(k), [](std::string_view kind, std::string_view text) {
            EntryCheck check = CheckEntry(kind, text);
            if (check.outcome != EntryCheck::Accepted && kind == "PositiveAngle" && TriangleAngleDegrees(text)) {
                check = EntryCheck{};
                check.newValue = std::string(text);  // kept as typed: the triangle reads it so
            }
            return check;
        });
    }
    // Load resets to SSS through ModeChanged, which empties the entries; that is why the
    // declaration leaves clearing them to it.
    options_[0]->setChecked(true);
    ModeChanged(0);
    dxSpinEdit1(0)->setFocus(Qt::OtherFocusReason);
}

void TriangleSolution::ModeChanged(int i) {
    const TriangleModeInfo& info = TriangleModes()[static_cast<std::size_t>(i)];
    // ModeChanged is also called from OnLoad, not only from a click, so it checks the option
    // itself.
    if (!options_[static_cast<std::size_t>(i)]->isChecked()) options_[static_cast<std::size_t>(i)]->setChecked(true);
    ModeField()->SetWrittenText(Qs(info.modeText));
    for (int k = 0; k < 3; ++k) {
        // Every mode change empties all three entries, because their labels and kinds change with
        // the mode.
        dxSpinEdit1(k)->SetEditValue(QString());
        SetDescription(What(k), Qs(info.entries[static_cast<std::size_t>(k)].label));
        dxSpinEdit1(k)->SetTag(Qs(info.entries[static_cast<std::size_t>(k)].kind));
    }
    // The calculation reruns only when the button reads Recalculate; with the entries just
    // emptied, it ends in the waiting text and clears the old solutions.
    if (btnCalculate()->text() == QLatin1String("Recalculate")) RunCalculation();
}

void TriangleSolution::Calculate() {
    Grid* grid = dxGrid1();
    // Both solution columns are emptied across all seven rows before any check, so a failure
    // leaves no old solution showing; the Property names stay.
    ClearGridRange(*grid, 0, TriangleRowCount - 1, kSolution1, kSolution2);
    if (AnyEntryEmpty(0, 2)) {
        CalculationFailed(TriangleWaitingText);
        return;
    }
    std::array<std::string, 3> texts;
    // The entries go in as typed; SolveTriangle reads each one by the kind the mode gives it.
    for (int k = 0; k < 3; ++k) texts[static_cast<std::size_t>(k)] = Std(dxSpinEdit1(k)->EditValue());
    const TriangleResult solution = SolveTriangle(Mode(), texts);
    switch (solution.outcome) {
    // An angle the triangle cannot read gets the same waiting text as an empty entry.
    case TriangleResult::AngleUnreadable:
        CalculationFailed(TriangleWaitingText);
        return;
    case TriangleResult::NoTriangle:
        CalculationFailed(TriangleNoSolutionText);
        return;
    case TriangleResult::Solved:
        break;
    }
    for (int r = 0; r < TriangleRowCount; ++r)
        grid->SetCellValue(r, kSolution1, Qs(solution.first[static_cast<std::size_t>(r)]));
    if (solution.second) {
        for (int r = 0; r < TriangleRowCount; ++r)
            grid->SetCellValue(r, kSolution2, Qs((*solution.second)[static_cast<std::size_t>(r)]));
    }
    // The second column is hidden when there is only one triangle.
    grid->SetColumnVisible(kSolution2, solution.second.has_value());
    CalculationSucceeded();
}

void TriangleSolution::WriteReport(ReportWriter& writer) {
    writer.SectionHeading(QStringLiteral("Data Entered"));
    // What(3) is the description of the mode result, numbered after the three entries.
    writer.LineNoUnit(What(3), ModeField());
    for (int k = 0; k < 3; ++k) writer.LineNoUnit(What(k), dxSpinEdit1(k));
    writer.DataLines();
    writer.SectionHeading(QStringLiteral("Results"));
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateTriangleSolution() { return new TriangleSolution(); }

}  // namespace velmora
