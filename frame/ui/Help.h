#pragma once
// Help pages, and the folder of the program file they and the licence text live in.
#include <QString>

class QWidget;

namespace velmora {

// The folder beside the program: applicationDirPath() unless replaced.
QString ProgramFolder();
// Replaces the program folder (tests); an empty text restores the default.
void SetProgramFolder(const QString& folder);

// Opens ProgramFolder()/help/<page> with the desktop's program for it; a
// missing page gives a short message instead. When no program on the machine
// can open it, the page opens in the program's own help window.
void ShowHelpPage(QWidget* parent, const QString& page);

// The program's own help window: the help folder's pages in a text browser
// with their links, Back and Contents. Opens (or raises) it on the file.
QWidget* ShowHelpWindow(const QString& path);
// The help window's title for a page of that title.
QString HelpWindowTitle(const QString& pageTitle);
// The help window while it is open, else null.
QWidget* OpenHelpWindow();
// The same with no owner window.
void ShowHelpFile(const QString& page);
// F1 in a window that has no help page of its own opens the help index.
void AddHelpIndexKey(QWidget* window);

}  // namespace velmora
