#include "tools/costs/CostsForm.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {
const QString kWaiting = QStringLiteral("Awaiting valid data entry...");
}

ToolDeclaration CostsDeclaration(const QString& caption, const QString& toolKey, const QString& helpPage,
                                 int widthTwips, int heightTwips) {
    ToolDeclaration d;
    d.caption = caption;
    d.toolKey = toolKey;
    d.refusedEntriesReachCalculation = true;  // a text that is no number waits, as every Costs window says
    d.helpPage = helpPage;
    // A little wider than designed: the period buttons and "$" labels need the room here.
    d.designSize = QSize(widthTwips / 15 + 60, heightTwips / 15);
    d.hasUnits = false;
    d.recalculateCaption = false;
    d.guardText = kWaiting;
    d.trapText = kWaiting;
    return d;
}

CostsForm::CostsForm(ToolDeclaration declaration, const QString& periodLabel, QWidget* parent)
    : ToolForm(std::move(declaration), parent) {
    auto* box = new QVBoxLayout();
    auto* caption = new QLabel(periodLabel, this);
    caption->setObjectName("Label4");
    box->addWidget(caption);
    auto* row = new QHBoxLayout();
    for (int k = 0; k < 3; ++k) {
        auto* button = new QPushButton(PeriodName(k), this);
        button->setObjectName(QStringLiteral("Command1(%1)").arg(k));
        button->setAccessibleName(QStringLiteral("Periods in %1s").arg(PeriodName(k)));
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, k] { PeriodPressed(k); });
        row->addWidget(button);
        periodButtons_.push_back(button);
    }
    row->addStretch(1);
    box->addLayout(row);
    // The period is chosen first: right under the entries' heading.
    if (auto* column = qobject_cast<QBoxLayout*>(EntryExtras()->parent())) {
        const bool heading = column->count() > 0 && column->itemAt(0)->widget();
        column->insertLayout(heading ? 1 : 0, box);
    } else {
        EntryExtras()->addLayout(box);
    }
}

void CostsForm::ShowWaiting() {
    ClearResults();
    CalculationFailed(kWaiting);
}

void CostsForm::FitUnitLabel(QLabel* label, const QStringList& texts) {
    int widest = 0;
    for (const QString& text : texts) widest = std::max(widest, label->fontMetrics().horizontalAdvance(text));
    label->setMinimumWidth(widest + 4);
}

CashFlowForm::CashFlowForm(ToolDeclaration declaration, CashFlowWindow kind, const QString& periodLabel,
                           const QString& instructions, QWidget* parent)
    : CostsForm(std::move(declaration), periodLabel, parent) {
    cashFlow_ = new CashFlowGrid(*this, kind, instructions);
}

void CashFlowForm::OnLoad() {
    cashFlow_->AppendRows(100);
    PeriodPressed(2);
}

}  // namespace velmora
