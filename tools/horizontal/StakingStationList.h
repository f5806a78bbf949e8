#pragma once
// The custom-station group of the two staking windows: the "Additional
// Stations" entry, the window's lstCustomStations and the buttons beside it
// (add, delete and, for curve staking, clear). The list stays in ascending
// station order; the window's calculation merges it into its sequence. In
// both windows the entry is a "Station" entry: a units switch converts it
// with the list.
#include "tools/horizontal/StationListCalc.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QListWidget;
class QToolButton;
class QVBoxLayout;

namespace velmora {

class Grid;
struct GridColumnDecl;
class ToolForm;
class ValueEditor;

enum class StationListVariant {
    // No tooltips; btnDelete and btnClear; the entry takes "-", digits, "."
    // and a station's "+", selects its text on focus, swallows Enter and is
    // left without the kind's check (Add checks what it takes).
    CurveStaking,
    // "Add custom station"/"Delete custom station" tips; btnDel; the entry is
    // handled like the window's own "Station" entries.
    SpiralStaking
};

class StakingStationList : public QObject {
    Q_OBJECT
public:
    // The window first creates its list with ToolForm::CreateCustomStationList
    // into `into`; this puts the label and the entry above it, names and
    // completes the buttons and connects them. `calculate` runs the window's
    // calculation (the one with the table).
    StakingStationList(ToolForm& form, QVBoxLayout* into, StationListVariant variant,
                       std::function<void()> calculate);

    ValueEditor* edtAdditionalStations() const { return entry_; }
    QLabel* Label1() const { return label_; }
    QListWidget* lstCustomStations() const { return list_; }
    QToolButton* btnAdd() const { return add_; }
    QToolButton* btnDelete() const { return delete_; }  // btnDel in spiral staking
    QToolButton* btnClear() const { return clear_; }    // nullptr in spiral staking

    // The list's texts and their values, in list order.
    std::vector<std::string> Items() const;
    std::vector<double> Values() const;

    // The buttons' handlers.
    void AddClicked();
    void DeleteClicked();
    void ClearClicked();

private:
    void SetItems(const std::vector<std::string>& items);

    ToolForm& form_;
    StationListVariant variant_;
    std::function<void()> calculate_;
    QLabel* label_ = nullptr;
    ValueEditor* entry_ = nullptr;
    QListWidget* list_ = nullptr;
    QToolButton* add_ = nullptr;
    QToolButton* delete_ = nullptr;
    QToolButton* clear_ = nullptr;
};

// The staking table's four columns, the same in both staking windows.
std::vector<GridColumnDecl> StakingGridColumns();

// Appends the staked rows to a staking window's table, one grid row each.
void AppendStakingRows(Grid& grid, const std::vector<StakingRow>& rows);

}  // namespace velmora
