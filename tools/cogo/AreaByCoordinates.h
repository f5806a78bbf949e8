#pragma once
// The "Area by Coordinates" window: corners typed as North and East into a
// grid give the enclosed area after every accepted cell edit, Delete Row and
// units switch.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

class QPushButton;

namespace velmora {

class GridFamilies;

class AreaByCoordinates : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    static constexpr int RowsAtLoad = 103;

    explicit AreaByCoordinates(QWidget* parent = nullptr);

    QPushButton* DeleteRowButton() const { return btnDel_; }
    // Converts every numeric cell to the system newUt (1 English, 2 Metric).
    void convertGrid(int newUt);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void ConvertGrid(const QString& key) override;

private:
    GridFamilies* families_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    int gridSystem_ = 1;  // the system the cells are written in
};

QWidget* CreateAreaByCoordinates();

}  // namespace velmora
