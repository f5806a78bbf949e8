#pragma once
// The "Spiral Staking" window: a clothoid spiral staked by deflection angles
// and chords from an instrument set up on it, on a line offset from the
// centreline, with the user's own stations merged into the table.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/horizontal/SpiralStakingCalc.h"

namespace velmora {

class StakingStationList;

class SpiralStaking : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit SpiralStaking(QWidget* parent = nullptr);


    StakingStationList& Stations() const { return *stations_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnUnitsSwitched(const QString& key) override;

private:
    StakingStationList* stations_ = nullptr;
};

QWidget* CreateSpiralStaking();

}  // namespace velmora
