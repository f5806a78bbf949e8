#pragma once
// The "Benefit/Cost Ratio" window: the present worth of a cash flow's
// benefits over that of its costs at a rate per period.
#include "tools/costs/CostsForm.h"

namespace velmora {

class BenefitCostRatio : public CashFlowForm {
    Q_OBJECT
public:
    explicit BenefitCostRatio(QWidget* parent = nullptr);

    QString PeriodUnit() const { return periodUnit_; }
    // Relabels and appends 100 empty rows.
    void PeriodPressed(int k) override;
    void ClearResults() override;
    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;

private:
    QString periodUnit_ = "Year";
};

QWidget* CreateBenefitCostRatio();

}  // namespace velmora
