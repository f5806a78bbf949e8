#pragma once
// The "Series Pipes" window: a flow through a chain of pipes, one grid row per
// pipe, each row completed with its friction and minor head loss and velocity;
// the totals, and a sentence giving the equivalent pipe's diameter.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

class QLabel;
class QPushButton;

namespace velmora {

class GridFamilies;

class SeriesPipe : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit SeriesPipe(QWidget* parent = nullptr);

    static constexpr int RowCountAtLoad = 101;

    QLabel* lblPipeMessage() const { return lblPipeMessage_; }
    QPushButton* DeleteRowButton() const { return btnDel_; }
    // "Delete Row": the focused row goes (none without a focused row), an empty
    // row is appended in any case, and the calculation runs.
    void DeleteRow();

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    // A refusal empties what the window shows its own way too.
    void ClearShownResults() override {
        ToolForm::ClearShownResults();
        ClearResults();
    }
    void OnUnitsSwitched(const QString& key) override;

private:
    void SetColumnCaptions(bool afterSwitch);
    void ClearResultCells(int row);
    void ClearResults();
    void CellEdited(int row, int column);

    QLabel* lblPipeMessage_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    GridFamilies* families_ = nullptr;
};

QWidget* CreateSeriesPipe();

}  // namespace velmora
