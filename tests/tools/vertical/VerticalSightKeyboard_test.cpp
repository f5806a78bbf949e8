// Vertical Sight Distance from the keyboard alone: Lock Grades is a Tab stop
// right after the grades and answers Enter and Space; the locked grades stay
// readable; Tab never stops on anything invisible.
#include "WindowTestSupport.h"

#include "tools/vertical/VerticalSightDistance.h"

#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

class SightKeys : public test::WindowTest<test::MenuWindowDriver<VerticalSightDistance>> {
protected:
    SightKeys() : WindowTest(ToolGroup::Streets, "Vertical Sight Distance") {}

    void TypeGrades() {
        test::TypeInto(Entry(0), "2", Qt::Key_Tab, test::OldText::Erased);
        test::TypeInto(Entry(1), "-3", Qt::Key_Tab, test::OldText::Erased);
    }
};

TEST_F(SightKeys, LockGradesIsTheTabStopAfterTheGradesAndAnswersEnterAndSpace) {
    for (Qt::Key press : {Qt::Key_Return, Qt::Key_Space}) {
        SCOPED_TRACE(press == Qt::Key_Return ? "Enter" : "Space");
        Close();
        Open();
        TypeGrades();
        // Leaving Ahead Grade with Tab lands on Lock Grades.
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->btnLockGrades()->hasFocus(); }));
        QTest::keyClick(w->btnLockGrades(), press);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->Locked(); }));
        EXPECT_TRUE(Entry(2)->hasFocus());
        EXPECT_EQ(w->StatusText(), "Data entry okay");
        EXPECT_TRUE(Entry(0)->isReadOnly());
        EXPECT_TRUE(Entry(0)->isEnabled());
    }
}

TEST_F(SightKeys, TabStopsAreAllVisibleBeforeAndAfterTheLock) {
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(0)));
    QStringList walk = test::TabWalk(w, 4);
    ASSERT_FALSE(walk.isEmpty());
    // Lock Grades waits for both grades; before that Tab goes on to the buttons.
    EXPECT_EQ(walk.first(), "dxSpinEdit1(1)");
    EXPECT_FALSE(walk.contains("dxSpinEdit1(2)"));
    TypeGrades();
    QTest::keyClick(w->btnLockGrades(), Qt::Key_Space);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->Locked(); }));
    // From the height: the object, the table (one stop), the command strip, and
    // round again to the height; the locked grades are no longer stops (Lock
    // Grades keeps its place below the entries whenever it is enabled).
    QStringList round = test::TabWalk(w, 9);
    round.removeAll("btnLockGrades");
    EXPECT_EQ(round.mid(0, 8),
              (QStringList{"dxSpinEdit1(3)", "dxGrid1", "btnNewProblem", "tbarUnits(miEnglish)", "tbarUnits(miMetric)",
                           "btnPrint", "btnClose", "dxSpinEdit1(2)"}));
}

}  // namespace
}  // namespace velmora
