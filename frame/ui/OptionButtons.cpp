#include "frame/ui/OptionButtons.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>

namespace velmora {

OptionButtons::OptionButtons(QWidget* parent, const QString& arrayName, const QStringList& captions,
                             std::function<void(int)> clicked)
    : group_(new QButtonGroup(parent)), clicked_(std::move(clicked)) {
    group_->setExclusive(true);
    for (int i = 0; i < captions.size(); ++i) {
        auto* button = new QRadioButton(captions[i], parent);
        button->setObjectName(QStringLiteral("%1(%2)").arg(arrayName).arg(i));
        group_->addButton(button, i);
        buttons_.push_back(button);
        QObject::connect(button, &QRadioButton::clicked, parent, [this, i] {
            if (clicked_) clicked_(i);
        });
    }
}

QRadioButton* OptionButtons::Button(int i) const {
    return i >= 0 && i < Count() ? buttons_[static_cast<size_t>(i)] : nullptr;
}

int OptionButtons::Selected() const { return group_->checkedId(); }

void OptionButtons::Click(int i) {
    QRadioButton* button = Button(i);
    if (!button) return;
    button->setChecked(true);
    if (clicked_) clicked_(i);
}

}  // namespace velmora
