#pragma once
// The "Polynomial Equations" window: up to ten (X, Y) points typed into a
// grid and, after every edit, the polynomial through them as coefficients
// beside the points and as an equation below the grid.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

class QLabel;
class QPushButton;

namespace velmora {

class GridFamilies;

class PolynomialEquations : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit PolynomialEquations(QWidget* parent = nullptr);

    QLabel* lblEquation() const { return lblEquation_; }
    QPushButton* btnDelRow() const { return btnDelRow_; }
    GridFamilies* Families() const { return families_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    // Every result cleared, then the polynomial through the points.
    void Calculate() override;
    void OnLoad() override;
    // A refusal empties what the window shows its own way too.
    void ClearShownResults() override {
        ToolForm::ClearShownResults();
        ClearResults();
    }

private:
    void ClearResults();

    QLabel* lblEquation_ = nullptr;
    QPushButton* btnDelRow_ = nullptr;
    GridFamilies* families_ = nullptr;
};

QWidget* CreatePolynomialEquations();

}  // namespace velmora
