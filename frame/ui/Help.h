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
// missing page gives a short message instead.
void ShowHelpPage(QWidget* parent, const QString& page);
// The same with no owner window.
void ShowHelpFile(const QString& page);

}  // namespace velmora
