#pragma once
// The "Sewer Pipes" window: flow, diameter, Manning's n and slope of a pipe
// flowing full, any one solved from the other three; each solved set goes
// into the table with its mean velocity.
#include "tools/channels/SolveTableTool.h"

namespace velmora {

class SewerPipe : public SolveTableTool {
    Q_OBJECT
public:
    explicit SewerPipe(QWidget* parent = nullptr);

    void convertGrid(const QString& tounits) override;

protected:
    SolveOutcome SolveQuantity(int quantity) override;
    QString ComputationFailedText() const override;
    void WriteRow(int row) override;
    void SetGridUnits() override;
    void AdjustFamilies(GridFamilyDecl& families) override;
};

QWidget* CreateSewerPipe();

}  // namespace velmora
