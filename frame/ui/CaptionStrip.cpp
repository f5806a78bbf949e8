/*
 * Builds the caption strip: a bar filled from its palette, holding a bold caption label held to
 * the left by a stretch. Callers add caption buttons to it and then attach the window's frame so
 * that the strip's mouse events reach that frame. Because the label is transparent to the mouse,
 * presses over the caption land on the strip itself.
 */
#include "frame/ui/CaptionStrip.h"

#include "frame/ui/FormBorder.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

namespace velmora {

CaptionStrip::CaptionStrip(const QString& caption, QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, CaptionStripColor);
    pal.setColor(QPalette::WindowText, Qt::white);
    setPalette(pal);
    captionLabel_ = new QLabel(caption, this);
    QFont f = captionLabel_->font();
    f.setBold(true);
    // The caption is a quarter larger than the inherited font; for example, 8 points becomes 10.
    f.setPointSizeF(f.pointSizeF() * 1.25);
    captionLabel_->setFont(f);
    // The label lets the mouse through to the strip.
    captionLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(captionLabel_);
    layout->addStretch(1);
}

QString CaptionHelpGlyph() { return QStringLiteral("?"); }
QString CaptionMinimizeGlyph() { return QString(QChar(0x2013)); }  // en dash
QString CaptionCloseGlyph() { return QString(QChar(0x00D7)); }     // multiplication sign

void CaptionStrip::SetCaption(const QString& caption) { captionLabel_->setText(caption); }

QToolButton* CaptionStrip::AddButton(const QString& text, const QString& objectName, const QString& toolTip) {
    auto* b = new QToolButton(this);
    b->setObjectName(objectName);
    b->setText(text);
    b->setToolTip(toolTip);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    // 255 twips, or larger when the font's glyph needs it.
    const QFontMetrics metrics(b->font());
    // The side is the largest of 17, the font height plus 2, and the glyph's advance plus 6. For
    // example, a height of 16 and an advance of 8 give 18.
    const int side = std::max({17, metrics.height() + 2, metrics.horizontalAdvance(text) + 6});
    b->setFixedSize(side, side);
    b->setStyleSheet(QStringLiteral("QToolButton { color: white; font-weight: bold; border: 1px solid #d8a0b0; }"
                                    "QToolButton:hover { background: #b3264f; }"));
    return b;
}

QString CaptionStrip::Caption() const { return captionLabel_->text(); }

void CaptionStrip::Attach(CFormBorder* border) {
    // A null frame leaves the strip unattached.
    if (border) border->AddCaptionStrip(this);
}

}  // namespace velmora
