#pragma once
// The "Natural Channels" window: uniform flow in a channel of irregular
// cross-section. The user picks which of flow depth, flow rate and channel
// slope to solve for, types the other two and enters the section as a grid
// of points (distance, elevation, Manning's N); every change recalculates.
#include "frame/ui/OptionButtons.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/channels/NaturalChannelsCalc.h"

#include <memory>
#include <vector>

class QRadioButton;
class QPushButton;

namespace velmora {

class GridFamilies;

class NaturalChannels : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    explicit NaturalChannels(QWidget* parent = nullptr);
    ~NaturalChannels() override;

    QRadioButton* Option1(int i) const { return options_->Button(i); }
    QPushButton* btnDel() const;
    GridFamilies* Families() const { return families_; }
    SolveFor Solving() const;
    // The last calculation's figures (its passes among them).
    const NaturalChannelResult& LastResult() const { return last_; }

    // Public procedures of the window.
    void ClearResults();
    void convertGrid(const QString& tounits);

    void WriteReport(ReportWriter& writer) override;

protected:
    void Calculate() override;
    void OnLoad() override;
    void OnUnitsSwitching(const QString& key) override;
    void ConvertGrid(const QString& key) override;
    void OnUnitsSwitched(const QString& key) override;

private:
    void OptionClicked(int i);
    void GridRecalculate();
    void RowLeft(int row);
    void SyncMirror(int i);
    QString MirroredValue(int i) const;
    void SyncMirrorUnits();
    std::vector<SectionRow> GridRows() const;

    std::unique_ptr<OptionButtons> options_;
    GridFamilies* families_ = nullptr;
    NaturalChannelResult last_;
    bool calculated_ = false;  // cleared by a move of the grid's focus
    bool wasEnglish_ = true;
};

QWidget* CreateNaturalChannels();

}  // namespace velmora
