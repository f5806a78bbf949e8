#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolFormInternal.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/AppState.h"
#include "frame/ui/CaptionStrip.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/FormBorder.h"
#include "frame/ui/Headings.h"
#include "frame/ui/Help.h"
#include "frame/ui/Placement.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/grid/GridHelpers.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>
#include <QShortcut>
#include <QShowEvent>
#include <QToolBar>
#include <QToolButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <utility>

#include <algorithm>
#include <cmath>
#include <exception>
#include <optional>

namespace velmora {

namespace {

QString Indexed(const char* name, int i) { return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i); }

}  // namespace

// ---------------------------------------------------------------------------

SimpleStatusBar::SimpleStatusBar(QWidget* parent) : QStatusBar(parent), label_(new QLabel(this)) {
    label_->setObjectName("statusText");
    // Messages quote what the user pasted: shown as written, never read as markup.
    label_->setTextFormat(Qt::PlainText);
    label_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    addWidget(label_, 1);
    setSizeGripEnabled(true);
}

void SimpleStatusBar::SetSimpleText(const QString& text) {
    text_ = text;
    label_->setText(text);
    setAccessibleName(text);
}

// ---------------------------------------------------------------------------

ToolForm::ToolForm(ToolDeclaration declaration, QWidget* parent) : QWidget(parent), decl_(std::move(declaration)) {
    setWindowFlag(Qt::FramelessWindowHint, true);
    setWindowTitle(decl_.caption);
    setProperty("Tag", decl_.toolKey);
    SetUpRefusalRules();
    Build();
    rules_->SetMainGrid(grid_);
    // Borderless, dragged by its caption strip, with our own system menu.
    CFormBorder::Install(this)->AddCaptionStrip(captionStrip_);
    const QSize hint = sizeHint();
    resize(std::max(decl_.designSize.width(), hint.width()), std::max(decl_.designSize.height(), hint.height()));
    // The design size is the smallest the window lays itself out in: its grid
    // never shrinks below its load size.
    setMinimumSize(size());
}

ToolForm::~ToolForm() {
    // ~QWidget destroys the children after this: a focused entry then loses
    // the focus and an open cell editor commits while this window is no
    // longer a ToolForm. No handler of this window may run then.
    emit Destroying();
    for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
    // An editor still open commits while the children are destroyed: no grid asks this window then.
    for (Grid* grid : findChildren<Grid*>()) {
        grid->unitSystem = nullptr;
        grid->commitWithheld = nullptr;
    }
}

QString ToolForm::Tag() const { return property("Tag").toString(); }

void ToolForm::Build() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    BuildCaptionStrip(root);
    BuildBody(root);
    BuildCommandStrip(root);
    status_ = new SimpleStatusBar(this);
    status_->setObjectName("status");
    root->addWidget(status_);
}

void ToolForm::BuildCaptionStrip(QVBoxLayout* root) {
    auto* strip = new CaptionStrip(decl_.caption, this);
    strip->setObjectName("Picture1(1)");
    // 570 twips, or the caption's own height where its font needs more.
    strip->setFixedHeight(std::max(38, strip->sizeHint().height()));
    captionStrip_ = strip;
    auto* layout = static_cast<QHBoxLayout*>(strip->layout());
    layout->setSpacing(4);
    auto add = [&](const QString& text, const char* name, const QString& tip) {
        QToolButton* b = strip->AddButton(text, name, tip);
        b->setAccessibleName(tip);
        layout->addWidget(b);
        return b;
    };
    btnCaptionHelp_ = add(CaptionHelpGlyph(), "btnCaptionHelpAll", "Help");
    btnCaptionMin_ = add(CaptionMinimizeGlyph(), "btnCaptionMin", "Minimize");
    btnCaptionClose_ = add(CaptionCloseGlyph(), "btnCaptionClose", "Close");
    connect(btnCaptionHelp_, &QToolButton::clicked, this, &ToolForm::ShowHelp);
    // F1 anywhere in the window opens its help page, as the caption's "?" does.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &ToolForm::ShowHelp);
    connect(btnCaptionMin_, &QToolButton::clicked, this, &ToolForm::MinimizeForm);
    connect(btnCaptionClose_, &QToolButton::clicked, this, &ToolForm::CloseForm);
    root->addWidget(captionStrip_);
}

void ToolForm::BuildBody(QVBoxLayout* root) {
    auto* body = new QWidget(this);
    body->setObjectName("body");
    auto* bodyLayout = new QVBoxLayout(body);
    bodyLayout->setContentsMargins(10, 8, 10, 6);
    auto* top = new QHBoxLayout();
    top->setSpacing(14);


    int whatIndex = 0;
    int unitIndex = 0;
    // An entry's row or a result's: both are laid out alike.
    auto makeRow = [&](QGridLayout* grid, int row, const auto& d, ValueEditor* editor, QLabel*& description,
                       QLabel*& unit) {
        description = new QLabel(d.description, body);
        if (!d.labelName.isEmpty()) {
            description->setObjectName(d.labelName);
        } else {
            description->setObjectName(Indexed("What", whatIndex++));
            what_.push_back(description);
        }
        description->setBuddy(editor);
        editor->SetTag(d.kind);
        editor->setAccessibleName(d.description);
        editor->setMinimumWidth(110);
        grid->addWidget(description, row, 0);
        grid->addWidget(editor, row, 1);
        unit = nullptr;
        if (!d.unitTag.isEmpty() || !d.unitCaption.isEmpty()) {
            unit = new QLabel(d.unitCaption, body);
            unit->setObjectName(Indexed("Units", unitIndex++));
            unit->setProperty("Tag", d.unitTag);
            unit->setMinimumWidth(28);
            units_.push_back(unit);
            grid->addWidget(unit, row, 2);
        }
    };

    // Entries on the left.
    auto* left = new QVBoxLayout();
    if (!decl_.entryHeading.isEmpty()) left->addWidget(NewHeading(decl_.entryHeading, "Label2", body));
    auto* entryGrid = new QGridLayout();
    entryGrid->setHorizontalSpacing(8);
    entryGrid->setVerticalSpacing(4);
    entryGrid->setColumnStretch(1, 1);
    for (int i = 0; i < static_cast<int>(decl_.entries.size()); ++i) {
        auto* editor = new ValueEditor(ValueEditor::Role::Entry, body);
        editor->setObjectName(Indexed("dxSpinEdit1", i));
        QLabel* description = nullptr;
        QLabel* unit = nullptr;
        makeRow(entryGrid, i, decl_.entries[i], editor, description, unit);
        entries_.push_back(editor);
        editors_.push_back(editor);
        TrackComputed(editor);
        entryDescriptions_.push_back(description);
        entryUnits_.push_back(unit);
        AddEntryHandling(editor, decl_.entries[i].handling);
    }
    left->addLayout(entryGrid);
    entryExtras_ = new QVBoxLayout();
    left->addLayout(entryExtras_);
    left->addStretch(1);
    top->addLayout(left, 1);

    // The divider and the results on the right.
    if (!decl_.results.empty()) {
        auto* line = NewDivider("Line1", Qt::Vertical, body);
        top->addWidget(line);
    }
    auto* right = new QVBoxLayout();
    if (!decl_.results.empty() && !decl_.resultHeading.isEmpty())
        right->addWidget(NewHeading(decl_.resultHeading, "Label1", body));
    auto* resultGrid = new QGridLayout();
    resultGrid->setHorizontalSpacing(8);
    resultGrid->setVerticalSpacing(4);
    resultGrid->setColumnStretch(1, 1);
    for (int i = 0; i < static_cast<int>(decl_.results.size()); ++i) {
        auto* editor = new ValueEditor(ValueEditor::Role::Result, body);
        editor->setObjectName(Indexed("dxTextEdit1", i));
        QLabel* description = nullptr;
        QLabel* unit = nullptr;
        makeRow(resultGrid, i, decl_.results[i], editor, description, unit);
        results_.push_back(editor);
        editors_.push_back(editor);
        TrackComputed(editor);
        resultDescriptions_.push_back(description);
        resultUnits_.push_back(unit);
    }
    right->addLayout(resultGrid);
    resultExtras_ = new QVBoxLayout();
    right->addLayout(resultExtras_);
    right->addStretch(1);
    top->addLayout(right, 1);
    bodyLayout->addLayout(top, 0);

    // The grid below takes the window's growth.
    if (decl_.hasGrid || !decl_.gridColumns.empty()) {
        grid_ = new Grid(body);
        grid_->setObjectName("dxGrid1");
        grid_->setAccessibleName(decl_.caption + " table");
        // A cell's refused paste is told in the status bar (see eventFilter).
        WatchGrid(grid_);
        for (const auto& c : decl_.gridColumns) {
            const int column = grid_->AddColumn(c.caption, c.width);
            grid_->SetColumnReadOnly(column, c.readOnly);
            // A declared column the user types into holds numbers, under the frame's cell rules.
            if (!c.readOnly) grid_->SetColumnNumeric(column, true);
        }
        // A column the switch writes in its kind's format shows a value the
        // user commits in that format too, so that a switch there and back
        // gives the text shown before it. A window's own rule replaces this.
        std::vector<QString> formatted;
        for (const auto& c : decl_.gridColumns) formatted.push_back(c.convertCells ? c.unitKind : QString());
        if (std::any_of(formatted.begin(), formatted.end(), [](const QString& kind) { return !kind.isEmpty(); }))
            ShowCommittedCells(*grid_, [formatted](int column, const QString& value, MeasurementSystem system) {
                if (column < 0 || column >= static_cast<int>(formatted.size()) || formatted[column].isEmpty())
                    return std::optional<QString>();
                return PatternCellText(value, DisplayFormatFor(system, Std(formatted[column])));
            });
        if (decl_.gridStretchColumns) grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        grid_->setMinimumHeight(120);
        bodyLayout->addWidget(grid_, 1);
    } else {
        bodyLayout->addStretch(1);
    }
    root->addWidget(NewBodyScroller(this, body), 1);
}

namespace {
// A command button is at least the classic 81 pixels wide, and always leaves
// a margin of about two characters' width around its caption.
int CommandButtonWidth(const QPushButton& button) {
    const QFontMetrics metrics = button.fontMetrics();
    return std::max(81, metrics.horizontalAdvance(QString(button.text()).remove('&')) + 4 * metrics.averageCharWidth());
}
}  // namespace

void ToolForm::BuildCommandStrip(QVBoxLayout* root) {
    commandStrip_ = new QFrame(this);
    commandStrip_->setObjectName("Picture1(0)");
    commandStrip_->setFrameShape(QFrame::StyledPanel);
    auto* strip = new QHBoxLayout(commandStrip_);
    strip->setContentsMargins(8, 4, 8, 4);
    btnNewProblem_ = new QPushButton("New Problem", commandStrip_);
    btnNewProblem_->setObjectName("btnNewProblem");
    btnNewProblem_->setMinimumWidth(CommandButtonWidth(*btnNewProblem_));
    // Enter presses a command button that has the focus, as Space does (a
    // plain window has no default button, so Enter pressed elsewhere never does).
    btnNewProblem_->setAutoDefault(true);
    connect(btnNewProblem_, &QPushButton::clicked, this, &ToolForm::NewProblem);
    strip->addWidget(btnNewProblem_);

    if (decl_.hasUnits) {
        tbarUnits_ = new QToolBar(commandStrip_);
        tbarUnits_->setObjectName("tbarUnits");
        tbarUnits_->setAccessibleName("Units");
        tbarUnits_->setToolButtonStyle(Qt::ToolButtonTextOnly);
        auto* group = new QActionGroup(tbarUnits_);
        group->setExclusive(true);
        miEnglish_ = tbarUnits_->addAction("English");
        miEnglish_->setObjectName(Qs(EnglishKey));
        miEnglish_->setData(Qs(EnglishKey));
        miMetric_ = tbarUnits_->addAction("Metric");
        miMetric_->setObjectName(Qs(MetricKey));
        miMetric_->setData(Qs(MetricKey));
        for (QAction* a : {miEnglish_, miMetric_}) {
            a->setCheckable(true);
            group->addAction(a);
            // The switch follows the checked button however it came to be
            // checked (a click, Space or Return, a screen reader's Toggle); a
            // press of the button already checked switches to the system shown.
            connect(a, &QAction::toggled, this, [this, a](bool on) { UnitsToggled(a, on); });
            connect(a, &QAction::triggered, this, [this, a] {
                if (std::exchange(unitsToggled_, nullptr) != a) AskUnitsSwitch(a->data().toString());
            });
        }
        // The two buttons are Tab stops, switched with Space, like the command buttons.
        for (QAction* a : {miEnglish_, miMetric_}) {
            if (QWidget* b = tbarUnits_->widgetForAction(a)) {
                b->setFocusPolicy(Qt::StrongFocus);
                b->setObjectName(QStringLiteral("tbarUnits(%1)").arg(a->objectName()));
                b->setAccessibleName(a->text() + QStringLiteral(" units"));
            }
        }
        strip->addWidget(tbarUnits_);
    }
    strip->addStretch(1);

    auto makeButton = [this, strip](const char* name, const QString& text) {
        auto* b = new QPushButton(text, commandStrip_);
        b->setObjectName(name);
        b->setAutoDefault(true);
        b->setDefault(false);
        b->setMinimumWidth(CommandButtonWidth(*b));
        strip->addWidget(b);
        return b;
    };
    btnCalculate_ = makeButton("btnCalculate", "Calculate");
    btnCalculate_->setVisible(false);
    connect(btnCalculate_, &QPushButton::clicked, this, &ToolForm::RunCalculation);
    if (!decl_.hasCalculateButton) btnCalculate_->setEnabled(false);
    btnPrint_ = makeButton("btnPrint", "Print");
    btnPrint_->setEnabled(false);
    btnPrint_->installEventFilter(this);
    connect(btnPrint_, &QPushButton::clicked, this, &ToolForm::Print);
    btnClose_ = makeButton("btnClose", "Close");
    connect(btnClose_, &QPushButton::clicked, this, &ToolForm::CloseForm);
    root->addWidget(commandStrip_);
}

// ---------------------------------------------------------------------------
// Accessors.

ValueEditor* ToolForm::dxSpinEdit1(int i) const {
    return i >= 0 && i < EntryCount() ? entries_[i] : nullptr;
}
ValueEditor* ToolForm::dxTextEdit1(int i) const {
    return i >= 0 && i < ResultCount() ? results_[i] : nullptr;
}
QLabel* ToolForm::What(int i) const { return i >= 0 && i < static_cast<int>(what_.size()) ? what_[i] : nullptr; }
QLabel* ToolForm::Units(int i) const { return i >= 0 && i < UnitsCount() ? units_[i] : nullptr; }
QLabel* ToolForm::DescriptionOfEntry(int i) const {
    return i >= 0 && i < EntryCount() ? entryDescriptions_[i] : nullptr;
}
QLabel* ToolForm::DescriptionOfResult(int i) const {
    return i >= 0 && i < ResultCount() ? resultDescriptions_[i] : nullptr;
}
QLabel* ToolForm::UnitsOfEntry(int i) const { return i >= 0 && i < EntryCount() ? entryUnits_[i] : nullptr; }
QLabel* ToolForm::UnitsOfResult(int i) const { return i >= 0 && i < ResultCount() ? resultUnits_[i] : nullptr; }

ValueEditor* ToolForm::FieldAt(int index) const {
    if (auto* entry = findChild<ValueEditor*>(QStringLiteral("dxSpinEdit1(%1)").arg(index))) return entry;
    return findChild<ValueEditor*>(QStringLiteral("dxTextEdit1(%1)").arg(index));
}
QLabel* ToolForm::WhatAt(int index) const { return findChild<QLabel*>(QStringLiteral("What(%1)").arg(index)); }
QLabel* ToolForm::UnitLabelAt(int index) const { return findChild<QLabel*>(QStringLiteral("Units(%1)").arg(index)); }

void ToolForm::NumberControls(const std::vector<int>& entryNumbers, const std::vector<int>& resultNumbers) {
    const auto rename = [](QWidget* w, const char* name, int index) {
        if (w) w->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index));
    };
    for (int k = 0; k < EntryCount() && k < static_cast<int>(entryNumbers.size()); ++k) {
        rename(dxSpinEdit1(k), "dxSpinEdit1", entryNumbers[k]);
        rename(DescriptionOfEntry(k), "What", entryNumbers[k]);
        rename(UnitsOfEntry(k), "Units", entryNumbers[k]);
    }
    for (int k = 0; k < ResultCount() && k < static_cast<int>(resultNumbers.size()); ++k) {
        rename(dxTextEdit1(k), "dxTextEdit1", resultNumbers[k]);
        rename(DescriptionOfResult(k), "What", resultNumbers[k]);
        rename(UnitsOfResult(k), "Units", resultNumbers[k]);
    }
}

QAction* ToolForm::UnitsAction(const QString& key) const {
    switch (SystemOfKey(key)) {
    case EnglishSystem: return miEnglish_;
    case MetricSystem: return miMetric_;
    default: return nullptr;
    }
}

QString ToolForm::StatusText() const { return status_->SimpleText(); }

void ToolForm::SetDescription(QLabel* label, const QString& caption) {
    if (!label) return;
    label->setText(caption);
    if (auto* editor = qobject_cast<QWidget*>(label->buddy())) editor->setAccessibleName(caption);
}

// ---------------------------------------------------------------------------
// Load.

void ToolForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) EnsureLoaded();
}

void ToolForm::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    Load();
}


void ToolForm::Load() {
    // Every control of the window is in place now: it opens no smaller than
    // they need.
    UpdateBodyHints(this);
    resize(size().expandedTo(minimumSizeHint()));
    auto& services = FormServices();
    // Any system but English is shown as Metric, so `mese` always matches
    // the pressed units button.
    const int system = (services.defaultSystem ? services.defaultSystem() : 1) == 1 ? 1 : 2;
    if (decl_.hasUnits) mese = system;
    if (services.placeToolForm) services.placeToolForm(this);
    PrintPageWidth = 600;
    calculated_ = false;
    isEnglish_ = system == 1;
    const QString key = Qs(SystemKey(system));
    if (decl_.hasUnits) {
        if (QAction* a = UnitsAction(key)) a->setChecked(true);
        SetToolUnits(key);
    }
    SetGridCaptions(key);
    OnLoad();
    // Every grid of the window tells its refusals in the status bar, not only
    // the first: the window's own grids are all in place by now.
    WatchForSteps();
    // Tab follows what the window shows: every panel top to bottom, a row's
    // controls left to right, then the command strip.
    OrderTabsByLayout();
    if (tbarUnits_ && decl_.unitsToolbarTied && services.showUnitsToolbar)
        tbarUnits_->setVisible(services.showUnitsToolbar());
    if (decl_.clearsEditorsAtLoad) ClearTextAndSpinEdits();
    // Room for everything as the system shown words it (grid captions and
    // the window's own labels come after the unit words).
    FitToBody();
    // Its size at load is the smallest it lays itself out in, as far as the
    // screen allows: where it does not, the window fits the screen and scrolls.
    setMinimumSize(size());
    PlaceWindowOnScreen(this, pos());
}

// ---------------------------------------------------------------------------
// Custom stations.

QListWidget* ToolForm::CreateCustomStationList(QVBoxLayout* into, const QString& addTip, const QString& delTip) {
    auto* row = new QHBoxLayout();
    customStations_ = new QListWidget(this);
    customStations_->setObjectName("lstCustomStations");
    customStations_->setAccessibleName("Additional Stations list");
    customStations_->setProperty("Tag", "Station");
    customStations_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    customStations_->setMinimumHeight(60);
    customStations_->setMaximumHeight(110);
    row->addWidget(customStations_, 1);
    auto* buttons = new QVBoxLayout();
    auto makeButton = [this, buttons](const char* name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        b->setAccessibleName(tip);
        b->setFixedSize(26, 24);
        buttons->addWidget(b);
        return b;
    };
    btnAdd_ = makeButton("btnAdd", "+", addTip);
    btnDel_ = makeButton("btnDel", QString::fromUtf8("\u2212"), delTip);
    buttons->addStretch(1);
    row->addLayout(buttons);
    into->addLayout(row);
    return customStations_;
}

bool ToolForm::AddCustomStation(const QString& stationText) {
    if (!customStations_) return false;
    for (int i = 0; i < customStations_->count(); ++i) {
        if (customStations_->item(i)->text() == stationText) return false;
    }
    // Ascending station order, so the table's custom rows come in order.
    const double value = ParseNumber(Std(stationText));
    int at = customStations_->count();
    for (int i = 0; i < customStations_->count(); ++i) {
        if (ParseNumber(Std(customStations_->item(i)->text())) > value) {
            at = i;
            break;
        }
    }
    customStations_->insertItem(at, stationText);
    return true;
}

void ToolForm::DeleteSelectedCustomStations() {
    if (!customStations_) return;
    for (int i = customStations_->count() - 1; i >= 0; --i) {
        if (customStations_->item(i)->isSelected()) delete customStations_->takeItem(i);
    }
}

std::vector<double> ToolForm::CustomStationValues() const {
    std::vector<double> values;
    if (!customStations_) return values;
    for (int i = 0; i < customStations_->count(); ++i)
        values.push_back(ParseNumber(Std(customStations_->item(i)->text())));
    return values;
}

// ---------------------------------------------------------------------------
// Lifecycle families.

void ToolForm::CloseForm() {
    // Never deleted inside its own handler: closing defers the deletion.
    setAttribute(Qt::WA_DeleteOnClose, true);
    close();
}

void ToolForm::MinimizeForm() { setWindowState(windowState() | Qt::WindowMinimized); }

void ToolForm::ShowHelp() {
    if (FormServices().showHelpPage) FormServices().showHelpPage(this, decl_.helpPage);
}

void ToolForm::NewProblem() {
    if (FormServices().restartTool) FormServices().restartTool(this);
}

void ToolForm::Print() {
    // The report chain is installed by whoever sets up the services.
    if (FormServices().printReport) FormServices().printReport(*this);
}

bool ToolForm::eventFilter(QObject* watched, QEvent* event) {
    if (RefusalEvent(watched, event)) return true;
    if (ButtonKeyEvent(watched, event)) return true;
    // Print on again by any path: nothing a refusal took is left to give back.
    if (watched == btnPrint_ && event->type() == QEvent::EnabledChange && btnPrint_->isEnabled())
        rules_->SetPrintOwed(false);
    if (watched == btnPrint_ && event->type() == QEvent::MouseButtonPress && decl_.printShiftCapture) {
        // Shift held on the Print button forces a preview; a Print pressed
        // from the keyboard keeps the last value.
        const bool shift = QGuiApplication::keyboardModifiers().testFlag(Qt::ShiftModifier) ||
                           static_cast<QMouseEvent*>(event)->modifiers().testFlag(Qt::ShiftModifier);
        if (FormServices().printShiftCaptured) FormServices().printShiftCaptured(shift);
    }
    return QWidget::eventFilter(watched, event);
}

bool ToolForm::ButtonKeyEvent(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
    // Push buttons and tool buttons (the units buttons among them): a command
    // button marked to take Enter takes it itself; a check box or an option
    // is chosen with Space.
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button || !button->hasFocus() || !button->isEnabled()) return false;
    auto* push = qobject_cast<QPushButton*>(button);
    if (!(push && !push->autoDefault()) && !qobject_cast<QToolButton*>(button)) return false;
    button->click();
    return true;
}

// ---------------------------------------------------------------------------
// Services.

ToolFormServices& FormServices() {
    static ToolFormServices services = [] {
        ToolFormServices s;
        s.defaultSystem = [] { return App().DefaultSystem; };
        s.showUnitsToolbar = [] { return App().ShowUnitsToolbar; };
        s.placeToolForm = [](QWidget* w) { PlaceToolForm(w); };
        s.restartTool = [](QWidget* w) { RestartTool(w); };
        s.showHelpPage = [](QWidget* w, const QString& page) { ShowHelpPage(w, page); };
        return s;
    }();
    return services;
}

}  // namespace velmora
