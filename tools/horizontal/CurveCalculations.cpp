/*
 * A simple circular curve window built on ToolForm from the declaration below, with a tick box
 * added before each entry description, the degree-of-curve row hidden, and a read-only memo naming
 * the two knowns. Ticking a box empties the results, clears entries that are not ticked and
 * applies CurveTickRules. Leaving Delta runs its own checks and then the calculation. Calculate
 * passes the ticks and the entry texts to CalculateCurve, then writes back the entries, the four
 * results, the memo and the status. A known length keeps its typed value and only changes how it
 * is shown.
 */
#include "tools/horizontal/CurveCalculations.h"

#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/report/PrintData.h"

#include <QCheckBox>
#include <QTextDocument>
#include <QGridLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string_view>

namespace velmora {

namespace {

// Indexed by entry row, so the order must follow the entry rows; each caption becomes the
// accessible name and tooltip of that row's box and entry.
const char* const kCheckCaptions[CurveRowCount] = {"Radius",  "Degree of Curve", "Delta",   "Length",
                                                   "Tangent", "Chord",           "External"};

ToolDeclaration CurveCalculationsDeclaration() {
    ToolDeclaration d;
    d.caption = "Curve Calculations";
    d.toolKey = "StreetsCurveCalculations";
    d.helpPage = "curvecalculations.html";
    d.designSize = QSize(7245 / 15 + 60, 6015 / 15);
    d.unitsToolbarTied = false;     // always shown
    d.hasCalculateButton = false;   // hidden and disabled: leaving an entry calculates
    d.recalculateCaption = false;
    d.entryHeading = "Enter at least one of the following by checking the box to the left and entering a value.";
    d.resultHeading = "";
    // The order of these entries fixes the row indices that dxSpinEdit1(i), What(i) and
    // CalculateCurve share, with Delta at CurveDelta and External at CurveExternal.
    d.entries = {
        {"&Radius", "Length", "Length"},
        {"&Degree of Curve", "Length", "Length"},
        // The Delta entry has its own check when it is left.
        {"D&elta", "PositiveAngle", "Angle", {}, {}, {.leave = LeaveRule::Nothing}},
        {"&Length", "Length", "Length"},
        {"&Tangent", "Length", "Length"},
        {"&Chord", "Length", "Length"},
        {"E&xternal", "Length", "Length"},
    };
    d.results = {
        {"Middle Ordinate", "", "Length"},
        {"Section Area", "", "Area"},
        {"Segment Area", "", "Area"},
        {"Fillet Area", "", "Area"},
    };
    d.unitsRecalculation = Recalculation::Always;
    // A guarded or trapped run shows the same awaiting prompt that CalculateCurve returns when
    // fewer than two values are known.
    d.guardText = Qs(CurveStatusAwaiting);
    d.successText = Qs(CurveStatusOk);
    d.trapText = Qs(CurveStatusAwaiting);
    return d;
}

// Moves every cell of rows from..last of a grid layout one row down.
void ShiftGridRowsDown(QGridLayout* grid, int from) {
    // Works from the bottom row upward, so each item moves into a cell that has already been
    // emptied; going top-down, itemAtPosition would find the item just moved down and move it
    // again.
    for (int r = grid->rowCount() - 1; r >= from; --r) {
        for (int c = 0; c < grid->columnCount(); ++c) {
            QLayoutItem* item = grid->itemAtPosition(r, c);
            if (!item) continue;
            grid->removeItem(item);
            grid->addItem(item, r + 1, c);
        }
    }
}

}  // namespace

CurveCalculations::CurveCalculations(QWidget* parent) : ToolForm(CurveCalculationsDeclaration(), parent) {
    setObjectName("CurveCalculations");
    // The results take names from 7 upward, after the seven entry rows; WriteReport reads their
    // labels the same way, as What(7 + k).
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->setObjectName(QString("dxTextEdit1(%1)").arg(k + 7));
    if (auto* label2 = findChild<QLabel*>("Label2")) {
        label2->setWordWrap(true);
        QFont f = label2->font();
        f.setBold(false);
        label2->setFont(f);
    }

    // The entry grid: a tick box before each description, and the second
    // instruction above the Length row.
    QGridLayout* entryGrid = nullptr;
    // The entry grid is the layout that holds the first entry; if no layout holds it, the boxes
    // are still created but not placed, and Label3 is not inserted.
    for (QGridLayout* g : findChildren<QGridLayout*>()) {
        if (g->indexOf(dxSpinEdit1(0)) >= 0) entryGrid = g;
    }
    for (int i = 0; i < CurveRowCount; ++i) {
        auto* box = new QCheckBox(What(i)->parentWidget());
        box->setObjectName(QString("Check1(%1)").arg(i));
        box->setAccessibleName(kCheckCaptions[i]);
        box->setToolTip(kCheckCaptions[i]);
        checks_[i] = box;
        dxSpinEdit1(i)->setAccessibleName(kCheckCaptions[i]);
        connect(box, &QCheckBox::clicked, this, [this, i] { CheckClicked(i); });
        // The description's underlined letter ticks the box, as a click does.
        What(i)->setBuddy(box);
        if (entryGrid) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            // The description's cell is replaced by a horizontal layout in column 0 of the same
            // row, with the box before the description; the description's old span is not reused.
            entryGrid->getItemPosition(entryGrid->indexOf(What(i)), &row, &column, &rowSpan, &columnSpan);
            entryGrid->removeWidget(What(i));
            auto* cell = new QHBoxLayout();
            cell->setSpacing(4);
            cell->addWidget(box);
            cell->addWidget(What(i), 1);
            entryGrid->addLayout(cell, row, 0);
        }
    }
    auto* label3 = new QLabel(
        "If two variables have not yet been entered, select one of the following boxes and enter it's value.",
        What(0)->parentWidget());
    label3->setObjectName("Label3");
    label3->setWordWrap(true);
    if (entryGrid) {
        // Every row from CurveLength down moves one row lower, which frees CurveLength's row for
        // Label3 across three columns.
        ShiftGridRowsDown(entryGrid, CurveLength);
        entryGrid->addWidget(label3, CurveLength, 0, 1, 3);
    }
    // The degree of curve is only ever written, never shown.
    for (QWidget* w : std::initializer_list<QWidget*>{checks_[CurveDegree], What(CurveDegree),
                                                      dxSpinEdit1(CurveDegree), Units(CurveDegree)})
        w->setVisible(false);

    // The memo that names the two knowns.
    auto* knownLabel = new QLabel("Known Values", this);
    knownLabel->setObjectName("What(11)");
    memo_ = new MemoEditor(this);
    memo_->setObjectName("dxMemoEdit1");
    memo_->setAccessibleName("Known Values");
    memo_->setReadOnly(true);
    memo_->setFocusPolicy(Qt::ClickFocus);
    // Two lines of its font, whatever the scale.
    memo_->setFixedHeight(std::max(48, memo_->fontMetrics().lineSpacing() * 2 + 2 * memo_->frameWidth() +
                                           2 * static_cast<int>(memo_->document()->documentMargin()) + 2));
    knownLabel->setBuddy(memo_);
    ResultExtras()->addSpacing(8);
    ResultExtras()->addWidget(knownLabel);
    ResultExtras()->addWidget(memo_);

    // Delta's declaration has LeaveRule::Nothing, so this handler is the only check made when
    // Delta loses focus.
    connect(dxSpinEdit1(CurveDelta), &ValueEditor::LostFocus, this, &CurveCalculations::DeltaLeft);

    // A known length is worked as typed: the check refuses what it refuses,
    // but an accepted number keeps all its digits, and only what is shown
    // is rounded (the element's format after a solve, the entry's before).
    for (int row : {CurveRadius, CurveLength, CurveTangent, CurveChord, CurveExternal}) {
        // The accepted text is replaced by the shortest text of its parsed value, so every digit
        // that was typed reaches the calculation.
        SetEntryCheck(dxSpinEdit1(row), [](std::string_view kind, std::string_view text) {
            EntryCheck check = CheckEntry(kind, text);
            if (check.outcome == EntryCheck::Accepted)
                if (const std::optional<double> typed = ReadNumericText(text)) check.newValue = ShortestText(*typed);
            return check;
        });
    }
}

void CurveCalculations::ShowEntry(int index, bool usable) {
    ValueEditor* entry = dxSpinEdit1(index);
    entry->SetLocked(!usable);
    // An entry that is not usable stays enabled while it holds text, so a solved value stays
    // readable.
    entry->setEnabled(usable || !entry->IsEmpty());
}

// Returns null for an index outside 0 to CurveRowCount - 1.
QCheckBox* CurveCalculations::Check1(int i) const {
    return i >= 0 && i < CurveRowCount ? checks_[static_cast<std::size_t>(i)] : nullptr;
}

CurveTicks CurveCalculations::Ticks() const {
    CurveTicks ticks{};
    for (int i = 0; i < CurveRowCount; ++i) ticks[i] = checks_[i]->isChecked();
    return ticks;
}

void CurveCalculations::OnLoad() {
    syncKnownEntries();
}

// Unticked entries are emptied first, then each entry's lock follows its own tick.
void CurveCalculations::syncKnownEntries() {
    for (int i = 0; i < CurveRowCount; ++i) {
        ValueEditor* entry = dxSpinEdit1(i);
        if (!checks_[i]->isChecked()) entry->SetEditValue(QString());
        ShowEntry(i, checks_[i]->isChecked());
    }
}

void CurveCalculations::enableControls() {
    // With two boxes ticked, every unticked box is disabled. With only Tangent ticked, the Length,
    // Chord and External boxes are disabled, while Radius, Degree and Delta stay enabled.
    const CurveTickState state = CurveTickRules(Ticks());
    for (int i = 0; i < CurveRowCount; ++i) {
        checks_[i]->setEnabled(state.boxEnabled[i]);
        ShowEntry(i, state.entryEnabled[i]);
    }
}

void CurveCalculations::CheckClicked(int index) {
    // Entries are emptied before the tick rules run, and focus goes to the entry only when its box
    // has just been ticked.
    for (int k = 0; k < ResultCount(); ++k) dxTextEdit1(k)->SetEditValue(QString());
    // The results are gone until the next calculation: nothing to report.
    btnPrint()->setEnabled(false);
    syncKnownEntries();
    enableControls();
    if (checks_[index]->isChecked()) dxSpinEdit1(index)->setFocus(Qt::OtherFocusReason);
}

void CurveCalculations::DeltaLeft(Qt::FocusReason reason) {
    // Switching windows is not leaving the field; a focus moved by code (a
    // refused field taking it back) is not the user leaving it either.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::OtherFocusReason)
        return;
    // A hidden window or a locked Delta makes no checks and runs nothing.
    if (!isVisible()) return;
    ValueEditor* delta = dxSpinEdit1(CurveDelta);
    if (delta->IsLocked()) return;
    if (RefuseUnreadAngle(delta)) return;
    // A leading number of 180 or more is refused here, while CalculateCurve itself refuses only a
    // delta above 180.
    if (CurveDeltaEntryTooLarge(delta->EditValue().toStdString())) {
        RefuseEntry(delta, Qs(CurveStatusDeltaLeave));
        return;
    }
    ValidateEntry(delta);
    RunCalculation();
}

void CurveCalculations::Calculate() {
    // The awaiting status is shown first, and it remains when CalculateCurve returns early because
    // fewer than two values are known.
    SetStatusText(Qs(CurveStatusAwaiting));
    CurveEntryTexts texts;
    for (int i = 0; i < CurveRowCount; ++i) texts[i] = dxSpinEdit1(i)->EditValue().toStdString();
    const CurveCalcResult res = CalculateCurve(Ticks(), texts, mese);

    for (int i = 0; i < CurveRowCount; ++i) {
        const QString text = QString::fromStdString(res.entries[i]);
        // A kept entry keeps its value and changes only its format. Any other entry is written
        // only when its text differs, and an empty text clears the value.
        if (res.kept[i]) {
            // The value stays as given; only how it is shown changes.
            dxSpinEdit1(i)->SetEditValueShownAs(dxSpinEdit1(i)->EditValue(), QString::fromStdString(res.keptFormat[i]));
        } else if (text != dxSpinEdit1(i)->EditValue()) {
            if (text.isEmpty())
                dxSpinEdit1(i)->SetEditValue(QString());
            else
                dxSpinEdit1(i)->SetWrittenText(text);
        }
        // Unticked entries that now hold solved values become locked but stay enabled.
        ShowEntry(i, checks_[i]->isChecked());
    }
    dxTextEdit1(0)->SetWrittenText(QString::fromStdString(res.middleOrdinate));
    dxTextEdit1(1)->SetWrittenText(QString::fromStdString(res.sectionArea));
    dxTextEdit1(2)->SetWrittenText(QString::fromStdString(res.segmentArea));
    dxTextEdit1(3)->SetWrittenText(QString::fromStdString(res.filletArea));
    memo_->SetEditValue(QString::fromStdString(res.knownValues));

    // CalculateCurve sets beep only when it refuses a delta larger than a half turn.
    if (res.beep) Beep();
    if (res.solved)
        CalculationSucceeded(QString::fromStdString(res.status));
    else
        CalculationFailed(QString::fromStdString(res.status));
}

// The memo is emptied along with the results that the base class clears.
void CurveCalculations::ClearShownResults() {
    ToolForm::ClearShownResults();
    memo_->SetEditValue(QString());
}

void CurveCalculations::WriteReport(ReportWriter& w) {
    w.SectionHeading("Results");
    auto line = [&](QLabel* what, const ValueEditor* editor, const QLabel* unit) {
        w.Line(RemoveAmpersand(what->text()), editor->DisplayText(), unit ? unit->text() : QString());
    };
    line(What(CurveRadius), dxSpinEdit1(CurveRadius), Units(CurveRadius));
    // Delta has no unit label, so its line is given none.
    line(What(CurveDelta), dxSpinEdit1(CurveDelta), nullptr);
    for (int i = CurveLength; i <= CurveExternal; ++i) line(What(i), dxSpinEdit1(i), Units(i));
    for (int k = 0; k < ResultCount(); ++k) line(What(7 + k), dxTextEdit1(k), Units(7 + k));
    w.Line("Known Values", memo_->EditValue(), QString());
    w.DataLines();
}

QWidget* CreateCurveCalculations() { return new CurveCalculations(); }

}  // namespace velmora
