/*
 * Builds and runs the program's main window. It holds a caption strip, three text labels that act
 * as a menu bar over hidden pop-up menus, and a toolbar of group buttons that each drop a menu of
 * calculators. RunProgram creates the form and calls Load, which runs the instance test before any
 * other setting and may refuse the start. It then restores the saved toolbar layout and runs the
 * event loop until closeEvent emits programEnded. The toolbar's order and visibility live in
 * layout_, which only ApplyToolbarLayout replaces, and each change from the toolbar's context menu
 * is saved at once. closeEvent may ask before quitting, saves the settings and disposes of every
 * other loaded window.
 */
#include "frame/ui/MainForm.h"

#include "frame/ui/AboutWindows.h"
#include "frame/ui/AppState.h"
#include "frame/ui/CaptionStrip.h"
#include "frame/ui/FormBorder.h"
#include "frame/ui/Help.h"
#include "frame/ui/InstanceLock.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/report/FormReport.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QWidgetAction>

namespace velmora {

namespace {

// Window sizes are designed in twips, 15 to a pixel.
constexpr int Tw(int twips) { return (twips + 7) / 15; }

// Guarded pointer, set at the end of the constructor; TheMainForm returns null once the form is
// destroyed.
QPointer<MainForm> g_mainForm;

}  // namespace

MainForm* TheMainForm() { return g_mainForm.data(); }

// ---------------------------------------------------------------------------

void MenuLabel::mousePressEvent(QMouseEvent* event) {
    // Keep the press: a label press must not drag the window.
    event->accept();
}

void MenuLabel::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // clicked fires only when the left button is released inside the label, so pressing and then
    // dragging off the label cancels.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}

// Right-button presses and releases go no further; QToolBar's own handling sees only the other
// buttons.
void MainToolbar::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QToolBar::mousePressEvent(event);
}

void MainToolbar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QToolBar::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------

MainForm::MainForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("VELMORA"));
    setAttribute(Qt::WA_QuitOnClose, false);  // the quit question decides when the program ends
    move(Tw(240), Tw(570));                    // the designed place; never centred at start-up
    // Worked through Tw: 6380 twips is (6380+7)/15 = 425 pixels wide and 1635 twips is 109 pixels
    // high.
    resize(Tw(6380), Tw(1635));

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    // Holds the caption, labels and toolbar; resizeEvent keeps its width equal to the form's.
    Picture2->setGeometry(0, 0, width(), Tw(1560));

    Picture1 = new CaptionStrip(QStringLiteral("VELMORA"), Picture2);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, width(), Tw(570));

    // Placed by resizeEvent, which anchors Close to the right edge and Minimize just left of it.
    btnCaptionMin = Picture1->AddButton(CaptionMinimizeGlyph(), QStringLiteral("btnCaptionMin"), QStringLiteral("Minimize"));
    btnCaptionClose = Picture1->AddButton(CaptionCloseGlyph(), QStringLiteral("btnCaptionClose"), QStringLiteral("Close"));
    connect(btnCaptionMin, &QToolButton::clicked, this, [this] { showMinimized(); });
    connect(btnCaptionClose, &QToolButton::clicked, this, [this] { close(); });

    Picture3 = new QWidget(Picture2);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    const std::array<const char*, 3> labelTexts = {"File", "Options", "Help"};
    const std::array<int, 3> labelLefts = {120, 840, 1800};
    const std::array<Qt::Key, 3> labelKeys = {Qt::Key_F, Qt::Key_O, Qt::Key_H};
    // Sized from the font, so no letter is cut at any scale.
    const QFontMetrics metrics(font());
    // Tw(255) = 17 pixels is the floor; a taller font raises it to the font's line height plus 2.
    const int labelHeight = std::max(Tw(255), metrics.height() + 2);
    // The labels sit Tw(60) = 4 pixels below this strip's top, so the strip is that much taller
    // than a label.
    Picture3->setGeometry(0, Tw(600), Tw(8355), Tw(60) + labelHeight);
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::fromLatin1(labelTexts[static_cast<std::size_t>(i)]);
        // The first letter is underlined: Alt with it opens the menu.
        auto* label = new MenuLabel(QStringLiteral("<u>%1</u>%2").arg(text.left(1), text.mid(1)), Picture3);
        label->setObjectName(QStringLiteral("mnuLabel%1").arg(i));
        label->setTextFormat(Qt::RichText);
        // The plain word, without the underline markup, is what assistive tools read.
        label->setAccessibleName(text);
        label->setGeometry(Tw(labelLefts[static_cast<std::size_t>(i)]), Tw(60),
                           std::max(Tw(735), metrics.horizontalAdvance(text) + 4), labelHeight);
        label->setCursor(Qt::PointingHandCursor);
        connect(label, &MenuLabel::clicked, this, [this, i] { ShowLabelMenu(i); });
        auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | labelKeys[static_cast<std::size_t>(i)]), this);
        // Alt passes fromKeyboard, so the menu opens with its first usable item active, unlike a
        // mouse click.
        connect(shortcut, &QShortcut::activated, this, [this, i] { ShowLabelMenu(i, true); });
        mnuLabel[static_cast<std::size_t>(i)] = label;
    }
    // F10 opens the first menu, as it opens a menu bar; Left and Right move between the three.
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, [this] { ShowLabelMenu(0, true); });

    // The hidden top-level menus, shown only as pop-ups under their labels.
    mnuFile = new QMenu(QStringLiteral("File"), this);
    mnuExit = mnuFile->addAction(QStringLiteral("Exit"));
    connect(mnuExit, &QAction::triggered, this, [this] { close(); });

    mnuOptions = new QMenu(QStringLiteral("Options"), this);
    mnuPrintPreviewOn = mnuOptions->addAction(QStringLiteral("Print Preview On"));
    mnuPrintPreviewOn->setCheckable(true);
    mnuPrintPreviewOn->setChecked(true);
    // The tick only updates the shared app state; it reaches the settings file through closeEvent.
    connect(mnuPrintPreviewOn, &QAction::toggled, this, [](bool on) { App().PrintPreviewOn = on; });
    mnuDefaultUnits = mnuOptions->addMenu(QStringLiteral("Default Units"));
    mnuOptionEnglish = mnuDefaultUnits->addAction(QStringLiteral("English"));
    mnuOptionMetric = mnuDefaultUnits->addAction(QStringLiteral("Metric"));
    // Two plain ticks, not a group: a stored system other than 1 or 2 ticks neither.
    mnuOptionEnglish->setCheckable(true);
    mnuOptionMetric->setCheckable(true);
    // Both items are checkable, so a click first flips the tick; SetDefaultUnits then clears both
    // ticks and sets one again, so clicking the item already ticked leaves it ticked.
    connect(mnuOptionEnglish, &QAction::triggered, this, [this] { SetDefaultUnits(1); });
    connect(mnuOptionMetric, &QAction::triggered, this, [this] { SetDefaultUnits(2); });
    mnuOptionDefaults = mnuOptions->addAction(QStringLiteral("Return to Default Settings"));
    connect(mnuOptionDefaults, &QAction::triggered, this, [this] { ReturnToDefaultSettings(); });

    mnuHelp = new QMenu(QStringLiteral("Help"), this);
    // The filter sees key presses in the three label menus, so Left and Right can move between
    // them.
    for (QMenu* m : {mnuFile, mnuOptions, mnuHelp}) m->installEventFilter(this);
    mnuHelpTool = mnuHelp->addAction(QStringLiteral("Help"));
    mnuHelpAbout = mnuHelp->addAction(QStringLiteral("About"));
    // Never shown and never clickable: its tick shows the calculators' units toolbar.
    mnuConvertMode = mnuHelp->addAction(QString());
    mnuConvertMode->setCheckable(true);
    mnuConvertMode->setChecked(true);
    mnuConvertMode->setVisible(false);
    // Taken from the action's tick once; the action is invisible, so no menu click can change it.
    App().ShowUnitsToolbar = mnuConvertMode->isChecked();
    connect(mnuHelpTool, &QAction::triggered, this, [this] { ShowHelpPage(this, QStringLiteral("Index.html")); });
    // F1 opens the help index, as Help in the Help menu does.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, mnuHelpTool, &QAction::trigger);
    connect(mnuHelpAbout, &QAction::triggered, this, [] { ShowAbout(); });

    Toolbar1 = new MainToolbar(Picture2);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Right-click emits customContextMenuRequested with a toolbar-local position, which the
    // customise menu maps to the screen.
    Toolbar1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Toolbar1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowToolbarCustomizeMenu(pos); });
    BuildToolbar();
    // Below the lower of two points: the designed Tw(960) = 64 pixels, or 3 pixels under the label
    // strip's last row, so a large font pushes the toolbar down.
    Toolbar1->setGeometry(0, std::max(Tw(960), Picture3->geometry().bottom() + 3), width(), Tw(570));

    // Wide enough for every group button.
    setMinimumWidth(std::max(Tw(6380), Toolbar1->sizeHint().width()));
    // Widens the designed size only when the toolbar needs more; the form is never made narrower
    // here.
    if (width() < minimumWidth()) resize(minimumWidth(), height());
    setMinimumHeight(Tw(1635));
    // Set last, so TheMainForm reaches only a fully built form.
    g_mainForm = this;
}

MainForm::~MainForm() = default;

void MainForm::BuildToolbar() {
    // One button, one menu and one action per group, each stored at its position g in the three
    // arrays.
    for (int g = 0; g < ToolGroupCount; ++g) {
        const ToolGroup group = ToolGroupAt(g);
        const QString name = QString::fromLatin1(ToolGroupName(group));
        auto* menu = new QMenu(name, this);
        menu->setObjectName(QStringLiteral("mnu") + name);
        for (const ToolInfo& info : ToolTable()) {
            if (info.group != group) continue;
            const QString key = QString::fromLatin1(info.key);
            QAction* item = menu->addAction(QString::fromLatin1(info.menuText));
            item->setData(key);
            // A calculator not built yet is listed, but cannot be chosen.
            item->setEnabled(ToolHasFactory(key));
            // The key is captured by value, so each item opens its own tool.
            connect(item, &QAction::triggered, this, [key] { OpenTool(key); });
        }
        // Created without a parent; setDefaultWidget makes the action its owner.
        auto* button = new QToolButton;
        button->setObjectName(QStringLiteral("btn") + name);
        button->setText(name);
        button->setMenu(menu);
        // A click on the face or the arrow drops the menu, as do Space, Enter and Down.
        button->setPopupMode(QToolButton::InstantPopup);
        button->setToolButtonStyle(Qt::ToolButtonTextOnly);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setAccessibleName(name);
        // The form's filter lets Enter, Return and Down drop this button's menu, which Space
        // already does.
        button->installEventFilter(this);
        auto* action = new QWidgetAction(this);
        action->setDefaultWidget(button);
        action->setText(name);
        groupButtons_[static_cast<std::size_t>(g)] = button;
        groupMenus_[static_cast<std::size_t>(g)] = menu;
        groupActions_[static_cast<std::size_t>(g)] = action;
    }
    // Until this call the buttons are on no toolbar; it adds them in the designed order.
    ApplyToolbarLayout(DesignedToolbarLayout());
}

QToolButton* MainForm::GroupButton(ToolGroup group) const {
    // Looks the button up by the group's own value used as an index.
    return groupButtons_[static_cast<std::size_t>(group)];
}

QMenu* MainForm::GroupMenu(ToolGroup group) const { return groupMenus_[static_cast<std::size_t>(group)]; }

QTimer* MainForm::Timer1() const { return PendingToolTimer(); }

ToolbarLayout MainForm::CurrentToolbarLayout() const { return layout_; }

void MainForm::ApplyToolbarLayout(const ToolbarLayout& layout) {
    // clear removes every action, so only the groups the layout names are shown on the bar again.
    Toolbar1->clear();
    for (const ToolbarEntry& entry : layout) {
        for (int g = 0; g < ToolGroupCount; ++g) {
            // Entries are matched to groups by name. An entry that names no group adds nothing to
            // the bar but stays in layout_. A name given twice leaves its button once, with the
            // visibility of the last entry, because a widget holds each action only once.
            if (entry.name != QLatin1String(ToolGroupName(ToolGroupAt(g)))) continue;
            QWidgetAction* action = groupActions_[static_cast<std::size_t>(g)];
            Toolbar1->addAction(action);
            action->setVisible(entry.visible);
        }
    }
    layout_ = layout;
}

void MainForm::RestoreToolbarLayout() {
    // Nothing saved, or nothing readable: the designed order stays.
    if (const auto saved = ReadToolbarLayout()) ApplyToolbarLayout(*saved);
}

void MainForm::SaveToolbarLayout() { WriteToolbarLayout(layout_); }

void MainForm::ShowToolbarCustomizeMenu(const QPoint& pos) {
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The button under the mouse can be moved; every button can be shown or hidden.
    int under = -1;
    QAction* at = Toolbar1->actionAt(pos);
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        for (int g = 0; g < ToolGroupCount; ++g) {
            if (groupActions_[static_cast<std::size_t>(g)] == at &&
                layout_[i].name == QLatin1String(ToolGroupName(ToolGroupAt(g)))) {
                under = static_cast<int>(i);
            }
        }
    }
    // Every choice in this menu goes through here, so the toolbar and the saved layout never
    // differ.
    auto change = [this](ToolbarLayout next) {
        ApplyToolbarLayout(next);
        SaveToolbarLayout();  // a rearranged toolbar is kept at once
    };
    if (under >= 0) {
        const QString name = layout_[static_cast<std::size_t>(under)].name;
        QAction* left = menu->addAction(QStringLiteral("Move %1 Left").arg(name));
        // Left is disabled on the first entry and Right on the last, so the swaps below never go
        // out of range.
        left->setEnabled(under > 0);
        connect(left, &QAction::triggered, this, [this, under, change] {
            ToolbarLayout next = layout_;
            // With under at 2, this swaps entries 2 and 1, which moves that button one place left.
            std::swap(next[static_cast<std::size_t>(under)], next[static_cast<std::size_t>(under - 1)]);
            change(next);
        });
        QAction* right = menu->addAction(QStringLiteral("Move %1 Right").arg(name));
        right->setEnabled(under + 1 < static_cast<int>(layout_.size()));
        connect(right, &QAction::triggered, this, [this, under, change] {
            ToolbarLayout next = layout_;
            std::swap(next[static_cast<std::size_t>(under)], next[static_cast<std::size_t>(under + 1)]);
            change(next);
        });
        menu->addSeparator();
    }
    for (std::size_t i = 0; i < layout_.size(); ++i) {
        QAction* show = menu->addAction(layout_[i].name);
        show->setCheckable(true);
        show->setChecked(layout_[i].visible);
        // The entry's name is captured rather than its index, so the toggle changes every entry of
        // that name in the layout of the moment.
        connect(show, &QAction::toggled, this, [this, name = layout_[i].name, change](bool on) {
            ToolbarLayout next = layout_;
            for (ToolbarEntry& e : next) {
                if (e.name == name) e.visible = on;
            }
            change(next);
        });
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("Reset Toolbar")), &QAction::triggered, this,
            [change] { change(DesignedToolbarLayout()); });
    // popup returns at once; the WA_DeleteOnClose attribute frees the menu when it closes.
    menu->popup(Toolbar1->mapToGlobal(pos));
}

// Returns false only when another instance runs and the setting forbids a second one; RunProgram
// then deletes the form.
bool MainForm::Load(const StartOptions& options) {
    resize(std::max(Tw(6380), minimumWidth()), Tw(1635));
    border_ = CFormBorder::Install(this, true);
    Picture1->Attach(border_);
    AppState& app = App();
    // A default that holds when the stored units are neither 1 nor 2, since SetDefaultUnits then
    // leaves DefaultSystem alone.
    app.DefaultSystem = 1;

    // The instance test comes before any other option is read: a refused
    // start changes nothing but this written-back value.
    const QString multiple = GetSetting(QStringLiteral("Window"), QStringLiteral("Multiple Instances"), QStringLiteral("0"));
    SaveSetting(QStringLiteral("Window"), QStringLiteral("Multiple Instances"), multiple);
    instanceLock_ = std::make_unique<InstanceLock>(options.lockFolder);
    // Enter returns true when the lock file cannot be opened, so a failure to lock never blocks
    // the start.
    if (!instanceLock_->Enter(MultipleInstancesAllowed(multiple))) {
        // Destroying the lock closes its file, which drops any slot it held, before the message
        // waits for the user.
        instanceLock_.reset();
        Beep();
        ShowMessage(nullptr, QMessageBox::Information, QStringLiteral("You are already running Velmora"));
        return false;
    }

    // Cleared before any tool can open, so nothing from an earlier placement is carried over.
    app.SavedToolPlace.reset();
    const ProgramSettings settings = LoadSettings();
    app.DesktopColor = settings.DesktopColor;
    mnuPrintPreviewOn->setChecked(settings.PrintPreviewOn);
    app.PrintPreviewOn = settings.PrintPreviewOn;
    SetDefaultUnits(settings.Units);
    ApplyDesktopColor();
    RegisterLoadedWindow(this);

    // All arguments are joined with spaces and upper-cased into one tool key, so "ab" and "cd"
    // become "AB CD". Any argument starts the form minimised while the timer opens that tool.
    const QString commandLine = options.arguments.join(QLatin1Char(' '));
    bool minimised = false;
    if (!commandLine.isEmpty()) {
        app.PendingToolKey = commandLine.toUpper();
        StartPendingToolTimer();
        minimised = true;
    }
    if (minimised) {
        showMinimized();
    } else {
        show();
    }
    return true;
}

void MainForm::SetDefaultUnits(int system) {
    AppState& app = App();
    // Both ticks are cleared first. Only 1 or 2 ticks one and sets DefaultSystem, while
    // UnitsNumber takes any value: 3 leaves no tick, DefaultSystem unchanged and UnitsNumber at 3.
    mnuOptionEnglish->setChecked(false);
    mnuOptionMetric->setChecked(false);
    if (system == 1) {
        mnuOptionEnglish->setChecked(true);
        app.DefaultSystem = 1;
    } else if (system == 2) {
        mnuOptionMetric->setChecked(true);
        app.DefaultSystem = 2;
    }
    app.UnitsNumber = system;
}

void MainForm::ApplyDesktopColor() {
    QPalette pal = palette();
    // The stored colour is read against the application's palette.
    pal.setColor(QPalette::Window, ColorFromStored(App().DesktopColor, QApplication::palette()));
    setPalette(pal);
    // Without auto-fill the palette's Window colour would not be painted behind the children.
    setAutoFillBackground(true);
}

void MainForm::CentreOnScreen() {
    // Falls back to the primary screen when the form has none yet; with no screen at all the form
    // stays where it is.
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!s) return;
    const QRect g = s->geometry();
    // On a 1920 by 1080 screen at the origin, a 425 by 109 form moves to (960 - 212, 540 - 54),
    // which is (748, 486).
    move(g.x() + g.width() / 2 - width() / 2, g.y() + g.height() / 2 - height() / 2);
}

void MainForm::ReturnToDefaultSettings() {
    hide();
    App().DesktopColor = LightGreyColor;
    ApplyDesktopColor();
    // Checking the item emits toggled only when it was unticked, and that handler sets
    // PrintPreviewOn back to true. The unit ticks set here are set again by SetDefaultUnits(1)
    // below, which also resets the app's unit values.
    mnuPrintPreviewOn->setChecked(true);
    mnuOptionEnglish->setChecked(true);
    mnuOptionMetric->setChecked(false);
    show();
    CentreOnScreen();
    SetDefaultUnits(1);
}

void MainForm::ShowLabelMenu(int index, bool fromKeyboard) {
    QMenu* menus[] = {mnuFile, mnuOptions, mnuHelp};
    // An index outside 0 to 2 does nothing.
    if (index < 0 || index > 2) return;
    for (QMenu* m : menus) {
        // Hides the other label menus, so only one is open at a time.
        if (m != menus[index] && m->isVisible()) m->hide();
    }
    const MenuLabel* label = mnuLabel[static_cast<std::size_t>(index)];
    // Just under the label, in window coordinates.
    const QPoint corner(Picture3->x() + label->x(), Picture3->y() + label->y() + label->height());
    menus[index]->popup(mapToGlobal(corner));
    if (fromKeyboard) SelectFirstItem(menus[index]);
}

void MainForm::SelectFirstItem(QMenu* menu) {
    for (QAction* a : menu->actions()) {
        // The first visible, enabled item that is not a separator; a menu without one gets no
        // active item.
        if (a->isVisible() && a->isEnabled() && !a->isSeparator()) {
            menu->setActiveAction(a);
            return;
        }
    }
}

bool MainForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Left and Right in an open label menu move to the neighbouring one.
        QMenu* menus[] = {mnuFile, mnuOptions, mnuHelp};
        for (int i = 0; i < 3; ++i) {
            if (watched != menus[i] || key->modifiers() != Qt::NoModifier) continue;
            // Right moves on only when the active item has no submenu, so in Options it still
            // opens Default Units.
            if (key->key() == Qt::Key_Right && !(menus[i]->activeAction() && menus[i]->activeAction()->menu())) {
                // Wraps around: Right from Help, the third menu, opens File.
                ShowLabelMenu((i + 1) % 3, true);
                return true;
            }
            if (key->key() == Qt::Key_Left) {
                // (i + 2) % 3 is the left neighbour, so Left from File opens Help.
                ShowLabelMenu((i + 2) % 3, true);
                return true;
            }
        }
        // A group button drops its menu with Enter or Down as with Space.
        auto* button = qobject_cast<QToolButton*>(watched);
        if (button && button->menu() &&
            (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Down)) {
            QMenu* menu = button->menu();
            // Drops the menu just under the button; returning true keeps the key from reaching the
            // button itself.
            menu->popup(button->mapToGlobal(QPoint(0, button->height())));
            SelectFirstItem(menu);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void MainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Guards against a resize event that arrives before the child widgets exist.
    if (!Picture2) return;
    const int w = width();
    Picture2->resize(w, Picture2->height());
    Picture1->resize(w, Picture1->height());
    Toolbar1->resize(w, Toolbar1->height());
    // Close sits Tw(480) = 32 pixels in from the right edge and Tw(120) = 8 pixels down.
    btnCaptionClose->move(w - Tw(480), Tw(120));
    btnCaptionMin->move(btnCaptionClose->x() - btnCaptionMin->width(), Tw(120));
}

void MainForm::closeEvent(QCloseEvent* event) {
    const QString warn = GetSetting(QStringLiteral("Window"), QStringLiteral("WarnOnExit"), QStringLiteral("1"));
    // The value read, with "1" as its default, is written back to the same setting.
    SaveSetting(QStringLiteral("Window"), QStringLiteral("WarnOnExit"), warn);
    // The count includes this form, which Load registers, so the question comes only when another
    // window is open and the warning setting reads 1.
    if (SettingNumber(warn) == 1.0 && LoadedWindowCount() > 1) {
        const auto answer = ShowMessage(this, QMessageBox::Question,
                                        QStringLiteral("Are you sure you want to quit?\nAll currently open tools will close."),
                                        {}, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
        if (answer != QMessageBox::Yes) {
            // Any answer but Yes, including closing the box, keeps the program running with
            // nothing saved.
            event->ignore();
            return;
        }
    }
    ProgramSettings settings;
    settings.DesktopColor = App().DesktopColor;
    settings.Units = App().UnitsNumber;
    settings.PrintPreviewOn = mnuPrintPreviewOn->isChecked();
    SaveSettings(settings);
    SaveToolbarLayout();
    // Once, whichever writes of the run failed: the next start will not know these settings.
    if (TakeSettingsWriteFailure()) {
        ShowMessage(this, QMessageBox::Warning,
                    QStringLiteral("Your settings could not be saved in\n%1").arg(SettingsFilePath()));
    }
    // Every other window goes with the program, without its own close handling.
    for (QWidget* w : LoadedWindows()) {
        if (w == this) continue;
        w->hide();
        // deleteLater frees the windows once control returns to the event loop, after this handler
        // ends.
        w->deleteLater();
    }
    // Gives the instance slot back as the form closes, so the slot does not stay held until the
    // process exits.
    instanceLock_.reset();
    event->accept();
    // RunProgram connects this to quit through a queued connection, so the loop ends only after
    // closeEvent has returned.
    emit programEnded();
}

int RunProgram(QApplication& app) {
    // The loop ends only through programEnded; the form itself does not quit on close either.
    app.setQuitOnLastWindowClosed(false);
    // Every window's Print button reaches the report chain.
    InstallReportChain();
    auto* form = new MainForm;
    MainForm::StartOptions options;
    // mid(1) drops the program's own path, leaving only the user's arguments.
    options.arguments = QCoreApplication::arguments().mid(1);
    if (!form->Load(options)) {
        delete form;
        // A refused start exits with 0, without running the event loop.
        return 0;
    }
    QObject::connect(form, &MainForm::programEnded, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    // Events queued by Load are handled before the saved toolbar layout replaces the designed one.
    QCoreApplication::processEvents();
    form->RestoreToolbarLayout();
    const int rc = QApplication::exec();
    // The form is deleted only after the loop ends, so the code that quit it has finished using
    // it.
    delete form;
    return rc;
}

}  // namespace velmora
