/*
 * Holds the program-wide print state in function-local statics: the collected report lines and one
 * PrintDialogState. FreshPrintState gives the start state, whose preview tick reads
 * App().PrintPreviewOn each time it is called; ResetPrintState restores that state. PreviewWanted
 * combines the tick with the Shift flag that ShiftCapture records at each mouse press on a Print
 * button. The AddPrint helpers turn labels and editors into report lines.
 */
#include "frame/ui/report/PrintData.h"

#include "frame/ui/AppState.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QVariant>

namespace velmora {

std::vector<CPrintDataLineType>& PrintLines() {
    static std::vector<CPrintDataLineType> lines;
    return lines;
}

void ClearPrintLines() { PrintLines().clear(); }

namespace {
PrintDialogState FreshPrintState() {
    PrintDialogState s;
    // App() is read at each call rather than when the state is made, so a change to the main
    // window's tick applies to the next print.
    s.PreviewTicked = [] { return App().PrintPreviewOn; };
    return s;
}
}  // namespace

PrintDialogState& PrintState() {
    static PrintDialogState state = FreshPrintState();
    return state;
}

bool& PrintShiftHeld() { return PrintState().PrintShiftHeld; }

// Headings, flags and copies return to their defaults, and a replaced PreviewTicked is restored.
void ResetPrintState() { PrintState() = FreshPrintState(); }

bool PreviewWanted() {
    const auto& s = PrintState();
    // An empty PreviewTicked counts as not ticked; Shift held on its own also asks for a preview.
    return (s.PreviewTicked && s.PreviewTicked()) || s.PrintShiftHeld;
}

QString RemoveAmpersand(const QString& text) {
    // Only the first '&' goes: "A&B&C" becomes "AB&C", and "&&" becomes "&".
    const qsizetype at = text.indexOf(QLatin1Char('&'));
    if (at < 0) return text;
    return text.left(at) + text.mid(at + 1);
}

void AddPrintText(const QString& description, const QString& value, const QString& unit) {
    PrintLines().push_back({description, value, unit});
}

QString EditorShownText(const QWidget* editor) {
    if (!editor) return {};
    // A widget without this property gives an invalid QVariant, so the code falls through to the
    // line edit and label cases; any other widget gives an empty text.
    const QVariant shown = editor->property("displayText");
    if (shown.isValid() && shown.canConvert<QString>()) return shown.toString();
    if (auto* edit = qobject_cast<const QLineEdit*>(editor)) return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(editor)) return label->text();
    return {};
}

void AddPrintLine(const QLabel* description, const QWidget* editor, const QLabel* unit) {
    AddPrintText(description ? description->text() : QString(), EditorShownText(editor),
                 unit ? unit->text() : QString());
}

void AddPrintLineNoUnit(const QLabel* description, const QWidget* editor) {
    AddPrintText(description ? description->text() : QString(), EditorShownText(editor), QString());
}

namespace {
class ShiftCapture : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Shift is recorded on every press, even one that does not end in a click. The base result
        // is returned, so the press still reaches the button.
        if (event->type() == QEvent::MouseButtonPress)
            PrintState().PrintShiftHeld = (static_cast<QMouseEvent*>(event)->modifiers() & Qt::ShiftModifier) != 0;
        return QObject::eventFilter(watched, event);
    }
};
}  // namespace

void InstallPrintShiftCapture(QAbstractButton* printButton) {
    if (!printButton) return;
    // The filter is parented to the button and deleted with it; each call installs one more
    // filter.
    printButton->installEventFilter(new ShiftCapture(printButton));
}

}  // namespace velmora
