#pragma once
// The "Rate of Return" window: the rate per period at which the cash flow's
// present worth is zero.
#include "tools/costs/CostsForm.h"

namespace velmora {

class RateOfReturn : public CashFlowForm {
    Q_OBJECT
public:
    explicit RateOfReturn(QWidget* parent = nullptr);

    int PeriodIndex() const { return periodIndex_; }
    // Renames the result and recalculates.
    void PeriodPressed(int k) override;
    void ClearResults() override;
    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;

private:
    int periodIndex_ = 2;
};

QWidget* CreateRateOfReturn();

}  // namespace velmora
