// The Intersect Tangents window driven as a user drives it: typing into the
// entries in their tab order, Enter and Tab, the units toolbar, Print.
#include "WindowTestSupport.h"
#include "tests/frame/ui/report/ReportTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/report/FormReport.h"
#include "tools/vertical/IntersectTangents.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// Entries in the window's order: beginning station, elevation, grade, then
// ending station, elevation, grade.
const int kOrder[] = {0, 1, 2, 4, 5, 3};
const QStringList kExample = {"1000", "100", "2", "1500", "101.25", "-1.5"};

class TangentsDriver : public test::MenuWindowDriver<IntersectTangents> {
public:
    TangentsDriver() : MenuWindowDriver(ToolGroup::Streets, "Intersect Tangents") {}
    void Open() { OpenInCurrentSystem(); }

    // Types the six values into the window from its first entry on, each
    // ended with Enter, which moves on to the next entry in the window.
    void TypeAll(const QStringList& values) {
        Entry(0)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return Entry(0)->hasFocus(); }));
        for (int k = 0; k < values.size(); ++k) {
            ValueEditor* e = Entry(kOrder[k]);
            ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); })) << k;
            QTest::keyClicks(e, values[k]);
            QTest::keyClick(e, Qt::Key_Return);
            test::Settle();
        }
    }
    void Retype(int entry, const QString& text) {
        Entry(entry)->SetEditValue(QString());
        test::TypeInto(Entry(entry), text, Qt::Key_Tab);
    }
    QStringList Row(int r) { return w->dxGrid1()->RowTexts(r); }
    bool ResultCellsEmpty() {
        for (int r = 0; r < 5; ++r)
            for (int c = 1; c < 4; ++c)
                if (!w->dxGrid1()->CellText(r, c).isEmpty()) return false;
        return true;
    }
};

using IntersectTangentsWindow = test::WindowTest<TangentsDriver>;

TEST_F(IntersectTangentsWindow, OpensWithItsFiveRowGridAndEntriesInOrder) {
    EXPECT_EQ(w->windowTitle(), "Intersect Tangents");
    EXPECT_EQ(w->Tag(), "StreetsIntersectTangents");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Grid* g = w->dxGrid1();
    ASSERT_EQ(g->RowCount(), 5);
    ASSERT_EQ(g->ColumnCount(), 4);
    EXPECT_EQ(g->ColumnCaption(0), "Point");
    EXPECT_EQ(g->ColumnCaption(1), "Station (ft)");
    EXPECT_EQ(g->ColumnCaption(2), "Grade (%)");
    EXPECT_EQ(g->ColumnCaption(3), "Elevation (ft)");
    EXPECT_EQ(Row(0), (QStringList{"Beginning", "", "", ""}));
    EXPECT_EQ(Row(2), (QStringList{"Intersection", "", "", ""}));
    EXPECT_EQ(Row(4), (QStringList{"End", "", "", ""}));
    EXPECT_EQ(Row(1), (QStringList{"", "", "", ""}));
    const QStringList captions = {"Beginning Station", "Beginning Elevation", "Beginning Grade",
                                  "Ending Grade",      "Ending Station",      "Ending Elevation"};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(w->DescriptionOfEntry(i)->text(), captions[i]);
    // The ending grade stands last, under the ending elevation.
    EXPECT_GT(Entry(3)->y(), Entry(5)->y());
    EXPECT_GT(Entry(5)->y(), Entry(4)->y());
    EXPECT_GT(Entry(4)->y(), Entry(2)->y());
    EXPECT_EQ(w->findChild<QLabel*>("Label1")->text(), "Data Entry");
    EXPECT_EQ(w->findChild<QLabel*>("Label2")->text(), "Results");
    EXPECT_EQ(w->UnitsOfEntry(1)->text(), "ft");
    EXPECT_EQ(w->UnitsOfEntry(3)->text(), "%");
}

TEST_F(IntersectTangentsWindow, WorkedExampleFindsThePi) {
    TypeAll(kExample);
    EXPECT_EQ(Entry(4)->text(), "15+00.00");
    EXPECT_EQ(Row(0), (QStringList{"Beginning", "10+00.00", "", "100.00"}));
    EXPECT_EQ(Row(1), (QStringList{"", "", "2.00", ""}));
    EXPECT_EQ(Row(2), (QStringList{"Intersection", "12+50.00", "", "105.00"}));
    EXPECT_EQ(Row(3), (QStringList{"", "", "-1.50", ""}));
    EXPECT_EQ(Row(4), (QStringList{"End", "15+00.00", "", "101.25"}));
    EXPECT_EQ(w->StatusText(), "Data entry OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->btnCalculate()->text(), "Recalculate");
}

// A PI 0.035 above the datum, from 3.855 on -4 %: the window shows the
// hundredth away from zero, near 0+00 and at survey stations alike (it
// showed 0.03 at both).
TEST_F(IntersectTangentsWindow, APiElevationOnAHalfShowsTheDigitAbove) {
    TypeAll({"2117.78", "3.855", "-4", "2414.64", "0.035", "0"});
    EXPECT_EQ(Row(2), (QStringList{"Intersection", "22+13.28", "", "0.04"}));
    Retype(0, "6002117.78");
    Retype(4, "6002414.64");
    EXPECT_EQ(Row(2), (QStringList{"Intersection", "60022+13.28", "", "0.04"}));
    EXPECT_EQ(w->StatusText(), "Data entry OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectTangentsWindow, SpecialPlacesOfThePi) {
    struct Case {
        QStringList values;  // in the window's order
        QString status;
        QString piStation;
        QString piElevation;
    };
    const Case cases[] = {
        // The chord along the beginning grade: the PI is the end point.
        {{"1000", "100", "2", "1500", "110", "-1.5"}, "Data entry OK", "15+00.00", "110.00"},
        // The chord along the ending grade: the PI is the beginning point.
        {{"1000", "100", "2", "1500", "92.5", "-1.5"}, "Data entry OK", "10+00.00", "100.00"},
        // Equal grades on one line: the beginning point.
        {{"1000", "100", "2.1", "1100", "102.1", "2.1"}, "Data entry OK", "10+00.00", "100.00"},
        // Equal grades on two parallel lines.
        {{"1000", "100", "2.1", "1100", "103", "2.1"}, "Lines do not intersect between given stations", "", ""},
        // A chord steeper than both grades.
        {{"1000", "100", "2", "1500", "120", "-1.5"}, "Lines do not intersect between given stations", "", ""},
        // Equal stations.
        {{"1000", "100", "2", "1000", "101", "-1.5"}, "Awaiting valid data entry...", "", ""},
        // The ending station below the beginning: the true crossing.
        {{"1500", "101.25", "-1.5", "1000", "100", "2"}, "Data entry OK", "12+50.00", "105.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values.join(' ').toStdString());
        for (int i = 0; i < 6; ++i) Entry(i)->SetEditValue(QString());
        TypeAll(c.values);
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_EQ(w->dxGrid1()->CellText(2, 1), c.piStation);
        EXPECT_EQ(w->dxGrid1()->CellText(2, 3), c.piElevation);
        EXPECT_EQ(w->btnPrint()->isEnabled(), c.status == "Data entry OK");
        if (c.piStation.isEmpty()) {
            EXPECT_TRUE(ResultCellsEmpty());
        }
    }
    // The grid shows the points as typed.
    EXPECT_EQ(w->dxGrid1()->CellText(0, 1), "15+00.00");
}

TEST_F(IntersectTangentsWindow, EmptyEntryWaitsAndRefusalIsWrittenAfterTheCalculation) {
    Entry(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Entry(0)->hasFocus(); }));
    QTest::keyClicks(Entry(0), "1000");
    QTest::keyClick(Entry(0), Qt::Key_Tab);
    EXPECT_EQ(w->StatusText(), "Waiting for valid inputs ...");
    EXPECT_TRUE(ResultCellsEmpty());

    TypeAll(kExample);
    ASSERT_EQ(w->StatusText(), "Data entry OK");
    // ".." passes the elevation's keys but not its check: the calculation
    // (which reads it as 0) writes first, the refusal after it.
    Retype(5, "..");
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_TRUE(Entry(5)->hasFocus());
    // The refusal ends on the failure path: nothing to print.
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    w->btnCalculate()->click();
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The elevation entry takes no minus sign.
    Entry(1)->SetEditValue(QString());
    Entry(1)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Entry(1)->hasFocus(); }));
    QTest::keyClicks(Entry(1), "-5");
    EXPECT_EQ(Entry(1)->text(), "5");
}

TEST_F(IntersectTangentsWindow, PastedExponentTextsCalculateAsTheirDecimalForms) {
    TypeAll(kExample);
    QStringList typed;
    for (int r = 0; r < 5; ++r) typed << Row(r).join('|');
    // The calculation runs before the check here: it reads the pasted text whole.
    Paste(4, "1.5e3");
    EXPECT_EQ(Entry(4)->text(), "15+00.00");
    EXPECT_EQ(w->StatusText(), "Data entry OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Row(r).join('|'), typed[r]) << r;
    Paste(5, "1.0125E+2");
    EXPECT_EQ(Entry(5)->text(), "101.25");
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Row(r).join('|'), typed[r]) << r;
}

TEST_F(IntersectTangentsWindow, TypingDisablesPrintButTheEntryCheckDoesNot) {
    TypeAll(kExample);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // Leaving an entry whose value the check rewrites (rounded to 3 decimals)
    // recalculates and keeps Print.
    Retype(1, "100.00049");
    EXPECT_EQ(Entry(1)->EditValue(), "100");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // A key typed into an entry disables Print until the entry is left.
    Entry(2)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Entry(2)->hasFocus(); }));
    QTest::keyClick(Entry(2), Qt::Key_End);
    QTest::keyClick(Entry(2), Qt::Key_5);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    QTest::keyClick(Entry(2), Qt::Key_Tab);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectTangentsWindow, MetricAndBackRecalculatesAndKeepsPrint) {
    TypeAll(kExample);
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    EXPECT_EQ(Entry(0)->text(), "0+304.800");
    EXPECT_EQ(Entry(1)->text(), "30.480");
    EXPECT_EQ(Entry(2)->text(), "2.00");
    EXPECT_EQ(w->UnitsOfEntry(0)->text(), "m");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Station (m)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "Grade (%)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(3), "Elevation (m)");
    EXPECT_EQ(Row(0), (QStringList{"Beginning", "0+304.800", "", "30.480"}));
    EXPECT_EQ(Row(1), (QStringList{"", "", "2.000", ""}));
    EXPECT_EQ(Row(2), (QStringList{"Intersection", "0+381.000", "", "32.004"}));
    EXPECT_EQ(Row(3), (QStringList{"", "", "-1.500", ""}));
    EXPECT_EQ(Row(4), (QStringList{"End", "0+457.200", "", "30.861"}));
    EXPECT_EQ(w->StatusText(), "Data entry OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Entry(0)->text(), "10+00.00");
    EXPECT_EQ(Row(2), (QStringList{"Intersection", "12+50.00", "", "105.00"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    // Print keeps its state over a switch: a typed change not yet left
    // disabled it, and the recalculation of the switch does not enable it.
    Entry(2)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Entry(2)->hasFocus(); }));
    QTest::keyClick(Entry(2), Qt::Key_End);
    QTest::keyClick(Entry(2), Qt::Key_5);
    ASSERT_FALSE(w->btnPrint()->isEnabled());
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->StatusText(), "Data entry OK");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    w->UnitsAction("miEnglish")->trigger();
    QTest::keyClick(Entry(2), Qt::Key_Tab);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    Retype(2, "2");

    // A failure leaves Print disabled over a switch too.
    Retype(5, "120");
    ASSERT_EQ(w->StatusText(), "Lines do not intersect between given stations");
    w->UnitsAction("miMetric")->trigger();
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_TRUE(ResultCellsEmpty());
}

// A value a refused key cut shows no figures until its field is edited or a
// button that works the problem is pressed. A units switch is none, by its
// action or its button: it converts the cut value with the rest, and nothing
// is shown from it, Print off, there and back, the window waiting; the fix
// gives back the figures and Print.
TEST_F(IntersectTangentsWindow, ASwitchAfterACutValueShowsNoFiguresUntilItsFix) {
    TypeAll(kExample);
    // "e" is no key of an elevation: "1e00" goes in as 100, the value it held.
    Retype(1, "1e00");
    ASSERT_EQ(Entry(1)->EditValue(), "100");
    ASSERT_TRUE(ResultCellsEmpty());
    ASSERT_FALSE(w->btnPrint()->isEnabled());
    w->UnitsAction("miMetric")->trigger();
    test::Settle(6);
    EXPECT_EQ(Entry(1)->text(), "30.480");
    EXPECT_TRUE(ResultCellsEmpty());
    EXPECT_EQ(w->StatusText(), "Waiting for valid inputs ...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    QWidget* english = w->tbarUnits()->widgetForAction(w->UnitsAction("miEnglish"));
    QTest::mouseClick(english, Qt::LeftButton, {}, QPoint(6, english->height() / 2));
    test::Settle(6);
    ASSERT_TRUE(w->IsEnglish());
    EXPECT_EQ(Entry(1)->text(), "100.00");
    EXPECT_TRUE(ResultCellsEmpty());
    EXPECT_EQ(w->StatusText(), "Waiting for valid inputs ...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    Retype(1, "100");
    EXPECT_EQ(Row(2), (QStringList{"Intersection", "12+50.00", "", "105.00"}));
    EXPECT_EQ(w->StatusText(), "Data entry OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(IntersectTangentsWindow, SwitchBeforeAnyCalculationLeavesTheGridEmpty) {
    Entry(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Entry(0)->hasFocus(); }));
    QTest::keyClicks(Entry(0), "1000");
    QTest::keyClick(Entry(0), Qt::Key_Tab);
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Entry(0)->text(), "0+304.800");
    EXPECT_TRUE(ResultCellsEmpty());
    EXPECT_EQ(w->StatusText(), "Waiting for valid inputs ...");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Station (m)");
}

TEST_F(IntersectTangentsWindow, MetricWindowShowsTwoDecimalStationsUntilASwitch) {
    App().DefaultSystem = 2;
    TangentsDriver metric;
    metric.Open();
    ASSERT_EQ(metric.w->mese, 2);
    metric.TypeAll({"1000", "100", "2", "1500", "101.25", "-1.5"});
    EXPECT_EQ(metric.Entry(0)->text(), "1+000.00");
    EXPECT_EQ(metric.Entry(4)->text(), "1+500.00");
    EXPECT_EQ(metric.Row(2), (QStringList{"Intersection", "1+250.000", "", "105.000"}));
    EXPECT_EQ(metric.Row(1)[2], "2.000");
    EXPECT_EQ(metric.w->dxGrid1()->ColumnCaption(1), "Station (m)");
    metric.w->UnitsAction("miEnglish")->trigger();
    metric.w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(metric.Entry(0)->text(), "1+000.000");
    EXPECT_EQ(metric.Row(2)[1], "1+250.000");
    metric.Close();
}

TEST_F(IntersectTangentsWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/intersecttangents.html"));
    EXPECT_TRUE(QFile::exists(hooks.opened[0].toLocalFile()));
}

TEST_F(IntersectTangentsWindow, NoInputHangsOrShowsInfNanOrHugeNumbers) {
    const QStringList hostile = {"0",     "-0",     "-",     ".",     "..",    "--1",  "1-2.3.4",
                                 "1e999", "-1e999", "1e308", "-50",   "99999999999999999999999999999",
                                 "0.0000000001", "123456789012", "1e15"};
    for (int k = 0; k < 6; ++k) {
        for (const QString& text : hostile) {
            const QString where = QString("entry %1 = %2").arg(kOrder[k]).arg(text);
            TypeAll(kExample);
            // Pasted text skips the key filter.
            Entry(kOrder[k])->SetEditValue(text);
            Entry(kOrder[k])->setFocus(Qt::TabFocusReason);
            QTest::keyClick(Entry(kOrder[k]), Qt::Key_Tab);
            test::Settle();
            QStringList shown = {w->StatusText()};
            for (int r = 0; r < 5; ++r) shown << Row(r);
            for (const QString& s : shown) {
                EXPECT_FALSE(test::ShowsInfNanOrExponent(s) || test::IsHugeNumberText(s))
                    << where.toStdString() << ": " << s.toStdString();
            }
            for (int i = 0; i < 6; ++i) {
                const QString e = Entry(i)->text();
                EXPECT_FALSE(test::ShowsInfOrNan(e))
                    << where.toStdString();
                Entry(i)->SetEditValue(QString());
            }
        }
    }
}

using IntersectTangentsReport = test::WindowReportTest<TangentsDriver>;

TEST_F(IntersectTangentsReport, PrintsEntriesInWindowOrderAndTheGridToPdf) {
    TypeAll(kExample);
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    previewTicked = true;
    AnswerDialog("Elm Road", "PI check", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);

    const QString path = dir.filePath("it.pdf");
    ASSERT_TRUE(FormReportEngine(*w).ExportPdf(path));
    test::KeepReportCopy(path);
    const QStringList lines = test::PdfLines(path);
    ASSERT_EQ(lines.size(), 20) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Elm Road");
    EXPECT_EQ(lines[1], "PI check");
    EXPECT_EQ(lines[2], "Intersect Tangents");
    EXPECT_EQ(lines[3], "VELMORA");
    EXPECT_EQ(lines[4], "English Units");
    EXPECT_EQ(lines[6], "Data Entered");
    const QStringList entered = {"Beginning Station = 10+00.00 ft", "Beginning Elevation = 100.00 ft",
                                 "Beginning Grade = 2.00 %",        "Ending Station = 15+00.00 ft",
                                 "Ending Elevation = 101.25 ft",    "Ending Grade = -1.50 %"};
    for (qsizetype i = 0; i < entered.size(); ++i) EXPECT_EQ(lines[7 + i], entered[i]);
    EXPECT_EQ(lines[13], "Results");
    EXPECT_EQ(lines[14], "Point Station (ft) Grade (%) Elevation (ft)");
    EXPECT_EQ(lines[15], "Beginning 10+00.00 100.00");
    EXPECT_EQ(lines[16], "2.00");
    EXPECT_EQ(lines[17], "Intersection 12+50.00 105.00");
    EXPECT_EQ(lines[18], "-1.50");
    EXPECT_EQ(lines[19], "End 15+00.00 101.25");
}

}  // namespace
}  // namespace velmora
