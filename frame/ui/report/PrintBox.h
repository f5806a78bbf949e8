#pragma once
// The print dialog: heading, subheading and number of copies. It is
// application-modal: the program keeps painting while it waits, but no other
// window takes input until Print or Cancel.
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace velmora {

class PrintBox : public QDialog {
    Q_OBJECT
public:
    explicit PrintBox(QWidget* parent = nullptr);

    QLineEdit* HeadingEdit() const { return text1_[0]; }
    QLineEdit* SubheadingEdit() const { return text1_[1]; }
    QLabel* CopiesLabel() const { return label1_; }
    QSpinBox* CopiesEdit() const { return edtCopies_; }
    QPushButton* PrintButton() const { return command1_; }
    QPushButton* CancelButton() const { return command2_; }

    // Print: keeps the headings and the copies. Cancel (also Escape or closing the dialog): keeps nothing.
    void AcceptPrint();
    void CancelPrint();

protected:
    void reject() override;

private:
    QLineEdit* text1_[2] = {};
    QLabel* label1_ = nullptr;
    QSpinBox* edtCopies_ = nullptr;
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
};

// Shows the print dialog and waits for Print or Cancel; empties PrintLines. True when Print was pressed.
bool ShowPrintDialog(QWidget* parent = nullptr);

// Called with the dialog once it is shown (tests fill it in and press a button); empty by default.
std::function<void(PrintBox&)>& PrintBoxShownHook();

}  // namespace velmora
