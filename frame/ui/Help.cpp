#include "frame/ui/Help.h"

#include "frame/ui/UiHooks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace velmora {

namespace {
QString& FolderOverride() {
    static QString folder;
    return folder;
}
}  // namespace

QString ProgramFolder() {
    const QString& folder = FolderOverride();
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}

void SetProgramFolder(const QString& folder) { FolderOverride() = folder; }

void ShowHelpPage(QWidget* parent, const QString& page) {
    // Always beside the program, whatever the current directory.
    const QString path = ProgramFolder() + QStringLiteral("/help/") + page;
    if (page.isEmpty() || !QFileInfo(path).isFile()) {
        ShowMessage(parent, QMessageBox::Information, QStringLiteral("The help page %1 could not be found.").arg(page));
        return;
    }
    // Whether the desktop could open it is the desktop's to report.
    OpenDocument(QUrl::fromLocalFile(path));
}

void ShowHelpFile(const QString& page) { ShowHelpPage(nullptr, page); }

}  // namespace velmora
