#include "tools/cogo/IntersectingLines.h"

#include "frame/core/Units.h"
#include "frame/ui/FieldFrame.h"
#include "frame/ui/Headings.h"
#include "frame/ui/OptionButtons.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace velmora {

namespace {

// A caption without its mnemonic marker, as read aloud and printed.
QString Plain(const QString& caption) {
    QString s = caption;
    return s.remove('&');
}

struct ModeFields {
    const char* begCaption;
    const char* begKind;
    const char* endCaption;
    const char* endKind;
};

ModeFields FieldsOf(IntersectMode mode) {
    switch (mode) {
    case IntersectMode::BearingBearing: return {"Azimuth from Beg", "PositiveAngle", "Azimuth from End", "PositiveAngle"};
    case IntersectMode::BearingDistance: return {"Azimuth from Beg", "PositiveAngle", "Distance from End", "Length"};
    case IntersectMode::DistanceDistance: return {"Distance from Beg", "Length", "Distance from End", "Length"};
    }
    return {};
}

// Unit label tag of an entry kind.
QString UnitTagOf(const char* kind) { return QString(kind) == "Length" ? "Length" : "Angle"; }

ToolDeclaration IntersectingLinesDeclaration() {
    ToolDeclaration d;
    d.caption = "Intersecting Lines";
    d.toolKey = "CogoIntersectingLines";
    d.refusedEntriesReachCalculation = true;  // its own failure texts name the refused value
    d.helpPage = "intersectlines.html";
    d.designSize = QSize(560, 560);
    const auto entry = [](const char* description, const char* kind, const char* unit) {
        return EntryDecl{description, kind, unit, {}, {}, {.leave = LeaveRule::CalculateIfAccepted}};
    };
    d.entries = {
        entry("Beg North", "Elevation", "Length"),
        entry("Beg East", "Elevation", "Length"),
        entry("End North", "Elevation", "Length"),
        entry("End East", "Elevation", "Length"),
        entry("&Azimuth from Beg", "PositiveAngle", "Angle"),
        entry("A&zimuth from End", "PositiveAngle", "Angle"),
    };
    d.gridColumns = {{""}, {"Azimuth"}, {"Distance", "Length"}, {"Northing", "Length"}, {"Easting", "Length"}};
    d.hasGrid = true;
    d.calculatedTables = {"dxGrid1"};
    d.recalculateCaption = false;
    // The units switch recalculates whether or not a calculation succeeded.
    d.unitsRecalculation = Recalculation::Always;
    d.guardText = IntersectWaitingText;
    d.successText = IntersectOkText;
    d.trapText = IntersectWaitingText;
    return d;
}

}  // namespace

IntersectingLines::IntersectingLines(QWidget* parent) : ToolForm(IntersectingLinesDeclaration(), parent) {
    setObjectName("IntersectingLines");
    for (int i : {4, 5}) dxSpinEdit1(i)->setAccessibleName(Plain(What(i)->text()));
    // On screen the unit label numbered 1 stands beside "Beg North", 0 beside "Beg East".
    UnitsOfEntry(0)->setObjectName("Units(1)");
    UnitsOfEntry(1)->setObjectName("Units(0)");

    FrameFields(this, EntryExtras(), "Coordinates", {dxSpinEdit1(0), dxSpinEdit1(1), dxSpinEdit1(2), dxSpinEdit1(3)})
        ->setObjectName("fraCoordinates");
    QGroupBox* modeBox = FrameFields(this, EntryExtras(), "Mode", {dxSpinEdit1(4), dxSpinEdit1(5)});
    modeBox->setObjectName("fraMode");
    auto* modeLayout = static_cast<QGridLayout*>(modeBox->layout());
    auto* optionRow = new QHBoxLayout();
    QStringList captions, names;
    for (int i = 0; i < 3; ++i) {
        captions << IntersectModeCaption(static_cast<IntersectMode>(i));
        names << QStringLiteral("Mode %1").arg(IntersectModeText(static_cast<IntersectMode>(i)));
    }
    // "B/B" as designed; the mode switch runs on a change of option only.
    const auto options = AddOptionButtons(modeBox, optionRow, "Option1", captions, names,
                                          [this](int i) { Option1Click(i); });
    for (int i = 0; i < 3; ++i) options_[static_cast<size_t>(i)] = options[static_cast<size_t>(i)];
    modeLayout->addLayout(optionRow, modeLayout->rowCount(), 0, 1, 3);
    // Tab (and Enter) run through the coordinates, the two values, then the options.
    for (int i = 0; i < 5; ++i) setTabOrder(dxSpinEdit1(i), dxSpinEdit1(i + 1));
    setTabOrder(dxSpinEdit1(5), options_[0]);
    setTabOrder(options_[0], options_[1]);
    setTabOrder(options_[1], options_[2]);
    // The mode as a text, for the report only.
    modeLabel_ = new QLabel("Mode", modeBox);
    modeLabel_->setObjectName("What(6)");
    modeText_ = new ValueEditor(ValueEditor::Role::Result, modeBox);
    modeText_->setObjectName("dxTextEdit1");
    modeText_->setAccessibleName("Mode");
    modeText_->setReadOnly(true);
    modeLabel_->setBuddy(modeText_);
    modeLabel_->hide();
    modeText_->hide();

    // "Results" heads the grid.
    Grid* grid = dxGrid1();
    if (auto* body = grid->parentWidget(); body && body->layout()) {
        auto* bodyLayout = static_cast<QVBoxLayout*>(body->layout());
        auto* heading = NewHeading("Results", "Label1", body);
        bodyLayout->insertWidget(bodyLayout->indexOf(grid), heading);
    }
    grid->setMinimumHeight(7 * 24 + 30);

    // A typed change leaves the shown results without a report. The window's
    // own rewrites (the shown angle turned to d.mmss for editing, the entry
    // check, the units switch) are each followed by a calculation or disable
    // Print themselves.
    for (int i = 0; i < EntryCount(); ++i)
        connect(dxSpinEdit1(i), &QLineEdit::textEdited, this, [this] { btnPrint()->setEnabled(false); });
}

QRadioButton* IntersectingLines::Option1(int index) const {
    return index >= 0 && index < 3 ? options_[static_cast<size_t>(index)] : nullptr;
}

void IntersectingLines::OnLoad() { modeText_->SetEditValue(IntersectModeText(mode_)); }

void IntersectingLines::Option1Click(int index) {
    if (index < 0 || index > 2) return;
    QRadioButton* option = options_[static_cast<size_t>(index)];
    if (!option->isChecked()) {
        option->setChecked(true);  // runs this handler again through its toggle
        return;
    }
    mode_ = static_cast<IntersectMode>(index);
    dxSpinEdit1(4)->SetEditValue(QString());
    dxSpinEdit1(5)->SetEditValue(QString());
    const ModeFields f = FieldsOf(mode_);
    SetDescription(What(4), f.begCaption);
    dxSpinEdit1(4)->SetTag(f.begKind);
    UnitsOfEntry(4)->setProperty("Tag", UnitTagOf(f.begKind));
    SetDescription(What(5), f.endCaption);
    dxSpinEdit1(5)->SetTag(f.endKind);
    UnitsOfEntry(5)->setProperty("Tag", UnitTagOf(f.endKind));
    modeText_->SetEditValue(IntersectModeText(mode_));
    // Relabels and reformats in the window's own system; nothing is converted.
    SetToolUnits(Qs(SystemKey(mese)));
    btnPrint()->setEnabled(false);
}

void IntersectingLines::ClearResults() {
    Grid* grid = dxGrid1();
    grid->ClearRows();
    for (int r = 0; r < IntersectGridRows; ++r) grid->AppendRow();
}

void IntersectingLines::Calculate() {
    IntersectingLinesInput in;
    for (int i = 0; i < 6; ++i) in.entries[static_cast<size_t>(i)] = Std(dxSpinEdit1(i)->EditValue());
    in.mode = mode_;
    const IntersectingLinesResult r = CalculateIntersectingLines(in);

    Grid* grid = dxGrid1();
    grid->BeginUpdate();
    ClearResults();
    for (int row = 0; row < IntersectGridRows; ++row) {
        for (int column = 0; column < IntersectGridColumns; ++column) {
            const std::string& text = r.cells[static_cast<size_t>(row)][static_cast<size_t>(column)];
            if (!text.empty()) grid->SetCellText(row, column, Qs(text));
        }
    }
    grid->EndUpdate();
    if (r.solved) {
        CalculationSucceeded(Qs(r.status));
    } else {
        CalculationFailed(Qs(r.status));
    }
}

void IntersectingLines::WriteReport(ReportWriter& writer) {
    writer.SectionHeading("Data Entered");
    writer.Line(modeLabel_->text(), modeText_->DisplayText(), QString());
    // Each entry with the unit label of its own number.
    const auto line = [&](int i, bool withUnit) {
        const QLabel* unit = UnitLabelAt(i);
        writer.Line(Plain(What(i)->text()), dxSpinEdit1(i)->DisplayText(),
                    withUnit && unit ? unit->text() : QString());
    };
    for (int i = 0; i < 4; ++i) line(i, true);
    line(4, mode_ == IntersectMode::DistanceDistance);
    line(5, mode_ != IntersectMode::BearingBearing);
    writer.DataLines();
    writer.SectionHeading("Results");
    writer.Grid(GridForReport(*dxGrid1()));
}

QWidget* CreateIntersectingLines() { return new IntersectingLines(); }

}  // namespace velmora
