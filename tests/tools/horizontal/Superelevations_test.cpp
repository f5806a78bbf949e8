// The Superelevations window driven as a user drives it: typing the speed and
// the friction factor, Enter and Tab, the units toolbar and Print.
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/report/FormReport.h"
#include "tests/frame/ui/report/ReportTestSupport.h"
#include "tools/horizontal/Superelevations.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora::superelevations_test {
namespace {

const QString kOk = "Data entry okay";
const QString kWaiting = "Awaiting valid data entry...";
const QString kEnglishRange = "Speed out of range (20-70) mph";
const QString kMetricRange = "Speed out of range (32-112) kph";

// Types into an entry as a user: Tab into it (its text selected), type, leave with the key.
void TypeInto(ValueEditor* e, const QString& text, Qt::Key leave = Qt::Key_Return) {
    test::TypeInto(e, text, leave, test::OldText::Selected);
}

class SuperelevationsWindow : public ::testing::Test, public test::MenuWindowDriver<Superelevations> {
protected:
    SuperelevationsWindow() : MenuWindowDriver(ToolGroup::Streets, "Superelevations") {}
    void SetUp() override {
        // DefaultSystem is set before Open so the window opens in English (mese 1);
        // OpensInMetricWhenThatIsTheDefault sets 2 before its own Open and gets a Metric window,
        // so the value must be in place before opening.
        App().DefaultSystem = 1;
        w = Open();
        ASSERT_TRUE(w);
    }
    // Closes the window SetUp opened, so each test starts from a fresh window with empty entries
    // and no table.
    void TearDown() override { Close(); }

    // Opened as the user opens it: Streets, then Superelevations.
    QPointer<Superelevations> Open() { return OpenAnother(); }

    // Entry 0 is the speed and entry 1 the friction factor, as the What captions read; Return is
    // the default leave key, and Tab is passed where a test needs the other way of leaving.
    void Type(int entry, const QString& text, Qt::Key leave = Qt::Key_Return) {
        TypeInto(w->dxSpinEdit1(entry), text, leave);
    }
    // A row's texts are the rate then the radius, both as the grid shows them, so rows compare
    // against two-item lists.
    QStringList Row(int r) { return w->dxGrid1()->RowTexts(r); }
    int Rows() { return w->dxGrid1()->RowCount(); }
    // The label shows "Default friction: ..." when the table used a derived friction and is hidden
    // while a nonzero friction is typed.
    QLabel* Friction() { return w->lblFriction(); }

    // The hooks collect what the window would open; the Help test reads hooks.opened for the
    // page's path.
    test::RecordingHooks hooks;
};

// A units switch is no confirmation of a speed a refused key cut: 45, then
// 5q5 leaves 55, held back; Metric shows it as 88.514 kph and English as 55
// again, the table empty and Print off, the window waiting; typing it gives
// the table back.
TEST_F(SuperelevationsWindow, ASwitchWorksNothingFromACutSpeed) {
    // A good table comes first so the later checks show the switch emptying it rather than finding
    // it empty.
    Type(0, "45", Qt::Key_Tab);
    ASSERT_EQ(w->StatusText(), kOk);
    ASSERT_GT(Rows(), 0);
    // The refused q leaves "55" in the entry with the digits-only message, so 55 is held back and
    // never confirmed as a speed.
    Type(0, "5q5", Qt::Key_Tab);
    ASSERT_EQ(w->dxSpinEdit1(0)->EditValue(), "55");
    ASSERT_EQ(w->StatusText(), QString("This entry takes only digits and \".\"."));
    for (const char* system : {"miMetric", "miEnglish"}) {
        SCOPED_TRACE(system);
        QWidget* button = w->tbarUnits()->widgetForAction(w->UnitsAction(system));
        // The toolbar button is clicked a few pixels in from its left edge, as a user clicks it,
        // rather than by triggering the action.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        test::Settle(6);
        // 55 mph × 1.609344 = 88.51392, shown to three decimals in kph; back in English the held
        // 55 shows with two.
        EXPECT_EQ(w->dxSpinEdit1(0)->text(), QString(system) == "miMetric" ? "88.514" : "55.00");
        EXPECT_EQ(Rows(), 0);
        EXPECT_EQ(w->StatusText(), kWaiting);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
    }
    // Retyping the same 55 confirms it, and only then do the table and Print come back.
    Type(0, "55", Qt::Key_Tab);
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_GT(Rows(), 0);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(SuperelevationsWindow, OpensEmptyWithItsCaptionsAndPrintDisabled) {
    EXPECT_EQ(w->windowTitle(), "Superelevations");
    EXPECT_EQ(w->Tag(), "StreetsSuperelevations");
    // mese follows DefaultSystem 1 here; the units test shows it 2 once Metric is chosen.
    EXPECT_EQ(w->mese, 1);
    EXPECT_TRUE(w->UnitsAction("miEnglish")->isChecked());
    EXPECT_EQ(w->What(0)->text(), "Speed");
    EXPECT_EQ(w->What(1)->text(), "Friction Factor");
    EXPECT_EQ(w->Units(0)->text(), "mph");
    EXPECT_EQ(w->Units(1)->text(), "");
    EXPECT_EQ(w->findChild<QLabel*>("lblOptional")->text(), "(optional)");
    EXPECT_TRUE(Friction()->isHidden());
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "Superelevation (V:H)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Radius (ft)");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// R = V² / 15(e + f) with f derived as 0.170: e -0.050 gives 400 / 1.8 = 222.22, e -0.005 gives
// 400 / 2.475 = 161.62, e 0 gives 400 / 2.55 = 156.86, e +0.150 gives 400 / 4.8 = 83.33. The rates
// run -0.050 to +0.150 by 0.005, so there are 41 rows.
TEST_F(SuperelevationsWindow, TwentyMphGivesTheFullTableWithTheDerivedFriction) {
    Type(0, "20");
    EXPECT_EQ(w->dxSpinEdit1(0)->text(), "20.00");
    ASSERT_EQ(Rows(), 41);
    EXPECT_EQ(Row(0), (QStringList{"-0.050", "222.22"}));
    EXPECT_EQ(Row(9), (QStringList{"-0.005", "161.62"}));
    EXPECT_EQ(Row(10), (QStringList{"+0.000", "156.86"}));
    EXPECT_EQ(Row(40), (QStringList{"+0.150", "83.33"}));
    EXPECT_FALSE(Friction()->isHidden());
    EXPECT_EQ(Friction()->text(), "Default friction: 0.170");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // The hidden button keeps its caption in this window.
    EXPECT_EQ(w->btnCalculate()->text(), "Calculate");
}

// The derived friction falls as speed rises: 0.100 at 70 mph, 0.140 at 50.
TEST_F(SuperelevationsWindow, DefaultFrictionAtSeventyAndATypedFrictionHidesIt) {
    Type(0, "70");
    EXPECT_EQ(Friction()->text(), "Default friction: 0.100");
    EXPECT_FALSE(Friction()->isHidden());
    Type(0, "50");
    EXPECT_EQ(Friction()->text(), "Default friction: 0.140");
    // With a typed 0.15 at 50 mph the last row is 2500 / (15 × 0.30) = 555.56, and the label
    // hides.
    Type(1, "0.15");
    EXPECT_TRUE(Friction()->isHidden());
    ASSERT_EQ(Rows(), 41);
    EXPECT_EQ(Row(40), (QStringList{"+0.150", "555.56"}));
    EXPECT_EQ(w->FrictionText(), "0.150");
    // A friction of zero is the same as none.
    Type(1, "0");
    EXPECT_FALSE(Friction()->isHidden());
    EXPECT_EQ(w->FrictionText(), "0.140");
}

// A friction of 0.0408 beside the rate -0.040 leaves a radius of exactly
// 201966.075 ft at 49.23 mph: shown a half away from zero (it showed .07).
TEST_F(SuperelevationsWindow, ARadiusOnAHalfGoesAwayFromZero) {
    // e -0.040 plus f 0.0408 leaves 0.0008; 49.23² = 2423.5929, and 2423.5929 / 0.012 =
    // 201966.075, which rounds up to .08. The -0.040 rate is row 2, after -0.050 and -0.045.
    Type(0, "49.23");
    Type(1, "0.0408");
    ASSERT_EQ(Rows(), 41);
    EXPECT_EQ(Row(2), (QStringList{"-0.040", "201966.08"}));
    EXPECT_EQ(w->StatusText(), kOk);
}

TEST_F(SuperelevationsWindow, SpeedOutOfRangeEmptiesTheTable) {
    struct Case {
        int system;
        QString speed;
        QString status;  // empty: accepted
    };
    // English accepts both 20 and 70; in Metric 112 is accepted but 32 is refused, although the
    // message names it as a bound.
    const Case cases[] = {
        {1, "19.99", kEnglishRange}, {1, "20", ""},  {1, "70", ""},           {1, "70.01", kEnglishRange},
        {2, "32", kMetricRange}, {2, "112", ""}, {2, "113", kMetricRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.system == 1 ? "English " : "Metric ") + c.speed.toStdString());
        w->UnitsAction(c.system == 1 ? "miEnglish" : "miMetric")->trigger();
        // A good table first, so a refused speed is seen to empty it; in Metric the good speed is
        // 80.
        Type(0, "50");  // a good table first, in the window's system
        if (c.system == 2) Type(0, "80");
        ASSERT_EQ(Rows(), 41);
        // The label text is kept before the refused speed so the check can show the refusal leaves
        // it untouched.
        const QString label = Friction()->text();
        Type(0, c.speed);
        if (c.status.isEmpty()) {
            EXPECT_EQ(w->StatusText(), kOk);
            EXPECT_EQ(Rows(), 41);
            EXPECT_TRUE(w->btnPrint()->isEnabled());
        } else {
            EXPECT_EQ(w->StatusText(), c.status);
            EXPECT_EQ(Rows(), 0);
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            EXPECT_EQ(Friction()->text(), label);  // left as it was
        }
    }
    // "." is refused by the entry's own check: the refusal stands, Print goes
    // off, and no table is calculated from it.
    w->UnitsAction("miEnglish")->trigger();
    Type(0, "50");
    ASSERT_EQ(Rows(), 41);
    // "." fails the entry's own check, which gives its own message; clicking the hidden Calculate
    // button afterwards does not replace that message or turn Print back on.
    Type(0, ".");
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    w->btnCalculate()->click();
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // An emptied speed waits.
    Type(0, "50");
    // SetEditValue empties the speed without typing; leaving the friction entry with Tab then
    // recalculates from the empty speed, giving the waiting status.
    w->dxSpinEdit1(0)->SetEditValue("");
    Type(1, "", Qt::Key_Tab);
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(SuperelevationsWindow, PastedExponentFrictionCalculatesAsItsDecimalForm) {
    Type(0, "50");
    Type(1, "0.15");
    ASSERT_EQ(Rows(), 41);
    // The typed-friction table is kept as "rate|radius" strings so the pasted one can be compared
    // with it row by row.
    QStringList typed;
    for (int r = 0; r < Rows(); ++r) typed << Row(r).join('|');
    w->dxSpinEdit1(1)->SetEditValue("");
    // 1.5e-1 is shown as 0.150, and the table built from it is identical to the one built from a
    // typed 0.15.
    Paste(1, "1.5e-1");
    // What the entry shows is what the table is made from.
    EXPECT_EQ(w->dxSpinEdit1(1)->text(), "0.150");
    EXPECT_EQ(w->FrictionText(), "0.150");
    EXPECT_EQ(w->StatusText(), kOk);
    ASSERT_EQ(Rows(), 41);
    for (int r = 0; r < Rows(); ++r) EXPECT_EQ(Row(r).join('|'), typed[r]) << r;
    EXPECT_EQ(Row(40), (QStringList{"+0.150", "555.56"}));
    // A pasted speed in exponent form too.
    Paste(0, "5E1");
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_EQ(Row(40), (QStringList{"+0.150", "555.56"}));
}

TEST_F(SuperelevationsWindow, MetricEightyGivesMetreRadiiWithThreeDecimals) {
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->Units(0)->text(), "kph");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Radius (m)");
    Type(0, "80");
    // Metric speeds show three decimals (80.000) against two in English.
    EXPECT_EQ(w->dxSpinEdit1(0)->text(), "80.000");
    EXPECT_EQ(Friction()->text(), "Default friction: 0.140");
    ASSERT_EQ(Rows(), 41);
    EXPECT_EQ(Row(0), (QStringList{"-0.050", "556.115"}));
    EXPECT_EQ(Row(10), (QStringList{"+0.000", "357.913"}));
    EXPECT_EQ(Row(40), (QStringList{"+0.150", "172.971"}));
}

TEST_F(SuperelevationsWindow, ZeroSumRowReadsInfiniteAndTheTableCompletes) {
    // f 0.05 cancels e -0.050 exactly, so row 0 needs no curvature and reads INFINITE; +0.150
    // gives 2500 / (15 × 0.20) = 833.33.
    Type(0, "50");
    Type(1, "0.05");
    ASSERT_EQ(Rows(), 41);
    EXPECT_EQ(Row(0), (QStringList{"-0.050", "INFINITE"}));
    EXPECT_EQ(Row(40), (QStringList{"+0.150", "833.33"}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    // With 0.03 the rates below -0.030 need negative radii and -0.030 none at all.
    Type(1, "0.03");
    ASSERT_EQ(Rows(), 41);
    EXPECT_EQ(Row(0), (QStringList{"-0.050", "-8333.33"}));
    EXPECT_EQ(Row(3), (QStringList{"-0.035", "-33333.33"}));
    EXPECT_EQ(Row(4), (QStringList{"-0.030", "INFINITE"}));
    EXPECT_EQ(Row(5), (QStringList{"-0.025", "33333.33"}));
    EXPECT_EQ(Row(40), (QStringList{"+0.150", "925.93"}));
    EXPECT_EQ(w->StatusText(), kOk);

    // The friction as typed: 3e-10 beside -0.040 is no zero, and its radius shows.
    Type(0, "30");
    Type(1, "0.0400000003");
    ASSERT_EQ(Rows(), 41);
    EXPECT_EQ(Row(2), (QStringList{"-0.040", "200000000000.00"}));
    EXPECT_EQ(w->StatusText(), kOk);
    EXPECT_TRUE(w->btnPrint()->isEnabled());

    // 1e-11 leaves a radius beyond the largest shown: the table fails there,
    // keeping the rows before it.
    Type(1, "0.04000000001");
    ASSERT_EQ(Rows(), 2);
    EXPECT_EQ(Row(1), (QStringList{"-0.045", "-12000.00"}));
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(SuperelevationsWindow, UnitsSwitchConvertsTheSpeedOnceAndRebuildsTheTable) {
    Type(0, "50");
    const QStringList english = {Row(0).join(' '), Row(10).join(' '), Row(40).join(' ')};
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->mese, 2);
    // 50 mph × 1.609344 = 80.4672 kph, shown as 80.467; the Metric radii are worked from this
    // speed.
    EXPECT_EQ(w->dxSpinEdit1(0)->text(), "80.467");
    EXPECT_EQ(w->Units(0)->text(), "kph");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Radius (m)");
    ASSERT_EQ(Rows(), 41);
    EXPECT_EQ(Row(0), (QStringList{"-0.050", "564.444"}));
    EXPECT_EQ(Row(10), (QStringList{"+0.000", "362.857"}));
    EXPECT_EQ(Row(40), (QStringList{"+0.150", "175.172"}));
    EXPECT_EQ(w->StatusText(), kOk);

    // A second click on Metric converts nothing.
    w->UnitsAction("miMetric")->trigger();
    // The entry still holds the full-precision value from the first switch, so the second click
    // converted nothing.
    EXPECT_EQ(w->dxSpinEdit1(0)->EditValue(), "80.4672000000432");  // 50 mph at full precision

    // The friction factor has no unit and is not converted.
    Type(1, "0.12");
    // Switching back shows 50.00 again while the unitless friction stays 0.120.
    w->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(w->dxSpinEdit1(0)->text(), "50.00");
    EXPECT_EQ(w->dxSpinEdit1(1)->text(), "0.120");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Radius (ft)");
    // With the friction cleared, the recalculated table must equal the first English one, so the
    // round trip of the speed changed no shown figure.
    w->dxSpinEdit1(1)->SetEditValue("");
    w->RunCalculation();
    EXPECT_EQ((QStringList{Row(0).join(' '), Row(10).join(' '), Row(40).join(' ')}), english);
}

TEST_F(SuperelevationsWindow, SwitchBeforeAnyTableOnlyConvertsTheSpeed) {
    // 19 mph is refused; switching converts it to 30.578 kph but builds no table and keeps the
    // English range message.
    Type(0, "19");
    EXPECT_EQ(w->StatusText(), kEnglishRange);
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->dxSpinEdit1(0)->text(), "30.578");
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(w->StatusText(), kEnglishRange);
}

TEST_F(SuperelevationsWindow, OpensInMetricWhenThatIsTheDefault) {
    // A second window is opened in Metric and deleted here through its QPointer once checked.
    App().DefaultSystem = 2;
    QPointer<Superelevations> metric = Open();
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->mese, 2);
    EXPECT_TRUE(metric->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(metric->Units(0)->text(), "kph");
    EXPECT_EQ(metric->dxGrid1()->ColumnCaption(1), "Radius (m)");
    delete metric.data();
}

TEST_F(SuperelevationsWindow, HelpOpensItsPageBesideTheProgram) {
    // The click records a local file URL rather than opening it; the page must exist under help
    // beside the program.
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    const QString path = hooks.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith("/help/superelevations.html")) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

TEST_F(SuperelevationsWindow, NoInputHangsOrShowsInfNanOrExponents) {
    // Each text is typed into each entry after a speed of 50 and an empty friction, so every input
    // starts from a good table.
    const QStringList typed = {"0", "-", ".", "..", "1.2.3", "99999999999999999999999999999", "1e999", "0.0000001",
                               "123456789012345678901234567890"};
    const QStringList pasted = {"1e999", "-0.05", "abc", "1e-300", "-1e308", "9999999999999999999999999999999999"};
    auto check = [&](const QString& where) {
        // Every visible text is gathered: status, friction label, both entries and every grid
        // cell.
        QStringList shown = {w->StatusText(), Friction()->text(), w->dxSpinEdit1(0)->text(), w->dxSpinEdit1(1)->text()};
        for (int r = 0; r < Rows(); ++r) shown << Row(r);
        for (const QString& s : shown) {
            // INFINITE is the one allowed word, the radius of a rate that cancels the friction.
            if (s == "INFINITE") continue;  // the word of a rate that needs no curvature
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s))
                << where.toStdString() << ": " << s.toStdString();
        }
        // A table cut short by a radius too large to show keeps its rows
        // before it, under the failure.
        EXPECT_LE(Rows(), 41) << where.toStdString();
        // Fewer than 41 rows means the table failed partway, and Print must then be off.
        if (Rows() < 41) {
            EXPECT_FALSE(w->btnPrint()->isEnabled()) << where.toStdString();
        }
    };
    for (int entry = 0; entry <= 1; ++entry) {
        for (const QString& text : typed) {
            Type(0, "50");
            Type(1, "");
            Type(entry, text, Qt::Key_Tab);
            check(QString("typed %1 into %2").arg(text).arg(entry));
        }
        for (const QString& text : pasted) {
            Type(0, "50");
            // Pasting goes through the clipboard and paste(), as the context menu does; the
            // friction is cleared after each case so it does not carry into the next.
            ValueEditor* e = w->dxSpinEdit1(entry);
            ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
            e->selectAll();
            QApplication::clipboard()->setText(text);
            e->paste();  // as the entry's context menu does
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle();
            check(QString("pasted %1 into %2").arg(text).arg(entry));
            w->dxSpinEdit1(1)->SetEditValue("");
        }
    }
}

// The report fixture opens the window by its tag key rather than through the menu, and deletes it
// before PrintFixture's own teardown.
class SuperelevationsReport : public test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        App().DefaultSystem = 1;
        ASSERT_NO_FATAL_FAILURE(w = test::OpenByKey<Superelevations>("StreetsSuperelevations"));
    }
    void TearDown() override {
        if (w) delete w.data();
        PrintFixture::TearDown();
    }
    // The report is exported as a PDF into the temporary folder and read back as text lines.
    QStringList PrintedLines() {
        const QString path = dir.filePath("se.pdf");
        EXPECT_TRUE(FormReportEngine(*w).ExportPdf(path));
        return test::PdfLines(path);
    }

    test::RecordingHooks hooks;
    QPointer<Superelevations> w;
    QTemporaryDir dir;
};

TEST_F(SuperelevationsReport, PrintsSpeedFrictionUsedAndTheTable) {
    TypeInto(w->dxSpinEdit1(0), "20");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    previewTicked = true;
    // The dialog's first answer becomes the report's first line, checked below as "Radius table".
    AnswerDialog("Radius table", "Design speed 20", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);

    const QStringList lines = PrintedLines();
    // The entered block is found by its heading, and the lines after it are checked by offset from
    // there.
    const qsizetype entered = lines.indexOf("Data Entered");
    ASSERT_GT(entered, 0) << lines.join("\n").toStdString();
    EXPECT_EQ(lines[0], "Radius table");
    EXPECT_EQ(lines[2], "Superelevations");
    EXPECT_EQ(lines[4], "English Units");
    EXPECT_EQ(lines[entered + 1], "Speed = 20.00 mph");
    // The friction line prints the friction the table used, derived here.
    EXPECT_EQ(lines[entered + 2], "Friction Factor = 0.170");
    EXPECT_EQ(lines[entered + 3], "Results");
    EXPECT_EQ(lines[entered + 4], "Superelevation (V:H) Radius (ft)");
    // All 41 rows follow the heading and captions, each printed as "rate radius".
    const QStringList rows = lines.mid(entered + 5);
    ASSERT_EQ(rows.size(), 41) << lines.join("\n").toStdString();
    EXPECT_EQ(rows[0], "-0.050 222.22");
    EXPECT_EQ(rows[10], "+0.000 156.86");
    EXPECT_EQ(rows[40], "+0.150 83.33");
}

TEST_F(SuperelevationsReport, MetricReportPrintsKphAndMetreRadii) {
    w->UnitsAction("miMetric")->trigger();
    TypeInto(w->dxSpinEdit1(0), "80");
    previewTicked = true;
    AnswerDialog("", "", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    const QStringList lines = PrintedLines();
    // Metric prints its speed to three decimals and its radii in metres, as the window shows them.
    EXPECT_TRUE(lines.contains("Metric Units")) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines.contains("Speed = 80.000 kph"));
    EXPECT_TRUE(lines.contains("Friction Factor = 0.140"));
    EXPECT_TRUE(lines.contains("Superelevation (V:H) Radius (m)"));
    EXPECT_TRUE(lines.contains("-0.050 556.115"));
}

}  // namespace
}  // namespace velmora::superelevations_test
