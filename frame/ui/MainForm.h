#pragma once
// The launcher window "VELMORA": caption strip, the menu labels "File",
// "Options" and "Help" with their pop-up menus, and the toolbar of the six
// calculator groups. It owns the process: its load refuses a second instance
// when the settings say so, and closing it saves the options and ends the program.
#include "frame/ui/ProgramSettings.h"
#include "frame/ui/ToolTable.h"

#include <QLabel>
#include <QStringList>
#include <QToolBar>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QApplication;
class QMenu;
class QTimer;
class QToolButton;
class QWidgetAction;

namespace velmora {

class CFormBorder;
class CaptionStrip;
class InstanceLock;

// A label that reports a click, as the menu labels do.
class MenuLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The group toolbar; it keeps its right button to itself for its own customisation menu.
class MainToolbar : public QToolBar {
    Q_OBJECT
public:
    using QToolBar::QToolBar;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class MainForm : public QWidget {
    Q_OBJECT
public:
    struct StartOptions {
        QStringList arguments;  // the command line without the program's name
        QString lockFolder;     // where the instance slots live; empty for the default
    };

    explicit MainForm(QWidget* parent = nullptr);
    ~MainForm() override;

    // The window's load. False when the start is refused because another
    // instance runs: then the beep and the message have been given, only
    // "Multiple Instances" was written, and the window must not be shown.
    bool Load(const StartOptions& options);

    // Default Units: ticks "English" (1) or "Metric" (2) and sets the system of new calculators.
    void SetDefaultUnits(int system);
    void ReturnToDefaultSettings();
    // Pops up the menu of a menu label (0 File, 1 Options, 2 Help) just under it.
    // From the keyboard (Alt+letter, F10) its first item is made the current one.
    void ShowLabelMenu(int index, bool fromKeyboard = false);

    // The toolbar's layout: read back, applied, and kept in the settings.
    ToolbarLayout CurrentToolbarLayout() const;
    void ApplyToolbarLayout(const ToolbarLayout& layout);
    void RestoreToolbarLayout();
    void SaveToolbarLayout();

    QToolButton* GroupButton(ToolGroup group) const;
    QMenu* GroupMenu(ToolGroup group) const;
    CFormBorder* Border() const { return border_; }
    QTimer* Timer1() const;

    // Controls, by their names.
    QWidget* Picture2 = nullptr;
    CaptionStrip* Picture1 = nullptr;
    QWidget* Picture3 = nullptr;
    QToolButton* btnCaptionMin = nullptr;
    QToolButton* btnCaptionClose = nullptr;
    std::array<MenuLabel*, 3> mnuLabel{};
    MainToolbar* Toolbar1 = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuOptions = nullptr;
    QMenu* mnuHelp = nullptr;
    QMenu* mnuDefaultUnits = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuPrintPreviewOn = nullptr;
    QAction* mnuOptionEnglish = nullptr;
    QAction* mnuOptionMetric = nullptr;
    QAction* mnuOptionDefaults = nullptr;
    QAction* mnuHelpTool = nullptr;
    QAction* mnuHelpAbout = nullptr;
    QAction* mnuConvertMode = nullptr;

signals:
    // The quit went ahead: settings saved, other windows gone; the process may end.
    void programEnded();

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildToolbar();
    void ShowToolbarCustomizeMenu(const QPoint& pos);
    void ApplyDesktopColor();
    void CentreOnScreen();
    // Makes a menu's first usable item the current one, for the keyboard.
    static void SelectFirstItem(QMenu* menu);

    CFormBorder* border_ = nullptr;
    std::unique_ptr<InstanceLock> instanceLock_;
    std::array<QToolButton*, ToolGroupCount> groupButtons_{};
    std::array<QMenu*, ToolGroupCount> groupMenus_{};
    std::array<QWidgetAction*, ToolGroupCount> groupActions_{};
    ToolbarLayout layout_;
};

// The main window of the running program, null when there is none.
MainForm* TheMainForm();

// The program: shows the main window (its load first), lets pending events
// run once, restores the toolbar layout and runs until the main window ends it.
int RunProgram(QApplication& app);

}  // namespace velmora
