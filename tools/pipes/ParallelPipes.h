#pragma once
// The "Parallel Pipes" window: a total flow divided among up to ten pipes
// side by side, each grid row completed with its flow, velocity and head loss.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <QString>

#include <vector>

class QPushButton;

namespace velmora {

class GridFamilies;

class ParallelPipes : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit ParallelPipes(QWidget* parent = nullptr);

    static constexpr int RowCountAtLoad = 10;

    QPushButton* DeleteRowButton() const { return btnDel_; }
    GridFamilies* Families() const { return families_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;

private:
    void CellEdited(int row, int column, bool typed);
    // Whether a pipe cell holds other than the figures shown were worked from.
    bool InputsChangedSinceFigures() const;

    QPushButton* btnDel_ = nullptr;
    GridFamilies* families_ = nullptr;
    // The pipe cells (row by row, four to a row) of the last division of the flow.
    std::vector<QString> workedFrom_;
};

QWidget* CreateParallelPipes();

}  // namespace velmora
