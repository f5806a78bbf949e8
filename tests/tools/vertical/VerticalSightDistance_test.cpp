// The Vertical Sight Distance window driven as a user drives it: the grades,
// Lock Grades, the heights and the beam angle, the units toolbar and Print.
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/report/FormReport.h"
#include "tests/frame/ui/report/ReportTestSupport.h"
#include "tools/vertical/VerticalSightDistance.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace velmora {
namespace {

// Built from explicit UTF-8 bytes so the expected angle texts, such as "1" + kDegree + "00'00\"",
// match what the entry shows whatever encoding the source file is read with.
const QString kDegree = QString::fromUtf8("\xC2\xB0");

// Opens the window from the Streets group by its caption and adds the steps the tests repeat:
// typing into an entry, pressing Lock Grades, and reading the result grid back.
class SightDriver : public test::MenuWindowDriver<VerticalSightDistance> {
public:
    SightDriver() : MenuWindowDriver(ToolGroup::Streets, "Vertical Sight Distance") {}

    // Tabs into the entry, replaces its text and leaves it with the key.
    void Type(int entry, const QString& text, Qt::Key leave = Qt::Key_Tab) {
        // OldText::Erased makes the typed text replace what the entry held, so typing twice into
        // the same entry never appends; the leave key is pressed after the text to move focus out.
        test::TypeInto(Entry(entry), text, leave, test::OldText::Erased);
    }

    void Lock() {
        // Asserting first keeps a test from clicking a disabled button, which would do nothing and
        // make later expectations fail for the wrong reason; the ASSERT ends only this helper, not
        // the calling test.
        ASSERT_TRUE(w->btnLockGrades()->isEnabled());
        QTest::mouseClick(w->btnLockGrades(), Qt::LeftButton);
        // Called after the click so the caller reads the window once the click has been handled.
        Settle();
    }

    // Both grades are typed before the click because Lock Grades is enabled only while both hold a
    // value.
    void TypeGradesAndLock(const QString& back, const QString& ahead) {
        Type(0, back);
        Type(1, ahead);
        Lock();
    }

    // Curve length shown for each sight distance shown.
    std::map<QString, QString> Table() {
        std::map<QString, QString> rows;
        // Keyed by the column-0 text, so a test finds a row by its sight distance rather than its
        // position; two rows with the same sight distance would keep only the later row's length.
        for (int r = 0; r < w->dxGrid1()->RowCount(); ++r) rows[w->dxGrid1()->CellText(r, 0)] = w->dxGrid1()->CellText(r, 1);
        return rows;
    }
    int Rows() { return w->dxGrid1()->RowCount(); }
};

using VerticalSightDistanceWindow = test::WindowTest<SightDriver>;

TEST_F(VerticalSightDistanceWindow, OpensWithOnlyTheGradesShown) {
    EXPECT_EQ(w->windowTitle(), "Vertical Sight Distance");
    EXPECT_EQ(w->Tag(), "StreetsVerticalSightDistance");
    EXPECT_EQ(w->What(0)->text(), "Back Grade");
    EXPECT_EQ(w->What(1)->text(), "Ahead Grade");
    EXPECT_EQ(w->Units(0)->text(), "%");
    EXPECT_TRUE(Entry(0)->isVisible());
    // Entries 2 and 3 are the heights, and they, their captions and their units stay hidden until
    // the grades are locked.
    for (int i = 2; i <= 3; ++i) {
        EXPECT_FALSE(Entry(i)->isVisible());
        EXPECT_FALSE(w->What(i)->isVisible());
        EXPECT_FALSE(w->Units(i)->isVisible());
    }
    EXPECT_EQ(w->What(2)->text(), "Eye / Headlight");
    EXPECT_EQ(w->What(3)->text(), "Object / Angle");
    // Before any lock the label still holds its placeholder text.
    EXPECT_EQ(w->Label1(2)->text(), "Label3");
    EXPECT_FALSE(w->Label1(2)->isVisible());
    EXPECT_FALSE(w->btnLockGrades()->isEnabled());
    EXPECT_FALSE(w->btnCalculate()->isEnabled());
    // Calculate is neither visible nor enabled yet; after a lock it is enabled and reads
    // "Recalculate".
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "Sight Distance (ft)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Vert Curve Length (ft)");
    EXPECT_EQ(Rows(), 0);
}

TEST_F(VerticalSightDistanceWindow, LockGradesIsAvailableOnlyWithBothGrades) {
    Type(0, "2");
    EXPECT_FALSE(w->btnLockGrades()->isEnabled());
    // Leaving a grade before the lock calculates nothing.
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    Type(1, "-3");
    EXPECT_TRUE(w->btnLockGrades()->isEnabled());
    // Emptying a grade takes Lock Grades away again, and nothing was tabulated along the way.
    Type(0, "");
    EXPECT_FALSE(w->btnLockGrades()->isEnabled());
    EXPECT_EQ(Rows(), 0);
}

TEST_F(VerticalSightDistanceWindow, CrestLocksWithDefaultHeightsAndTabulates) {
    // The ahead grade is below the back grade, so the window treats the curve as a crest, with the
    // eye and object heights.
    TypeGradesAndLock("2", "-3");
    EXPECT_EQ(w->What(2)->text(), "Height of Driver's Eye");
    EXPECT_EQ(w->What(3)->text(), "Height of Object");
    EXPECT_EQ(Entry(2)->accessibleName(), "Height of Driver's Eye");
    // DisplayText is the entry's formatted value while text() is what the editor holds; both show
    // the default with two decimals.
    EXPECT_EQ(Entry(2)->DisplayText(), "3.50");
    EXPECT_EQ(Entry(3)->text(), "0.50");
    EXPECT_EQ(w->Units(2)->text(), "ft");
    EXPECT_EQ(w->Units(3)->text(), "ft");
    EXPECT_EQ(w->Label1(2)->text(), "3.50");
    EXPECT_EQ(w->Label1(3)->text(), "0.50");
    // The locked grades stay readable: read-only, not greyed, out of the Tab order.
    for (int i : {0, 1}) {
        EXPECT_TRUE(Entry(i)->isEnabled()) << i;
        EXPECT_TRUE(Entry(i)->isReadOnly()) << i;
        EXPECT_FALSE(Entry(i)->focusPolicy() & Qt::TabFocus) << i;
    }
    EXPECT_TRUE(Entry(2)->isVisible());
    EXPECT_TRUE(Entry(3)->isVisible());
    // The lock moves focus to the first height, the next thing the user fills in.
    EXPECT_TRUE(Entry(2)->hasFocus());
    EXPECT_TRUE(w->btnCalculate()->isEnabled());
    EXPECT_EQ(w->GradeSign(), -1);
    // The difference is |-3 - 2| = 5, and the sign is -1 because the ahead grade is the lower.
    EXPECT_EQ(w->GradeDifference(), 5.0);

    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->btnCalculate()->text(), "Recalculate");
    // Locking with valid defaults tabulates at once, without Calculate being pressed.
    ASSERT_EQ(Rows(), 20);
    const auto table = Table();
    EXPECT_EQ(table.at("50.00"), "0.00");
    // Sight distances this short give a curve length of 0.00.
    EXPECT_EQ(table.at("100.00"), "0.00");
    EXPECT_EQ(table.at("150.00"), "34.17");
    EXPECT_EQ(table.at("300.00"), "338.56");
    EXPECT_EQ(w->dxGrid1()->CellText(19, 0), "1000.00");
}

TEST_F(VerticalSightDistanceWindow, SagLocksWithHeadlightAndBeamAngle) {
    // The ahead grade is above the back grade, so the window takes the sag branch: headlight
    // height and beam angle.
    TypeGradesAndLock("-3", "2");
    EXPECT_EQ(w->What(2)->text(), "Height of Headlight");
    EXPECT_EQ(w->What(3)->text(), "Angle of Headlight");
    EXPECT_EQ(w->Units(3)->text(), "d.mmss");
    // The angle entry is marked with the Angle tag, and its unit is d.mmss rather than a length.
    EXPECT_EQ(Entry(3)->Tag(), "Angle");
    EXPECT_EQ(w->Label1(2)->text(), "2.00");
    EXPECT_EQ(w->Label1(3)->text(), "1.00");
    EXPECT_EQ(Entry(2)->DisplayText(), "2.00");
    // The default 1 degree is written back as degrees, minutes and seconds.
    EXPECT_EQ(Entry(3)->text(), "1" + kDegree + "00'00\"");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    ASSERT_EQ(Rows(), 20);
    const auto table = Table();
    EXPECT_EQ(table.at("50.00"), "0.00");
    EXPECT_EQ(table.at("100.00"), "50.18");
    EXPECT_EQ(table.at("300.00"), "310.92");
    // Writing the angle back counts as a change: Lock Grades is offered again.
    EXPECT_TRUE(w->btnLockGrades()->isEnabled());
}

TEST_F(VerticalSightDistanceWindow, BeamAngleLimitsAndUnreadableAngles) {
    TypeGradesAndLock("-3", "2");
    // Exactly 10 degrees is the largest angle accepted.
    Type(3, "10");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Entry(3)->text(), "10" + kDegree + "00'00\"");
    EXPECT_EQ(Rows(), 20);

    // In d.mmss, 10.0001 is 10 degrees 0 minutes 1 second, one second past the limit, so the table
    // is cleared and Print disabled.
    Type(3, "10.0001");
    EXPECT_EQ(w->StatusText(), "Error in angle of headlight");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    // A minus sign is kept, so the angle is refused, never read as +1 degree.
    Type(3, "-1");
    EXPECT_EQ(Entry(3)->text(), "-1" + kDegree + "00'00\"");
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    // Minutes of 60 or more are refused where they are typed.
    Type(3, "1.60");
    EXPECT_EQ(w->StatusText(), "Invalid Angle: Minutes and seconds must be less than 60.");
    EXPECT_EQ(Rows(), 0);

    // 1.3015 reads as 1 degree 30 minutes 15 seconds, as the written text shows.
    Type(3, "1.3015");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    EXPECT_EQ(Entry(3)->text(), "1" + kDegree + "30'15\"");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TEST_F(VerticalSightDistanceWindow, ZeroHeightTakesTheDefault) {
    TypeGradesAndLock("2", "-3");
    // A height of 4 changes the length at 150 ft, which proves the later return to 34.17 comes
    // from the default.
    Type(2, "4");
    EXPECT_NE(Table().at("150.00"), "34.17");
    // A height of 0 is replaced by the crest default of 3.50 rather than refused.
    Type(2, "0");
    EXPECT_EQ(Entry(2)->DisplayText(), "3.50");
    EXPECT_EQ(Table().at("150.00"), "34.17");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

// Equal heights of eye and object make the crest lengths exact decimals: at
// 250 ft the length is exactly 14.375 and shows 14.38 (it showed 14.37).
TEST_F(VerticalSightDistanceWindow, CrestLengthOfEqualHeightsOnAHalfGoesAwayFromZero) {
    // The grades differ by 9.7 - (-3.1) = 12.8, and the heights of eye and object are set equal
    // below.
    TypeGradesAndLock("9.7", "-3.1");
    Type(2, "7.77");
    Type(3, "7.77");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
    const auto table = Table();
    EXPECT_EQ(table.at("250.00"), "14.38");
    EXPECT_EQ(table.at("300.00"), "114.38");
}

TEST_F(VerticalSightDistanceWindow, LockingAgainRestoresTheDefaults) {
    TypeGradesAndLock("2", "-3");
    // Both heights are moved off their defaults, and each change offers Lock Grades again.
    Type(2, "4");
    Type(3, "1");
    // Any change of an entry offers Lock Grades again; it reads the same grades.
    Lock();
    EXPECT_EQ(Entry(2)->DisplayText(), "3.50");
    EXPECT_EQ(Entry(3)->DisplayText(), "0.50");
    EXPECT_EQ(w->What(2)->text(), "Height of Driver's Eye");
    EXPECT_EQ(Table().at("150.00"), "34.17");
    // The relock reads the grades 2 and -3 again, so the difference is still 5.
    EXPECT_EQ(w->GradeDifference(), 5.0);
}

TEST_F(VerticalSightDistanceWindow, NewProblemStartsUnlocked) {
    TypeGradesAndLock("2", "-3");
    // The spy is attached before the click so a toolOpened emitted during the click is not missed.
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    QTest::mouseClick(w->btnNewProblem(), Qt::LeftButton);
    ASSERT_TRUE(opened.wait(2000));
    // The old window is deleted, and the QPointer w becomes null once it is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return w.isNull(); }));
    // The replacement window is taken from the first argument of the first toolOpened emission.
    w = qobject_cast<VerticalSightDistance*>(opened.at(0).at(0).value<QWidget*>());
    ASSERT_NE(w.data(), nullptr);
    EXPECT_FALSE(w->Locked());
    EXPECT_TRUE(Entry(0)->isEnabled());
    EXPECT_EQ(Entry(0)->EditValue(), "");
    EXPECT_TRUE(Entry(2)->isHidden());
    EXPECT_EQ(Rows(), 0);
}

TEST_F(VerticalSightDistanceWindow, HeightRangesAreChecked) {
    TypeGradesAndLock("2", "-3");
    // 15.5 is past the eye's upper limit of 15, so the table is cleared and Print disabled.
    Type(2, "15.5");
    EXPECT_EQ(w->StatusText(), "Driver's eye out of range (0-15)");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // 15 itself is accepted, which shows the eye range is inclusive.
    Type(2, "15");
    Type(3, "10.5");
    EXPECT_EQ(w->StatusText(), "Object out of range (0-10)");
    Type(3, "0.5");
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

TEST_F(VerticalSightDistanceWindow, EqualGradesLockAsASagButCannotTabulate) {
    // Grades that are equal lock through the sag branch, taking the headlight labels and defaults.
    TypeGradesAndLock("1", "1");
    EXPECT_EQ(w->What(2)->text(), "Height of Headlight");
    EXPECT_EQ(Entry(3)->Tag(), "Angle");
    EXPECT_EQ(w->Label1(2)->text(), "2.00");
    // With a grade difference of 0 no table is built, although the lock succeeded.
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The heights are read against the crest ranges: 12 passes, then A = 0 fails.
    Type(2, "12");
    EXPECT_EQ(w->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Rows(), 0);
}

TEST_F(VerticalSightDistanceWindow, GradesBeyondTwentyFivePercentAreRefused) {
    struct Case {
        QString back, ahead;
        bool locks;
    };
    // 25.01 is refused whether it is the back grade or, negated, the ahead grade; ±25 itself locks
    // in either order.
    const Case cases[] = {{"25.01", "0", false}, {"0", "-25.01", false}, {"25", "-25", true}, {"-25", "25", true}};
    for (const Case& c : cases) {
        // Each case starts from a freshly opened window so a lock from the previous case does not
        // carry over.
        Close();
        Open();
        TypeGradesAndLock(c.back, c.ahead);
        SCOPED_TRACE((c.back + " " + c.ahead).toStdString());
        EXPECT_EQ(w->Locked(), c.locks);
        if (c.locks) {
            EXPECT_EQ(w->StatusText(), "Data entry okay");
            EXPECT_TRUE(Entry(0)->isReadOnly());
        } else {
            EXPECT_EQ(w->StatusText(), "Grade must be between -25% and 25%");
            // A refused grade leaves the grades editable and the height entries hidden.
            EXPECT_TRUE(Entry(0)->isEnabled());
            EXPECT_FALSE(Entry(2)->isVisible());
            EXPECT_EQ(Rows(), 0);
            EXPECT_FALSE(w->btnPrint()->isEnabled());
        }
    }
}

TEST_F(VerticalSightDistanceWindow, EmptyGradeReadsAsZeroOnLock) {
    Type(0, "2");
    Type(1, "-3");
    // A grade emptied from code (no Lock Grades from the keyboard then) reads 0 and shows it.
    Entry(1)->SetEditValue("");
    w->LockGrades();
    EXPECT_EQ(Entry(1)->EditValue(), "0");
    EXPECT_EQ(w->GradeSign(), -1);
    // The emptied ahead grade reads 0, so the difference is |0 - 2| = 2 and the sign is -1 because
    // 0 is below 2.
    EXPECT_EQ(w->GradeDifference(), 2.0);
}

TEST_F(VerticalSightDistanceWindow, MetricAfterACrestConvertsHeightsAndRetabulates) {
    TypeGradesAndLock("2", "-3");
    w->UnitsAction("miMetric")->trigger();
    // The metric action sets mese to 2, the same value Open(2) passes in
    // MetricCrestWithMetricDefaults.
    EXPECT_EQ(w->mese, 2);
    // The default 3.5 ft eye height converts to 3.5 × 0.3048 = 1.0668 m, shown with three decimals
    // as 1.067 and in the label with two as 1.07.
    EXPECT_EQ(Entry(2)->EditValue(), "1.0668");
    EXPECT_EQ(Entry(2)->DisplayText(), "1.067");
    // Grades are percentages, so the switch leaves their text as it was.
    EXPECT_EQ(Entry(0)->text(), "2.00");
    EXPECT_EQ(w->Units(2)->text(), "m");
    EXPECT_EQ(w->Units(3)->text(), "m");
    EXPECT_EQ(w->Label1(2)->text(), "1.07");
    EXPECT_EQ(w->Label1(3)->text(), "0.15");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "Sight Distance (m)");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "Vert Curve Length (m)");
    // In metric the table has 15 rows, from 20 m to 300 m.
    ASSERT_EQ(Rows(), 15);
    EXPECT_EQ(w->dxGrid1()->CellText(0, 0), "20.000");
    EXPECT_EQ(w->dxGrid1()->CellText(14, 0), "300.000");
    EXPECT_EQ(w->StatusText(), "Data entry okay");

    w->UnitsAction("miEnglish")->trigger();
    // Back in English units, 1.0668 / 0.3048 gives exactly 3.5 again, so the crest table matches
    // the English one.
    EXPECT_EQ(Entry(2)->EditValue(), "3.5");
    EXPECT_EQ(w->Label1(2)->text(), "3.50");
    ASSERT_EQ(Rows(), 20);
    EXPECT_EQ(Table().at("300.00"), "338.56");
}

TEST_F(VerticalSightDistanceWindow, MetricCrestWithMetricDefaults) {
    Close();
    Open(2);
    TypeGradesAndLock("2", "-3");
    // Opened in metric, the crest defaults are 1.070 and 0.150 m, not the 1.0668 a conversion of
    // 3.5 ft gives, so the table differs from the converted one.
    EXPECT_EQ(Entry(2)->DisplayText(), "1.070");
    EXPECT_EQ(Entry(3)->text(), "0.150");
    ASSERT_EQ(Rows(), 15);
    const auto table = Table();
    EXPECT_EQ(table.at("60.000"), "39.150");
    EXPECT_EQ(table.at("300.000"), "1113.173");
    EXPECT_EQ(w->dxGrid1()->CellText(14, 0), "300.000");
}

TEST_F(VerticalSightDistanceWindow, MetricSagKeepsTheAngleAndItsUnit) {
    TypeGradesAndLock("-3", "2");
    w->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(w->Units(3)->text(), "d.mmss");
    // The angle has no length unit, so the switch leaves its value and its d.mmss unit as they
    // were.
    EXPECT_EQ(Entry(3)->text(), "1" + kDegree + "00'00\"");
    // The 2 ft headlight height converts to 2 × 0.3048 = 0.6096 m.
    EXPECT_EQ(Entry(2)->EditValue(), "0.6096");
    EXPECT_EQ(w->Label1(2)->text(), "0.61");
    EXPECT_EQ(w->Label1(3)->text(), "1.00");
    EXPECT_EQ(Rows(), 15);
    EXPECT_EQ(w->StatusText(), "Data entry okay");
}

TEST_F(VerticalSightDistanceWindow, UnitsSwitchBeforeTheLockOnlyRelabels) {
    Type(0, "2");
    w->UnitsAction("miMetric")->trigger();
    // Before a lock only the labels show the converted defaults; no table is built and Print stays
    // disabled.
    EXPECT_EQ(w->Label1(2)->text(), "1.07");
    EXPECT_EQ(w->Label1(3)->text(), "0.15");
    EXPECT_EQ(Entry(0)->text(), "2.00");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TEST_F(VerticalSightDistanceWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    // The fixture's hooks record the opened URL; the test also requires the help file to exist on
    // disk.
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/verticalsightdistance.html"));
    EXPECT_TRUE(QFile::exists(hooks.opened[0].toLocalFile()));
}

// No entry, however wrong, hangs the window or shows inf, nan, an exponent or
// a number that only rounding produced.
TEST_F(VerticalSightDistanceWindow, HostileEntriesNeverShowNonsense) {
    // Covers zero and negative values, overflowing digits and exponents, stray signs and points, a
    // tiny value, symbols, and angle texts in d.mmss form.
    const QStringList hostile = {"0",   "-0",     "-5", "99999999999999999999999999999", "1e999", "-",
                                 "..", "1-2.3.4", "0.0000001", "abc!@#", "359.5959", "10.6"};
    // The entry just typed into may keep the user's own text (a refused entry
    // keeps it for correcting); everything the window writes is checked.
    auto check = [&](const QString& where, int edited) {
        QStringList written;
        // Every grid cell counts as written by the window, as do the entries other than the one
        // just typed into.
        for (int r = 0; r < Rows(); ++r) written << w->dxGrid1()->RowTexts(r);
        for (int i = 0; i < 4; ++i)
            if (i != edited) written << Entry(i)->text();
        for (const QString& s : written + QStringList{w->StatusText()}) {
            EXPECT_FALSE(test::ShowsInfNanOrExponent(s, Qt::CaseInsensitive))
                << where.toStdString() << ": " << s.toStdString();
        }
        // The 20-character limit catches long digit runs that overflow or rounding would otherwise
        // put on screen.
        for (const QString& s : written) EXPECT_LE(s.size(), 20) << where.toStdString() << ": " << s.toStdString();
        if (w->StatusText() != "Data entry okay") {
            // Whenever the status is anything but okay, printing must be unavailable.
            EXPECT_FALSE(w->btnPrint()->isEnabled()) << where.toStdString();
        }
    };
    // The grades, then each entry of a locked crest and of a locked sag.
    for (const QString& text : hostile) {
        // Each text is tried in a fresh window so one refused entry cannot affect the next case.
        Close();
        Open();
        Type(0, text);
        Type(1, "1");
        // Lock is pressed only if the button is enabled, since Lock() asserts that it is.
        if (w->btnLockGrades()->isEnabled()) Lock();
        check("back grade " + text, 0);
    }
    // The first pair locks a crest and the second a sag, so each height entry is tried against
    // both.
    for (const auto& grades : {QStringList{"2", "-3"}, QStringList{"-3", "2"}}) {
        for (int entry = 2; entry <= 3; ++entry) {
            for (const QString& text : hostile) {
                Close();
                Open();
                TypeGradesAndLock(grades[0], grades[1]);
                Type(entry, text);
                check(QString("%1/%2 entry %3 = %4").arg(grades[0], grades[1]).arg(entry).arg(text), entry);
            }
        }
    }
    // Pasted text arrives whole, past the key filter.
    const QStringList pasted = {"1e999", "-1e308", "1e-320", "nan", "inf", "-0.5", "1,000", "--", "4e15"};
    for (const QString& text : pasted) {
        Close();
        Open();
        // Paste puts the whole text in the entry at once, unlike Type, which goes key by key.
        Paste(0, text);
        Type(1, "-1");
        if (w->btnLockGrades()->isEnabled()) Lock();
        check("pasted back grade " + text, 0);
        for (int entry = 2; entry <= 3; ++entry) {
            for (const auto& grades : {QStringList{"2", "-3"}, QStringList{"-3", "2"}}) {
                Close();
                Open();
                TypeGradesAndLock(grades[0], grades[1]);
                Paste(entry, text);
                check(QString("%1/%2 entry %3 pasted %4").arg(grades[0], grades[1]).arg(entry).arg(text), entry);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// The report.

class VerticalSightDistanceReport : public test::WindowReportTest<SightDriver> {
protected:
    // Exports the window's report to a PDF in the fixture's temporary directory, keeps a copy of
    // it, and returns the PDF's text lines.
    QStringList PdfLines() {
        const QString path = dir.filePath("vsd.pdf");
        // EXPECT rather than ASSERT, so the lines are still read and shown if the export reports
        // failure.
        EXPECT_TRUE(FormReportEngine(*w).ExportPdf(path));
        test::KeepReportCopy(path);
        return test::PdfLines(path);
    }
};

TEST_F(VerticalSightDistanceReport, CrestReportListsFourEntriesAndTheTable) {
    TypeGradesAndLock("2", "-3");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    // The print dialog is answered with its preview box ticked, so one preview is expected.
    previewTicked = true;
    // The third argument is the number of copies, as ShiftOnPrintForcesAPreview shows: answering 2
    // produces two print jobs.
    AnswerDialog("Hill Road", "Crest at 12+00", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    const QStringList lines = PdfLines();
    ASSERT_EQ(lines.size(), 33) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "Hill Road");
    EXPECT_EQ(lines[1], "Crest at 12+00");
    EXPECT_EQ(lines[2], "Vertical Sight Distance");
    EXPECT_EQ(lines[4], "English Units");
    EXPECT_EQ(lines[6], "Data Entered");
    EXPECT_EQ(lines[7], "Back Grade = 2.00 %");
    EXPECT_EQ(lines[8], "Ahead Grade = -3.00 %");
    EXPECT_EQ(lines[9], "Height of Driver's Eye = 3.50 ft");
    EXPECT_EQ(lines[10], "Height of Object = 0.50");
    EXPECT_EQ(lines[11], "Results");
    EXPECT_EQ(lines[12], "Sight Distance (ft) Vert Curve Length (ft)");
    EXPECT_EQ(lines[13], "50.00 0.00");
    EXPECT_EQ(lines[15], "150.00 34.17");
    EXPECT_EQ(lines[18], "300.00 338.56");
    // The last row is compared with the grid's own text, so the test does not depend on that
    // figure.
    EXPECT_EQ(lines[32], "1000.00 " + w->dxGrid1()->CellText(19, 1));
}

TEST_F(VerticalSightDistanceReport, SagReportPrintsTheAngle) {
    TypeGradesAndLock("-3", "2");
    previewTicked = true;
    AnswerDialog("", "", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    const QStringList lines = PdfLines();
    EXPECT_TRUE(lines.contains("Height of Headlight = 2.00 ft")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("Angle of Headlight = 1" + kDegree + "00'00\"")) << lines.join('\n').toStdString();
}

TEST_F(VerticalSightDistanceReport, ShiftOnPrintForcesAPreview) {
    TypeGradesAndLock("2", "-3");
    previewTicked = false;
    AnswerDialog("", "", 2, true);
    // Shift on the click forces a preview even though the preview box is unticked; nothing is sent
    // to the printer and the copies field is hidden.
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printJobs, 0);
    EXPECT_FALSE(dialogCopiesVisible);

    AnswerDialog("", "", 2, true);
    // A plain click with the box unticked prints two jobs for the two copies, and the preview
    // count stays at 1.
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(printJobs, 2);
}

}  // namespace
}  // namespace velmora
