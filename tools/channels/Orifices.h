#pragma once
// The "Orifices" window: flow, orifice area, coefficient and headwater
// elevation, any one solved from the other three with the centre and
// tailwater elevations always given; each solved set goes into the table.
#include "tools/channels/SolveTableTool.h"

namespace velmora {

class Orifices : public SolveTableTool {
    Q_OBJECT
public:
    explicit Orifices(QWidget* parent = nullptr);

    void convertGrid(const QString& tounits) override;
    // The six column captions for the window's system.
    void SetGridUnits() override;

protected:
    SolveOutcome SolveQuantity(int quantity) override;
    QString ComputationFailedText() const override;
    void WriteRow(int row) override;
};

QWidget* CreateOrifices();

}  // namespace velmora
