#pragma once
// The window of the two simultaneous-equation calculators: the number of
// unknowns N with its New Problem button beside it, a grid laid out as
// [A]·{x} = {b} (N coefficient columns A__ … , a "*" column, the unknowns'
// letters, an "=" column and the right sides), and the unknowns A … H below
// it. New Problem rebuilds the grid in place for the N typed; every accepted
// cell edit and every departure from the entry solves the system. A window
// adds its declaration and its solve.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/math/EquationSystem.h"

#include <optional>

class QLabel;

namespace velmora {

class GridFamilies;

class EquationGrid : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    // `declaration` from EquationGridDeclaration; `countText` is New Problem's
    // message for an N outside 1 to 8; `plusInCells` lets "+" into the cells;
    // the result fields are `resultWidth` pixels wide.
    EquationGrid(ToolDeclaration declaration, const QString& countText, bool plusInCells, int resultWidth,
                 QWidget* parent = nullptr);

    // The grid rebuilt for the N in the entry; the message when it is outside 1 to 8.
    void NewProblem() override;
    // The result fields emptied; the grid, status and Print left alone.
    void ClearResults();
    // The N of the last New Problem that built a grid; none before the first.
    std::optional<int> BuiltUnknowns() const { return built_; }
    // The result field of unknown i, 1 to 8 (named dxTextEdit1(i)).
    ValueEditor* UnknownField(int i) const { return dxTextEdit1(i - 1); }
    GridFamilies* Families() const { return families_; }
    QLabel* Instruction() const { return instruction_; }

    void WriteReport(ReportWriter& writer) override;

    // Grid columns of a grid built for n unknowns (0-based).
    static int TimesColumn(int n) { return n; }
    static int LetterColumn(int n) { return n + 1; }
    static int EqualsColumn(int n) { return n + 2; }
    static int RightSideColumn(int n) { return n + 3; }
    // The row of the "*" and "=": the middle one, the lower of two middles.
    static int MarkerRow(int n) { return n / 2; }

protected:
    void Calculate() final;
    void OnLoad() override;
    // The window's own solve of the system the grid holds.
    virtual EquationSolution Solve(const EquationTexts& texts) = 0;

private:
    void PlaceControls(int resultWidth);
    bool GridComplete(int n) const;

    QString countText_;
    std::optional<int> built_;
    GridFamilies* families_ = nullptr;
    QLabel* instruction_ = nullptr;
};

// The entry, the eight unknowns and the grid of an equation window's declaration.
ToolDeclaration EquationGridDeclaration(const QString& caption, const QString& toolKey, const QString& helpPage,
                                        QSize designSize);

}  // namespace velmora
