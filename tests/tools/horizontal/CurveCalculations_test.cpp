// The Curve Calculations window driven as a user drives it: ticking the
// known elements, typing their values and leaving the entries.
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"
#include "tools/horizontal/CurveCalculations.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

// The degree sign that the window puts after the whole degrees of every angle it shows in d°mm'ss"
// form.
const QString Deg = QString::fromUtf8("\u00B0");

// Each test gets a fresh Curve Calculations window, opened through the menus. In this window, row
// 0 is the radius, row 1 is the hidden degree of curve, row 2 is delta, rows 3 to 6 are length,
// tangent, chord and external, and result boxes 7 to 10 hold the middle ordinate and the section,
// segment and fillet areas.
class CurveCalculationsWindow : public test::WindowTest<test::MenuWindowDriver<CurveCalculations>> {
protected:
    // Opened as the user opens it: Streets, then Curve Calculations.
    CurveCalculationsWindow() : WindowTest(ToolGroup::Streets, "Curve Calculations") {}

    // Gives the entry's display text, which is the formatted value shown after leaving it.
    // EditValue gives the value as typed or stored.
    QString Shown(int i) { return Entry(i)->text(); }
    // Result boxes are found by object name, because only the entries and check boxes have
    // accessors here.
    QString Result(int i) { return cc->findChild<ValueEditor*>(QString("dxTextEdit1(%1)").arg(i))->text(); }
    // The memo names the pair of knowns that solved the last curve, for example "RADIUS and
    // DELTA".
    QString Memo() { return cc->dxMemoEdit1()->EditValue(); }

    void Tick(int i) {
        // processEvents lets the tick's slot finish enabling the entry and moving focus before the
        // next step types into it.
        QTest::mouseClick(cc->Check1(i), Qt::LeftButton);
        QCoreApplication::processEvents();
    }
    // Ticks the box (its entry takes the focus), types and leaves with the key.
    void TickAndType(int i, const QString& text, Qt::Key leave = Qt::Key_Tab) {
        // Ticking is skipped when the box is already checked, because a second click would untick
        // it and disable the entry.
        if (!cc->Check1(i)->isChecked()) Tick(i);
        // Erased means the old text is selected and replaced, so a second call on the same row
        // retypes rather than appends.
        test::TypeInto(Entry(i), text, leave, test::OldText::Erased);
    }
    // Typing into a ticked entry; the focus leaves it with a click on the other one.
    void Solve(int a, const QString& va, int b, const QString& vb) {
        // Leaving the first entry with Tab while only one box is ticked gives "Awaiting valid data
        // entry...". Only leaving the second entry has two knowns to solve from.
        TickAndType(a, va);
        TickAndType(b, vb);
    }

    // The window under test, by the name these tests give it.
    QPointer<CurveCalculations>& cc = w;
};

// Row 1, the degree of curve, stays hidden throughout. It is only read back through EditValue in
// the solve tests.
TEST_F(CurveCalculationsWindow, OpensWithEveryEntryDisabledAndTheDegreeRowHidden) {
    EXPECT_EQ(cc->windowTitle(), "Curve Calculations");
    EXPECT_EQ(cc->Tag(), "StreetsCurveCalculations");
    EXPECT_TRUE(cc->UnitsAction("miEnglish")->isChecked());
    EXPECT_TRUE(cc->tbarUnits()->isVisible());
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
    EXPECT_FALSE(cc->btnCalculate()->isVisible());
    EXPECT_FALSE(cc->btnCalculate()->isEnabled());
    for (int i = 0; i < 7; ++i) {
        EXPECT_FALSE(Entry(i)->isEnabled()) << i;
        EXPECT_EQ(Entry(i)->EditValue(), "") << i;
        EXPECT_FALSE(cc->Check1(i)->isChecked()) << i;
        EXPECT_EQ(cc->findChild<QCheckBox*>(QString("Check1(%1)").arg(i)), cc->Check1(i));
    }
    EXPECT_FALSE(cc->Check1(1)->isVisible());
    EXPECT_FALSE(Entry(1)->isVisible());
    EXPECT_FALSE(cc->What(1)->isVisible());
    EXPECT_EQ(cc->What(0)->text(), "&Radius");
    EXPECT_EQ(cc->What(2)->text(), "D&elta");
    EXPECT_EQ(cc->Check1(6)->accessibleName(), "External");
    EXPECT_EQ(cc->Units(2)->text(), "d.mmss");
    EXPECT_EQ(cc->Units(8)->text(), "sq ft");
    EXPECT_EQ(cc->findChild<QLabel*>("What(11)")->text(), "Known Values");
    EXPECT_EQ(cc->findChild<QLabel*>("Label3")->text(),
              "If two variables have not yet been entered, select one of the following boxes and enter it's value.");
    // The loop covers result boxes 7 to 10, which have no check box and are never entered by the
    // user.
    for (int i = 7; i <= 10; ++i) EXPECT_EQ(Result(i), "");
}

// Traced for R = 100 and Δ = 60°. Length is 100·π/3 = 104.720, tangent is 100·tan 30° = 57.735,
// chord is 2·100·sin 30° = 100, external is 100·(sec 30° − 1) = 15.47 and middle ordinate is
// 100·(1 − cos 30°) = 13.40. Section area is π·100²·60/360 = 5235.99. Segment area is that minus
// ½·100²·sin 60°, which gives 905.86. Fillet area is 100·57.735 − 5235.99 = 537.51.
TEST_F(CurveCalculationsWindow, RadiusAndDeltaSolveTheWholeCurve) {
    Solve(0, "100", 2, "60.0000");
    EXPECT_EQ(cc->StatusText(), "Data entry OK");
    EXPECT_TRUE(cc->btnPrint()->isEnabled());
    EXPECT_EQ(Shown(0), "100.000");
    EXPECT_EQ(Shown(2), "60" + Deg + "00'00\"");
    EXPECT_EQ(Shown(3), "104.720");
    EXPECT_EQ(Shown(4), "57.735");
    EXPECT_EQ(Shown(5), "100.000");
    EXPECT_EQ(Shown(6), "15.47");
    EXPECT_EQ(Result(7), "13.40");
    EXPECT_EQ(Result(8), "5235.99");
    EXPECT_EQ(Result(9), "905.86");
    EXPECT_EQ(Result(10), "537.51");
    EXPECT_EQ(Memo(), "RADIUS and DELTA");
    // The hidden degree of curve.
    EXPECT_EQ(Entry(1)->EditValue(), "57" + Deg + "17'45\"");
    EXPECT_EQ(hooks.beeps, 0);
}

// sec(Δ/2) = (R + E)/R = 2, so Δ/2 = 60° and Δ = 120°. Length is 1000·2π/3 = 2094.395, and tangent
// and chord both equal 1000·√3 = 1732.051.
TEST_F(CurveCalculationsWindow, RadiusAndExternalGiveTheExactCurve) {
    Solve(0, "1000", 6, "1000");
    EXPECT_EQ(cc->StatusText(), "Data entry OK");
    EXPECT_EQ(Shown(2), "120" + Deg + "00'00\"");
    EXPECT_EQ(Shown(3), "2094.395");
    EXPECT_EQ(Shown(4), "1732.051");
    EXPECT_EQ(Shown(5), "1732.051");
    EXPECT_EQ(Result(8), "1047197.55");
}

// A quarter turn's tangent is its radius to the last digit shown, whichever
// known comes first, and typed in either form of the angle.
TEST_F(CurveCalculationsWindow, AQuarterTurnsTangentIsItsRadius) {
    // A plain 90 is read in d.mmss form as 90°00'00". tan 45° = 1, so the tangent must equal the
    // radius.
    Solve(0, "72131.265", 2, "90");
    ASSERT_EQ(cc->StatusText(), "Data entry OK");
    EXPECT_EQ(Shown(0), "72131.265");
    EXPECT_EQ(Shown(2), "90" + Deg + "00'00\"");
    EXPECT_EQ(Shown(4), "72131.265");  // Tangent
    const QString tangent = Shown(4);
    const QString length = Shown(3);
    // The same delta is retyped in the display form. The tangent and length must come out
    // identical, which shows that both forms parse to the same angle.
    TickAndType(2, "90" + Deg + "00'00\"");
    ASSERT_EQ(cc->StatusText(), "Data entry OK");
    EXPECT_EQ(Shown(4), tangent);
    EXPECT_EQ(Shown(3), length);
}

TEST_F(CurveCalculationsWindow, PastedNegativeIsRefusedAndNothingIsSolvedFromIt) {
    TickAndType(0, "100");
    // After ticking, the length entry is empty while the radius is known, so nothing has been
    // solved before the paste.
    Tick(3);
    const int beeps = hooks.beeps;
    // "-" cannot be typed into a length; pasted, the entry's check refuses it.
    Paste(3, "-50");
    EXPECT_EQ(hooks.beeps, beeps + 1);
    EXPECT_EQ(cc->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
    EXPECT_EQ(Shown(2), "");  // no delta of -28 degrees
    EXPECT_EQ(Result(8), "");
    // A units switch recalculates: it ends the same way while the entry holds the refused text.
    cc->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(cc->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
    cc->UnitsAction("miEnglish")->trigger();
    // Typed again, the length solves the curve.
    TickAndType(3, "50");
    EXPECT_EQ(cc->StatusText(), "Data entry OK");
    // 50/100 rad = 28.6479°, which is 28°38'52".
    EXPECT_EQ(Shown(2), "28" + Deg + "38'52\"");
    EXPECT_TRUE(cc->btnPrint()->isEnabled());
}

TEST_F(CurveCalculationsWindow, ARefusedKnownLeavesNothingOfTheLastCurve) {
    // These fields are emptied by any refusal. Delta is left out of the check because, as a known,
    // it keeps its own text.
    const auto expectNothingSolved = [this] {
        for (int i : {3, 4, 5, 6}) EXPECT_EQ(Shown(i), "") << i;
        EXPECT_EQ(Entry(1)->EditValue(), "");  // the hidden degree of curve
        for (int i = 7; i <= 10; ++i) EXPECT_EQ(Result(i), "") << i;
        EXPECT_EQ(Memo(), "");
        EXPECT_FALSE(cc->btnPrint()->isEnabled());
    };
    // Here 45.3015 is 45°30'15". With R = 500 that is 0.79420 rad, so the length is 397.099.
    Solve(0, "500", 2, "45.3015");
    ASSERT_EQ(cc->StatusText(), "Data entry OK");
    ASSERT_EQ(Shown(3), "397.099");
    ASSERT_EQ(Memo(), "RADIUS and DELTA");

    // Left with Tab.
    test::TypeInto(Entry(0), "4..5", Qt::Key_Tab, test::OldText::Erased);
    EXPECT_EQ(cc->StatusText(), "Invalid value: must be positive and numeric.");
    expectNothingSolved();
    // The refused radius keeps its text as typed, and the other known, delta, keeps its value.
    EXPECT_EQ(Entry(0)->EditValue(), "4..5");
    EXPECT_EQ(Shown(2), "45" + Deg + "30'15\"");

    // Typed again, the radius solves the curve; a refusal left with a click
    // into the other known ends the same way.
    test::TypeInto(Entry(0), "400", Qt::Key_Tab, test::OldText::Erased);
    ASSERT_EQ(cc->StatusText(), "Data entry OK");
    ASSERT_EQ(Memo(), "RADIUS and DELTA");
    ASSERT_NE(Shown(4), "");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(0)));
    Entry(0)->selectAll();
    QTest::keyClicks(Entry(0), "1.2.3");
    // Clicking into the delta entry takes the focus away from the radius without a Tab key, which
    // is the second way of leaving that must also refuse.
    QTest::mouseClick(Entry(2), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(cc->StatusText(), "Invalid value: must be positive and numeric.");
    expectNothingSolved();

    // A refused delta too.
    test::TypeInto(Entry(0), "400", Qt::Key_Tab, test::OldText::Erased);
    ASSERT_EQ(cc->StatusText(), "Data entry OK");
    test::TypeInto(Entry(2), "45.6000", Qt::Key_Tab, test::OldText::Erased);
    EXPECT_EQ(cc->StatusText(), "Invalid Angle: Minutes and seconds must be less than 60.");
    expectNothingSolved();
}

TEST_F(CurveCalculationsWindow, ATypedKnownIsWorkedWithEveryDigitAndShownRounded) {
    struct Case {
        int first;
        QString firstText;
        int second;
        QString typed;
        QString shown;
        int solvedRow;
        QString solved;
    };
    // Rounded to 250.123 first, the length would give a radius of 1433.099.
    const Case cases[] = {{2, "10", 3, "250.1234", "250.123", 0, "1433.102"},
                          {2, "90", 0, "1000.0004", "1000.000", 3, "1570.797"},
                          {0, "1000", 4, "100.0004", "100.000", 3, "199.338"},
                          {0, "1000", 6, "15.4754", "15.48", 3, "349.610"}};
    // Each case leaves both boxes unticked at its end, so the next case starts with every check
    // box free.
    for (const Case& c : cases) {
        Solve(c.first, c.firstText, c.second, c.typed);
        EXPECT_EQ(cc->StatusText(), "Data entry OK") << c.typed.toStdString();
        EXPECT_EQ(Shown(c.second), c.shown) << c.typed.toStdString();
        EXPECT_EQ(Shown(c.solvedRow), c.solved) << c.typed.toStdString();
        // The entry's stored value keeps the full typed text, even though the shown text is
        // rounded.
        EXPECT_EQ(Entry(c.second)->EditValue(), c.typed) << c.typed.toStdString();
        Tick(c.second);  // untick
        Tick(c.first);
    }
    // Before the second known is given, the typed value is what the entry holds.
    TickAndType(3, "250.1234");
    EXPECT_EQ(Entry(3)->EditValue(), "250.1234");
    TickAndType(2, "10");
    EXPECT_EQ(Shown(0), "1433.102");
}

TEST_F(CurveCalculationsWindow, EachSecondKnownSolvesTheSameCurve) {
    struct Case {
        int row;
        QString value;
        QString memo;
    };
    // The entry check keeps two decimals, so the arc, tangent and external
    // give 60 degrees to within a second.
    const Case cases[] = {{3, "104.72", "RADIUS and LENGTH"},
                          {4, "57.735", "RADIUS and TANGENT"},
                          {5, "100", "RADIUS and CHORD"},
                          {6, "15.47", "RADIUS and EXTERNAL"}};
    for (const Case& c : cases) {
        Solve(0, "100", c.row, c.value);
        EXPECT_EQ(Memo(), c.memo);
        EXPECT_TRUE(Shown(2) == "60" + Deg + "00'00\"" || Shown(2) == "60" + Deg + "00'01\"" ||
                    Shown(2) == "59" + Deg + "59'59\"" || Shown(2) == "59" + Deg + "59'58\"")
            << c.memo.toStdString() << " " << Shown(2).toStdString();
        // The check is on the leading digits only. The section area moves with the sub-second
        // error in delta, so it cannot be compared exactly.
        EXPECT_TRUE(Result(8).startsWith("523")) << c.memo.toStdString();
        EXPECT_TRUE(cc->btnPrint()->isEnabled());
        Tick(c.row);  // untick
        // Unticking a known empties the results and disables printing without a new calculation,
        // so the status and memo stay as the last solve left them.
        EXPECT_EQ(Result(8), "");
        EXPECT_FALSE(cc->btnPrint()->isEnabled());
        EXPECT_EQ(cc->StatusText(), "Data entry OK");  // no calculation ran
        EXPECT_EQ(Memo(), c.memo);  // the memo keeps its text
    }
    Tick(0);
    // The radius is unticked first so that delta and length become the pair. Then R = 104.72/(π/3)
    // rounds to 100.000.
    Solve(2, "60.0000", 3, "104.72");
    EXPECT_EQ(Memo(), "DELTA and LENGTH");
    EXPECT_EQ(Shown(0), "100.000");
}

TEST_F(CurveCalculationsWindow, TickRulesAllowTwoKnownsAtMost) {
    // Length, tangent, chord and external exclude one another. With one of them ticked, only
    // radius and delta remain selectable as the second known.
    Tick(3);  // Length
    EXPECT_TRUE(cc->Check1(3)->isEnabled());
    for (int i : {4, 5, 6}) {
        EXPECT_FALSE(cc->Check1(i)->isEnabled()) << i;
        EXPECT_FALSE(Entry(i)->isEnabled()) << i;
    }
    EXPECT_TRUE(cc->Check1(0)->isEnabled());
    EXPECT_TRUE(cc->Check1(2)->isEnabled());
    EXPECT_TRUE(Entry(3)->isEnabled());
    EXPECT_TRUE(Entry(3)->hasFocus());
    // With a second known ticked, every other box is disabled.
    Tick(0);  // Radius
    for (int i : {2, 4, 5, 6}) EXPECT_FALSE(cc->Check1(i)->isEnabled()) << i;
    // Removing a known re-enables the boxes, but their entries stay disabled until ticked.
    Tick(3);  // untick Length
    for (int i : {2, 3, 4, 5, 6}) {
        EXPECT_TRUE(cc->Check1(i)->isEnabled()) << i;
        EXPECT_FALSE(Entry(i)->isEnabled()) << i;
    }
}

TEST_F(CurveCalculationsWindow, FailuresWriteTheirTextsAndEmptyTheResults) {
    // 400/100 = 4 rad, which is about 229°, so delta is out of range. The typed length still shows
    // with its own formatting.
    Solve(0, "100", 3, "400");
    EXPECT_EQ(cc->StatusText(), "Delta exceeds 180 degrees!!");
    EXPECT_GE(hooks.beeps, 1);
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
    for (int i = 7; i <= 10; ++i) EXPECT_EQ(Result(i), "");
    EXPECT_EQ(Memo(), "");
    EXPECT_EQ(Shown(3), "400.00");

    // A chord longer than the diameter is no curve; the typed chord stays.
    Tick(3);
    // A chord of 250 exceeds the diameter of 200, so sin(Δ/2) would be greater than 1.
    Solve(0, "100", 5, "250");
    EXPECT_EQ(cc->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Entry(5)->EditValue(), "250");
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
    // The diameter itself is a half circle.
    TickAndType(5, "200");
    EXPECT_EQ(cc->StatusText(), "Data entry OK");
    EXPECT_EQ(Shown(2), "180" + Deg + "00'00\"");
    EXPECT_EQ(Shown(4), "INFINITE");
    EXPECT_EQ(Shown(6), "INFINITE");
    EXPECT_EQ(Result(10), "INFINITE");
    EXPECT_EQ(Result(7), "100.00");
    EXPECT_EQ(Result(8), "15707.96");

    // Delta 0 with a radius: all zero, tangent, external and fillet "0".
    Tick(5);
    // The chord is unticked and delta paired with the radius. With Δ = 0, tangent, external and
    // fillet print a bare "0", while the areas keep two decimals.
    Solve(0, "100", 2, "0");
    EXPECT_EQ(cc->StatusText(), "Data entry OK");
    EXPECT_EQ(Shown(4), "0");
    EXPECT_EQ(Shown(6), "0");
    EXPECT_EQ(Result(10), "0");
    EXPECT_EQ(Result(8), "0.00");
}

TEST_F(CurveCalculationsWindow, DeltaEntryRefusesHalfATurnAndUnreadableAngles) {
    // Two clicks each toggle a box on and off again, so the later TickAndType calls start from
    // unticked boxes.
    Tick(0);
    Tick(2);
    TickAndType(0, "100");
    const int beeps = hooks.beeps;
    TickAndType(2, "190");
    EXPECT_EQ(cc->StatusText(), "Delta must be < 180");
    EXPECT_EQ(hooks.beeps, beeps + 1);
    // After a refused delta, the focus is returned to the entry asynchronously, so the test waits
    // for it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Entry(2)->hasFocus(); }));
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
    EXPECT_EQ(Result(8), "");

    // Minutes above 59: refused where they are typed, never read as 0.
    TickAndType(2, "30.75");
    EXPECT_EQ(cc->StatusText(), "Invalid Angle: Minutes and seconds must be less than 60.");
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
    EXPECT_EQ(Result(8), "");
    EXPECT_EQ(Memo(), "");
    TickAndType(2, "30");
    EXPECT_EQ(cc->StatusText(), "Data entry OK");
    EXPECT_EQ(Shown(2), "30" + Deg + "00'00\"");

    // A refused Delta stays exactly as typed, also once the focus is back in
    // it: a half turn written as the program shows angles, more decimals
    // than seconds.
    const std::pair<QString, QString> refused[] = {
        {"180" + Deg + "00'00\"", "Delta must be < 180"},
        {"10.00004", "Invalid Angle: Must be in d.mmss format."},
        {"10.7", "Invalid Angle: Minutes and seconds must be less than 60."},
    };
    // Each refusal is followed by a valid 30 so that the next typed value replaces a solved delta.
    for (const auto& [typed, word] : refused) {
        SCOPED_TRACE(typed.toStdString());
        TickAndType(2, typed);
        // Extra settling lets the focus return and any later reformatting happen before checking
        // that the text was not rewritten.
        test::Settle(6);
        EXPECT_EQ(cc->StatusText(), word);
        EXPECT_EQ(Entry(2)->EditValue(), typed);
        EXPECT_EQ(Entry(2)->text(), typed);
        EXPECT_FALSE(cc->btnPrint()->isEnabled());
        EXPECT_EQ(Result(8), "");
        TickAndType(2, "30");
        EXPECT_EQ(cc->StatusText(), "Data entry OK");
    }
}

TEST_F(CurveCalculationsWindow, ZeroLengthOrZeroDeltaWithALengthFailSafely) {
    // A zero length with a delta would give a zero radius, and the next pair, a zero delta with a
    // length, would divide by zero. Both are held as awaiting entry rather than solved.
    Solve(2, "30", 3, "0");
    EXPECT_EQ(cc->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
    EXPECT_EQ(Result(8), "");
    TickAndType(2, "0");
    TickAndType(3, "100");
    EXPECT_EQ(cc->StatusText(), "Awaiting valid data entry...");
    EXPECT_EQ(Result(8), "");
}

TEST_F(CurveCalculationsWindow, MetricAndBackConvertTheKnownsAndSolveAgain) {
    Solve(0, "100", 2, "60.0000");
    cc->UnitsAction("miMetric")->trigger();
    // mese holds the unit system, and 2 is the value it takes after choosing metric.
    EXPECT_EQ(cc->mese, 2);
    EXPECT_EQ(cc->Units(0)->text(), "m");
    EXPECT_EQ(cc->Units(8)->text(), "sq m");
    EXPECT_EQ(cc->Units(2)->text(), "d.mmss");
    // 100 ft × 0.3048 = 30.480 m and 104.720 × 0.3048 = 31.919. The external, which has two
    // decimals in English, shows three in metric.
    EXPECT_EQ(Shown(0), "30.480");
    EXPECT_EQ(Shown(2), "60" + Deg + "00'00\"");
    EXPECT_EQ(Shown(3), "31.919");
    EXPECT_EQ(Shown(6), "4.715");
    EXPECT_EQ(Result(7), "4.084");
    EXPECT_EQ(cc->StatusText(), "Data entry OK");

    cc->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Shown(0), "100.000");
    EXPECT_EQ(Shown(3), "104.720");
    EXPECT_EQ(Shown(6), "15.47");
    EXPECT_EQ(Result(8), "5235.99");

    // The same knowns typed in Metric.
    cc->UnitsAction("miMetric")->trigger();
    // The window is already metric and delta is still known, so 100 is read as metres. The results
    // match the English numbers but gain a third decimal.
    TickAndType(0, "100");
    EXPECT_EQ(Shown(6), "15.470");
    EXPECT_EQ(Result(7), "13.397");
    EXPECT_EQ(Result(8), "5235.988");
    EXPECT_EQ(Result(9), "905.861");
    EXPECT_EQ(Result(10), "537.515");
}

TEST_F(CurveCalculationsWindow, KnownLengthsShowThreeDecimalsAndKeepTheValueTyped) {
    struct Case {
        int row;
        QString typed;
        QString shown;
    };
    // Beside a radius of 100: each known is shown with three decimals (the
    // external in the system's length format) and keeps the value typed.
    const Case cases[] = {{3, "104.723", "104.723"},
                          {4, "57.735", "57.735"},
                          {5, "100.125", "100.125"},
                          {6, "15.475", "15.48"}};
    for (const Case& c : cases) {
        Solve(0, "100", c.row, c.typed);
        EXPECT_EQ(cc->StatusText(), "Data entry OK") << c.row;
        EXPECT_EQ(Shown(c.row), c.shown) << c.row;
        EXPECT_EQ(Entry(c.row)->EditValue(), c.typed) << c.row;
        EXPECT_EQ(Shown(0), "100.000") << c.row;
        Tick(c.row);  // untick
        Tick(0);
    }
    // A known radius with three decimals beside its own chord.
    Solve(0, "100.125", 2, "60");
    EXPECT_EQ(Shown(0), "100.125");
    EXPECT_EQ(Shown(5), "100.125");
    EXPECT_EQ(Entry(0)->EditValue(), "100.125");
    // Visited again and left untouched, the known stays as it was.
    Entry(0)->setFocus(Qt::MouseFocusReason);
    test::Settle();
    QTest::keyClick(Entry(0), Qt::Key_Tab);
    test::Settle();
    EXPECT_EQ(Shown(0), "100.125");
    EXPECT_EQ(Entry(0)->EditValue(), "100.125");
}

TEST_F(CurveCalculationsWindow, MetricAndBackGiveBackTheCurveTyped) {
    // Collects every shown value except the hidden degree of curve, so a round trip can be
    // compared as one list.
    auto everything = [&] {
        QStringList texts;
        for (int i : {0, 2, 3, 4, 5, 6}) texts << Shown(i);
        for (int i = 7; i <= 10; ++i) texts << Result(i);
        return texts;
    };
    struct Case {
        int a;
        QString va;
        int b;
        QString vb;
        QString delta;
    };
    const Case cases[] = {{0, "100.123", 2, "60", "60" + Deg + "00'00\""},
                          {0, "100", 6, "15.4700538", "60" + Deg + "00'00\""},
                          {2, "33.3333", 4, "123.457", "33" + Deg + "33'33\""}};
    for (const Case& c : cases) {
        // Any box left ticked by the previous case is cleared, so Solve can tick the new pair.
        for (int i : {0, 2, 3, 4, 5, 6})
            if (cc->Check1(i)->isChecked()) Tick(i);
        Solve(c.a, c.va, c.b, c.vb);
        ASSERT_EQ(cc->StatusText(), "Data entry OK") << c.va.toStdString();
        EXPECT_EQ(Shown(2), c.delta);
        const QStringList english = everything();
        const QString typedA = Entry(c.a)->EditValue(), typedB = Entry(c.b)->EditValue();
        cc->UnitsAction("miMetric")->trigger();
        EXPECT_EQ(cc->StatusText(), "Data entry OK");
        // Every known length three decimals in Metric too.
        for (int known : {c.a, c.b})
            if (known != 2 && known != 6) {
                // Delta (row 2) and the external (row 6) are skipped. The angle has no decimals in
                // that sense, and the external follows the system's length format.
                EXPECT_EQ(Shown(known).section('.', 1).size(), 3) << Shown(known).toStdString();
            }
        cc->UnitsAction("miEnglish")->trigger();
        // The round trip through metric must return every shown value and the typed texts
        // unchanged. This means the knowns are kept as typed, not reconverted from metres.
        EXPECT_EQ(everything(), english) << c.va.toStdString() << " " << c.vb.toStdString();
        EXPECT_EQ(Entry(c.a)->EditValue(), typedA);
        EXPECT_EQ(Entry(c.b)->EditValue(), typedB);
    }
    // The radius keeps its metres as converted, shown with three decimals.
    Tick(2);
    Tick(4);
    Solve(0, "100.123", 2, "60");
    cc->UnitsAction("miMetric")->trigger();
    // 100.123 × 0.3048 = 30.5175 shows as 30.517. The length, 31.958, is worked from the converted
    // radius.
    EXPECT_EQ(Shown(0), "30.517");
    EXPECT_EQ(Shown(3), "31.958");
    cc->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Shown(0), "100.123");
    EXPECT_EQ(Shown(3), "104.849");
}

TEST_F(CurveCalculationsWindow, SwitchWithOneKnownClearsTheResults) {
    TickAndType(0, "100");
    EXPECT_EQ(cc->StatusText(), "Awaiting valid data entry...");
    // With only one known, the switch converts it (100 ft becomes 30.480 m) but solves nothing.
    cc->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Shown(0), "30.480");
    EXPECT_EQ(cc->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(cc->btnPrint()->isEnabled());
}

TEST_F(CurveCalculationsWindow, OpensInMetricWhenThatIsTheDefault) {
    // The default is set before a second window is opened, so that window reads it at
    // construction.
    App().DefaultSystem = 2;
    QPointer<CurveCalculations> metric = qobject_cast<CurveCalculations*>(OpenTool("StreetsCurveCalculations"));
    ASSERT_TRUE(metric);
    EXPECT_EQ(metric->mese, 2);
    EXPECT_TRUE(metric->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(metric->Units(0)->text(), "m");
    // The window opened here is deleted by hand, since it is separate from the fixture's window.
    delete metric.data();
}

TEST_F(CurveCalculationsWindow, HelpOpensItsPage) {
    QTest::mouseClick(cc->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    // The help click is recorded by the hooks rather than opened. No message box may appear
    // alongside it.
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/curvecalculations.html"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(CurveCalculationsWindow, NoTypedInputHangsOrShowsInfNanOrHugeNumbers) {
    const QStringList hostile = {"0",     "-0",  "1e999", "-",   ".", "..", "1-2.3.4", "999999999999999999999",
                                 "1e308", "0.0000001", "179.5959", "abc", "00000"};
    // The lambda flags text containing inf (other than the word INFINITE), nan, an exponent, or
    // more than 24 characters.
    auto bad = [](const QString& s) {
        return s.contains("inf", Qt::CaseInsensitive) && s != "INFINITE" ? true
               : s.contains("nan", Qt::CaseInsensitive) || s.contains("e+") || s.contains("e-") || s.size() > 24;
    };
    for (int known : {2, 3, 4, 5, 6}) {
        for (const QString& text : hostile) {
            // The bad text goes either into the radius or into the second known, after both were
            // solved with valid values.
            for (int hostileRow : {0, known}) {
                for (int i : {0, 2, 3, 4, 5, 6})
                    if (cc->Check1(i)->isChecked()) Tick(i);
                Solve(0, "100", known, known == 2 ? "60" : "50");
                TickAndType(hostileRow, text);
                const QString where = QString("row %1 with %2 = %3").arg(known).arg(hostileRow).arg(text);
                for (int i : {0, 2, 3, 4, 5, 6}) {
                    // What was typed stays as typed; what was computed must be sound.
                    if (i == hostileRow) continue;
                    EXPECT_FALSE(bad(Shown(i))) << where.toStdString() << ": " << Shown(i).toStdString();
                }
                for (int i = 7; i <= 10; ++i)
                    EXPECT_FALSE(bad(Result(i))) << where.toStdString() << ": " << Result(i).toStdString();
                EXPECT_FALSE(cc->StatusText().contains("nan") || cc->StatusText().contains("inf"));
            }
        }
    }
    // Pasted text reaches the entries whole; the calculation meets it safely.
    for (const QString& pasted : QStringList{"1e999", "-1e308", "nan", "inf", "1e-300", "12+34.56", "60.5", "0x1F"}) {
        for (int known : {2, 3, 5}) {
            for (int i : {0, 2, 3, 4, 5, 6})
                if (cc->Check1(i)->isChecked()) Tick(i);
            Solve(0, "100", known, known == 2 ? "60" : "50");
            QApplication::clipboard()->setText(pasted);
            ValueEditor* e = Entry(known);
            e->setFocus(Qt::TabFocusReason);
            e->selectAll();
            // Shift+Insert pastes the clipboard over the selection. The Tab key then leaves the
            // entry and triggers its check.
            QTest::keyClick(e, Qt::Key_Insert, Qt::ShiftModifier);
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle();
            const QString where = QString("pasted into %1: %2").arg(known).arg(pasted);
            for (int i : {0, 2, 3, 4, 5, 6}) {
                if (i == known) continue;
                EXPECT_FALSE(bad(Shown(i))) << where.toStdString() << ": " << Shown(i).toStdString();
            }
            for (int i = 7; i <= 10; ++i)
                EXPECT_FALSE(bad(Result(i))) << where.toStdString() << ": " << Result(i).toStdString();
        }
    }
}

}  // namespace
}  // namespace velmora
