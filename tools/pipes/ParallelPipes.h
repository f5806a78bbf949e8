#pragma once
// The "Parallel Pipes" window: a total flow divided among up to ten pipes
// side by side, each grid row completed with its flow, velocity and head loss.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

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
    void CellEdited(int row, int column);

    QPushButton* btnDel_ = nullptr;
    GridFamilies* families_ = nullptr;
};

QWidget* CreateParallelPipes();

}  // namespace velmora
