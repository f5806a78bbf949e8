/*
 * Builds radio-button control arrays whose buttons are named "name(i)" and whose group id equals
 * the index i. OptionButtons keeps its buttons and an exclusive group, so Selected reads the
 * checked id, and user clicks and Click both run the stored handler. AddOptionButtons hands the
 * buttons back and reports through toggled instead.
 */
#include "frame/ui/OptionButtons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>
#include <QWidget>

namespace velmora {

namespace {

// Button i of the array, in the group under its index.
QRadioButton* NewOption(QWidget* parent, QButtonGroup* group, const QString& arrayName, int i,
                        const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QStringLiteral("%1(%2)").arg(arrayName).arg(i));
    group->addButton(button, i);
    return button;
}

}  // namespace

OptionButtons::OptionButtons(QWidget* parent, const QString& arrayName, const QStringList& captions,
                             std::function<void(int)> clicked)
    : group_(new QButtonGroup(parent)), clicked_(std::move(clicked)) {
    group_->setExclusive(true);
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* button = NewOption(parent, group_, arrayName, i, captions[i]);
        buttons_.push_back(button);
        // The clicked signal comes only from a user's click, not from setChecked, so Click must
        // run the handler itself.
        QObject::connect(button, &QRadioButton::clicked, parent, [this, i] {
            if (clicked_) clicked_(i);
        });
    }
}

QRadioButton* OptionButtons::Button(int i) const {
    // A negative or too-large index gives null, so Click ignores it.
    return i >= 0 && i < Count() ? buttons_[static_cast<size_t>(i)] : nullptr;
}

int OptionButtons::Selected() const { return group_->checkedId(); }

void OptionButtons::Click(int i) {
    QRadioButton* button = Button(i);
    if (!button) return;
    button->setChecked(true);
    if (clicked_) clicked_(i);
}

std::vector<QRadioButton*> AddOptionButtons(QWidget* parent, QBoxLayout* row, const QString& name,
                                            const QStringList& captions, const QStringList& accessibleNames,
                                            const std::function<void(int)>& chosen) {
    std::vector<QRadioButton*> options;
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < captions.size(); ++i) {
        QRadioButton* option = NewOption(parent, group, name, i, captions[i]);
        // When fewer accessible names than captions are given, the caption is used as the
        // accessible name.
        option->setAccessibleName(accessibleNames.value(i, captions[i]));
        row->addWidget(option);
        options.push_back(option);
    }
    // The first button is checked before toggled is connected, so this initial selection runs no
    // chosen.
    if (!options.empty()) options.front()->setChecked(true);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        // A change toggles two buttons, one off and one on; testing on keeps it to one call.
        QObject::connect(options[static_cast<size_t>(i)], &QRadioButton::toggled, parent, [chosen, i](bool on) {
            if (on && chosen) chosen(i);
        });
    }
    row->addStretch(1);
    return options;
}

}  // namespace velmora
