#pragma once
// The "Man-Made Channels" window: uniform flow in a trapezoidal channel. The
// user types five of depth, flowrate, bottom width, side slope, channel slope
// and roughness and presses the Solve button beside the sixth; the window
// writes it and shows the wetted area and perimeter, velocity, Froude number
// and flow regime. Leaving an entry never solves.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <array>

class QPushButton;

namespace velmora {

class ManMadeChannels : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit ManMadeChannels(QWidget* parent = nullptr);

    static constexpr int QuantityCount = 6;
    QPushButton* btnSolve(int i) const;
    // Solves for quantity i (0 depth, 1 flowrate, 2 bottom width, 3 side slope, 4 channel slope, 5 roughness).
    void Solve(int i);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitching(const QString& key) override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void SetOwnDisplayFormats();

    std::array<QPushButton*, QuantityCount> solve_{};
    int sought_ = -1;
    bool printWasEnabled_ = false;
};

QWidget* CreateManMadeChannels();

}  // namespace velmora
