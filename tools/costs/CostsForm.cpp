/*
 * This is the base of the Costs windows. CostsDeclaration fills the shared ToolDeclaration.
 * CostsForm adds three period buttons above the entries and keeps, per entry, the text as typed
 * whenever the entry check shows it rounded. EntryNumber reads through that kept text, so
 * calculations use the typed digits and not the display. CashFlowForm adds a CashFlowGrid, and on
 * load it appends 100 rows and chooses Year.
 */
#include "tools/costs/CostsForm.h"

#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ValueEditor.h"

#include <QGridLayout>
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
    // Both the guard and the trap show the same waiting text that ShowWaiting uses.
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
        // Each button captures its own index, so Day, Month and Year call PeriodPressed with 0, 1
        // and 2.
        connect(button, &QPushButton::clicked, this, [this, k] { PeriodPressed(k); });
        row->addWidget(button);
        periodButtons_.push_back(button);
    }
    row->addStretch(1);
    box->addLayout(row);
    // The check rounds an accepted value for showing; the value as typed is
    // kept beside it, and counts for as long as the entry shows that rounding.
    for (int i = 0; i < EntryCount(); ++i) {
        ValueEditor* editor = dxSpinEdit1(i);
        if (!editor) continue;
        // A refused text drops the kept pair. If an accepted "5.123" were shown as "5.12", both
        // texts are kept. An accepted text that already equals its display drops the pair only
        // when that pair's shown text differs, so re-checking the shown "5.12" keeps the typed
        // "5.123".
        SetEntryCheck(editor, [this, editor](std::string_view kind, std::string_view text) {
            EntryCheck check = CheckEntry(kind, text);
            const QString typed = Qs(std::string(text)), shown = Qs(check.newValue);
            if (check.outcome != EntryCheck::Accepted) {
                typed_.erase(editor);
            } else if (shown != typed) {
                typed_[editor] = {shown, typed};
            } else if (const auto kept = typed_.find(editor); kept != typed_.end() && kept->second.shown != typed) {
                typed_.erase(kept);
            }
            return check;
        });
        // Anything typed, and any other value, leaves the kept one behind.
        connect(editor, &QLineEdit::textEdited, this, [this, editor] { typed_.erase(editor); });
        // A value set from elsewhere keeps the pair only while the editor still shows exactly its
        // rounded text.
        connect(editor, &ValueEditor::ValueChanged, this, [this, editor] {
            const auto kept = typed_.find(editor);
            if (kept != typed_.end() && kept->second.shown != editor->EditValue()) typed_.erase(kept);
        });
    }
    // The period is chosen first: right under the entries' heading.
    if (auto* column = qobject_cast<QBoxLayout*>(EntryExtras()->parent())) {
        // A widget at the top of the column counts as the heading, and the period box goes after
        // it at index 1; otherwise the box goes first.
        const bool heading = column->count() > 0 && column->itemAt(0)->widget();
        column->insertLayout(heading ? 1 : 0, box);
    } else {
        // Without a box-layout column, the period box is appended to the entry extras.
        EntryExtras()->addLayout(box);
    }
}

double CostsForm::EntryNumber(int index) const {
    const ValueEditor* editor = FieldAt(index);
    // A missing editor reads as 0.
    if (!editor) return 0;
    const QString value = editor->EditValue();
    const auto kept = typed_.find(editor);
    // The typed text counts only while the editor shows exactly the rounded text it was kept with;
    // otherwise the shown value is parsed.
    const bool rounded = kept != typed_.end() && kept->second.shown == value;
    return ParseNumber(Std(rounded ? kept->second.typed : value));
}

void CostsForm::NumberEntryStep(int index, const QString& step) {
    QLabel* description = WhatAt(index);
    if (!description || !description->parentWidget()) return;
    // The description sits in a grid somewhere among its parent's nested layouts.
    QGridLayout* grid = nullptr;
    // This is a depth-first search through the nested layouts, and it stops at the first grid
    // layout that holds the description.
    std::vector<QLayout*> pending = {description->parentWidget()->layout()};
    while (!grid && !pending.empty()) {
        QLayout* layout = pending.back();
        pending.pop_back();
        if (!layout) continue;
        if (auto* g = qobject_cast<QGridLayout*>(layout); g && g->indexOf(description) >= 0) grid = g;
        for (int k = 0; k < layout->count(); ++k)
            if (QLayout* child = layout->itemAt(k)->layout()) pending.push_back(child);
    }
    // If the description is in no grid layout, it stays as it is and no step label is added.
    if (!grid) return;
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    grid->getItemPosition(grid->indexOf(description), &row, &column, &rowSpan, &columnSpan);
    // The description leaves its cell and comes back inside a box at the same row, column and
    // spans. The step label sits to its left, and the description takes the stretch.
    grid->removeWidget(description);
    auto* label = new QLabel(step, description->parentWidget());
    label->setObjectName(QStringLiteral("lblStep%1").arg(index));
    auto* box = new QHBoxLayout();
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(label);
    box->addWidget(description, 1);
    grid->addLayout(box, row, column, rowSpan, columnSpan);
}

void CostsForm::ShowWaiting() {
    // ClearResults is the window's own; for the benefit/cost window it empties the ratio field.
    ClearResults();
    CalculationFailed(kWaiting);
}

void CostsForm::FitUnitLabel(QLabel* label, const QStringList& texts) {
    int widest = 0;
    // The minimum width is the widest text plus 4 pixels, so any of the texts fits without the
    // label changing width.
    for (const QString& text : texts) widest = std::max(widest, label->fontMetrics().horizontalAdvance(text));
    label->setMinimumWidth(widest + 4);
}

CashFlowForm::CashFlowForm(ToolDeclaration declaration, CashFlowWindow kind, const QString& periodLabel,
                           const QString& instructions, QWidget* parent)
    : CostsForm(std::move(declaration), periodLabel, parent) {
    // The CashFlowGrid takes this form as its QObject parent, so the form owns it.
    cashFlow_ = new CashFlowGrid(*this, kind, instructions);
}

void CashFlowForm::OnLoad() {
    // The rows come first, then Year. In the benefit/cost window PeriodPressed appends 100 more,
    // so its grid starts with 200 rows.
    cashFlow_->AppendRows(100);
    PeriodPressed(2);
}

}  // namespace velmora
