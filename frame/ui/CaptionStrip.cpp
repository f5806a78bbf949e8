#include "frame/ui/CaptionStrip.h"

#include "frame/ui/FormBorder.h"

#include <QHBoxLayout>
#include <QLabel>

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
    f.setPointSizeF(f.pointSizeF() * 1.25);
    captionLabel_->setFont(f);
    // The label lets the mouse through to the strip.
    captionLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 0, 10, 0);
    layout->addWidget(captionLabel_);
    layout->addStretch(1);
}

void CaptionStrip::SetCaption(const QString& caption) { captionLabel_->setText(caption); }

QString CaptionStrip::Caption() const { return captionLabel_->text(); }

void CaptionStrip::Attach(CFormBorder* border) {
    if (border) border->AddCaptionStrip(this);
}

}  // namespace velmora
