// What the linear and non-linear equation windows share, driven as a user
// drives them: the window as it opens, New Problem building the grid in
// place, the marker columns passing the focus on, and the guard against an N
// that is not the grid's.
#include "EquationGridTestSupport.h"

#include "frame/ui/grid/GridFamilies.h"

#include <QLabel>
#include <QToolButton>

#include <gtest/gtest.h>

namespace velmora {
namespace {

template <class Window>
class EquationGridWindow : public test::WindowTest<test::EquationDriver<Window>> {};
using EquationWindows = ::testing::Types<LinearSimultaneousEquations, NonlinearSimultaneousEquations>;
TYPED_TEST_SUITE(EquationGridWindow, EquationWindows);

TYPED_TEST(EquationGridWindow, OpensWithAnEmptyGridAndTheFocusInTheEntry) {
    using Traits = test::EquationWindowTraits<TypeParam>;
    auto* w = this->W();
    EXPECT_EQ(w->windowTitle(), Traits::caption);
    EXPECT_EQ(w->Tag(), Traits::key);
    EXPECT_EQ(w->tbarUnits(), nullptr);
    EXPECT_FALSE(w->btnCalculate()->isVisible());
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->StatusText(), "");
    EXPECT_TRUE(this->Count()->hasFocus());
    EXPECT_EQ(w->What(0)->text(), "Number of Unknowns");
    EXPECT_EQ(this->Count()->accessibleName(), "Number of Unknowns");
    EXPECT_EQ(w->template findChild<QLabel*>("Label2")->text(), "Data Entry");
    EXPECT_EQ(w->template findChild<QLabel*>("Label3")->text(), "Results");
    EXPECT_EQ(w->template findChild<QLabel*>("Label1")->text(),
              "Enter number of unknowns, click New Problem, then fill in the matrix and result vector.");
    // New Problem stands beside the entry.
    EXPECT_EQ(w->btnNewProblem()->text(), "New Problem");
    EXPECT_TRUE(w->btnNewProblem()->isVisible());
    EXPECT_LT(std::abs(w->btnNewProblem()->geometry().center().y() - this->Count()->geometry().center().y()), 6);
    EXPECT_GT(w->btnNewProblem()->x(), this->Count()->x());
    EXPECT_EQ(this->G()->ColumnCount(), 0);
    EXPECT_EQ(this->G()->RowCount(), 1);
    // Eight empty fields, named by their unknowns' numbers, without letters.
    for (int i = 1; i <= 8; ++i) {
        ValueEditor* field = w->UnknownField(i);
        EXPECT_EQ(field->objectName(), QString("dxTextEdit1(%1)").arg(i));
        EXPECT_EQ(w->What(i)->objectName(), QString("What(%1)").arg(i));
        EXPECT_EQ(w->What(i)->text(), QString(QChar('A' + i - 1)));
        EXPECT_EQ(field->accessibleName(), w->What(i)->text());
        EXPECT_TRUE(field->isVisible());
        EXPECT_TRUE(field->DisplayText().isEmpty());
        EXPECT_FALSE(w->What(i)->isVisible());
        // The unknowns sit below the grid.
        EXPECT_GT(field->mapTo(w, QPoint()).y(), this->G()->mapTo(w, QPoint()).y() + this->G()->height());
    }
}

TYPED_TEST(EquationGridWindow, NewProblemBuildsTheGridForNInPlace) {
    auto* w = this->W();
    this->NewProblem("3");
    ASSERT_EQ(this->W(), w);  // the same window: rebuilt, not reopened
    EXPECT_EQ(this->G()->ColumnCount(), 7);
    EXPECT_EQ(this->G()->RowCount(), 3);
    const QStringList captions = {"A__", "B__", "C__", "", "", "", ""};
    for (int c = 0; c < 7; ++c) EXPECT_EQ(this->G()->ColumnCaption(c), captions[c]) << c;
    EXPECT_EQ(test::ColumnTexts(this->G(), 3), (QStringList{"", "*", ""}));
    EXPECT_EQ(test::ColumnTexts(this->G(), 4), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(test::ColumnTexts(this->G(), 5), (QStringList{"", "=", ""}));
    for (int c : {0, 1, 2, 6}) EXPECT_EQ(test::ColumnTexts(this->G(), c), test::EquationDriver<TypeParam>::Empty(3));
    // The markers and letters in the button-face colour and closed to typing; the input columns open.
    for (int c = 0; c < 7; ++c) {
        const bool marker = c >= 3 && c <= 5;
        const QVariant background = this->G()->model()->data(this->G()->model()->index(0, c), Qt::BackgroundRole);
        EXPECT_EQ(background.isValid() && background.value<QColor>() == GridFamilies::ButtonFace, marker) << c;
        EXPECT_EQ(this->G()->Column(c).readOnly, marker) << c;
    }
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(w->UnknownField(i)->isVisible(), i <= 3) << i;
        EXPECT_EQ(w->What(i)->isVisible(), i <= 3) << i;
    }
    EXPECT_TRUE(this->G()->hasFocus());
    EXPECT_EQ(this->G()->FocusedRow(), 0);
    EXPECT_EQ(this->G()->FocusedColumn(), 0);
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    // The markers stand in the middle row, the lower of two middles.
    for (const auto& [n, row] : std::vector<std::pair<QString, int>>{{"2", 1}, {"8", 4}, {"1", 0}, {"2.5", 1}}) {
        this->NewProblem(n);
        const int built = n == "2.5" ? 2 : n.toInt();
        ASSERT_EQ(this->N(), built) << n.toStdString();
        EXPECT_EQ(this->G()->ColumnCount(), built + 4);
        EXPECT_EQ(this->G()->RowCount(), built);
        EXPECT_EQ(this->G()->CellValue(row, built), "*") << n.toStdString();
        EXPECT_EQ(this->G()->CellValue(row, built + 2), "=") << n.toStdString();
        EXPECT_EQ(this->G()->ColumnCaption(built - 1), QString(QChar('A' + built - 1)) + "__");
    }
}

TYPED_TEST(EquationGridWindow, AnNOutsideOneToEightLeavesTheGridAsItWas) {
    using Traits = test::EquationWindowTraits<TypeParam>;
    auto* w = this->W();
    this->NewProblem("1");
    this->Row(0, {"4"}, "2");
    ASSERT_EQ(w->StatusText(), test::kSolved);
    for (const QString n : {"0", "9"}) {
        this->NewProblem(n);
        EXPECT_EQ(w->StatusText(), Traits::countMessage) << n.toStdString();
        EXPECT_EQ(this->G()->ColumnCount(), 5);
        EXPECT_EQ(this->G()->CellValue(0, 0), "4");
        EXPECT_EQ(this->G()->CellValue(0, 4), "2");
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        // Leaving the entry with an N that is not the grid's already emptied the unknowns.
        EXPECT_EQ(this->Unknowns(1), test::EquationDriver<TypeParam>::Empty(1));
    }
    // Back to the grid's N: solved again.
    test::TypeInto(this->Count(), "1", Qt::Key_Tab, test::OldText::Erased);
    EXPECT_EQ(w->StatusText(), test::kSolved);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

TYPED_TEST(EquationGridWindow, TheMarkerColumnsSendTheFocusToTheRightSide) {
    this->NewProblem("3");
    Grid* g = this->G();
    // By the arrow keys from the last coefficient...
    g->SetFocusedRow(1);
    g->SetFocusedColumn(2);
    test::Settle();
    QTest::keyClick(g, Qt::Key_Right);
    test::Settle();
    EXPECT_EQ(g->FocusedColumn(), 6);
    EXPECT_EQ(g->FocusedRow(), 1);
    // ...and by the mouse on each of the three columns.
    for (int c : {3, 4, 5}) {
        g->SetFocusedColumn(0);
        test::Settle();
        const QRect cell = g->visualRect(g->model()->index(2, c));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cell.center());
        test::Settle();
        EXPECT_EQ(g->FocusedColumn(), 6) << c;
        EXPECT_EQ(g->FocusedRow(), 2) << c;
    }
    // The coefficients keep the focus.
    g->SetFocusedColumn(1);
    test::Settle();
    EXPECT_EQ(g->FocusedColumn(), 1);
}

TYPED_TEST(EquationGridWindow, AnNThatIsNotTheGridsSolvesNothing) {
    auto* w = this->W();
    // Leaving the empty entry before any New Problem.
    test::TypeInto(this->Count(), "", Qt::Key_Tab);
    EXPECT_EQ(w->StatusText(), test::kAwaiting);
    EXPECT_FALSE(w->btnPrint()->isEnabled());

    this->NewProblem("2");
    this->Row(0, {"2", "1"}, "3");
    EXPECT_EQ(w->StatusText(), test::kAwaiting);  // row 2 still empty
    this->Row(1, {"1", "3"}, "4");
    ASSERT_EQ(w->StatusText(), test::kSolved);
    ASSERT_TRUE(w->btnPrint()->isEnabled());

    // A smaller N typed without New Problem: no top-left subsystem, no old results.
    for (const QString n : {"1", "", "3", "2.5"}) {
        test::TypeInto(this->Count(), n, Qt::Key_Tab, test::OldText::Erased);
        if (n == "2.5") {
            // Rounded to the grid's 2: the system is solved again.
            EXPECT_EQ(w->StatusText(), test::kSolved);
            EXPECT_TRUE(w->btnPrint()->isEnabled());
            continue;
        }
        EXPECT_EQ(w->StatusText(), test::kAwaiting) << n.toStdString();
        EXPECT_EQ(this->Unknowns(2), test::EquationDriver<TypeParam>::Empty(2)) << n.toStdString();
        EXPECT_FALSE(w->btnPrint()->isEnabled()) << n.toStdString();
    }
    // A refused number read by its digits as the grid's N: the refusal, and no unknowns beside it.
    test::TypeInto(this->Count(), "2..", Qt::Key_Tab, test::OldText::Erased);
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_EQ(this->Unknowns(2), test::EquationDriver<TypeParam>::Empty(2));
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // A cell edited against the other N: the same.
    test::TypeInto(this->Count(), "1", Qt::Key_Tab, test::OldText::Erased);
    test::TypeIntoCell(this->G(), 0, 0, "5");
    EXPECT_EQ(w->StatusText(), test::kAwaiting);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

TYPED_TEST(EquationGridWindow, ChangingTheEntryDisablesPrintAndHelpOpensThePage) {
    using Traits = test::EquationWindowTraits<TypeParam>;
    auto* w = this->W();
    this->NewProblem("1");
    this->Row(0, {"4"}, "2");
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    test::FocusEntry(this->Count());
    QTest::keyClick(this->Count(), Qt::Key_Backspace);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(this->hooks.opened.size(), 1u);
    EXPECT_TRUE(this->hooks.opened[0].toLocalFile().endsWith(QString("/help/") + Traits::help));
}

}  // namespace
}  // namespace velmora
