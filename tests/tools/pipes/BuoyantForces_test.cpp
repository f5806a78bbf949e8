// The Buoyant Forces window driven as a user drives it: the fluid entry, the
// "New Shape" entries and "Add to Table", typing into the two tables, their
// Delete Row buttons, the units toolbar, Print.
#include "PipeWindowTestSupport.h"

#include "frame/core/Checked.h"
#include "tools/pipes/BuoyantForces.h"

#include <QAction>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The expected status text is built from the shared CalculationErrorText, so it follows the
// message the calculation code uses.
const QString kError = QString::fromUtf8(CalculationErrorText);
// This is the message-box text for a zero net weight or volume, with its double space kept
// exactly.
const QString kZeroSum = "Solution can not be determined.  Net weight or volume equals zero.";

class BuoyantForcesWindow : public test::WindowTest<test::MenuWindowDriver<BuoyantForces>> {
protected:
    BuoyantForcesWindow() : WindowTest(ToolGroup::Hydraulics, "Buoyant Forces") {}

    Grid* Boxes() { return w->dxGrid1(); }
    Grid* Cylinders() { return w->dxGridCylinders(); }
    // Results are read in the order the report prints them: weight force, buoyant force, factor of
    // safety.
    QStringList Results() { return {w->dxTextEdit1(0)->Text(), w->dxTextEdit1(1)->Text(), w->dxTextEdit1(2)->Text()}; }
    // Entry 0 is the fluid's specific weight, and entries 1 to 5 are the New Shape fields.
    QStringList ShapeEntries() {
        QStringList out;
        for (int i = 1; i <= 5; ++i) out << Entry(i)->Text();
        return out;
    }
    QStringList ShapeLabels() {
        QStringList out;
        for (int i = 0; i < 5; ++i) out << w->findChild<QLabel*>(QStringLiteral("UnitName(%1)").arg(i))->text();
        return out;
    }
    // Unit labels 4 to 8 sit beside the New Shape entries; label 2 holds the "lbs" checked on
    // opening.
    QStringList ShapeUnits() {
        QStringList out;
        for (int i = 4; i <= 8; ++i) out << w->UnitLabelAt(i)->text();
        return out;
    }
    // The old text is erased before typing, and Tab leaves the entry so that the new value is
    // committed.
    void Fluid(const QString& text) { test::TypeInto(Entry(0), text, Qt::Key_Tab, test::OldText::Erased); }
    // Types the shape's values into the "New Shape" entries and presses "Add to Table".
    void AddShape(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i)
            ASSERT_NO_FATAL_FAILURE(test::TypeInto(Entry(i + 1), values[i], Qt::Key_Tab, test::OldText::Erased));
        // Add to Table must be enabled once every entry is filled; it starts disabled while the
        // entries are empty.
        ASSERT_TRUE(w->AddToTableButton()->isEnabled());
        QTest::mouseClick(w->AddToTableButton(), Qt::LeftButton);
        test::Settle();
    }
};

TEST_F(BuoyantForcesWindow, OpensInCubeWithTwoTablesOfAHundredRows) {
    EXPECT_EQ(w->windowTitle(), "Buoyant Forces");
    EXPECT_EQ(w->Tag(), "HydraulicsBuoyantForces");
    EXPECT_EQ(Boxes()->RowCount(), 100);
    EXPECT_EQ(Cylinders()->RowCount(), 100);
    QStringList captions;
    for (int c = 0; c < 5; ++c) captions << Boxes()->ColumnCaption(c);
    for (int c = 0; c < 4; ++c) captions << Cylinders()->ColumnCaption(c);
    EXPECT_EQ(captions, (QStringList{"Length (ft)", "Width (ft)", "Height (ft)", "Weight/Area (psf)",
                                     "Added Weight (lbs)", "Radius (ft)", "Height (ft)", "Weight/Area (psf)",
                                     "Added Weight (lbs)"}));
    EXPECT_EQ(Entry(0)->EditValue(), "62.4");
    EXPECT_TRUE(Entry(0)->hasFocus());
    EXPECT_EQ(w->Units(0)->text(), "lbs/cu ft");
    // The unit label is at least as wide as its size hint, so "lbs/cu ft" is not clipped.
    EXPECT_GE(w->Units(0)->width(), w->Units(0)->sizeHint().width());
    EXPECT_TRUE(w->optCube()->isChecked());
    EXPECT_EQ(w->NewShapeFrame()->title(), "New Shape");
    EXPECT_EQ(ShapeLabels(), (QStringList{"Length", "Width", "Height", "Weight per Area", "Weight Added"}));
    EXPECT_EQ(ShapeUnits(), (QStringList{"ft", "ft", "ft", "psf", "lbs"}));
    EXPECT_EQ(ShapeEntries(), QStringList(5, ""));
    EXPECT_FALSE(w->AddToTableButton()->isEnabled());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->DeleteRowButton(1)->objectName(), "btnDel(1)");
    EXPECT_EQ(w->UnitLabelAt(2)->text(), "lbs");
    test::ExpectMenuItemAndHelpPage(*main, *w, "Buoyant Forces", "buoyantforces.html", hooks);
}

TEST_F(BuoyantForcesWindow, ABoxThenACylinderAddedThroughTheNewShapeEntries) {
    AddShape({"10", "10", "10", "150", "0"});
    EXPECT_EQ(Results(), (QStringList{"90,000.00", "62,400.00", "1.44"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->StatusText(), "");
    // Added values are stored in the table formatted to two decimals.
    EXPECT_EQ(test::Cells(Boxes(), 0, 0, 4), (QStringList{"10.00", "10.00", "10.00", "150.00", "0.00"}));
    // The focus waits on the next empty row with the entries empty.
    EXPECT_EQ(Boxes()->FocusedRow(), 1);
    EXPECT_EQ(ShapeEntries(), QStringList(5, ""));
    EXPECT_TRUE(Entry(1)->hasFocus());

    // In Cylinder mode only four entries are used; the fifth is hidden and holds "n/a".
    QTest::mouseClick(w->optCylinder(), Qt::LeftButton);
    EXPECT_EQ(ShapeLabels().mid(0, 4), (QStringList{"Radius", "Height", "Weight per Area", "Weight Added"}));
    EXPECT_EQ(ShapeUnits().mid(0, 4), (QStringList{"ft", "ft", "psf", "lbs"}));
    EXPECT_FALSE(Entry(5)->isVisible());
    EXPECT_EQ(Entry(5)->EditValue(), "n/a");
    AddShape({"2", "10", "100", "500"});
    EXPECT_EQ(Results(), (QStringList{"105,579.64", "70,241.42", "1.50"}));
    EXPECT_EQ(Cylinders()->FocusedRow(), 1);
    EXPECT_TRUE(w->optCylinder()->isChecked());

    // A filled row of the boxes table is chosen again: Cube with its values.
    Boxes()->SetFocusedRow(0);
    EXPECT_TRUE(w->optCube()->isChecked());
    EXPECT_EQ(ShapeEntries(), (QStringList{"10.00", "10.00", "10.00", "150.00", "0.00"}));
    Cylinders()->SetFocusedRow(0);
    EXPECT_TRUE(w->optCylinder()->isChecked());
    EXPECT_EQ(ShapeEntries().mid(0, 4), (QStringList{"2.00", "10.00", "100.00", "500.00"}));
}

TEST_F(BuoyantForcesWindow, TheMetricBox) {
    Close();
    // Reopening with 2 starts the window in metric units, with a fluid weight of 1000 and metric
    // unit labels.
    Open(2);
    ASSERT_TRUE(w);
    EXPECT_EQ(Entry(0)->EditValue(), "1000");
    EXPECT_EQ(ShapeUnits(), (QStringList{"m", "m", "m", "kg/sm", "kg"}));
    EXPECT_EQ(Boxes()->ColumnCaption(3), "Weight/Area (kg/sm)");
    AddShape({"3", "3", "3", "700", "0"});
    EXPECT_EQ(Results(), (QStringList{"37,800.00", "27,000.00", "1.40"}));
}

TEST_F(BuoyantForcesWindow, ZeroFluidOrZeroSumsFailWithPrintDisabled) {
    AddShape({"10", "10", "10", "150", "0"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // A zero fluid weight is an error: the status shows it, the results are cleared and Print is
    // disabled.
    Fluid("0");
    EXPECT_EQ(w->StatusText(), kError);
    EXPECT_EQ(Results(), QStringList(3, ""));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Fluid("62.4");
    EXPECT_EQ(Results()[2], "1.44");
    EXPECT_EQ(w->StatusText(), "");
    // A box of no height: the message box, and the results stay shown.
    test::TypeCell(Boxes(), 0, 2, "0");
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, kZeroSum);
    EXPECT_EQ(hooks.messages[0].icon, QMessageBox::Critical);
    EXPECT_GE(hooks.beeps, 1);
    EXPECT_EQ(Results()[2], "1.44");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(BuoyantForcesWindow, EditsInEitherTableRecalculateAndDeleteRowActsOnItsOwnTable) {
    Boxes()->SetRowValues(0, {"10", "10", "10", "150", "0"});
    test::TypeCell(Cylinders(), 0, 0, "2");
    test::TypeCell(Cylinders(), 0, 1, "10");
    test::TypeCell(Cylinders(), 0, 2, "100");
    test::TypeCell(Cylinders(), 0, 3, "500");
    EXPECT_EQ(Results(), (QStringList{"105,579.64", "70,241.42", "1.50"}));
    // Typing 100 into a cylinder cell stores it formatted as 100.00.
    EXPECT_EQ(Cylinders()->CellText(0, 2), "100.00");
    Cylinders()->SetFocusedRow(0);
    // Delete Row acts only on its own table; the cylinder table keeps 100 rows with the deleted
    // row emptied.
    QTest::mouseClick(w->DeleteRowButton(1), Qt::LeftButton);
    EXPECT_EQ(Cylinders()->RowCount(), 100);
    EXPECT_EQ(test::Cells(Cylinders(), 0, 0, 3), QStringList(4, ""));
    EXPECT_EQ(test::Cells(Boxes(), 0, 0, 4), (QStringList{"10.00", "10.00", "10.00", "150.00", "0.00"}));
    // Without the cylinder, the results return to the box-only values of 90,000 / 62,400 = 1.44.
    EXPECT_EQ(Results(), (QStringList{"90,000.00", "62,400.00", "1.44"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // Every row deleted: no shape, Print disabled, the results kept.
    Boxes()->SetFocusedRow(0);
    QTest::mouseClick(w->DeleteRowButton(0), Qt::LeftButton);
    EXPECT_EQ(Boxes()->RowCount(), 100);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Results()[0], "90,000.00");
}

TEST_F(BuoyantForcesWindow, TheTwoTablesShareTheWindowsGrowthWithTheirDeleteButtonsOnTheirRightEdges) {
    const int boxes = Boxes()->height(), cylinders = Cylinders()->height(), width = Boxes()->width();
    // The extra 200 pixels of height are shared between the two tables to within 4 pixels, while
    // each table takes the whole extra 120 pixels of width.
    w->resize(w->width() + 120, w->height() + 200);
    test::Settle();
    EXPECT_GT(Boxes()->height(), boxes + 50);
    EXPECT_NEAR(Boxes()->height() - boxes, Cylinders()->height() - cylinders, 4);
    EXPECT_EQ(Boxes()->width(), width + 120);
    for (int t = 0; t < 2; ++t) {
        const Grid* table = t == 0 ? Boxes() : Cylinders();
        const QRect button = w->DeleteRowButton(t)->geometry();
        // Each Delete Row button is right-aligned with its table and sits above the table's top
        // edge.
        EXPECT_EQ(button.right(), table->geometry().right()) << t;
        EXPECT_LE(button.bottom(), table->geometry().top()) << t;
    }
}

TEST_F(BuoyantForcesWindow, FullTablesCountEveryShapeAndAnAddWithNoFreeRowStaysOnItsRow) {
    for (int r = 0; r < 100; ++r) {
        Boxes()->SetRowValues(r, {"1", "1", "1", "10", "0"});
        Cylinders()->SetRowValues(r, {"1", "1", "10", "0"});
    }
    // With every row filled, Add to Table overwrites focused row 99 and leaves the focus there.
    Boxes()->SetFocusedRow(99);
    ASSERT_NO_FATAL_FAILURE(AddShape({"2", "1", "1", "10", "0"}));
    EXPECT_EQ(Boxes()->FocusedRow(), 99);
    EXPECT_EQ(Boxes()->CellText(99, 0), "2.00");
    // 99 unit cubes, one of twice the size and 100 cylinders of radius and height 1:
    // V = 99 + 2 + 100 pi, G = 10 (99 * 6 + 10 + 100 * 4 pi).
    EXPECT_EQ(Results(), (QStringList{"18,606.37", "25,905.94", "0.72"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(BuoyantForcesWindow, ShapeEntriesTakeTheSignsTheirQuantitiesAllow) {
    const struct {
        bool cylinder;
        int entry;
        QString shown;  // after typing "-5"
    } cases[] = {{false, 3, "-5.00"}, {false, 4, "5.00"}, {false, 5, "-5.00"}, {true, 3, "5.00"}, {true, 4, "-5.00"},
                 {false, 1, "5.00"}};
    // Each entry's result after typing "-5" shows whether it keeps a minus sign or drops it.
    for (const auto& c : cases) {
        QTest::mouseClick(c.cylinder ? w->optCylinder() : w->optCube(), Qt::LeftButton);
        test::TypeInto(Entry(c.entry), "-5", Qt::Key_Tab, test::OldText::Erased);
        EXPECT_EQ(Entry(c.entry)->Text(), c.shown) << c.cylinder << " " << c.entry;
    }
}

TEST_F(BuoyantForcesWindow, ANumberTooLargeForMetricIsEmptiedAndTheSwitchFails) {
    Boxes()->SetRowValues(0, {"10", "10", "10", "150", "500"});
    // Row 1's 3e11 psf times about 4.88 gives 1.46e12 kg per sq m, which cannot be shown.
    Boxes()->SetRowValues(1, {"10", "10", "10", "300000000000", "500"});  // 1.46e12 kg/sq m
    test::TypeInto(Entry(4), "300000000000", Qt::Key_Tab, test::OldText::Erased);
    w->RunCalculation();
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    // The switch converts row 0 as usual, but empties row 1's weight cell and entry 4, reports the
    // error and disables Print.
    EXPECT_EQ(test::Cells(Boxes(), 0, 0, 4), (QStringList{"3.048", "3.048", "3.048", "732.364", "226.796"}));
    EXPECT_EQ(Boxes()->CellText(1, 3), "");
    EXPECT_EQ(Entry(4)->EditValue(), "");
    EXPECT_EQ(w->StatusText(), kError);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(BuoyantForcesWindow, MetricConvertsTheFluidTheTablesAndAHalfTypedShape) {
    Boxes()->SetRowValues(0, {"10", "10", "10", "150", "500"});
    Cylinders()->SetRowValues(0, {"2", "10", "100", "500"});
    w->RunCalculation();
    const QStringList english = Results();
    // With 500 added to the box, the weight is 90,500 + 15,579.64 = 106,079.64 against 70,241.42
    // of buoyancy, giving a factor of 1.51.
    ASSERT_EQ(english[2], "1.51");
    test::TypeInto(Entry(1), "10", Qt::Key_Tab, test::OldText::Erased);
    test::TypeInto(Entry(4), "150", Qt::Key_Tab, test::OldText::Erased);
    test::TypeInto(Entry(5), "500", Qt::Key_Tab, test::OldText::Erased);

    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(Entry(0)->Text(), "1000.000");
    EXPECT_EQ(w->Units(0)->text(), "kg/cu m");
    EXPECT_EQ(test::Cells(Boxes(), 0, 0, 4), (QStringList{"3.048", "3.048", "3.048", "732.364", "226.796"}));
    EXPECT_EQ(test::Cells(Cylinders(), 0, 0, 3), (QStringList{"0.610", "3.048", "488.243", "226.796"}));
    // Entries that were never typed stay empty after the switch, while the filled ones convert
    // like table cells.
    EXPECT_EQ(ShapeEntries(), (QStringList{"3.048", "", "", "732.364", "226.796"}));
    EXPECT_EQ(Boxes()->ColumnCaption(0), "Length (m)");
    EXPECT_EQ(Cylinders()->ColumnCaption(3), "Added Weight (kg)");
    // The factor of safety is the same in both systems.
    EXPECT_EQ(Results()[2], "1.51");
    // The system in force converts nothing.
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(Boxes()->CellText(0, 0), "3.048");
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    EXPECT_EQ(Entry(0)->Text(), "62.40");
    EXPECT_EQ(test::Cells(Boxes(), 0, 0, 4), (QStringList{"10.00", "10.00", "10.00", "150.00", "500.00"}));
    EXPECT_EQ(ShapeEntries(), (QStringList{"10.00", "", "", "150.00", "500.00"}));
    // Switching back to English restores the same three result texts.
    EXPECT_EQ(Results(), english);

    const struct {
        QString english;
        QString metric;
        QString back;
    } fluids[] = {{"64", "1025.182", "64.00"},
                  // Back within 0.1 of 62.4: the snap takes it.
                  {"62.5", "1001.154", "62.40"}};
    for (const auto& f : fluids) {
        Entry(0)->SetEditValue(f.english);
        w->UnitsAction("miMetric")->trigger();
        // 64 becomes 1025.182 and returns as 64.00, with no snap.
        EXPECT_EQ(Entry(0)->Text(), f.metric);
        w->UnitsAction("miEnglish")->trigger();
        EXPECT_EQ(Entry(0)->Text(), f.back);
    }
}

TEST_F(BuoyantForcesWindow, NoEntryHangsOrShowsAnUnsoundNumberAndEveryFailureDisablesPrint) {
    struct Case {
        QString fluid;
        QStringList box;
        QString status;  // "-": no shape, nothing written
    };
    const Case cases[] = {
        {"", {"10", "10", "10", "150", "0"}, kError},
        // A point or a minus alone is no number: the entry refuses it.
        {".", {"10", "10", "10", "150", "0"}, "Invalid value: must be positive and numeric."},
        {"-", {"10", "10", "10", "150", "0"}, "Invalid value: must be positive and numeric."},
        {"99999999999999999999", {"10", "10", "10", "150", "0"}, test::kTooLargeRefusal},
        {"62.4", {"99999999", "99999999", "99999999", "150", "0"}, kError},
        {"62.4", {"1e300", "1e300", "1e300", "150", "0"}, kError},
        {"62.4", {"10", "10", "0", "150", "0"}, kZeroSum},
        {"62.4", {"10", "10", "10", "150", "-90000"}, kZeroSum},
        {"62.4", {".", "10", "10", "150", "0"}, "-"},
        {"62.4", {"-", "10", "10", "150", "0"}, "-"},
        {"62.4", {"0.0001", "0.0001", "0.0001", "0.0001", "0"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.fluid + " / " + c.box.join(",")).toStdString());
        Entry(0)->SetEditValue("62.4");
        // Each case first sets a valid fluid and box and recalculates, so Print is enabled before
        // the hostile entry is tried.
        Boxes()->SetRowValues(0, {"10", "10", "10", "150", "0"});
        w->RunCalculation();
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        Entry(0)->SetEditValue(c.fluid);
        Boxes()->SetRowValues(0, c.box);
        w->RunCalculation();
        // Print stays enabled only when no status text is expected; "-" means no shape was found,
        // so no status is written.
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.status == "");
        test::ExpectStatus(w->StatusText(), c.status == "-" ? "" : c.status);
        // Thousands separators are removed before the check, so a formatted number is judged by
        // its digits alone.
        for (const QString& s : Results()) EXPECT_FALSE(test::ShowsUnsoundNumber(QString(s).remove(','))) << s.toStdString();
        if (c.status == kError) {
            // Only the calculation error clears the results; a zero-sum failure leaves the
            // previous ones shown.
            EXPECT_EQ(Results(), QStringList(3, ""));
        }
    }
}

// The report fixture opens the Buoyant Forces window for printing to a file.
class BuoyantForcesReport : public test::PipeReportTest<BuoyantForces> {
protected:
    BuoyantForcesReport() : PipeReportTest("Buoyant Forces") {}
};

TEST_F(BuoyantForcesReport, PrintsTheFluidBothTablesAndTheThreeResults) {
    w->dxGrid1()->SetRowValues(0, {"10", "10", "10", "150", "0"});
    ASSERT_NO_FATAL_FAILURE(test::TypePipe(w->dxGridCylinders(), 0, {"2", "10", "100", "500"}));
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("buoyant.pdf");
    const qsizetype data = lines.indexOf("Data Entered");
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    // After "Data Entered" the report lists the fluid with its units, then each table's caption
    // row and data, then the three results with units.
    EXPECT_EQ(lines.mid(data + 1),
              (QStringList{"Specific Weight of Fluid = 62.40 lbs/cu ft", "Cubes",
                           "Length (ft) Width (ft) Height (ft) Weight/Area (psf) Added Weight (lbs)",
                           "10.00 10.00 10.00 150.00 0.00", "Cylinders",
                           "Radius (ft) Height (ft) Weight/Area (psf) Added Weight (lbs)", "2.00 10.00 100.00 500.00",
                           "Results", "Weight Force = 105,579.64 lbs", "Buoyant Force = 70,241.42 lbs",
                           "Factor of Safety = 1.50"}));
}

}  // namespace
}  // namespace velmora
