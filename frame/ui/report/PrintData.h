#pragma once
// Program-wide print state: the lines of the "Data Entered" and "Results"
// blocks while a report is being built, and what the print dialog last
// answered. One user-interface thread, one dialog at a time.
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QWidget;
class QAbstractButton;

namespace velmora {

// One report line: description, value as shown, unit label.
struct CPrintDataLineType {
    QString Description;
    QString Value;
    QString Unit;
};

// The lines collected for the block being built, in order of addition.
std::vector<CPrintDataLineType>& PrintLines();
void ClearPrintLines();

struct PrintDialogState {
    QString PrintHeadings[2];          // heading, subheading last accepted; kept until the program ends
    bool PrintDialogWaiting = false;
    bool PrintCancelled = false;
    int PrintCopies = 0;               // 0 after Cancel
    bool PrintShiftHeld = false;       // Shift at the last mouse press on a Print button; never cleared here
    // The main window's "Print Preview On" tick (App().PrintPreviewOn unless replaced).
    std::function<bool()> PreviewTicked;
};
PrintDialogState& PrintState();
// The one Shift-held flag shared by all Print buttons (the print state's); a
// window's Print button reports Shift through the printShiftCaptured service.
bool& PrintShiftHeld();
// Back to the state at program start (headings empty, the tick read from App()).
void ResetPrintState();

// True when the next report is to be previewed rather than printed.
bool PreviewWanted();

// The text without its first "&".
QString RemoveAmpersand(const QString& text);

void AddPrintText(const QString& description, const QString& value, const QString& unit);
// A line from a description label, an editor (its text as the user sees it) and a unit label.
void AddPrintLine(const QLabel* description, const QWidget* editor, const QLabel* unit);
void AddPrintLineNoUnit(const QLabel* description, const QWidget* editor);
// The text an editor shows: a "displayText" property when it has one, else a line edit's or label's text.
QString EditorShownText(const QWidget* editor);

// Records Shift at each mouse press on the button into PrintShiftHeld (before its click runs).
void InstallPrintShiftCapture(QAbstractButton* printButton);

}  // namespace velmora
