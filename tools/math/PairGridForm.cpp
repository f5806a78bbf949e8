/*
 * Builds the shared window of the pair-grid Math tools. The constructor hands the key filters and
 * instruction to the two-column grid setup. A derived window's calculation calls ClearResults
 * first and then ShowResults. WriteReport prints the grid, then each result line.
 */
#include "tools/math/PairGridForm.h"

#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "tools/math/MathLayout.h"

#include <QVBoxLayout>

namespace velmora {

PairGridForm::PairGridForm(ToolDeclaration declaration, const QString& instruction, std::vector<CellKeys> keys,
                           QWidget* parent)
    : ToolForm(std::move(declaration), parent) {
    GridFamilyDecl families;
    families.keys = std::move(keys);
    // Delete Row removes the row and appends a new one, so the grid keeps its row count, and the
    // removal reruns the calculation.
    families.deleteRow = DeleteRowRule::DeleteAndAppend;
    families.deleteCalculates = true;
    families_ = SetUpTwoColumnGrid(*this, EntryExtras(), instruction, std::move(families));
}

void PairGridForm::OnLoad() { FocusGridStart(*dxGrid1()); }

void PairGridForm::ClearResults() {
    for (int i = 0; i < ResultCount(); ++i) dxTextEdit1(i)->SetWrittenText(QString());
    // Empty results are never printed.
    btnPrint()->setEnabled(false);
}

void PairGridForm::ShowResults(const std::vector<std::string>& texts) {
    // Texts past ResultCount are dropped; results past the texts stay as ClearResults left them.
    for (int i = 0; i < ResultCount() && i < static_cast<int>(texts.size()); ++i)
        dxTextEdit1(i)->SetWrittenText(Qs(texts[static_cast<size_t>(i)]));
}

void PairGridForm::WriteReport(ReportWriter& writer) {
    writer.SectionHeading(QStringLiteral("Data Entered"));
    writer.Grid(GridForReport(*dxGrid1()));
    writer.SectionHeading(QStringLiteral("Results"));
    for (int i = 0; i < ResultCount(); ++i) writer.LineNoUnit(What(i), dxTextEdit1(i));
    writer.DataLines();
}

}  // namespace velmora
