#pragma once
// The borderless window frame every window of the program uses: no title bar
// of the platform's, the window dragged from its caption strip and bare
// surface, resized from its edge where allowed, and a system menu of our own
// popped up at the cursor.
//
// FormBorderModel is the pure record of the window's style words and system
// menu; CFormBorder applies it to a Qt window.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QMenu>
#include <QWidget>
#include <QString>

#include <cstdint>
#include <vector>

class QMouseEvent;

namespace velmora {

// Style bits.
inline constexpr std::uint32_t WS_CAPTION = 0xC00000;  // two bits: border and dialog frame
inline constexpr std::uint32_t WS_SYSMENU = 0x80000;
inline constexpr std::uint32_t WS_THICKFRAME = 0x40000;
inline constexpr std::uint32_t WS_MINIMIZEBOX = 0x20000;
inline constexpr std::uint32_t WS_MAXIMIZEBOX = 0x10000;
// Extended style bits.
inline constexpr std::uint32_t WS_EX_APPWINDOW = 0x40000;
inline constexpr std::uint32_t WS_EX_TOOLWINDOW = 0x80;
inline constexpr std::uint32_t WS_EX_TOPMOST = 0x8;
inline constexpr std::uint32_t WS_EX_CONTEXTHELP = 0x400;
// System-menu commands.
inline constexpr std::uint32_t SC_SIZE = 0xF000;
inline constexpr std::uint32_t SC_MOVE = 0xF010;
inline constexpr std::uint32_t SC_MINIMIZE = 0xF020;
inline constexpr std::uint32_t SC_MAXIMIZE = 0xF030;
inline constexpr std::uint32_t SC_CLOSE = 0xF060;
inline constexpr std::uint32_t SC_RESTORE = 0xF120;
// Menu item states.
inline constexpr std::uint32_t MF_ENABLED = 0;
inline constexpr std::uint32_t MF_GRAYED = 1;

struct SysMenuItem {
    std::uint32_t id;     // 0 for the separator
    std::uint32_t state;  // MF_ENABLED or MF_GRAYED
    QString text;
};

class FormBorderModel {
public:
    FormBorderModel();

    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    // Restore, Move, Size, Minimize, Maximize, separator, Close.
    std::vector<SysMenuItem> sysMenu;

    bool StyleBit(std::uint32_t mask) const { return (style & mask) != 0; }
    bool ExStyleBit(std::uint32_t mask) const { return (exStyle & mask) != 0; }
    void SetStyleBit(std::uint32_t mask, bool on);
    void SetExStyleBit(std::uint32_t mask, bool on);

    // Position of the command, also when greyed (identifier with bit 15 cleared); -1 when absent.
    int FindSysMenuItem(std::uint32_t command) const;
    // State word of the item at a position (MF_GRAYED when out of range).
    std::uint32_t SysMenuItemState(int position) const;
    // Enabled: state 0 and the command's own identifier; greyed: state 1 and bit 15 cleared.
    void EnableMenuItem(std::uint32_t command, bool enabled);
    // Removes the command; SC_CLOSE takes the item just above it along, and
    // SC_MINIMIZE / SC_MAXIMIZE clear their button bits first.
    void RemoveMenuItem(std::uint32_t command);
};

class CFormBorder : public QObject {
    Q_OBJECT
public:
    explicit CFormBorder(QObject* parent = nullptr);
    ~CFormBorder() override;

    // The standard set-up of a window's load: Client, Moveable, Sizeable,
    // ShowInTaskbar, Titlebar off, AutoDrag, AutoSysMenu. The border is owned by the window.
    static CFormBorder* Install(QWidget* window, bool sizeable = true);
    // The border installed on a window, if any.
    static CFormBorder* Of(const QWidget* window);

    void SetAutoDrag(bool value) { autoDrag_ = value; }
    bool AutoDrag() const { return autoDrag_; }
    void SetAutoSysMenu(bool value) { autoSysMenu_ = value; }
    bool AutoSysMenu() const { return autoSysMenu_; }

    // Attaches a top-level window; anything else leaves hwnd() null and the held window unchanged.
    void SetClient(QObject* obj);
    QWidget* Client() const { return client_; }

    void SetControlBox(bool value);
    bool ControlBox() const { return model_.StyleBit(WS_SYSMENU); }
    void SetMaxButton(bool value);
    bool MaxButton() const { return model_.StyleBit(WS_MAXIMIZEBOX); }
    void SetMinButton(bool value);
    bool MinButton() const { return model_.StyleBit(WS_MINIMIZEBOX); }
    void SetMoveable(bool value);
    bool Moveable() const;
    void SetSizeable(bool value);
    bool Sizeable() const { return model_.StyleBit(WS_THICKFRAME); }
    void SetShowInTaskbar(bool value);
    bool ShowInTaskbar() const { return model_.ExStyleBit(WS_EX_APPWINDOW); }
    void SetTitlebar(bool value);
    bool Titlebar() const { return model_.StyleBit(WS_CAPTION); }
    void SetToolWindow(bool value);
    bool ToolWindow() const { return model_.ExStyleBit(WS_EX_TOOLWINDOW); }
    void SetTopMost(bool value);
    bool TopMost() const { return model_.ExStyleBit(WS_EX_TOPMOST); }
    void SetWhatsThisButton(bool value);
    bool WhatsThisButton() const { return model_.ExStyleBit(WS_EX_CONTEXTHELP); }

    // The attached window; null until a window is attached.
    QWidget* hwnd() const { return hwnd_; }

    void EnableMenuItem(std::uint32_t menuItem, bool enabled);
    void Redraw();
    void RemoveMenuItem(std::uint32_t menuItem);
    // Opens the system menu at a screen point (pixels).
    void ShowSysMenu(int x, int y);

    // What a caption strip does: a left press drags the window, a right
    // release opens the system menu at the cursor. Install on any child strip.
    void AddCaptionStrip(QWidget* strip);
    // Starts moving the window (the platform's move, else a manual drag that follows the mouse).
    void StartDrag(const QPoint& globalPos);

    const FormBorderModel& Model() const { return model_; }
    // The system menu last popped up (null before the first); for tests.
    QMenu* LastSysMenu() const { return menu_; }
    // Whether the platform refused the last move or resize and the manual fallback runs.
    bool ManualDragActive() const { return manualMove_ || manualResize_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyFlags();
    Qt::Edges EdgesAt(const QPoint& globalPos) const;
    void RunSysCommand(std::uint32_t command);

    FormBorderModel model_;
    QPointer<QWidget> client_;
    QPointer<QWidget> hwnd_;
    QPointer<QMenu> menu_;
    bool autoDrag_ = false;
    bool autoSysMenu_ = false;
    // Manual move / resize when the platform offers none.
    bool manualMove_ = false;
    bool manualResize_ = false;
    Qt::Edges resizeEdges_;
    QPoint pressGlobal_;
    QRect pressGeometry_;
};

}  // namespace velmora
