// The horizontal windows from the keyboard and on the screen: Curve
// Calculations' Tab order and Alt shortcuts, its solved fields readable, and
// Spiral Calculation keeping its place when a mode change resizes it.
#include "WindowTestSupport.h"

#include "tools/horizontal/CurveCalculations.h"
#include "tools/horizontal/SpiralCalculation.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>

namespace velmora {
namespace {

class CurveCalculationsKeys : public test::WindowTest<test::MenuWindowDriver<CurveCalculations>> {
protected:
    CurveCalculationsKeys() : WindowTest(ToolGroup::Streets, "Curve Calculations") {}
};

TEST_F(CurveCalculationsKeys, TabGoesTickBoxThenItsEntryRowByRowThenTheButtons) {
    // Radius ticked: its entry follows its box; the unticked rows offer their boxes.
    QTest::mouseClick(w->Check1(0), Qt::LeftButton);
    w->Check1(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Check1(0)->hasFocus(); }));
    EXPECT_EQ(test::TabWalk(w, 10),
              (QStringList{"dxSpinEdit1(0)", "Check1(2)", "Check1(3)", "Check1(4)", "Check1(5)", "Check1(6)",
                           "btnNewProblem", "tbarUnits(miEnglish)", "tbarUnits(miMetric)", "btnClose"}));
    // With Delta ticked too, the other boxes are disabled and Tab passes them by.
    QTest::mouseClick(w->Check1(2), Qt::LeftButton);
    w->dxSpinEdit1(0)->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->dxSpinEdit1(0)->hasFocus(); }));
    EXPECT_EQ(test::TabWalk(w, 6),
              (QStringList{"Check1(2)", "dxSpinEdit1(2)", "btnNewProblem", "tbarUnits(miEnglish)",
                           "tbarUnits(miMetric)", "btnClose"}));
}

TEST_F(CurveCalculationsKeys, AltWithAnUnderlinedLetterTicksItsBoxAndGoesToTheEntry) {
    struct Case {
        Qt::Key key;
        int row;
    };
    for (const Case& c : {Case{Qt::Key_R, 0}, Case{Qt::Key_E, 2}}) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), c.key, Qt::AltModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Check1(c.row)->isChecked(); })) << c.row;
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->dxSpinEdit1(c.row)->hasFocus(); })) << c.row;
    }
    // Both knowns ticked: Alt+L finds its box disabled and changes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QTest::qWait(150);
    EXPECT_FALSE(w->Check1(3)->isChecked());
}

TEST_F(CurveCalculationsKeys, SolvedValuesAreReadOnlyNotGreyed) {
    QTest::mouseClick(w->Check1(0), Qt::LeftButton);
    test::TypeInto(w->dxSpinEdit1(0), "100", Qt::Key_Tab, test::OldText::Erased);
    QTest::mouseClick(w->Check1(2), Qt::LeftButton);
    test::TypeInto(w->dxSpinEdit1(2), "60", Qt::Key_Tab, test::OldText::Erased);
    ASSERT_EQ(w->dxSpinEdit1(3)->text(), "104.720");
    for (int i = 3; i <= 6; ++i) {
        EXPECT_TRUE(w->dxSpinEdit1(i)->isEnabled()) << i;
        EXPECT_TRUE(w->dxSpinEdit1(i)->isReadOnly()) << i;
    }
    for (int i : {0, 2}) EXPECT_FALSE(w->dxSpinEdit1(i)->isReadOnly()) << i;
    // Unticking a known empties the solved values: the empty ones look disabled again.
    QTest::mouseClick(w->Check1(2), Qt::LeftButton);
    test::Settle();
    EXPECT_FALSE(w->dxSpinEdit1(2)->isEnabled());
}

class SpiralCalculationPlace : public test::WindowTest<test::MenuWindowDriver<SpiralCalculation>> {
protected:
    SpiralCalculationPlace() : WindowTest(ToolGroup::Streets, "Spiral Calculation") {}
};

TEST_F(SpiralCalculationPlace, AModeChangeKeepsTheWindowWhereItIsAndOnTheScreen) {
    // At its smallest, so the warning line some modes show makes it grow.
    w->resize(w->minimumSizeHint());
    test::Settle();
    const QRect screen = w->screen()->availableGeometry();
    // On a screen narrower than the window its left edge is the screen's.
    const int left = std::max(screen.left(), std::min(screen.left() + 30, screen.right() + 1 - w->frameGeometry().width()));
    w->move(left, screen.top() + 20);
    test::Settle();
    const QPoint place = w->pos();
    for (int mode : {2, 3, 4, 1, 3}) {
        w->optMode(mode)->click();
        test::Settle();
        ASSERT_TRUE(w->optMode(mode)->isChecked()) << mode;
        EXPECT_EQ(w->pos(), place) << mode;
    }
    // Pushed against the bottom of the screen, a mode that grows it moves it up onto the screen.
    for (int mode : {1, 2, 3, 4}) {
        w->move(left, screen.bottom() - w->frameGeometry().height() + 1);
        test::Settle();
        w->optMode(mode)->click();
        test::Settle();
        ASSERT_TRUE(w->optMode(mode)->isChecked()) << mode;
        const QRect frame = w->frameGeometry();
        EXPECT_EQ(frame.left(), left) << mode;
        EXPECT_GE(frame.top(), screen.top()) << mode;
        EXPECT_LE(frame.bottom(), screen.bottom()) << mode;
    }
}

}  // namespace
}  // namespace velmora
