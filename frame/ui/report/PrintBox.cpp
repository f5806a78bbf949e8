/*
 * Builds the application-modal print dialog and runs it. The heading fields start from the
 * headings last accepted in PrintState. AcceptPrint writes the headings and copies back;
 * CancelPrint, also reached through reject, zeroes the copies and marks the print cancelled.
 * ShowPrintDialog allows only one dialog at a time through PrintDialogWaiting, treats any close
 * other than the buttons as a cancel, and empties the collected print lines before it returns.
 */
#include "frame/ui/report/PrintBox.h"

#include "frame/ui/ToolTable.h"
#include "frame/ui/report/PrintData.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <QPointer>

#include <algorithm>

namespace velmora {

PrintBox::PrintBox(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PrintBox"));
    setWindowTitle(QStringLiteral("Print"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::ApplicationModal);

    auto* labelHeading = new QLabel(QStringLiteral("Heading"), this);
    auto* labelSub = new QLabel(QStringLiteral("Subheading"), this);
    for (int i = 0; i < 2; ++i) {
        // The fields are prefilled with the last accepted headings, so the headings carry over
        // from one print to the next within a run.
        text1_[i] = new QLineEdit(PrintState().PrintHeadings[i], this);
        text1_[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
        text1_[i]->setMinimumWidth(257);  // 3855 twips
    }
    labelHeading->setBuddy(text1_[0]);
    labelSub->setBuddy(text1_[1]);

    label1_ = new QLabel(QStringLiteral("Copies"), this);
    label1_->setObjectName(QStringLiteral("Label1"));
    edtCopies_ = new QSpinBox(this);
    edtCopies_->setObjectName(QStringLiteral("edtCopies"));
    // The range 1 to 99 matches the clamp in AcceptPrint.
    edtCopies_->setRange(1, 99);
    edtCopies_->setValue(1);
    edtCopies_->setMinimumWidth(57);  // 855 twips

    command1_ = new QPushButton(QStringLiteral("Print"), this);
    command1_->setObjectName(QStringLiteral("Command1"));
    // Print is the default button, so Enter in a heading field prints. Cancel is not auto-default,
    // so it does not take that role when it has focus.
    command1_->setDefault(true);
    command1_->setAutoDefault(true);
    command2_ = new QPushButton(QStringLiteral("Cancel"), this);
    command2_->setObjectName(QStringLiteral("Command2"));
    command2_->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(labelHeading, 0, 0, 1, 3);
    layout->addWidget(text1_[0], 1, 0, 1, 3);
    layout->addWidget(labelSub, 2, 0, 1, 3);
    layout->addWidget(text1_[1], 3, 0, 1, 3);
    layout->addWidget(label1_, 4, 0);
    layout->addWidget(edtCopies_, 4, 1, Qt::AlignLeft);
    layout->addWidget(command1_, 4, 2);
    layout->addWidget(command2_, 5, 2);
    layout->setColumnStretch(1, 1);
    // With a fixed size constraint the dialog takes its layout's size hint and cannot be resized,
    // in line with the fixed-size window flag.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // With a preview coming there are no copies to ask for.
    if (PreviewWanted()) {
        // The label's text is emptied rather than the label hidden, so its layout cell keeps its
        // place. The hidden spin box stays at 1, which is what AcceptPrint then stores.
        label1_->setText(QString());
        edtCopies_->hide();
    }

    connect(command1_, &QPushButton::clicked, this, &PrintBox::AcceptPrint);
    connect(command2_, &QPushButton::clicked, this, &PrintBox::CancelPrint);
    text1_[0]->setFocus();
}

void PrintBox::AcceptPrint() {
    // A number still being typed is taken into the spin box before value() is read; otherwise a
    // typed but uncommitted count would be lost.
    edtCopies_->interpretText();
    auto& state = PrintState();
    state.PrintHeadings[0] = text1_[0]->text();
    state.PrintHeadings[1] = text1_[1]->text();
    state.PrintCopies = std::clamp(edtCopies_->value(), 1, 99);
    state.PrintCancelled = false;
    // Clearing the waiting flag before accept() is how ShowPrintDialog knows a button ended the
    // wait.
    state.PrintDialogWaiting = false;
    accept();
}

void PrintBox::CancelPrint() {
    auto& state = PrintState();
    state.PrintCancelled = true;
    state.PrintCopies = 0;
    state.PrintDialogWaiting = false;
    QDialog::reject();
}

// Escape and the close button end up here, so they record the same cancelled state as the Cancel
// button.
void PrintBox::reject() { CancelPrint(); }

std::function<void(PrintBox&)>& PrintBoxShownHook() {
    static std::function<void(PrintBox&)> hook;
    return hook;
}

bool ShowPrintDialog(QWidget* parent) {
    auto& state = PrintState();
    // One dialog and one wait at a time: a second request while one waits is turned away.
    if (state.PrintDialogWaiting) return false;
    state.PrintDialogWaiting = true;
    state.PrintCancelled = false;
    // On the heap: the window that owns the dialog may be destroyed while it waits.
    QPointer<PrintBox> box = new PrintBox(parent);
    // Placed like every tool window: a pending restart place, else centred.
    box->adjustSize();
    PlaceToolForm(box);
    if (PrintBoxShownHook()) {
        // A zero-delay timer with box as context runs the hook once exec's event loop has started
        // and the dialog is showing. The call is dropped if the box is already gone.
        QTimer::singleShot(0, box, [box] {
            if (box && PrintBoxShownHook()) PrintBoxShownHook()(*box);
        });
    }
    const int result = box->exec();
    // If the parent was destroyed during exec, the dialog went with it and box is null, so this
    // delete does nothing.
    delete box.data();
    if (state.PrintDialogWaiting) {
        // Closed by other means than its buttons: nothing is printed.
        state.PrintCancelled = true;
        state.PrintCopies = 0;
        state.PrintDialogWaiting = false;
    }
    // The lines are emptied whether the user printed or cancelled.
    ClearPrintLines();
    return result == QDialog::Accepted && !state.PrintCancelled;
}

}  // namespace velmora
