#include "tools/vertical/IntersectTangents.h"

#include "frame/core/NumberText.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/grid/GridHelpers.h"
#include "tools/vertical/IntersectTangentsCalc.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The entries in the order they stand in the window, are tabbed through and
// are printed: the ending grade comes last.
constexpr int kEntryOrder[] = {0, 1, 2, 4, 5, 3};

ToolDeclaration IntersectTangentsDeclaration() {
    ToolDeclaration d;
    d.caption = "Intersect Tangents";
    d.toolKey = "StreetsIntersectTangents";
    d.helpPage = "intersecttangents.html";
    d.designSize = QSize(760, 300);
    // Leaving an entry calculates first and checks afterwards.
    const auto entry = [](const char* description, const char* kind, const char* unit) {
        return EntryDecl{description, kind, unit, {}, {}, {.leave = LeaveRule::CalculateThenCheck}};
    };
    d.entries = {
        entry("Beginning Station", "Station", "Length"),  entry("Beginning Elevation", "Length", "Length"),
        entry("Beginning Grade", "Percent", "Percent"),   entry("Ending Grade", "Percent", "Percent"),
        entry("Ending Station", "Station", "Length"),     entry("Ending Elevation", "Length", "Length"),
    };
    d.gridColumns = {{"Point"}, {"Station", "Station"}, {"Grade", "Percent"}, {"Elevation", "Length"}};
    d.hasGrid = true;
    d.gridResultColumns = {1, 2, 3};
    // A typed change not yet left keeps Print off through a switch.
    d.unitsSwitchKeepsPrintOff = true;
    d.guardText = IntersectTangentsWaitingText;
    d.successText = IntersectTangentsOkText;
    d.trapText = IntersectTangentsFailedText;
    return d;
}

}  // namespace

IntersectTangents::IntersectTangents(QWidget* parent) : ToolForm(IntersectTangentsDeclaration(), parent) {
    setObjectName("IntersectTangents");

    // The ending grade stands last, below the ending elevation: the entry
    // rows are laid down again in that order.
    QGridLayout* form = nullptr;
    for (auto* layout : findChildren<QGridLayout*>())
        if (layout->indexOf(dxSpinEdit1(0)) >= 0) form = layout;
    if (form) {
        for (int row = 0; row < 6; ++row) {
            const int i = kEntryOrder[row];
            QWidget* widgets[] = {DescriptionOfEntry(i), dxSpinEdit1(i), UnitsOfEntry(i)};
            for (QWidget* w : widgets) if (w) form->removeWidget(w);
        }
        for (int row = 0; row < 6; ++row) {
            const int i = kEntryOrder[row];
            QWidget* widgets[] = {DescriptionOfEntry(i), dxSpinEdit1(i), UnitsOfEntry(i)};
            for (int column = 0; column < 3; ++column)
                if (widgets[column]) form->addWidget(widgets[column], row, column);
        }
    }
    for (int k = 0; k + 1 < 6; ++k) setTabOrder(dxSpinEdit1(kEntryOrder[k]), dxSpinEdit1(kEntryOrder[k + 1]));

    // The results grid stands on the right under its heading, five rows laid
    // down once: the two given points and the PI, the grades between them.
    Grid* grid = dxGrid1();
    if (auto* body = grid->parentWidget(); body && body->layout()) body->layout()->removeWidget(grid);
    // The entry heading is Label1 here, the results heading Label2.
    if (QLabel* entryHeading = findChild<QLabel*>("Label2")) entryHeading->setObjectName("Label1");
    auto* heading = NewHeading("Results", "Label2", grid->parentWidget());
    ResultExtras()->addWidget(heading);
    ResultExtras()->addWidget(grid, 1);
    grid->setMinimumHeight(130);
    const char* points[] = {"Beginning", "", "Intersection", "", "End"};
    for (const char* point : points) grid->SetCellText(grid->AppendRow(), 0, point);
    // The grid no longer stands below the entries: the window is only as tall as they need.
    if (QWidget* body = grid->parentWidget(); body && body->layout()) {
        body->layout()->activate();
        body->updateGeometry();
    }
    if (layout()) {
        layout()->invalidate();
        layout()->activate();
    }
    resize(Declaration().designSize.expandedTo(minimumSizeHint()));

    // A typed change leaves no report of the old figures; the entry check's
    // own rewriting of a value does not count.
    for (int i = 0; i < EntryCount(); ++i) {
        connect(dxSpinEdit1(i), &ValueEditor::ValueChanged, this, [this] {
            if (!ValidationBusy()) btnPrint()->setEnabled(false);
        });
    }
}

void IntersectTangents::OnLoad() {
    // Until the first units switch the Metric station entries show two decimals.
    if (mese == 2) {
        dxSpinEdit1(0)->SetDisplayFormat("0+000.00");
        dxSpinEdit1(4)->SetDisplayFormat("0+000.00");
    }
}

void IntersectTangents::Calculate() {
    Grid* grid = dxGrid1();
    SetStatusText(IntersectTangentsWaitingText);
    ClearGridRange(*grid, 0, 4, 1, 3);

    IntersectTangentsInput in;
    in.beginStation = EnteredValue(dxSpinEdit1(0));
    in.beginElevation = EnteredValue(dxSpinEdit1(1));
    in.beginGrade = EnteredValue(dxSpinEdit1(2));
    in.endGrade = EnteredValue(dxSpinEdit1(3));
    in.endStation = EnteredValue(dxSpinEdit1(4));
    in.endElevation = EnteredValue(dxSpinEdit1(5));
    in.system = mese;

    const IntersectTangentsResult r = CalculateIntersectTangents(in);
    if (r.outcome != IntersectTangentsResult::Outcome::Solved) {
        CalculationFailed(Qs(r.status));
        return;
    }
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 3; ++column) grid->SetCellText(row, column + 1, Qs(r.cells[row][column]));
    CalculationSucceeded(Qs(r.status));
}

void IntersectTangents::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    for (int i : kEntryOrder) AddFormLine(writer, DescriptionOfEntry(i), dxSpinEdit1(i), UnitsOfEntry(i));
    writer.DataLines();
    writer.SectionHeading("Results");
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateIntersectTangents() { return new IntersectTangents(); }

}  // namespace velmora
