#pragma once
// The "Earth Volume Calculations" window: a beginning station, balance,
// station interval and the shrinkage and swell factors, locked once; then one
// grid row per cross-section (station, cut area, fill area) with the volumes
// between successive sections, the adjusted volumes and the running balance,
// and the totals beside the entries.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"

#include <QPushButton>

#include <array>
#include <functional>
#include <string>

namespace velmora {

class GridFamilies;

class Volumes : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit Volumes(QWidget* parent = nullptr);

    QPushButton* btnLockFactors() const { return lock_; }
    QPushButton* DeleteRowButton() const { return delete_; }
    bool FactorsLocked() const { return locked_; }

    // "1. Lock Factors": the entries are fixed and the grid takes edits.
    void LockFactors();
    // Converts the stations and areas of the grid into the system of the unit key.
    void convertGrid(const QString& key);
    // The grid's rows as the report prints them.
    ReportGrid PrintedGrid() const;

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void ConvertGrid(const QString& key) override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void BuildLayout();
    void SetColumnCaptions(bool afterSwitch);
    void EntryChanged();
    void RowFocused(int newRow);
    // Grid changes shown once, the focused cell kept where it was.
    void InBatchKeepingFocus(const std::function<void()>& changes);
    void ShowTotals(const std::array<std::string, 5>& totals);

    QPushButton* lock_ = nullptr;
    QPushButton* delete_ = nullptr;
    GridFamilies* families_ = nullptr;
    bool locked_ = false;
    bool sorting_ = false;
    bool calculationQueued_ = false;
    int gridSystem_ = 1;  // the system the grid's stations and areas are in
};

QWidget* CreateVolumes();

}  // namespace velmora
