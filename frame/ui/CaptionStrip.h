#pragma once
// The dark red strip across the top of a borderless window that stands in for
// its title bar: it shows the caption, drags the window with the left button
// and opens the system menu with the right one (through the window's CFormBorder).
#include <QColor>
#include <QWidget>

class QLabel;
class QToolButton;

namespace velmora {

class CFormBorder;

inline const QColor CaptionStripColor(153, 0, 51);

// The glyphs of the caption buttons, the same on every window.
QString CaptionHelpGlyph();
QString CaptionMinimizeGlyph();
QString CaptionCloseGlyph();

class CaptionStrip : public QWidget {
    Q_OBJECT
public:
    CaptionStrip(const QString& caption, QWidget* parent);
    void SetCaption(const QString& caption);
    QString Caption() const;
    // Routes the strip's mouse to the window's frame.
    void Attach(CFormBorder* border);
    // A caption button (minimise, help, close) in the strip's style, 17 x 17
    // pixels or as large as its glyph needs, not focusable; the caller places it.
    QToolButton* AddButton(const QString& text, const QString& objectName, const QString& toolTip);

private:
    QLabel* captionLabel_;
};

}  // namespace velmora
