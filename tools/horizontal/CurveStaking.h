#pragma once
// The "Curve Staking" window: a circular curve staked by deflection angles
// and chords from an instrument on the curve, on a line offset from the
// centreline, with the user's own stations merged into the table.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/horizontal/CurveStakingCalc.h"

namespace velmora {

class StakingStationList;

class CurveStaking : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit CurveStaking(QWidget* parent = nullptr);


    StakingStationList& Stations() const { return *stations_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    StakingStationList* stations_ = nullptr;
    QLabel* units14_ = nullptr;
};

QWidget* CreateCurveStaking();

}  // namespace velmora
