/*
 * Builds the spiral window on the ToolForm frame. The constructor rearranges the declared layout
 * into a Mode box of four options, a Data box of entries and a warning label, with the banded
 * result grid beside them. A mode click, or OnLoad (which runs mode 1), applies LayoutForMode's
 * settings and empties the entries and the grid. A resize filter on the grid reapplies the mode's
 * column widths. Calculate hands the mode and the four entry texts to CalculateSpiralElements and
 * copies its ten-by-six texts into the grid; WriteReport reads those texts back and draws them
 * through LayoutSpiralReport.
 */
#include "tools/horizontal/SpiralCalculation.h"

#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/report/ReportRoutines.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QEvent>
#include <QVBoxLayout>

namespace velmora {

namespace {

// The holder of the two banded-grid fonts is a window that is never shown:
// the first report that reads them loads it for good, and the quit question
// counts it from then on like any other loaded window.
void LoadFontFactory() {
    // The QPointer turns null if the widget is deleted, so a later report makes a new holder
    // instead of reusing a dangling pointer.
    static QPointer<QWidget> factory;
    if (factory) return;
    factory = new QWidget();
    factory->setObjectName("FontFactory");
    RegisterLoadedWindow(factory, true);
}

// The frame builds the window from this declaration: four entries, the last an angle shown as
// d.mmss, and a six-column grid whose widths the mode sets instead of stretching.
ToolDeclaration SpiralCalculationDeclaration() {
    ToolDeclaration d;
    d.caption = "Spiral Calculation";
    d.toolKey = "StreetsSpiralCalculation";
    d.helpPage = "spiralcalculations.html";
    // Wider than designed, so the six columns of the unequal mode show their texts whole.
    d.designSize = QSize(900, 6270 / 15 + 40);
    d.entries = {
        {"Curve Radius", "Length", "Length"},
        {"First Spiral Length", "Length", "Length"},
        {"Second Spiral Length", "Length", "Length"},
        {"Total Delta", "PositiveAngle", "", {}, "d.mmss"},  // never relabelled
    };
    // Columns 0 and 1 carry captions of their own that nothing shows; the
    // band row above the grid is what the user reads.
    d.gridColumns = {{"Station", "Station"}, {"Elevation", "Station"}, {""}, {""}, {""}, {""}};
    d.hasGrid = true;
    d.gridStretchColumns = false;
    return d;
}

}  // namespace

SpiralCalculation::SpiralCalculation(QWidget* parent) : ToolForm(SpiralCalculationDeclaration(), parent) {
    setObjectName("SpiralCalculation");

    // The headings: "Data Entry" over the left side, "Results" over the grid.
    if (auto* entryHeading = findChild<QLabel*>("Label2")) entryHeading->setObjectName("Label1");

    // The entry rows go into the frame "Data", below the frame "Mode".
    QWidget* body = findChild<QWidget*>("body");
    // The casts rely on the shape the frame builds: the body's first item is a horizontal row, its
    // first item is the left column, and item 1 of that column is the entry grid.
    auto* bodyLayout = static_cast<QVBoxLayout*>(body->layout());
    auto* top = static_cast<QHBoxLayout*>(bodyLayout->itemAt(0)->layout());
    auto* left = static_cast<QVBoxLayout*>(top->itemAt(0)->layout());
    auto* entryGrid = left->itemAt(1)->layout();
    left->removeItem(entryGrid);
    // The layout is detached from its old parent so setLayout can hand it to the Data box below;
    // Qt refuses to set a layout that still has a parent.
    entryGrid->setParent(nullptr);

    auto* modeBox = new QGroupBox("Mode", body);
    modeBox->setObjectName("Frame1");
    auto* modeLayout = new QVBoxLayout(modeBox);
    auto* group = new QButtonGroup(this);
    // Button ids and options_ indices run 1 to 4, matching the SpiralMode values; options_[0]
    // stays null.
    for (int i = 1; i <= 4; ++i) {
        auto* option = new QRadioButton(Qs(SpiralModeCaption(static_cast<SpiralMode>(i))), modeBox);
        option->setObjectName(QStringLiteral("optMode(%1)").arg(i));
        group->addButton(option, i);
        modeLayout->addWidget(option);
        options_[static_cast<size_t>(i)] = option;
        // The warning line a mode shows or hides resizes the window in place.
        connect(option, &QRadioButton::clicked, this, [this, i] { KeepPlaceWhileResizing([this, i] { optModeClick(i); }); });
    }
    options_[1]->setChecked(true);
    what4_ = new QLabel("Mode", modeBox);
    what4_->setObjectName("What(4)");
    // what4_ and edtData4_ stay hidden; they exist so that the report can print the mode as a
    // labelled line.
    what4_->hide();
    edtData4_ = new QLineEdit(modeBox);
    edtData4_->setObjectName("edtData(4)");
    edtData4_->setReadOnly(true);
    edtData4_->hide();
    what4_->setBuddy(edtData4_);
    // Insert positions 1, 2 and 3 put the Mode box, the Data box and the warning label below the
    // left column's first item, in that order.
    left->insertWidget(1, modeBox);

    auto* dataBox = new QGroupBox("Data", body);
    dataBox->setObjectName("Frame2");
    dataBox->setLayout(entryGrid);
    left->insertWidget(2, dataBox);

    lblDeltaWarning_ = new QLabel(Qs(SpiralDeltaWarningBlank), body);
    lblDeltaWarning_->setObjectName("lblDeltaWarning");
    lblDeltaWarning_->setWordWrap(true);
    lblDeltaWarning_->hide();
    left->insertWidget(3, lblDeltaWarning_);

    // The grid moves to the right of a divider, under its own heading.
    PlaceGridBesideEntries("Label2");
    Grid* grid = dxGrid1();

    // Ten rows, six columns under three bands; only the bands are headed.
    grid->horizontalHeader()->setVisible(false);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setMinimumSize(6015 / 15, 4455 / 15);
    // The filter lets eventFilter see the grid's resizes and redo the column widths.
    grid->installEventFilter(this);
    grid->SetBandCaptions({"Spiral Data", "Curve Data", "Second Spiral"});
    for (int c = 0; c < SpiralGridColumns; ++c) grid->SetColumnBand(c, BandOfColumn(c));

    // Gives the Total Delta unit label room for "d.mmss" plus 6 pixels, so the label is not cut.
    Units(3)->setMinimumWidth(Units(3)->fontMetrics().horizontalAdvance("d.mmss") + 6);
    for (int i = 0; i < EntryCount(); ++i) {
        // Typing into an entry makes the shown results stale for the report.
        connect(dxSpinEdit1(i), &QLineEdit::textEdited, this, [this] { btnPrint()->setEnabled(false); });
    }
}

QRadioButton* SpiralCalculation::optMode(int index) const {
    return index >= 1 && index <= 4 ? options_[static_cast<size_t>(index)] : nullptr;
}

void SpiralCalculation::OnLoad() {
    // Refills the grid with SpiralGridRows empty rows, then runs mode 1 so the window starts in
    // the single-spiral layout.
    edtData4_->setText(options_[1]->text());
    Grid* grid = dxGrid1();
    grid->ClearRows();
    for (int r = 0; r < SpiralGridRows; ++r) grid->AppendRow();
    optModeClick(1);
}

void SpiralCalculation::ClearResultGrid() {
    Grid* grid = dxGrid1();
    grid->BeginUpdate();
    for (int r = 0; r < grid->RowCount(); ++r) {
        for (int c = 0; c < grid->ColumnCount(); ++c) grid->SetCellText(r, c, QString());
    }
    grid->EndUpdate();
}

void SpiralCalculation::optModeClick(int index) {
    if (index < 1 || index > 4) return;
    mode_ = index;
    // Checks the option only when it is not already checked, so the radio stays in step when code
    // switches the mode without a click.
    if (!options_[static_cast<size_t>(index)]->isChecked()) options_[static_cast<size_t>(index)]->setChecked(true);
    const SpiralModeLayout layout = LayoutForMode(static_cast<SpiralMode>(index), dxGrid1()->width());
    // All entries are emptied before the second length is written below, so "n/a" survives outside
    // mode 3.
    for (int i = 0; i < EntryCount(); ++i) dxSpinEdit1(i)->SetEditValue(QString());
    lblDeltaWarning_->setText(Qs(layout.warningCaption));
    ClearResultGrid();
    Grid* grid = dxGrid1();
    grid->SetBandCaption(0, Qs(layout.band0Caption));
    for (int b = 0; b < SpiralBandCount; ++b) grid->SetBandVisible(b, layout.bandVisible[static_cast<size_t>(b)]);
    // Runs after band visibility is set and reads mode_ as set above.
    ApplyColumnWidths();
    edtData4_->setText(Qs(layout.modeCaption));
    btnPrint()->setEnabled(false);
    dxSpinEdit1(2)->SetEditValue(Qs(layout.secondLengthText));
    What(3)->setEnabled(layout.totalDeltaEnabled);
    dxSpinEdit1(3)->setEnabled(layout.totalDeltaEnabled);
    lblDeltaWarning_->setEnabled(layout.warningVisible);
    lblDeltaWarning_->setVisible(layout.warningVisible);
    What(2)->setEnabled(layout.secondLengthEnabled);
    dxSpinEdit1(2)->setEnabled(layout.secondLengthEnabled);
}

void SpiralCalculation::ApplyColumnWidths() {
    Grid* grid = dxGrid1();
    const SpiralModeLayout layout = LayoutForMode(static_cast<SpiralMode>(mode_), grid->width());
    for (int c = 0; c < SpiralGridColumns; ++c) {
        const double w = layout.columnWidths[static_cast<size_t>(c)];
        // Zero widths are skipped, so the columns of hidden bands keep their old width instead of
        // being set to zero.
        if (w > 0) grid->SetColumnWidth(c, static_cast<int>(w));
    }
}

bool SpiralCalculation::eventFilter(QObject* watched, QEvent* event) {
    // The columns share the grid's width as the mode divides it.
    if (watched == dxGrid1() && event->type() == QEvent::Resize) ApplyColumnWidths();
    return ToolForm::eventFilter(watched, event);
}

void SpiralCalculation::Calculate() {
    SpiralElementsInput in;
    in.mode = static_cast<SpiralMode>(mode_);
    in.radius = dxSpinEdit1(0)->EditValue().toStdString();
    in.firstLength = dxSpinEdit1(1)->EditValue().toStdString();
    in.secondLength = dxSpinEdit1(2)->EditValue().toStdString();
    in.totalDelta = dxSpinEdit1(3)->EditValue().toStdString();
    in.system = mese;
    const SpiralElementsResult res = CalculateSpiralElements(in);

    Grid* grid = dxGrid1();
    grid->BeginUpdate();
    for (int r = 0; r < SpiralGridRows; ++r) {
        for (int c = 0; c < SpiralGridColumns; ++c)
            grid->SetCellText(r, c, Qs(res.grid[static_cast<size_t>(r)][static_cast<size_t>(c)]));
    }
    grid->EndUpdate();
    // The warning label and the captions change only when the result carries them; otherwise the
    // earlier texts stay.
    if (res.deltaWarning) lblDeltaWarning_->setText(Qs(*res.deltaWarning));
    if (res.spiralDataCaptions) {
        grid->SetColumnCaption(0, "Spiral");
        grid->SetColumnCaption(1, "Data");
    }
    // On failure the grid already holds the result's texts; Print is left as CalculationFailed
    // sets it.
    if (!res.succeeded) {
        CalculationFailed(Qs(res.status));
        return;
    }
    // With an empty Total Delta only the smallest delta is shown: nothing to print.
    const bool printWas = btnPrint()->isEnabled();
    CalculationSucceeded(Qs(res.status));
    EnablePrint(res.printEnabled.value_or(printWas));
}

std::array<std::string, SpiralBandCount> SpiralCalculation::BandCaptionTexts() const {
    std::array<std::string, SpiralBandCount> captions;
    for (int b = 0; b < SpiralBandCount; ++b) captions[static_cast<size_t>(b)] = dxGrid1()->BandCaption(b).toStdString();
    return captions;
}

std::array<bool, SpiralBandCount> SpiralCalculation::BandsVisible() const {
    std::array<bool, SpiralBandCount> visible{};
    for (int b = 0; b < SpiralBandCount; ++b) visible[static_cast<size_t>(b)] = dxGrid1()->BandVisible(b);
    return visible;
}

void SpiralCalculation::WriteReport(ReportWriter& w) {
    w.SectionHeading("Data Entered");
    w.LineNoUnit(what4_, edtData4_);
    // Only entries 0 to 2 are listed, and only when enabled; the second length is enabled only in
    // mode 3.
    for (int i = 0; i <= 2; ++i) {
        if (dxSpinEdit1(i)->isEnabled()) AddFormLine(w, What(i), dxSpinEdit1(i), Units(i));
    }
    w.DataLines();
    w.SectionHeading("Results");

    // The report works from the texts the grid shows, so it prints what is on screen.
    SpiralGrid cells;
    for (int r = 0; r < SpiralGridRows; ++r) {
        for (int c = 0; c < SpiralGridColumns; ++c)
            cells[static_cast<size_t>(r)][static_cast<size_t>(c)] = dxGrid1()->CellText(r, c).toStdString();
    }
    const SpiralReportLayout layout = LayoutSpiralReport(cells, BandCaptionTexts(), BandsVisible());
    ReportSink& sink = w.Sink();
    int& y = w.Y();
    sink.GridMark(ReportSink::GridPart::Header);
    // The font holder is loaded before the column header font is read from it.
    LoadFontFactory();
    sink.SetFont(ColumnHeaderFont());
    y = NextLineY(sink, y);
    for (const SpiralReportCell& band : layout.bandCaptions)
        sink.DrawText({band.left, y, band.right, NextLineY(sink, y)}, Qs(band.text), ReportAlign::Right);
    // The rule is drawn at the top of the line below the band captions, one unit tall, across the
    // visible bands only.
    const int ruleTop = NextLineY(sink, y);
    sink.DrawRule({SpiralReportLeft, ruleTop, layout.ruleLength + SpiralReportLeft, ruleTop + 1});
    // Leaves 5 page units between the rule and the first row.
    y += 5;
    sink.GridMark(ReportSink::GridPart::Rows);
    sink.SetFont(NormalFont());
    for (const auto& row : layout.rows) {
        // Each grid row takes one line, with every visible cell right-aligned in its column span.
        y = NextLineY(sink, y);
        for (const SpiralReportCell& cell : row)
            sink.DrawText({cell.left, y, cell.right, NextLineY(sink, y)}, Qs(cell.text), ReportAlign::Right);
    }
    sink.GridMark(ReportSink::GridPart::End);
}

void SpiralCalculation::ClearShownResults() {
    // The base clears its own shown results first, then the banded grid is emptied as well.
    ToolForm::ClearShownResults();
    ClearResultGrid();
}

QWidget* CreateSpiralCalculation() { return new SpiralCalculation(); }

}  // namespace velmora
