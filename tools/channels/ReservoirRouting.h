#pragma once
// The "Reservoir Routing" window: an inflow hydrograph and a reservoir's
// stage-storage-outflow table on the left, routed through the reservoir at a
// fixed interval; the peaks and the routed hydrograph on the right. The two
// input grids stay in ascending order of their first column.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <QPushButton>

#include <array>

namespace velmora {

class GridFamilies;

class ReservoirRouting : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit ReservoirRouting(QWidget* parent = nullptr);
    ~ReservoirRouting() override;

    // 0 the inflow hydrograph, 1 the storage table, 2 the routed hydrograph (the frame's grid).
    Grid* RoutingGrid(int i) const;
    // The Delete Row button of input grid i (0 or 1).
    QPushButton* DeleteRowButton(int i) const { return i == 0 || i == 1 ? del_[static_cast<size_t>(i)] : nullptr; }
    ValueEditor* edtNumIntervals() const { return intervals_; }

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void ConvertGrid(const QString& key) override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void BuildLayout();
    void SetCaptions();
    void InputCellEdited(Grid& grid);

    std::array<Grid*, 2> inputs_{};
    std::array<QPushButton*, 2> del_{};
    std::array<GridFamilies*, 2> families_{};
    ValueEditor* intervals_ = nullptr;
    int gridSystem_ = 1;  // the system the input grid cells are in
};

QWidget* CreateReservoirRouting();

}  // namespace velmora
