#include "frame/ui/OptionButtons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace velmora {

std::vector<QRadioButton*> AddOptionButtons(QWidget* parent, QBoxLayout* row, const QString& name,
                                            const QStringList& captions, const QStringList& accessibleNames,
                                            const std::function<void(int)>& chosen) {
    std::vector<QRadioButton*> options;
    auto* group = new QButtonGroup(parent);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], parent);
        option->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(i));
        option->setAccessibleName(accessibleNames.value(i, captions[i]));
        group->addButton(option, i);
        row->addWidget(option);
        options.push_back(option);
    }
    if (!options.empty()) options.front()->setChecked(true);
    for (int i = 0; i < static_cast<int>(options.size()); ++i) {
        QObject::connect(options[static_cast<size_t>(i)], &QRadioButton::toggled, parent, [chosen, i](bool on) {
            if (on && chosen) chosen(i);
        });
    }
    row->addStretch(1);
    return options;
}

}  // namespace velmora
