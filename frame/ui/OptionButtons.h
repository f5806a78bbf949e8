#pragma once
// Option buttons of a calculator window: a control array of radio buttons
// ("Option1(0)", "Option1(1)", ...), one of which is selected.
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QRadioButton;
class QWidget;

namespace velmora {

// A click runs the window's handler with the button's index; selecting one
// from code runs the same handler, since Qt raises no click for it.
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

// A row of mode buttons ("Distance", "Azimuth"), added to the row left-aligned
// with their captions and accessible names. The first is set, as designed;
// each button that becomes set afterwards runs chosen(its index), so clicking
// the option already set runs nothing.
std::vector<QRadioButton*> AddOptionButtons(QWidget* parent, QBoxLayout* row, const QString& name,
                                            const QStringList& captions, const QStringList& accessibleNames,
                                            const std::function<void(int)>& chosen);

}  // namespace velmora
