#pragma once
// The "Worth Analysis" window: a cash flow's present value, equivalent
// uniform amount per period and future worth at a rate per period.
#include "tools/costs/CostsForm.h"

namespace velmora {

class WorthAnalysis : public CashFlowForm {
    Q_OBJECT
public:
    explicit WorthAnalysis(QWidget* parent = nullptr);

    QString PeriodUnit() const { return periodUnit_; }
    // Relabels only.
    void PeriodPressed(int k) override;
    void ClearResults() override;

    void WriteReport(ReportWriter& writer) override;
    // The grid as this report prints it: a header only over the columns whose
    // first-row cell is a number, and only the rows whose amount is a number.
    static void PrintCustomGrid(ReportWriter& writer, const Grid& grid);

protected:
    void Calculate() override;

private:
    QString periodUnit_ = "Year";
};

QWidget* CreateWorthAnalysis();

}  // namespace velmora
