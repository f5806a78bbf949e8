// The Interpolation window driven as a user drives it: the four point
// entries, the locked and open grid, typing either coordinate of a row, the
// three options on a point change, Delete Row, hostile texts, printing.
#include "WindowTestSupport.h"

#include "frame/ui/grid/GridFamilies.h"
#include "tools/math/Interpolation.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

const QString kError =
    "An error has occured during calculation, this is probably due to an improbable or out of range known value.";
const QString kLocked = "Complete point data first to define interpolation line.";
const QString kOpen = "Enter either value and the other coordinate will be interpolated.";

class InterpolationDriver : public test::MenuWindowDriver<Interpolation> {
public:
    InterpolationDriver() : MenuWindowDriver(ToolGroup::Math, "Interpolation") {}

    Grid* G() { return w->dxGrid1(); }
    QPushButton* DeleteRow() { return w->findChild<QPushButton*>("btnDel"); }
    QString Label1() { return w->findChild<QLabel*>("Label1")->text(); }
    // Types each point over what the entry held and leaves it with Enter.
    void Points(const QStringList& xy) {
        for (int i = 0; i < xy.size(); ++i) test::TypeInto(Entry(i), xy[i], Qt::Key_Return, test::OldText::Erased);
    }
    void Cell(int row, int column, const QString& text) { test::TypeIntoCell(G(), row, column, text); }
    // Clicked on its circle: only the circle and the caption take the click.
    static void Choose(QRadioButton* option) {
        QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
    }
    QStringList Stored(int row) { return {G()->CellValue(row, 0), G()->CellValue(row, 1)}; }
    QStringList Shown(int row) { return G()->RowTexts(row); }
    bool Locked() {
        return w->Families()->Locked() && G()->editTriggers() == QAbstractItemView::NoEditTriggers &&
               G()->palette().color(QPalette::Base) == GridFamilies::ButtonFace && !DeleteRow()->isEnabled() &&
               !w->btnPrint()->isEnabled() && Label1() == kLocked;
    }
};

using InterpolationWindow = test::WindowTest<InterpolationDriver>;

TEST_F(InterpolationWindow, OpensLockedWithTheFocusInX1) {
    EXPECT_EQ(w->windowTitle(), "Interpolation");
    EXPECT_EQ(w->Tag(), "MathInterpolation");
    EXPECT_EQ(w->tbarUnits(), nullptr);
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(G()->ColumnCaption(0), "X");
    EXPECT_EQ(G()->ColumnCaption(1), "Y");
    const QStringList names = {"X1", "Y1", "X2", "Y2"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(w->What(i)->text(), names[i]);
        EXPECT_EQ(Entry(i)->accessibleName(), names[i]);
        EXPECT_EQ(Entry(i)->EditValue(), "");
    }
    EXPECT_TRUE(w->optNone()->isChecked());
    EXPECT_EQ(w->optNone()->text(), "None (Clears Table)");
    EXPECT_EQ(w->optHoldX()->text(), "X Values");
    EXPECT_EQ(w->optHoldY()->text(), "Y Values");
    EXPECT_TRUE(Entry(0)->hasFocus());
    EXPECT_TRUE(Locked());
    // Nothing can be typed into the grid before the points are complete.
    Cell(0, 0, "5");
    EXPECT_EQ(Stored(0), (QStringList{"", ""}));
    Points({"0", "0", "10"});
    EXPECT_TRUE(Locked());
    Points({"0", "0", "10", "100"});
    EXPECT_FALSE(w->Families()->Locked());
    EXPECT_TRUE(DeleteRow()->isEnabled());
    EXPECT_EQ(Label1(), kOpen);
    EXPECT_NE(G()->palette().color(QPalette::Base), GridFamilies::ButtonFace);
}

TEST_F(InterpolationWindow, ARowSolvesStoresFiveDecimalsShowsTwoAndMovesOn) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "2.5");
    EXPECT_EQ(Stored(0), (QStringList{"2.50000", "25.00000"}));
    EXPECT_EQ(Shown(0), (QStringList{"2.50", "25.00"}));
    EXPECT_EQ(w->StatusText(), "Data Entry OK");
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 0 && G()->FocusedColumn() == 1; }, 1000));
    // From the Y column the cursor goes on to the next row's X.
    Cell(3, 1, "-50");
    EXPECT_EQ(Stored(3), (QStringList{"-5.00000", "-50.00000"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 4 && G()->FocusedColumn() == 0; }, 1000));
    // Left with Tab the cursor also goes one cell on; leaving the cell it lands in unchanged solves nothing.
    test::TypeIntoCell(G(), 5, 0, "4", Qt::Key_Tab);
    EXPECT_EQ(Stored(5), (QStringList{"4.00000", "40.00000"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 5 && G()->FocusedColumn() == 1; }, 1000));
    Cell(7, 1, "30");
    EXPECT_EQ(Stored(5), (QStringList{"4.00000", "40.00000"}));
    EXPECT_EQ(Stored(7), (QStringList{"3.00000", "30.00000"}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return G()->FocusedRow() == 8 && G()->FocusedColumn() == 0; }, 1000));
}

TEST_F(InterpolationWindow, AVerticalLineHasNoYButGivesX) {
    Points({"1", "5", "1", "9"});
    Cell(0, 0, "3");
    EXPECT_EQ(Stored(0), (QStringList{"3.00000", "No solution"}));
    EXPECT_EQ(Shown(0), (QStringList{"3.00", "No solution"}));
    Cell(1, 1, "7");
    EXPECT_EQ(Stored(1), (QStringList{"1.00000", "7.00000"}));
}

TEST_F(InterpolationWindow, APointChangeRecomputesOrClearsEvenAOneRowTable) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "2.5");
    ASSERT_EQ(Stored(0), (QStringList{"2.50000", "25.00000"}));
    Choose(w->optHoldX());
    EXPECT_TRUE(w->optHoldX()->isChecked());
    EXPECT_EQ(Stored(0), (QStringList{"2.50000", "25.00000"}));
    test::TypeInto(Entry(3), "200", Qt::Key_Return, test::OldText::Erased);
    EXPECT_EQ(Stored(0), (QStringList{"2.50000", "50.00000"}));
    EXPECT_EQ(w->StatusText(), "Data Entry OK");

    Choose(w->optHoldY());
    test::TypeInto(Entry(2), "20", Qt::Key_Return, test::OldText::Erased);
    EXPECT_EQ(Stored(0), (QStringList{"5.00000", "50.00000"}));
    EXPECT_EQ(w->StatusText(), "Data Entry OK");

    Choose(w->optNone());
    test::TypeInto(Entry(1), "1", Qt::Key_Return, test::OldText::Erased);
    EXPECT_EQ(G()->RowCount(), 100);
    EXPECT_EQ(Stored(0), (QStringList{"", ""}));
}

// An empty table is nothing to report, as in a new window: with "None (Clears
// Table)" a point change that clears the table takes Print, and so does
// Delete Row of the last row; the next row solved gives it back.
TEST_F(InterpolationWindow, AnEmptyTableLeavesNothingToPrint) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "2.5");
    Cell(1, 0, "5");
    ASSERT_TRUE(w->optNone()->isChecked());
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    test::TypeInto(Entry(3), "200", Qt::Key_Return, test::OldText::Erased);
    EXPECT_EQ(Stored(0), (QStringList{"", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    Cell(0, 0, "2.5");
    EXPECT_EQ(Stored(0), (QStringList{"2.50000", "50.00000"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    G()->SetFocusedRow(0);
    G()->SetFocusedColumn(0);
    QTest::mouseClick(DeleteRow(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Stored(0), (QStringList{"", ""}));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// Focus alone is no change of a point: tabbing or clicking through the point
// entries with "None (Clears Table)" chosen keeps every row and Print; another
// point clears the table.
TEST_F(InterpolationWindow, LeavingAPointUnchangedKeepsTheTable) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "2.5");
    Cell(1, 1, "70");
    ASSERT_TRUE(w->optNone()->isChecked());
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList first = Stored(0), second = Stored(1);
    for (int i = 0; i < 4; ++i) {
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(i)));
        QTest::keyClick(Entry(i), Qt::Key_Tab);
        test::Settle();
        QTest::mouseClick(Entry(i), Qt::LeftButton);
        test::Settle();
    }
    QTest::mouseClick(Entry(0), Qt::LeftButton);
    test::Settle();
    EXPECT_EQ(Stored(0), first);
    EXPECT_EQ(Stored(1), second);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->StatusText(), "Data Entry OK");
    test::TypeInto(Entry(2), "20", Qt::Key_Return, test::OldText::Erased);
    EXPECT_EQ(Stored(0), (QStringList{"", ""}));
    EXPECT_EQ(Stored(1), (QStringList{"", ""}));
}

// A refused or cut X takes its row's Y with it, and leaves the other rows;
// its fix, in whatever form it is typed (what the cell's editor shows, or
// the number as the user writes it), solves the row again.
TEST_F(InterpolationWindow, ARefusedXEmptiesItsYAndAnyFixSolvesTheRowAgain) {
    struct Case {
        QString typed, fix;
        QString held;  // what X holds while the refusal stands
    };
    const Case cases[] = {
        {"1e3", "2.50000", "13"},  // the "e" refused, 13 left
        {"1e3", "2.5", "13"},
        {"10000000000000", "2.50000", "2.50000"},
        {"4..5", "2.5", "2.50000"},
    };
    Points({"0", "0", "10", "100"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString() + " then " + c.fix.toStdString());
        Cell(0, 0, "2.5");
        Cell(1, 0, "5");
        ASSERT_EQ(Stored(0), (QStringList{"2.50000", "25.00000"}));
        ASSERT_EQ(Stored(1), (QStringList{"5.00000", "50.00000"}));
        Cell(0, 0, c.typed);
        EXPECT_EQ(Stored(0), (QStringList{c.held, ""}));
        EXPECT_EQ(Stored(1), (QStringList{"5.00000", "50.00000"}));
        EXPECT_FALSE(w->StatusText().isEmpty());
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        Cell(0, 0, c.fix);
        EXPECT_EQ(Stored(0), (QStringList{"2.50000", "25.00000"}));
        EXPECT_EQ(w->StatusText(), "Data Entry OK");
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
    // Whichever coordinate the user typed last stays: a refusal in a typed Y
    // takes the X worked from it, and a cut X typed over the figure takes the
    // Y it would work out, which its fix solves.
    Cell(2, 1, "30");
    ASSERT_EQ(Stored(2), (QStringList{"3.00000", "30.00000"}));
    Cell(2, 1, "4..5");
    EXPECT_EQ(Stored(2), (QStringList{"", "30.00000"}));
    Cell(3, 1, "40");
    ASSERT_EQ(Stored(3), (QStringList{"4.00000", "40.00000"}));
    Cell(3, 0, "1e3");
    EXPECT_EQ(Stored(3), (QStringList{"13", ""}));
    Cell(3, 0, "13");
    EXPECT_EQ(Stored(3), (QStringList{"13.00000", "130.00000"}));
}

TEST_F(InterpolationWindow, AnEmptiedPointLocksTheGridWhateverTheOption) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "2.5");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    Choose(w->optHoldX());
    test::TypeInto(Entry(1), "", Qt::Key_Return, test::OldText::Erased);
    EXPECT_TRUE(Locked());
    Cell(1, 0, "4");
    EXPECT_EQ(Stored(1), (QStringList{"", ""}));
    QTest::mouseClick(DeleteRow(), Qt::LeftButton);
    EXPECT_EQ(Stored(0), (QStringList{"2.50000", "25.00000"}));
}

TEST_F(InterpolationWindow, DeleteRowKeeps101RowsAndSolvesTheRowThatMovesUp) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "1");
    Cell(1, 0, "2");
    G()->SetFocusedRow(0);
    G()->SetFocusedColumn(0);
    QTest::mouseClick(DeleteRow(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(G()->RowCount(), 101);
    EXPECT_EQ(Stored(0), (QStringList{"2.00000", "20.00000"}));
    EXPECT_EQ(w->StatusText(), "Data Entry OK");
    EXPECT_FALSE(DeleteRow()->hasFocus());
}

// The row that moves up is solved from the value typed in it, whichever of
// its cells is chosen: a figure chosen is worked again, the typed X kept.
TEST_F(InterpolationWindow, DeleteRowSolvesTheRowThatMovesUpFromItsTypedValue) {
    Points({"0", "0", "3", "1"});
    Cell(0, 0, "9");
    Cell(1, 0, "1");
    ASSERT_EQ(Stored(1), (QStringList{"1.00000", "0.33333"}));
    G()->SetFocusedRow(0);
    G()->SetFocusedColumn(1);
    QTest::mouseClick(DeleteRow(), Qt::LeftButton);
    Settle();
    EXPECT_EQ(Stored(0), (QStringList{"1.00000", "0.33333"}));
    // X is still the value the user typed: a point change works Y from it.
    Choose(w->optHoldX());
    Points({"0", "0", "3", "2"});
    EXPECT_EQ(Stored(0), (QStringList{"1.00000", "0.66667"}));
}

// A key refused in the editor of a row's figure, left with Escape, commits
// nothing: the coordinate the user typed in that row stays.
TEST_F(InterpolationWindow, EscapeAfterAKeyRefusedOverAFigureKeepsTheTypedPartner) {
    Points({"0", "0", "10", "100"});
    Cell(0, 1, "30");
    ASSERT_EQ(Stored(0), (QStringList{"3.00000", "30.00000"}));
    for (const char* keys : {"6q6", "1e3"}) {
        SCOPED_TRACE(keys);
        G()->setFocus();
        G()->SetFocusedRow(0);
        G()->SetFocusedColumn(0);
        ASSERT_NO_FATAL_FAILURE(test::TypeKeysIntoFocus(keys, Qt::Key_Escape));
        EXPECT_EQ(Stored(0), (QStringList{"3.00000", "30.00000"}));
    }
    // Y is still the value the user typed: a point change works X from it.
    Choose(w->optHoldY());
    Points({"0", "0", "10", "200"});
    EXPECT_EQ(Stored(0), (QStringList{"1.50000", "30.00000"}));
}

// A value refused over a row's figure: the cell keeps what it showed, now the
// row's typed value, and its partner, emptied meanwhile, is worked from it on
// the line as it then stands.
TEST_F(InterpolationWindow, AValueRefusedOverAFigureLeavesTheRowWorkedFromThatCell) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "2.5");
    test::PasteIntoCell(G(), 0, 1, ".");
    EXPECT_EQ(Stored(0), (QStringList{"", "25.00000"}));
    // Once the refusal has gone, the next run works X from Y on the line as
    // it stood; "X Values" then keeps that X on the new line.
    Cell(1, 0, "5");
    Choose(w->optHoldX());
    Points({"0", "0", "10", "200"});
    EXPECT_EQ(Stored(0), (QStringList{"2.50000", "50.00000"}));
    EXPECT_EQ(Stored(1), (QStringList{"5.00000", "100.00000"}));
}

TEST_F(InterpolationWindow, HostileEntriesAndCellsNeverHangShowInfNanOrLeavePrintOn) {
    const QString refused = "Invalid number: Must be numeric.";
    const QString tooLarge = "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000 and 1,000,000,000,000.";
    // A cell gives the bound as its column shows a value.
    const QString cellTooLarge =
        "Invalid value: too large. Values this cell takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00.";
    struct Case {
        int entry;  // -1: pasted into cell (0, 0)
        QString text;
        QString status;
    };
    const std::vector<Case> cases = {
        {0, "abc", refused},
        {1, "-", refused},
        {2, ".", refused},
        // Past 1e12 an entry or a cell refuses the value itself.
        {3, QString(400, '9'), tooLarge},
        {-1, QString(400, '9'), cellTooLarge},
        {-1, "1E+300", cellTooLarge},
        {3, "1E+300", tooLarge},
        {2, "1E+300", tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((QString::number(c.entry) + " " + c.text.left(20)).toStdString());
        Points({"0", "0", "10", "100"});
        Cell(0, 0, "2.5");
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        if (c.entry >= 0) {
            Paste(c.entry, c.text);
            // A refused entry keeps the focus; an accepted one lets the row be asked on the new points.
            if (c.status != refused && c.status != tooLarge) test::PasteIntoCell(G(), 0, 0, "3");
        } else {
            test::PasteIntoCell(G(), 0, 0, c.text);
        }
        EXPECT_EQ(w->StatusText(), c.status);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        for (int r = 0; r < 2; ++r)
            for (const QString& s : Shown(r) + Stored(r)) {
                EXPECT_FALSE(test::ShowsInfOrNan(s)) << s.toStdString();
                EXPECT_FALSE(test::IsHugeNumberText(s, 30) && s != c.text.left(MaxEntryChars)) << s.toStdString();
            }
        // The refused entry is put right before the next case leaves it.
        if (c.entry >= 0 && (c.status == refused || c.status == tooLarge))
            test::TypeInto(Entry(c.entry), "5", Qt::Key_Return, test::OldText::Erased);
    }
    // Equal points: no line either way, and no failure.
    Points({"3", "3", "3", "3"});
    Cell(0, 0, "1");
    EXPECT_EQ(Stored(0), (QStringList{"1.00000", "No solution"}));
    Cell(1, 1, "1");
    EXPECT_EQ(Stored(1), (QStringList{"No solution", "1.00000"}));
}

// "1e2" is a number, written with a key the points and cells do not take:
// a paste of it is refused with the keys they do take, changing nothing; a
// paste that is no number is called so.
TEST_F(InterpolationWindow, APastedNumberItsKeysCannotTypeNamesTheKeysTheFieldTakes) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "5");
    ASSERT_EQ(Shown(0), (QStringList{"5.00", "50.00"}));
    const bool print = w->btnPrint()->isEnabled();
    const QStringList names = {"X1", "Y1", "X2", "Y2"};
    for (int i = 0; i < 4; ++i) {
        for (const QString& pasted : {QStringLiteral("1e2"), QStringLiteral("abc")}) {
            SCOPED_TRACE(names[i].toStdString() + " given " + pasted.toStdString());
            const QString old = Entry(i)->EditValue();
            QApplication::clipboard()->setText(pasted);
            ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(i)));
            Entry(i)->selectAll();
            QTest::keyClick(Entry(i), Qt::Key_V, Qt::ControlModifier);
            test::Settle();
            EXPECT_EQ(w->StatusText(), pasted == "abc" ? "The pasted text \"abc\" is not a number for " + names[i] + "."
                                                       : "The pasted text \"1e2\" holds characters " + names[i] +
                                                             " does not take. This entry takes only digits, \"-\" and \".\".");
            EXPECT_EQ(Entry(i)->EditValue(), old);
            EXPECT_EQ(w->btnPrint()->isEnabled(), print);
            EXPECT_EQ(Shown(0), (QStringList{"5.00", "50.00"}));
        }
    }
    // A cell of the table likewise.
    QApplication::clipboard()->setText("1e2");
    G()->setFocus(Qt::OtherFocusReason);
    G()->SetFocusedRow(1);
    G()->SetFocusedColumn(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return G()->hasFocus(); }));
    QTest::keyClick(G(), Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && G()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    test::Settle();
    EXPECT_EQ(w->StatusText(),
              "The pasted text \"1e2\" holds characters X does not take. This cell takes only digits, \"-\" and \".\".");
    QTest::keyClick(editor, Qt::Key_Escape);
    test::Settle();
    EXPECT_EQ(Stored(1), (QStringList{"", ""}));
}

TEST_F(InterpolationWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/interpolation.html"));
}

using InterpolationReport = test::WindowReportTest<InterpolationDriver>;

TEST_F(InterpolationReport, PrintsThePointsAndTheStoredCells) {
    Points({"0", "0", "10", "100"});
    Cell(0, 0, "2.5");
    Cell(1, 1, "7");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    const QStringList lines = PrintedLines("interpolation.pdf");
    EXPECT_TRUE(lines.contains("Interpolation")) << lines.join("\n").toStdString();
    const QStringList expected = {"X1 = " + Entry(0)->DisplayText(),
                                  "Y1 = " + Entry(1)->DisplayText(),
                                  "X2 = " + Entry(2)->DisplayText(),
                                  "Y2 = " + Entry(3)->DisplayText(),
                                  "Results",
                                  "X Y",
                                  "2.50000 25.00000",
                                  "0.70000 7.00000"};
    test::ExpectLinesAfter(lines, "Data Entered", expected);
}

}  // namespace
}  // namespace velmora
