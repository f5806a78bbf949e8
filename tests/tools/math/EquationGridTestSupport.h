#pragma once
// Drives either equation window as a user does: the number of unknowns typed
// and New Problem clicked, coefficients and right sides typed or pasted into
// the grid, the unknowns read back.
#include "WindowTestSupport.h"

#include "tools/math/EquationGrid.h"
#include "tools/math/LinearSimultaneousEquations.h"
#include "tools/math/NonlinearSimultaneousEquations.h"

#include <QPushButton>
#include <QTest>

#include <vector>

namespace velmora::test {

template <class Window>
struct EquationWindowTraits;
template <>
struct EquationWindowTraits<LinearSimultaneousEquations> {
    static constexpr const char* menu = "Linear Simultaneous Equations";
    static constexpr const char* caption = "Linear Simultaneous Equations";
    static constexpr const char* key = "MathLinearSimultaneousEquations";
    static constexpr const char* help = "linearsimultaneousequations.html";
    static constexpr const char* countMessage = "You may only calculate with 1 to 8 equations";
};
template <>
struct EquationWindowTraits<NonlinearSimultaneousEquations> {
    static constexpr const char* menu = "Nonlinear Simultaneous Equations";
    static constexpr const char* caption = "Non-linear Simultaneous Equations";
    static constexpr const char* key = "MathNonlinearSimultaneousEquations";
    static constexpr const char* help = "nonlinearsimultaneousequations.html";
    static constexpr const char* countMessage = "You may only calculate with 1 to 8 equations.";
};

inline const QString kAwaiting = "Awaiting valid data entry...";
inline const QString kSolved = "Data entry okay";
inline const QString kSingular = "Equations can't be solved; matrix is singular";

template <class Window>
class EquationDriver : public MenuWindowDriver<Window> {
public:
    using Traits = EquationWindowTraits<Window>;
    EquationDriver() : MenuWindowDriver<Window>(ToolGroup::Math, Traits::menu) {}

    Window* W() { return this->w.data(); }
    Grid* G() { return this->w->dxGrid1(); }
    ValueEditor* Count() { return this->w->dxSpinEdit1(0); }
    int N() { return this->w->BuiltUnknowns().value_or(0); }

    // Types the number over the entry's text, leaves it with Tab and clicks New Problem.
    void NewProblem(const QString& n) {
        TypeInto(Count(), n, Qt::Key_Tab, OldText::Selected);
        QTest::mouseClick(this->w->btnNewProblem(), Qt::LeftButton);
        Settle();
    }
    // Types a row: its N coefficients, then the right side.
    void Row(int row, const QStringList& coefficients, const QString& rightSide) {
        for (int j = 0; j < coefficients.size(); ++j) TypeIntoCell(G(), row, j, coefficients[j]);
        TypeIntoCell(G(), row, EquationGrid::RightSideColumn(N()), rightSide);
    }
    void PasteRow(int row, const QStringList& coefficients, const QString& rightSide) {
        for (int j = 0; j < coefficients.size(); ++j) PasteIntoCell(G(), row, j, coefficients[j]);
        PasteIntoCell(G(), row, EquationGrid::RightSideColumn(N()), rightSide);
    }
    // The unknowns' fields 1 to count as shown.
    QStringList Unknowns(int count = 0) {
        QStringList texts;
        for (int i = 1; i <= (count ? count : N()); ++i) texts << this->w->UnknownField(i)->DisplayText();
        return texts;
    }
    QStringList AllUnknowns() { return Unknowns(8); }
    static QStringList Empty(int count = 8) { return QStringList(count, QString()); }

    // A system pasted over a solved one of its size, and what the window must make of it.
    struct HostileCase {
        int n;
        QStringList coefficients;  // row after row
        QStringList rightSides;
        QString status;
        QStringList unknowns;  // when solved
    };
    // Each case ends in its status, never hangs, never shows inf, nan or a
    // runaway number, and leaves Print on only with its unknowns shown.
    void CheckHostileCases(const std::vector<HostileCase>& cases) {
        for (const HostileCase& c : cases) {
            SCOPED_TRACE((c.coefficients.first().left(12) + " | " + c.rightSides.first().left(12)).toStdString());
            NewProblem(QString::number(c.n));
            // Solved first, so the case's failure has Print to take away.
            for (int i = 0; i < c.n; ++i)
                for (int j = 0; j < c.n; ++j) G()->SetCellValue(i, j, i == j ? "1" : "2");
            for (int i = 0; i < c.n; ++i) G()->SetCellValue(i, EquationGrid::RightSideColumn(c.n), "1");
            TypeIntoCell(G(), 0, EquationGrid::RightSideColumn(c.n), "1");
            ASSERT_TRUE(this->w->btnPrint()->isEnabled());
            for (int i = 0; i < c.n; ++i) PasteRow(i, c.coefficients.mid(i * c.n, c.n), c.rightSides[i]);
            EXPECT_EQ(this->w->StatusText(), c.status);
            for (const QString& r : AllUnknowns()) {
                EXPECT_FALSE(ShowsInfOrNan(r)) << r.toStdString();
                EXPECT_FALSE(IsHugeNumberText(r)) << r.toStdString();
            }
            if (c.status == kSolved) {
                EXPECT_EQ(Unknowns(), c.unknowns);
                EXPECT_TRUE(this->w->btnPrint()->isEnabled());
            } else {
                EXPECT_EQ(AllUnknowns(), Empty());
                EXPECT_FALSE(this->w->btnPrint()->isEnabled());
            }
        }
    }
    // A number beyond the largest any field shows never reaches the solver: the cell refuses it.
    void CheckCellsRefuseTooLarge() {
        for (const QString& text : {QString(400, '9'), QString("1E+200"), QString("-1E+300")}) {
            SCOPED_TRACE(text.left(12).toStdString());
            NewProblem("1");
            G()->SetCellValue(0, 0, "2");
            TypeIntoCell(G(), 0, EquationGrid::RightSideColumn(1), "1");
            ASSERT_TRUE(this->w->btnPrint()->isEnabled());
            ExpectCellRefusesTooLarge(this->w.data(), G(), 0, 0, text);
        }
    }
    // Every one of the n*n cells holding the text.
    static QStringList Filled(int n, const QString& text) { return QStringList(n * n, text); }
};

}  // namespace velmora::test
