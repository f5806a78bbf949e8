#pragma once
// The "Superelevations" window: the minimum curve radius for a design speed
// over the superelevation rates -0.050 to +0.150, with a side-friction
// factor typed or derived from the speed.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

class QLabel;

namespace velmora {

class Superelevations : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit Superelevations(QWidget* parent = nullptr);

    // "Default friction: ..." while the friction entry is empty or zero.
    QLabel* lblFriction() const { return lblFriction_; }
    // The friction the last calculation used, as the report prints it.
    QString FrictionText() const { return frictionText_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;

private:
    QLabel* lblFriction_ = nullptr;
    QString frictionText_;
};

QWidget* CreateSuperelevations();

}  // namespace velmora
