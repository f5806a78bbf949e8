#pragma once
// The window of the solve-one-of-four tables (sewer pipes, orifices, weirs):
// four quantity entries, each with a Solve button enabled when the other
// three hold values; "Add to Table" copies the entries into the focused row
// of a 100-row table and moves on; choosing a row brings its cells back into
// the entries; "Delete Row" keeps 100 rows; the report prints the table.
// Each tool supplies its relation, its cells and its conversion.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/channels/SolveTableCalc.h"

#include <array>
#include <functional>
#include <optional>

class QPushButton;

namespace velmora {

class GridFamilies;
struct GridFamilyDecl;

// How one tool differs from the others.
struct SolveTableDecl {
    QString instruction;                 // the label above the entries
    std::array<QString, 4> solveNames;   // accessible names of the Solve buttons
    int requiredExtras = 0;              // entries after the four that every Solve needs
    bool addEnabledAtLoad = false;
    bool entryChangeDisablesPrint = false;  // except the check's own rewrite
    bool addMovesToFirstBlankFlow = false;  // else to the row below the written one
    bool deleteFallsBackToLastRow = true;
    bool rowCopyByRowSolver = false;     // the in-grid row solver copies a newly focused row
    QString successText;
};

// An entry of these windows: leaving it checks it and never solves.
EntryDecl SolveTableEntry(const char* description, const char* kind, const char* unitTag);
// The declaration the three windows share: no Calculate button, entries not
// cleared at load, a grid of the given columns, nothing recalculated by a
// units switch.
ToolDeclaration SolveTableDeclaration(const char* caption, const char* toolKey, const char* helpPage, QSize designSize,
                                      std::vector<EntryDecl> entries, std::vector<GridColumnDecl> columns);

class SolveTableTool : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    SolveTableTool(ToolDeclaration declaration, SolveTableDecl table, QWidget* parent = nullptr);
    ~SolveTableTool() override;

    static constexpr int RowCountAtLoad = 100;
    static constexpr int Quantities = 4;

    QPushButton* cmdSolve(int i) const;
    QPushButton* cmdAdd() const { return cmdAdd_; }
    QPushButton* DeleteRowButton() const { return btnDel_; }

    // Each Solve enabled when the other three quantities (and the required
    // further entries) hold values; Add disabled.
    void UpdateSolveButtons();
    // A Solve button: the tool's solve, then its success text and Add enabled,
    // or its failure text with Print and Add disabled.
    void Solve(int quantity);
    // The entries into the focused row; the focus moves on; Print enabled.
    void AddToTable();
    // The row's cells into the entries (an empty cell empties its entry).
    void RowCopy(int row);
    void DeleteRow();
    // Converts the unit columns of every row towards the key's system.
    virtual void convertGrid(const QString& tounits) = 0;

    void WriteReport(ReportWriter& writer) override;

protected:
    struct SolveOutcome {
        bool solved = false;
        QString text;            // the failure's message
        bool messageBox = false; // the message also comes up in a box
    };
    // Reads the entries, checks, computes and writes the sought entry. A
    // CalcError thrown here ends on ComputationFailedText.
    virtual SolveOutcome SolveQuantity(int quantity) = 0;
    virtual QString ComputationFailedText() const = 0;
    // Writes the entries into the row (throws CalcError to write nothing).
    virtual void WriteRow(int row) = 0;
    // The grid's column captions for the window's system.
    virtual void SetGridUnits() = 0;
    // Set while Add moves the focus.
    virtual void SetAddingRow(bool adding) { AddingRow = adding; }
    // The grid families the tool starts from (cell display, Delete Row).
    virtual void AdjustFamilies(GridFamilyDecl& /*families*/) {}

    void Calculate() override {}
    void OnLoad() override;
    void OnUnitsSwitching(const QString& key) override;
    void ConvertGrid(const QString& key) override;
    void OnUnitsSwitched(const QString& key) override;
    // Builds the grid families; called by the tool's constructor once its columns are set.
    void AttachFamilies();
    // Runs the conversion of every row between the grid's begin-update and
    // end-update; the focused cell stays where it was and no row is copied.
    void ConvertRowsInOneBatch(const std::function<void(int row)>& convertRow);
    // Writes one cell converted to the other system. A number that cannot be
    // shown there is emptied, never left in the old unit, and the switch fails.
    void WriteConvertedCell(int row, int column, const std::optional<ConvertedCell>& cell);

    bool AddingRow = false;
    bool WasEnglish() const { return wasEnglish_; }

private:
    void Fail(const SolveOutcome& outcome);

    SolveTableDecl table_;
    std::array<QPushButton*, 4> solve_{};
    QPushButton* cmdAdd_ = nullptr;
    QPushButton* btnDel_ = nullptr;
    GridFamilies* families_ = nullptr;
    bool wasEnglish_ = true;
    bool printBeforeSwitch_ = false;
    bool solving_ = false;
};

}  // namespace velmora
