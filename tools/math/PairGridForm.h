#pragma once
// The base of the Math windows whose problem is a grid of number pairs: the
// grid of 101 rows with its key filters and "Delete Row", an instruction
// label, read-only results, and a report of the grid under "Data Entered"
// and the results under "Results". A window adds its declaration and its
// calculation.
#include "frame/ui/ToolForm.h"
#include "frame/ui/grid/GridFamilies.h"
#include "frame/ui/report/FormReport.h"

#include <string>
#include <vector>

namespace velmora {

class PairGridForm : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    PairGridForm(ToolDeclaration declaration, const QString& instruction, std::vector<CellKeys> keys,
                 QWidget* parent = nullptr);

    GridFamilies* Families() const { return families_; }
    void WriteReport(ReportWriter& writer) override;

protected:
    void OnLoad() override;
    // Every result emptied and Print off: the start of each calculation.
    void ClearResults();
    // The texts into the results, first to last.
    void ShowResults(const std::vector<std::string>& texts);

private:
    GridFamilies* families_ = nullptr;
};

}  // namespace velmora
