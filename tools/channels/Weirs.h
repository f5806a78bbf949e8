#pragma once
// The "Weirs" window: flow, weir length, coefficient and head, any one solved
// from the other three in the entries or directly in a row of the table.
#include "tools/channels/SolveTableTool.h"

namespace velmora {

class GridRowSolver;

class Weirs : public SolveTableTool {
    Q_OBJECT
public:
    explicit Weirs(QWidget* parent = nullptr);
    ~Weirs() override;

    void convertGrid(const QString& tounits) override;
    GridRowSolver& RowSolver() const { return *solver_; }

protected:
    SolveOutcome SolveQuantity(int quantity) override;
    QString ComputationFailedText() const override;
    void WriteRow(int row) override;
    void SetGridUnits() override;
    void SetAddingRow(bool adding) override;
    void OnUnitsSwitched(const QString& key) override;

private:
    GridRowSolver* solver_ = nullptr;
};

QWidget* CreateWeirs();

}  // namespace velmora
