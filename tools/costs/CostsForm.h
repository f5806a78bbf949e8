#pragma once
// The base of the four Costs windows: no units toolbar, the Day/Month/Year
// period buttons above the entries, their own report; and for the three
// cash-flow windows the cash-flow grid with its Delete Row button.
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/FormReport.h"
#include "tools/costs/CashFlowGrid.h"

#include <map>
#include <vector>

class QLabel;
class QPushButton;

namespace velmora {

// The declaration the four windows start from (design size in twips).
ToolDeclaration CostsDeclaration(const QString& caption, const QString& toolKey, const QString& helpPage,
                                 int widthTwips, int heightTwips);

class CostsForm : public ToolForm, public ReportingForm {
    Q_OBJECT
public:
    // periodLabel: the label above the period buttons.
    CostsForm(ToolDeclaration declaration, const QString& periodLabel, QWidget* parent = nullptr);

    QPushButton* Command1(int k) const { return periodButtons_.at(static_cast<size_t>(k)); }
    // The click of Command1(k), k = 0 Day, 1 Month, 2 Year; the load presses Year.
    virtual void PeriodPressed(int k) = 0;
    // Empties the window's result fields; nothing else changes.
    virtual void ClearResults() = 0;

protected:
    void OnLoad() override { PeriodPressed(2); }
    // The number an entry (by its control number) holds for the calculation.
    // Where its check rounded the typed value for showing, the typed value
    // counts: a rate typed as 0.0000000001 shows "0" but is no zero rate.
    double EntryNumber(int index) const;
    // A step number ("2.") before an entry's description label.
    void NumberEntryStep(int index, const QString& step);
    // The error path: the results emptied, "Awaiting valid data entry...", Print disabled.
    void ShowWaiting();
    // Keeps the unit label wide enough for the longest of its period texts.
    static void FitUnitLabel(QLabel* label, const QStringList& texts);

private:
    struct TypedValue {
        QString shown;  // the text the check left in the entry
        QString typed;  // the value as typed
    };
    std::map<const ValueEditor*, TypedValue> typed_;
    std::vector<QPushButton*> periodButtons_;
};

class CashFlowForm : public CostsForm {
    Q_OBJECT
public:
    // instructions: the label beside Delete Row, above the grid.
    CashFlowForm(ToolDeclaration declaration, CashFlowWindow kind, const QString& periodLabel,
                 const QString& instructions, QWidget* parent = nullptr);

    QPushButton* btnDel() const { return cashFlow_->btnDel(); }
    CashFlowGrid& CashFlow() const { return *cashFlow_; }

protected:
    // 100 empty rows, then Year pressed.
    void OnLoad() override;

private:
    CashFlowGrid* cashFlow_ = nullptr;
};

}  // namespace velmora
