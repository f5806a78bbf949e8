/*
 * Builds and drives the Traverse/Inverse window: a results-format choice and a start point on the
 * left, twelve modes and five resets on the right, and a ten-column log below. LockStartPoint
 * fixes the start point in state_ and opens the modes and data entries. Calculate then hands
 * state_, the selected option's tag and the three data texts to AddCourseStep, and applies the
 * step it returns: its messages, status, new state, appended rows and the direction label.
 * SetUpMode relabels and re-kinds the data entries for each mode, CheckDataEntry checks an entry
 * when the user leaves it, and UpdateLockButton and UpdateAddButton open their buttons only when
 * the needed entries are filled. ConvertGrid converts the log's number cells and the current point
 * once for each real change of system, which it tracks in gridSystem_.
 */
#include "tools/cogo/TraversesInverses.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/Headings.h"
#include "frame/ui/QtText.h"
#include "frame/ui/UiHooks.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmora {

namespace {

// Option captions and tags, by index: 0 and 1 the results format, 2 to 13
// the modes, 14 to 18 the resets.
struct OptionInfo {
    // The caption is shown on the radio button; the tag is stored in its "Tag" property and, for a
    // mode or reset, handed to AddCourseStep. The two format options have an empty tag.
    const char* caption;
    const char* tag;
};
// The course tags follow compass order, not array order: NW at index 2 has tag "4" and NE at index
// 3 has "1". The first two characters of a caption serve as its code in SetUpMode and in the
// resets' accessible names, so "AZ (North Azimuth)" gives "AZ".
constexpr OptionInfo kOptions[19] = {
    {"Bearings", ""},
    {"Azimuths", ""},
    {"NW", "4"},
    {"NE", "1"},
    {"SW", "3"},
    {"SE", "2"},
    {"AZ (North Azimuth)", "5"},
    {"IL (Int Ang Left)", "6"},
    {"IR (Int Ang Right)", "7"},
    {"DL (Def Ang Left)", "8"},
    {"DR (Def Ang Right)", "9"},
    {"Inverse", "I"},
    {"Curve from PC", "C"},
    {"Spiral", "S"},
    {"NW", "R4"},
    {"NE", "R1"},
    {"SW", "R3"},
    {"SE", "R2"},
    {"AZ (Azimuth)", "R5"},
};

constexpr int kFirstMode = 2;
// kLastMode includes the resets, so the loops from kFirstMode to kLastMode touch all 17 mode and
// reset options.
constexpr int kLastMode = 18;
constexpr int kInverse = 11;
constexpr int kCurve = 12;
constexpr int kSpiral = 13;
constexpr int kFirstReset = 14;

// ConvertGrid compares the switch's key with this; any other key is taken as Metric.
const QString kEnglishKey = QStringLiteral("miEnglish");

// Space a column's text needs beyond its own width.
constexpr int kCellPadding = 14;

// Indexes 2 to 10: the four quadrant bearings, the azimuth and the four turned angles, the only
// modes that show the distance options.
bool IsCourse(int index) { return index >= kFirstMode && index <= 10; }

// What a mode asks for in the data entries: captions, value kinds and unit
// kinds. A caption starting with a blank follows the mode's code.
struct ModeEntries {
    const char* firstCaption;
    const char* firstKind;
    const char* firstUnit;
    const char* secondCaption;
    const char* secondKind;  // nullptr: unchanged
    const char* secondUnit;
    // False only for the resets, which disable the second entry along with its caption and units.
    bool secondEnabled;
};
// Example: with NW selected the caption becomes "NW Angle". The curve's "Delta " has no leading
// blank and is shown as it stands.
constexpr ModeEntries kCourseEntries = {" Angle", "PositiveAngle", "Angle", "Distance", "Length", "Length", true};
constexpr ModeEntries kInverseEntries = {"New Northing", "Elevation", "Length", "New Easting", "Elevation", "Length", true};
constexpr ModeEntries kCurveEntries = {"Delta ", "PositiveAngle", "Angle", "Radius (neg=left)", "Elevation", "Elevation", true};
constexpr ModeEntries kSpiralEntries = {"Length of Spiral", "Length", "Length", "Radius (neg=left)", "Elevation", "Length", true};
// secondKind is nullptr, so a reset leaves the second entry's kind as the previous mode set it;
// the entry is disabled in any case.
constexpr ModeEntries kResetEntries = {" Angle ", "PositiveAngle", "Angle", "n/a", nullptr, "", false};

// Any index that is not a course, the inverse, the curve or the spiral gets the reset set-up;
// SetUpMode calls this only for indexes 2 to 18.
const ModeEntries& EntriesOfMode(int index) {
    if (IsCourse(index)) return kCourseEntries;
    if (index == kInverse) return kInverseEntries;
    if (index == kCurve) return kCurveEntries;
    if (index == kSpiral) return kSpiralEntries;
    return kResetEntries;
}

// The entry's own enabled setting, whatever its frame's.
bool OwnEnabled(const QWidget* w) { return !w->testAttribute(Qt::WA_Disabled); }

// Counts an entry holding only spaces as blank, unlike UpdateLockButton's untrimmed test of the
// start entries.
bool Blank(const ValueEditor* e) { return e->EditValue().trimmed().isEmpty(); }

void NoHeightForWidth(QWidget* w) {
    QSizePolicy policy = w->sizePolicy();
    policy.setHeightForWidth(false);
    w->setSizePolicy(policy);
}

// The first two entries are the start northing and easting, and the next three are the data
// entries. The grid has ten columns of width 40 and no captions until the start point is locked.
ToolDeclaration TraversesInversesDeclaration() {
    ToolDeclaration d;
    d.caption = "Traverse/Inverse";
    d.toolKey = "CogoTraversesInverses";
    d.refusedEntriesReachCalculation = true;  // its own failure texts name the refused value
    d.helpPage = "traverseinverse.html";
    // Integer division makes this 666 by 506; BuildLayout enlarges it when the layout's least size
    // is bigger.
    d.designSize = QSize(9990 / 15, 7590 / 15);
    d.hasCalculateButton = false;
    d.recalculateCaption = false;
    d.entryHeading = "";
    d.resultHeading = "";
    d.entries = {{"N", "Elevation", "Length", {}, {}, {.leave = LeaveRule::CheckOnly}},
                 {"E", "Elevation", "Length", {}, {}, {.leave = LeaveRule::CheckOnly}},
                 // The data entries have their own check when they are left.
                 {"NE Angle ", "PositiveAngle", "Angle", "Thing(0)", {}, {.leave = LeaveRule::Nothing}},
                 {"Distance", "Length", "length", "Thing(1)", {}, {.leave = LeaveRule::Nothing}},
                 {"Vert Ang or ZEN", "Angle", "Angle", "Thing(2)", {}, {.leave = LeaveRule::Nothing}}};
    d.gridColumns.assign(TraverseColumnCount, GridColumnDecl{"", {}, 40});
    d.hasGrid = true;
    d.gridStretchColumns = false;
    d.unitsRecalculation = Recalculation::Never;
    // Print prints the locked start point and the log, never the data typed for the next step.
    d.printsRecords = true;
    d.successText = TraverseOkText;
    d.trapText = Qs(CalculationErrorText);
    return d;
}

}  // namespace

// The declaration gives the base form its entries and grid before BuildLayout moves their widgets
// into this window's frames. The connections come after, once the buttons and options exist.
TraversesInverses::TraversesInverses(QWidget* parent) : ToolForm(TraversesInversesDeclaration(), parent) {
    setObjectName("TraversesInverses");
    StartNorth()->setObjectName("dxSpinEdit1");
    StartEast()->setObjectName("dxSpinEdit2");
    for (int i = 0; i <= 2; ++i) dxSpinEdit3(i)->setObjectName(QStringLiteral("dxSpinEdit3(%1)").arg(i));
    BuildLayout();

    for (ValueEditor* e : {StartNorth(), StartEast()})
        connect(e, &ValueEditor::ValueChanged, this, &TraversesInverses::UpdateLockButton);
    for (int i = 0; i <= 2; ++i) {
        ValueEditor* e = dxSpinEdit3(i);
        connect(e, &ValueEditor::ValueChanged, this, &TraversesInverses::UpdateAddButton);
        connect(e, &ValueEditor::LostFocus, this, [this, i](Qt::FocusReason reason) {
            // Switching windows is not leaving the entry, nor is a move the program
            // makes (a refusal taking the focus back, the next input marked): two
            // refused entries never pass the focus back and forth.
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason ||
                reason == Qt::OtherFocusReason)
                return;
            // Leaving an entry while the window is hidden or a calculation runs checks nothing.
            if (!isVisible() || CalculationBusy()) return;
            CheckDataEntry(i);
        });
        // A key typed into a data entry clears the status bar once the key filter has had it.
        auto filter = e->keyHook;
        // The previous hook still runs first and alone decides whether the key is eaten.
        e->keyHook = [this, filter](QKeyEvent* event) {
            const bool eaten = filter && filter(event);
            // Escape, Tab and the arrows type nothing: they clear nothing.
            if (IsEditingKey(event)) SetStatusText(QString());
            return eaten;
        };
    }
    // Neither button starts enabled; UpdateLockButton and UpdateAddButton open them.
    connect(command2_, &QPushButton::clicked, this, &TraversesInverses::LockStartPoint);
    connect(command1_, &QPushButton::clicked, this, &TraversesInverses::AddCourse);
    connect(optHorizontal_, &QRadioButton::clicked, this, &TraversesInverses::HorizontalDistanceSetUp);
    connect(optSlope_, &QRadioButton::clicked, this, &TraversesInverses::SlopeDistanceSetUp);
    // Options 0 and 1 call SetUpMode too. Outside the mode range it sets only the distance
    // options' visibility, the bearings flag, the display formats and the add button.
    for (int i = 0; i < 19; ++i) connect(options_[i], &QRadioButton::clicked, this, [this, i] { SetUpMode(i); });
}

// Takes each entry's caption, editor and units out of the base form's grid and places them in new
// frames. box stores frame i at frames_[i - 1], so Frame1 is Mode, Frame2 Data, Frame3 Results
// Format and Frame4 Reset.
void TraversesInverses::BuildLayout() {
    QWidget* body = StartNorth()->parentWidget();
    QGridLayout* designed = nullptr;
    for (QGridLayout* g : findChildren<QGridLayout*>())
        if (g->indexOf(StartNorth()) >= 0) designed = g;
    for (int i = 0; i < EntryCount(); ++i) {
        for (QWidget* w : {static_cast<QWidget*>(DescriptionOfEntry(i)), static_cast<QWidget*>(dxSpinEdit1(i)),
                           static_cast<QWidget*>(UnitsOfEntry(i))})
            if (designed && w) designed->removeWidget(w);
    }
    auto button = [body](const char* name, const QString& text) {
        auto* b = new QPushButton(text, body);
        b->setObjectName(name);
        // Enter on the focused button presses it, as Space does.
        b->setAutoDefault(true);
        b->setEnabled(false);
        return b;
    };
    auto box = [this, body](int i, const char* title) {
        auto* g = new QGroupBox(title, body);
        g->setObjectName(QStringLiteral("Frame%1").arg(i));
        frames_[static_cast<size_t>(i - 1)] = g;
        return g;
    };
    // Each option keeps its tag as a "Tag" property and is stored at its own index in options_.
    auto option = [this](int i, QWidget* parent) {
        auto* o = new QRadioButton(kOptions[i].caption, parent);
        o->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        o->setProperty("Tag", QString::fromLatin1(kOptions[i].tag));
        options_[static_cast<size_t>(i)] = o;
        return o;
    };
    // Puts one entry's caption, editor and units in columns 0 to 2 of the given row.
    auto entryRow = [this](QGridLayout* grid, int row, int entry) {
        grid->addWidget(DescriptionOfEntry(entry), row, 0);
        grid->addWidget(dxSpinEdit1(entry), row, 1);
        grid->addWidget(UnitsOfEntry(entry), row, 2);
    };

    // Left: the instruction, the results format, the start point and the data.
    QVBoxLayout* left = EntryExtras();
    auto* label4 = new QLabel(
        "Select a Format, Enter and lock coordinates, then enter Data using Mode on the right.  Click Add && "
        "Calculate to add to results.",
        body);
    label4->setObjectName("Label4");
    label4->setWordWrap(true);
    // With a buddy the label reads "&&" as one "&", as the button does.
    label4->setBuddy(StartNorth());
    // Three lines are kept for it: a height that followed the width would
    // leave the window's least height short of its frames.
    label4->setFixedHeight(label4->fontMetrics().lineSpacing() * 3 + 6);
    NoHeightForWidth(label4);
    left->addWidget(label4);

    QGroupBox* format = box(3, "Results Format");
    auto* formatLayout = new QHBoxLayout(format);
    formatLayout->addWidget(option(0, format));
    formatLayout->addWidget(option(1, format));
    formatLayout->addStretch(1);
    // Bearings is the default: LockStartPoint and SetUpMode set bearings whenever Azimuths is not
    // checked.
    options_[0]->setChecked(true);
    left->addWidget(format);

    auto* start = new QGridLayout();
    start->setColumnStretch(1, 1);
    entryRow(start, 0, 0);
    entryRow(start, 1, 1);
    command2_ = button("Command2", "1. Lock Coords");
    start->addWidget(command2_, 2, 1, 1, 2, Qt::AlignRight);
    left->addLayout(start);

    QGroupBox* data = box(2, "Data");
    auto* dataLayout = new QVBoxLayout(data);
    auto* distance = new QHBoxLayout();
    optHorizontal_ = new QRadioButton("Horizontal Distance", data);
    optHorizontal_->setObjectName("optHorizontalDist");
    optHorizontal_->setChecked(true);
    optSlope_ = new QRadioButton("Slope Distance", data);
    optSlope_->setObjectName("optSlopeDistance");
    distance->addWidget(optHorizontal_);
    distance->addWidget(optSlope_);
    distance->addStretch(1);
    dataLayout->addLayout(distance);
    auto* dataGrid = new QGridLayout();
    dataGrid->setColumnStretch(1, 1);
    // Data row i takes base entry i + 2, the three entries after the start point.
    for (int i = 0; i <= 2; ++i) entryRow(dataGrid, i, i + 2);
    dataLayout->addLayout(dataGrid);
    // The frame keeps the room of its fullest set-up, so the window does not
    // jump when a mode hides the distance options or the vertical angle.
    data->setMinimumHeight(data->sizeHint().height());
    left->addWidget(data);
    command1_ = button("Command1", "2. Add && Calculate");
    command1_->setAccessibleName("Add and Calculate");
    auto* addRow = new QHBoxLayout();
    addRow->addStretch(1);
    addRow->addWidget(command1_);
    left->addLayout(addRow);
    // Wide enough for every caption the data entries take.
    const int captionWidth = Thing(0)->fontMetrics().horizontalAdvance("Radius (neg=left)") + 8;
    for (int i = 0; i < EntryCount(); ++i) DescriptionOfEntry(i)->setMinimumWidth(captionWidth);
    Units(2)->setMinimumWidth(Units(2)->fontMetrics().horizontalAdvance("d.mmss") + 6);

    // Right: the modes, with the resets in their own frame.
    QGroupBox* mode = box(1, "Mode");
    auto* modeLayout = new QGridLayout(mode);
    // A single exclusive group holds the modes and the resets, so checking a reset unchecks any
    // mode across the two frames.
    auto* modes = new QButtonGroup(this);
    for (int i = kFirstMode; i < kFirstReset; ++i) {
        modes->addButton(option(i, mode), i);
        const int k = i - kFirstMode;
        // The twelve modes fill two columns of six. Index 2 (NW) has k = 0 and goes to row 0,
        // column 0; index 8 (IR) has k = 6 and goes to row 0, column 1.
        modeLayout->addWidget(options_[i], k % 6, k / 6);
    }
    QGroupBox* reset = box(4, "Reset");
    auto* resetLayout = new QGridLayout(reset);
    for (int i = kFirstReset; i <= kLastMode; ++i) {
        modes->addButton(option(i, reset), i);
        // The resets share their captions with the courses.
        options_[i]->setAccessibleName("Reset to " + QString::fromLatin1(kOptions[i].caption).left(2));
        const int k = i - kFirstReset;
        // The resets fill rows of two: NW and NE on row 0, SW and SE on row 1, and AZ alone on row
        // 2.
        resetLayout->addWidget(options_[i], k / 2, k % 2);
    }
    // The Reset frame sits under the modes at row 6 and spans both columns.
    modeLayout->addWidget(reset, 6, 0, 1, 2);
    options_[kFirstMode]->setChecked(true);
    ResultExtras()->addWidget(mode);

    // Below: the log with the direction label at its right.
    Grid* grid = dxGrid1();
    // The body layout is taken to be a vertical box. The grid leaves it and comes back beside the
    // direction label, under a Results heading.
    auto* bodyLayout = static_cast<QVBoxLayout*>(body->layout());
    bodyLayout->removeWidget(grid);
    auto* label1 = NewHeading("Results", "Label1", body);
    bodyLayout->addWidget(label1);
    auto* below = new QHBoxLayout();
    below->addWidget(grid, 1);
    label2_ = new ResultLabel(NoBearingText, "Current direction", body);
    label2_->setObjectName("Label2");
    label2_->setFrameShape(QFrame::Box);
    // The line feed of its text breaks the line; word wrapping would make its
    // height follow its width at every new text, and the window's frames with it.
    label2_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label2_->setMinimumWidth(label2_->fontMetrics().horizontalAdvance("NW 359°59'59\"") + 16);
    label2_->setMinimumHeight(label2_->fontMetrics().lineSpacing() * 2 + 10);
    label2_->setMargin(3);
    below->addWidget(label2_, 0, Qt::AlignTop);
    bodyLayout->addLayout(below, 1);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // 506 − 387 + 40 gives 159 pixels.
    grid->setMinimumHeight(7590 / 15 - 5805 / 15 + 40);
    // The cached widths start at 0, so the first FitColumns takes every width from the text it
    // finds.
    columnWidths_.assign(TraverseColumnCount, 0);
    for (int c = 0; c < TraverseColumnCount; ++c) grid->SetColumnWidth(c, 40);

    // At start only the results format and the start point are open.
    for (int i = kFirstMode; i <= kLastMode; ++i) options_[i]->setEnabled(false);
    // Frames 1 and 2 (Mode and Data) stay closed until LockStartPoint.
    frames_[0]->setEnabled(false);
    frames_[1]->setEnabled(false);
    // The third data entry is left enabled, but OnLoad's horizontal set-up hides it.
    for (int i = 0; i <= 1; ++i) {
        dxSpinEdit3(i)->setEnabled(false);
        Thing(i)->setEnabled(false);
        Units(i + 2)->setEnabled(false);
    }
    optHorizontal_->setEnabled(false);
    optSlope_->setEnabled(false);

    // Tab runs from the format through the start point and the data to the add button, then
    // through the seventeen mode and reset options.
    QWidget* order[] = {options_[0], options_[1], StartNorth(), StartEast(), command2_, optHorizontal_, optSlope_,
                        dxSpinEdit3(0), dxSpinEdit3(1), dxSpinEdit3(2), command1_};
    for (size_t k = 0; k + 1 < std::size(order); ++k) setTabOrder(order[k], order[k + 1]);
    QWidget* previous = command1_;
    for (int i = kFirstMode; i <= kLastMode; ++i) {
        setTabOrder(previous, options_[i]);
        previous = options_[i];
    }
    resize(Declaration().designSize.expandedTo(minimumSizeHint()));
}

QRadioButton* TraversesInverses::Option1(int i) const {
    // An index outside 0 to 18 gives nullptr instead of reading past options_.
    return i >= 0 && i < 19 ? options_[static_cast<size_t>(i)] : nullptr;
}

QGroupBox* TraversesInverses::Frame(int i) const {
    // Frames are numbered 1 to 4, as in their object names; any other number gives nullptr.
    return i >= 1 && i <= 4 ? frames_[static_cast<size_t>(i - 1)] : nullptr;
}

void TraversesInverses::OnLoad() {
    // Records the system in force as the grid's system, so a first switch to that same system
    // converts nothing.
    gridSystem_ = mese;
    HorizontalDistanceSetUp();
    StartNorth()->setFocus(Qt::OtherFocusReason);
}

void TraversesInverses::FocusFirstDataEntry() { dxSpinEdit3(0)->setFocus(Qt::OtherFocusReason); }

void TraversesInverses::UpdateLockButton() {
    // Once locked the start point stays; its entries' conversion by a units switch does not re-open the lock.
    command2_->setEnabled(!locked_ && !StartNorth()->EditValue().isEmpty() && !StartEast()->EditValue().isEmpty());
}

// An entry counts as missing only when it is enabled in its own right and blank. The vertical
// angle counts only under Slope Distance and when it is not hidden, so Horizontal Distance never
// needs it.
void TraversesInverses::UpdateAddButton() {
    const ValueEditor* first = dxSpinEdit3(0);
    const ValueEditor* second = dxSpinEdit3(1);
    const ValueEditor* vertical = dxSpinEdit3(2);
    const bool missing = (OwnEnabled(first) && Blank(first)) || (OwnEnabled(second) && Blank(second)) ||
                         (optSlope_->isChecked() && !vertical->isHidden() && OwnEnabled(vertical) && Blank(vertical));
    // Nothing can be added before the start point is locked.
    command1_->setEnabled(locked_ && !missing);
}

// Columns 5 to 9 of the header show the start point: a northing of 5000 gives "N=" followed by
// "5000.000". RefitAllColumns then sizes the columns to these captions.
void TraversesInverses::SetStartCaptions() {
    Grid* grid = dxGrid1();
    grid->SetColumnCaption(5, "N=");
    grid->SetColumnCaption(6, Qs(FormatPattern(ParseNumber(Std(StartNorth()->EditValue())), "####0.000")));
    grid->SetColumnCaption(7, "E=");
    grid->SetColumnCaption(8, Qs(FormatPattern(ParseNumber(Std(StartEast()->EditValue())), "####0.000")));
    grid->SetColumnCaption(9, "Beg Pt");
    RefitAllColumns();
}

// Fixes the start point once: it reads the format and the coordinates into state_ and clears any
// direction. It then closes the format and start entries for the rest of the run.
void TraversesInverses::LockStartPoint() {
    state_.bearings = !options_[1]->isChecked();
    state_.north = ParseNumber(Std(StartNorth()->EditValue()));
    state_.east = ParseNumber(Std(StartEast()->EditValue()));
    state_.azimuth = NoDirection;
    gridSystem_ = mese;
    SetStartCaptions();

    frames_[2]->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{StartNorth(), StartEast(), What(0), What(1), options_[0],
                                                      options_[1], command2_})
        w->setEnabled(false);
    frames_[0]->setEnabled(true);
    frames_[1]->setEnabled(true);
    // Only the quadrant bearings, the azimuth, the inverse and the resets open here. The turned
    // angles, the curve and the spiral open later, through ShowCurrentDirection or a step's
    // modesOpened.
    for (int i : {2, 3, 4, 5, 6, kInverse, 14, 15, 16, 17, 18}) options_[i]->setEnabled(true);
    for (QWidget* w : std::initializer_list<QWidget*>{dxSpinEdit3(0), dxSpinEdit3(2), Thing(0), Thing(2), Units(2),
                                                      Units(4), optHorizontal_, optSlope_})
        w->setEnabled(true);
    FocusFirstDataEntry();
    HorizontalDistanceSetUp();
    SetUpMode(kFirstMode);
    // locked_ is set after SetUpMode, whose own UpdateAddButton still sees it false; the next call
    // can therefore open the add button.
    locked_ = true;
    UpdateAddButton();
}

// Clearing the hidden vertical angle keeps it out of the next step, because Calculate reads the
// entry's text whether it is shown or not.
void TraversesInverses::HorizontalDistanceSetUp() {
    Thing(2)->setVisible(false);
    Units(4)->setVisible(false);
    dxSpinEdit3(2)->SetEditValue(QString());
    dxSpinEdit3(2)->setVisible(false);
}

// Re-running the checked mode's set-up shows the vertical angle, since Slope is now checked, and
// it empties all three data entries.
void TraversesInverses::SlopeDistanceSetUp() {
    for (int i = kFirstMode; i <= kLastMode; ++i)
        if (options_[i]->isChecked()) SetUpMode(i);
}

// Returns 0 when no mode or reset is checked; callers compare the result with kFirstMode before
// indexing kOptions with it.
int TraversesInverses::selectedOption() const {
    for (int i = kFirstMode; i <= kLastMode; ++i)
        if (options_[i]->isChecked()) return i;
    return 0;
}

void TraversesInverses::SetUpMode(int index) {
    const bool course = IsCourse(index);
    optHorizontal_->setVisible(course);
    optSlope_->setVisible(course);
    dxSpinEdit3(2)->setVisible(course && optSlope_->isChecked());
    // The format is read again each time, even though its options are disabled after the lock.
    state_.bearings = !options_[1]->isChecked();
    if (index >= kFirstMode && index <= kLastMode) {
        ValueEditor* first = dxSpinEdit3(0);
        ValueEditor* second = dxSpinEdit3(1);
        // A change of mode discards whatever was typed, since the entries' kinds and units change
        // with it.
        for (int i = 0; i <= 2; ++i) dxSpinEdit3(i)->SetEditValue(QString());
        const ModeEntries& m = EntriesOfMode(index);
        // The courses and resets name their code: "NW Angle", "AZ Angle ".
        const QString code = QString::fromLatin1(kOptions[index].caption).left(2);
        SetDescription(Thing(0), m.firstCaption[0] == ' ' ? code + m.firstCaption : QString(m.firstCaption));
        first->SetTag(m.firstKind);
        Units(2)->setProperty("Tag", QString(m.firstUnit));
        SetDescription(Thing(1), m.secondCaption);
        if (m.secondKind) second->SetTag(m.secondKind);
        Units(3)->setProperty("Tag", QString(m.secondUnit));
        for (QWidget* w : std::initializer_list<QWidget*>{second, Thing(1), Units(3)}) w->setEnabled(m.secondEnabled);
        // isHidden reads the entry's own visibility setting, so this works before the window is
        // shown.
        Thing(2)->setVisible(!dxSpinEdit3(2)->isHidden());
        Units(4)->setVisible(!dxSpinEdit3(2)->isHidden());
        const std::string key = SystemKey(mese);
        // Each units label is looked up from its widget's "Tag" property in the system that mese
        // names.
        for (int u = 2; u <= 4; ++u) Units(u)->setText(Qs(UnitLabel(key, Std(Units(u)->property("Tag").toString()))));
        FocusFirstDataEntry();
    }
    // Applies the display formats of the new kinds; the system has not changed.
    SetToolUnits(Qs(SystemKey(mese)));
    UpdateAddButton();
}

// Runs when the user leaves data entry index (0 to 2). An angle the reading refuses is rejected
// first; next comes the range check for the first entry or the vertical angle, and last the shared
// validation.
void TraversesInverses::CheckDataEntry(int index) {
    ValueEditor* entry = dxSpinEdit3(index);
    if (!entry) return;
    const QString text = entry->EditValue();
    if (RefuseUnreadAngle(entry)) return;
    if (index == 0) {
        const int option = selectedOption();
        int limit = 0;
        // The limit depends on the mode: 90 for the quadrant bearings and their resets, 360 for
        // the azimuth and its reset, 180 for the turned angles. The inverse, curve and spiral get
        // no limit here.
        if ((option >= 2 && option <= 5) || (option >= 14 && option <= 17)) limit = 90;
        else if (option == 6 || option == 18) limit = 360;
        else if (option >= 7 && option <= 10) limit = 180;
        // Read as a plain number: 90.3000 (90 degrees 30 minutes) counts as 90.3.
        if (limit > 0 && ParseNumber(NormalizeAngleText(Std(text))) > limit) {
            RefuseEntry(entry, QStringLiteral("Invalid value. Must be less than %1").arg(limit));
            return;
        }
    }
    if (index == 2) {
        // Example: "-95" reads as -95, which is below -90 and is refused; "100" passes.
        const double v = ParseNumber(StripDmsMarks(Std(text)));
        if (v < -90 || v > 180) {
            RefuseEntry(entry, "Invalid value. Must be between -90 and 180.");
            return;
        }
    }
    ValidateEntry(entry);
}

// Without a direction the label shows NoBearingText and the options stay as they are. With one,
// every mode and reset opens, and a reset step also logs its direction row.
void TraversesInverses::ShowCurrentDirection(double azimuth, bool appendResetRow) {
    if (azimuth == NoDirection) {
        label2_->setText(NoBearingText);
        return;
    }
    label2_->setText(Qs(DirectionLabel(azimuth, state_.bearings)));
    for (int i = kFirstMode; i <= kLastMode; ++i) options_[i]->setEnabled(true);
    const int option = selectedOption();
    // option >= kFirstMode keeps the 0 of "nothing selected" from indexing kOptions.
    if (appendResetRow && option >= kFirstMode && IsResetTag(kOptions[option].tag)) {
        const int from = dxGrid1()->RowCount();
        AppendRow(DirectionRow(azimuth, state_.bearings));
        FitColumns(from);
    }
}

// v walks TraverseValueColumns in step with c: column 4 takes values[0], column 6 values[1] and
// column 8 values[2]. A number cell holds the full-precision kept text as its value and shows the
// text for system mese; an empty value leaves the cell blank.
void TraversesInverses::AppendRow(const TraverseRow& row) {
    Grid* grid = dxGrid1();
    const int r = grid->AppendRow();
    int v = 0;
    for (int c = 0; c < TraverseColumnCount; ++c) {
        if (v < 3 && c == TraverseValueColumns[v]) {
            if (const auto& value = row.values[v])
                grid->SetCell(r, c, Qs(TraverseValueKept(*value)), Qs(TraverseValueText(*value, mese)));
            ++v;
        } else if (!row.texts[c].empty()) {
            grid->SetCellValue(r, c, Qs(row.texts[c]));
        }
    }
}

// Example: a cached width of 60 and a new cell 80 pixels wide give 94, which is set on the grid. A
// narrower cell leaves the column as it is.
void TraversesInverses::FitColumns(int fromRow) {
    // Rows are only ever added, so a column only widens with the new rows.
    Grid* grid = dxGrid1();
    const QFontMetrics fm = grid->fontMetrics();
    for (int c = 0; c < TraverseColumnCount; ++c) {
        int width = columnWidths_[c];
        for (int r = fromRow; r < grid->RowCount(); ++r)
            width = std::max(width, fm.horizontalAdvance(grid->CellText(r, c)) + kCellPadding);
        if (width != columnWidths_[c]) {
            columnWidths_[c] = width;
            grid->SetColumnWidth(c, width);
        }
    }
}

// Unlike FitColumns, this can narrow a column. Widths restart from the header captions (0 for an
// empty caption), every row is fitted again, and no column goes below 12 pixels.
void TraversesInverses::RefitAllColumns() {
    const QFontMetrics fm = dxGrid1()->horizontalHeader()->fontMetrics();
    for (int c = 0; c < TraverseColumnCount; ++c) {
        const QString caption = dxGrid1()->ColumnCaption(c);
        columnWidths_[c] = caption.isEmpty() ? 0 : fm.horizontalAdvance(caption) + kCellPadding;
    }
    FitColumns(0);
    for (int c = 0; c < TraverseColumnCount; ++c) dxGrid1()->SetColumnWidth(c, std::max(columnWidths_[c], 12));
}

// Returns at once before the lock. Print is closed first and is opened again only by the ending.
void TraversesInverses::Calculate() {
    if (!locked_) return;
    btnPrint()->setEnabled(false);
    const int option = selectedOption();
    const QString tag = option >= kFirstMode ? QString::fromLatin1(kOptions[option].tag) : QString();
    const TraverseEntries entries{Std(dxSpinEdit3(0)->EditValue()), Std(dxSpinEdit3(1)->EditValue()),
                                  Std(dxSpinEdit3(2)->EditValue())};
    const TraverseStep step = AddCourseStep(state_, Std(tag), entries);

    // A message box runs its own event loop, during which the window may be closed and deleted;
    // QPointer detects that, so the loop stops before touching members.
    QPointer<TraversesInverses> self(this);
    for (const std::string& fault : step.angleFaults) {
        ShowMessage(this, QMessageBox::Critical, Qs(fault));
        if (!self) return;
    }
    if (step.modesOpened) {
        for (int i = kFirstMode; i <= kLastMode; ++i) options_[i]->setEnabled(true);
        // Whenever the vertical-angle check did not refuse, an empty vertical angle is set to "0".
        if (dxSpinEdit3(2)->EditValue().isEmpty()) dxSpinEdit3(2)->SetEditValue("0");
    }
    SetStatusText(Qs(step.status));
    // A turned angle with nothing to turn from stops here: no ending.
    if (!step.Ends()) return;

    // state_ takes the step's state for every outcome except Stopped.
    state_ = step.state;
    // Only Appended and Reset add rows, empty the entries and move the focus back to the first
    // entry.
    if (step.Changed()) {
        const int from = dxGrid1()->RowCount();
        for (const TraverseRow& row : step.rows) AppendRow(row);
        FitColumns(from);
        for (int i = 0; i <= 2; ++i) dxSpinEdit3(i)->SetEditValue(QString());
        FocusFirstDataEntry();
    }
    // The ending: the direction in force, its reset row, and Print only when the log grew or a direction was set.
    ShowCurrentDirection(state_.azimuth, step.outcome == TraverseOutcome::Reset);
    EnablePrint(step.Changed());
    if (step.Changed()) dxGrid1()->scrollToBottom();
}

void TraversesInverses::ConvertTraverseUnits(const QString& key) { UnitsSwitch(key); }

// Example: a logged distance of 100 under Metric becomes 100 times feet per metre after a switch
// to English. Pressing English again changes nothing, because gridSystem_ already matches.
void TraversesInverses::ConvertGrid(const QString& key) {
    const int system = key == kEnglishKey ? EnglishSystem : MetricSystem;
    // Only a real change of system converts; the button of the system in force changes nothing.
    if (system == gridSystem_) return;
    const bool toEnglish = system == EnglishSystem;
    Grid* grid = dxGrid1();
    grid->BeginUpdate();
    for (int r = 0; r < grid->RowCount(); ++r) {
        for (int c : TraverseValueColumns) {
            const std::optional<double> value = ReadNumericText(Std(grid->CellValue(r, c)));
            // The empty cells of reset rows stay empty.
            if (!value) continue;
            const double converted = ConvertTraverseLength(*value, toEnglish);
            grid->SetCell(r, c, Qs(TraverseValueKept(converted)), Qs(TraverseValueText(converted, system)));
        }
    }
    grid->EndUpdate();
    // The current point is converted the same way; its azimuth needs no conversion.
    state_.north = ConvertTraverseLength(state_.north, toEnglish);
    state_.east = ConvertTraverseLength(state_.east, toEnglish);
    gridSystem_ = system;
    // When locked, the header captions are rebuilt from the start entries' current texts. When
    // unlocked, the captions are empty and only the widths are refitted.
    if (locked_) {
        SetStartCaptions();
    } else {
        RefitAllColumns();
    }
    // Re-running the mode set-up relabels the units for the new system and empties the data
    // entries.
    SetUpMode(selectedOption());
}

// Writes the start northing and easting with their units first, then DataLines, then the log as a
// grid.
void TraversesInverses::WriteReport(ReportWriter& w) {
    w.SectionHeading("Data Entered");
    w.Line(What(0), StartNorth(), Units(0));
    w.Line(What(1), StartEast(), Units(1));
    w.DataLines();
    w.SectionHeading("Results");
    w.Grid(GridForReport(*dxGrid1()));
}

// The window is created without a parent.
QWidget* CreateTraversesInverses() { return new TraversesInverses(); }

}  // namespace velmora
