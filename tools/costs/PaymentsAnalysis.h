#pragma once
// The "Payments Analysis" window: the payment per period and the total
// interest of a purchase financed over a number of periods.
#include "tools/costs/CostsForm.h"

namespace velmora {

class PaymentsAnalysis : public CostsForm {
    Q_OBJECT
public:
    explicit PaymentsAnalysis(QWidget* parent = nullptr);

    // The labels follow the period; nothing is recalculated.
    void PeriodPressed(int k) override;
    void ClearResults() override;
    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
};

QWidget* CreatePaymentsAnalysis();

}  // namespace velmora
