#pragma once
// Option buttons of a calculator window: a control array of radio buttons
// ("Option1(0)", "Option1(1)", ...), one of which is selected. A click runs
// the window's handler with the button's index; selecting one from code runs
// the same handler, since Qt raises no click for it.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QButtonGroup;
class QRadioButton;
class QWidget;

namespace velmora {

class OptionButtons {
public:
    OptionButtons(QWidget* parent, const QString& arrayName, const QStringList& captions,
                  std::function<void(int)> clicked);

    int Count() const { return static_cast<int>(buttons_.size()); }
    QRadioButton* Button(int i) const;
    // The selected button's index; -1 when none is selected.
    int Selected() const;
    // Selects button i and runs the click handler, as a user's click does.
    void Click(int i);

private:
    std::vector<QRadioButton*> buttons_;
    QButtonGroup* group_ = nullptr;
    std::function<void(int)> clicked_;
};

}  // namespace velmora
