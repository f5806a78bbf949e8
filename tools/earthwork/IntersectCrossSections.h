#pragma once
// The "Intersect Cross-Sections" window: a design template laid at a control
// elevation on a ground cross-section, with the crossings and the cut and
// fill areas between them. Two input grids (ground and design points) beside
// the slope entries, three result grids below them, and the two totals.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <QPushButton>

#include <array>

namespace velmora {

class GridFamilies;

class IntersectCrossSections : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit IntersectCrossSections(QWidget* parent = nullptr);
    ~IntersectCrossSections() override;

    // 0 the design template, 1 the existing ground.
    Grid* dxGridXSec(int i) const { return i == 0 || i == 1 ? xsec_[static_cast<size_t>(i)] : nullptr; }
    Grid* dxGridExistResult() const { return existResult_; }
    Grid* dxGridDesignResult() const { return designResult_; }
    Grid* dxGridIntersectionResult() const { return intersectionResult_; }
    // The Delete Row button of dxGridXSec(i).
    QPushButton* DeleteRowButton(int i) const { return i == 0 || i == 1 ? del_[static_cast<size_t>(i)] : nullptr; }
    // Whether a failed check marked the entry.
    bool EntryMarked(int i) const;

    // Public procedures of the window.
    void ClearResults();
    void setGridLabels();
    // Converts one cell of an input grid into the system of the unit key.
    void ConvertCellDistance(Grid& grid, int row, int column, const QString& newUnit);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void ConvertGrid(const QString& key) override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void BuildLayout();
    void SetMark(int entry, bool marked);
    void InputRowChanged();
    void ResortInputGrids();
    void InputFocusChanged(QWidget* old, QWidget* now);

    std::array<Grid*, 2> xsec_{};
    std::array<QPushButton*, 2> del_{};
    std::array<GridFamilies*, 2> families_{};
    Grid* existResult_ = nullptr;
    Grid* designResult_ = nullptr;
    Grid* intersectionResult_ = nullptr;
    int gridSystem_ = 1;       // the system the input grid cells are in
    bool resortQueued_ = false;
    bool resorting_ = false;
};

QWidget* CreateIntersectCrossSections();

}  // namespace velmora
