/*
 * Finds help pages in the help folder beside the program and shows them. ShowHelpPage builds the
 * path from ProgramFolder, which tests can replace. It refuses an empty or missing page with a
 * message, and otherwise tries the desktop's opener. Only when that fails does it fall back to the
 * program's single help window. That window lives behind a guarded pointer: it is built on first
 * use, reused while open, and gone once closed, because it deletes itself on close. Its title
 * follows each page's document title through HelpWindowTitle, and F1 in other windows reaches the
 * index page through ShowHelpPage.
 */
#include "frame/ui/Help.h"

#include "frame/ui/UiHooks.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace velmora {

namespace {
// A function-local static; empty means no override, so ProgramFolder falls back to the
// application's directory.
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
    // An empty page would make the path the help folder itself; the isFile test refuses that, any
    // directory and any missing file, and the message names the page as it was given.
    if (page.isEmpty() || !QFileInfo(path).isFile()) {
        ShowMessage(parent, QMessageBox::Information, QStringLiteral("The help page %1 could not be found.").arg(page));
        return;
    }
    // No browser or desktop service on the machine: the program shows the page itself.
    if (!OpenDocument(QUrl::fromLocalFile(path))) ShowHelpWindow(path);
}

QString HelpWindowTitle(const QString& pageTitle) {
    const QString program = QStringLiteral("Velmora Help");
    const QString title = pageTitle.trimmed();
    // The index is itself titled "Velmora Help": never name the program twice.
    if (title.isEmpty() || title.compare(program, Qt::CaseInsensitive) == 0) return program;
    return title + QStringLiteral(" - ") + program;
}

namespace {

class HelpWindow : public QWidget {
public:
    HelpWindow() {
        setObjectName(QStringLiteral("HelpWindow"));
        setWindowTitle(QStringLiteral("Velmora Help"));
        // Deleting itself on close clears g_helpWindow, so the next ShowHelpWindow builds a fresh
        // window with an empty history.
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        auto* buttons = new QHBoxLayout();
        back_ = new QPushButton(QStringLiteral("Back"), this);
        back_->setObjectName(QStringLiteral("btnBack"));
        // Starts disabled; the backwardAvailable connection below keeps it in step with the
        // browser's history.
        back_->setEnabled(false);
        auto* contents = new QPushButton(QStringLiteral("Contents"), this);
        contents->setObjectName(QStringLiteral("btnContents"));
        auto* close = new QPushButton(QStringLiteral("Close"), this);
        close->setObjectName(QStringLiteral("btnClose"));
        for (QPushButton* b : {back_, contents, close}) b->setAutoDefault(true);
        buttons->addWidget(back_);
        buttons->addWidget(contents);
        buttons->addStretch(1);
        buttons->addWidget(close);
        layout->addLayout(buttons);
        browser_ = new QTextBrowser(this);
        browser_->setObjectName(QStringLiteral("helpBrowser"));
        browser_->setAccessibleName(QStringLiteral("Help page"));
        // Pages of the help folder open here; addresses on the web go to the desktop.
        browser_->setOpenExternalLinks(true);
        // Relative links and images in a page resolve against the help folder.
        browser_->setSearchPaths({ProgramFolder() + QStringLiteral("/help")});
        layout->addWidget(browser_, 1);
        connect(back_, &QPushButton::clicked, browser_, &QTextBrowser::backward);
        connect(browser_, &QTextBrowser::backwardAvailable, back_, &QPushButton::setEnabled);
        connect(contents, &QPushButton::clicked, this, [this] {
            browser_->setSource(QUrl::fromLocalFile(ProgramFolder() + QStringLiteral("/help/Index.html")));
        });
        connect(close, &QPushButton::clicked, this, &QWidget::close);
        // F1 here goes to the contents, the page help always starts from.
        connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, contents, &QPushButton::click);
        // The title is derived again on every page change, from the new document's own title.
        connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
            setWindowTitle(HelpWindowTitle(browser_->documentTitle()));
        });
        resize(720, 640);
    }
    void Open(const QString& path) { browser_->setSource(QUrl::fromLocalFile(path)); }

private:
    QTextBrowser* browser_ = nullptr;
    QPushButton* back_ = nullptr;
};

// QPointer turns null when the window is destroyed, so both ShowHelpWindow and OpenHelpWindow see
// a closed window as absent.
QPointer<HelpWindow> g_helpWindow;

}  // namespace

QWidget* ShowHelpWindow(const QString& path) {
    if (!g_helpWindow) g_helpWindow = new HelpWindow;
    g_helpWindow->Open(path);
    // A minimised window is restored first; raise and activateWindow then bring an already open
    // window to the front on top of show.
    if (g_helpWindow->isMinimized()) g_helpWindow->showNormal();
    g_helpWindow->show();
    g_helpWindow->raise();
    g_helpWindow->activateWindow();
    return g_helpWindow;
}

QWidget* OpenHelpWindow() { return g_helpWindow.data(); }

void ShowHelpFile(const QString& page) { ShowHelpPage(nullptr, page); }

void AddHelpIndexKey(QWidget* window) {
    // The shortcut is parented to the window, so it goes with it and fires only while that window
    // is active.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_F1), window), &QShortcut::activated, window,
                     [window] { ShowHelpPage(window, QStringLiteral("Index.html")); });
}

}  // namespace velmora
