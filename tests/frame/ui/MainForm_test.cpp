/*
 * Tests the main window through its load, menus, toolbar, settings and quit, each test on a fresh
 * MainForm built by the fixture's Start with the fixture's lock folder. Quit closes it through the
 * caption close button and reports whether programEnded fired once. Settings are checked in the
 * raw settings file, and Stamp and Listing show whether a file was written at all by comparing
 * inode, modification time and size. Beeps, message boxes, opened URLs and the answer to any
 * question go through the fixture's hooks, which keep their counts across several starts within
 * one test.
 */
#include "ShellFixture.h"

#include "frame/ui/AboutWindows.h"
#include "frame/ui/CaptionStrip.h"
#include "frame/ui/FormBorder.h"
#include "frame/ui/InstanceLock.h"
#include "frame/ui/MainForm.h"

#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

#include <sys/stat.h>

namespace velmora::main_form_test {
namespace {
using velmora::test::NewProbeWindow;

// Returns an empty string when the file cannot be opened, so a test expecting a key then fails and
// a test expecting its absence passes.
QString RawSettings() {
    QFile f(SettingsFilePath());
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// What a write leaves on a file: a new inode (written beside and renamed), a
// new modification time, a new size.
QString Stamp(const QString& path) {
    // Zero-initialised so that nothing is read from an unfilled struct; a failed stat gives
    // "missing" rather than an error.
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return "missing";
    // The result reads as "inode seconds.nanoseconds size", so two stamps compare equal only when
    // none of the three changed.
    return QString("%1 %2.%3 %4").arg(st.st_ino).arg(st.st_mtim.tv_sec).arg(st.st_mtim.tv_nsec).arg(st.st_size);
}

// Every entry of a folder with its stamp.
QStringList Listing(const QString& folder) {
    QStringList entries;
    // Hidden entries are listed so dot-files in the folder count too; "." and ".." are left out
    // because their stamps would change with any entry.
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        entries << name + " " + Stamp(QDir(folder).filePath(name));
    return entries;
}

class MainFormTest : public velmora::test::ShellTest {
protected:
    // A fresh main window through its load; null when the start was refused.
    MainForm* Start(const QStringList& arguments = {}) {
        // The previous window, if any, is destroyed only after the new one has been constructed,
        // when the assignment replaces it.
        form = std::make_unique<MainForm>();
        // A refused start keeps the window in form, so a test can still check that it was never
        // shown.
        if (!form->Load({arguments, lockDir.path()})) return nullptr;
        return form.get();
    }
    // Closes the main window as the user does; true when the program ended.
    bool Quit() {
        // The spy must exist before the click, or an emission during the click would be missed.
        QSignalSpy ended(form.get(), &MainForm::programEnded);
        form->btnCaptionClose->click();
        return ended.count() == 1;
    }
    void TearDown() override {
        // The window, and with it whatever it holds in the lock folder, goes before the base
        // fixture tears down.
        form.reset();
        ShellTest::TearDown();
    }
    std::unique_ptr<MainForm> form;
};

TEST_F(MainFormTest, SixGroupButtonsDropTheirCalculatorsInMenuOrder) {
    // Only this key gets a factory, so its item is the one enabled here, as the check against
    // ToolHasFactory requires.
    RegisterToolFactory("HydraulicsWeirs", NewProbeWindow);
    ASSERT_NE(Start(), nullptr);
    EXPECT_EQ(form->windowTitle(), QString("VELMORA"));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->Picture1->Caption(), QString("VELMORA"));

    const QStringList groups = {"Streets", "Earthwork", "CoGo", "Hydraulics", "Math", "Costs"};
    const std::vector<int> counts = {11, 3, 8, 16, 8, 4};
    QStringList shown;
    for (QAction* a : form->Toolbar1->actions()) shown << a->text();
    EXPECT_EQ(shown, groups);
    // One running index over ToolTable for all six menus: the menus must list the table's rows in
    // order, group after group, 50 rows in all for these counts.
    std::size_t row = 0;
    for (int g = 0; g < 6; ++g) {
        QToolButton* button = form->GroupButton(ToolGroupAt(g));
        EXPECT_EQ(button->text(), groups[g]);
        EXPECT_EQ(button->popupMode(), QToolButton::InstantPopup);
        QMenu* menu = button->menu();
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), counts[static_cast<std::size_t>(g)]) << groups[g].toStdString();
        for (QAction* item : menu->actions()) {
            const ToolInfo& info = ToolTable()[row++];
            EXPECT_EQ(item->text(), QString::fromLatin1(info.menuText));
            EXPECT_EQ(item->data().toString(), QString::fromLatin1(info.key));
            EXPECT_EQ(item->isEnabled(), ToolHasFactory(info.key)) << info.key;
        }
    }
    // Choosing an item opens its calculator.
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    QMenu* hydraulics = form->GroupMenu(ToolGroup::Hydraulics);
    // Index 8 of the Hydraulics menu must be Weirs, the one calculator given a factory above.
    QAction* weirs = hydraulics->actions().at(8);
    EXPECT_EQ(weirs->text(), QString("Weirs"));
    EXPECT_TRUE(weirs->isEnabled());
    weirs->trigger();
    ASSERT_EQ(opened.count(), 1);
    // The second argument of toolOpened carries the calculator's key.
    EXPECT_EQ(opened.at(0).at(1).toString(), QString("HydraulicsWeirs"));
}

TEST_F(MainFormTest, AKeyOnTheCommandLineStartsMinimisedAndOpensThatCalculator) {
    RegisterToolFactory("StreetsVerticalCurves", NewProbeWindow);
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    // The key is given in lower case; it is stored in upper case in PendingToolKey and still finds
    // StreetsVerticalCurves.
    ASSERT_NE(Start({"streetsverticalcurves"}), nullptr);
    EXPECT_TRUE(form->isMinimized());
    EXPECT_EQ(App().PendingToolKey, QString("STREETSVERTICALCURVES"));
    // Nothing opens during the load itself; the timer opens the calculator afterwards and then
    // empties PendingToolKey.
    EXPECT_EQ(opened.count(), 0);  // the calculator opens on the timer, after the load
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened.count() == 1; }, 2000));
    auto* window = opened.at(0).at(0).value<QWidget*>();
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(TagOf(window), QString("StreetsVerticalCurves"));
    EXPECT_TRUE(form->isMinimized());
    EXPECT_TRUE(App().PendingToolKey.isEmpty());
}

TEST_F(MainFormTest, ACommandLineMatchingNoCalculatorStillMinimisesAndOpensNothing) {
    QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
    // Several arguments are joined with spaces, which gives a key that matches no calculator.
    ASSERT_NE(Start({"Streets", "Vertical", "Curves"}), nullptr);
    EXPECT_EQ(App().PendingToolKey, QString("STREETS VERTICAL CURVES"));
    EXPECT_TRUE(form->isMinimized());
    // Gives the timer time to fire, so the zero count shows that nothing was opened rather than
    // that nothing had happened yet.
    QTest::qWait(50);
    EXPECT_EQ(opened.count(), 0);
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(MainFormTest, AStartWithoutCommandLineShowsTheWindowAtItsDesignedPlace) {
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(form->isMinimized());
    // The designed place and height are exact; the width is only bounded below.
    EXPECT_EQ(form->pos(), QPoint(16, 38));
    EXPECT_GE(form->width(), 425);
    EXPECT_EQ(form->height(), 109);
    EXPECT_EQ(LoadedWindowCount(), 1);
}

TEST_F(MainFormTest, ASecondInstanceIsRefusedWhenMultipleInstancesIsZero) {
    InstanceLock first(lockDir.path());
    // Holding a slot in this process counts as another running instance, and "Multiple Instances"
    // is 0 by default.
    ASSERT_TRUE(first.Acquire());
    EXPECT_EQ(Start(), nullptr);
    EXPECT_EQ(hooks.beeps, 1);
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, QString("You are already running Velmora"));
    EXPECT_EQ(hooks.messages[0].icon, QMessageBox::Information);
    EXPECT_FALSE(form->isVisible());
    // Nothing but the written-back "Multiple Instances" changed.
    const QString raw = RawSettings();
    // The refused start still writes "Multiple Instances" back; the space in the key shows as %20
    // in the file.
    EXPECT_TRUE(raw.contains("Multiple%20Instances=0")) << raw.toStdString();
    EXPECT_FALSE(raw.contains("Units")) << raw.toStdString();
    EXPECT_FALSE(raw.contains("WarnOnExit")) << raw.toStdString();
    EXPECT_TRUE(App().PendingToolKey.isEmpty());

    SaveSetting("Window", "Multiple Instances", "1");
    ASSERT_NE(Start({"StreetsCurveStaking"}), nullptr);
    // The beep count is still the one from the refused start; the allowed start adds none.
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_TRUE(form->isMinimized());
}

TEST_F(MainFormTest, AFirstRunWritesMultipleInstancesAtOnceAndWarnOnExitAtTheFirstClose) {
    // The first run writes "Multiple Instances" during the load and everything else only at the
    // quit.
    ASSERT_NE(Start(), nullptr);
    QString raw = RawSettings();
    EXPECT_TRUE(raw.contains("Multiple%20Instances=0")) << raw.toStdString();
    EXPECT_FALSE(raw.contains("WarnOnExit"));
    ASSERT_TRUE(Quit());
    raw = RawSettings();
    EXPECT_TRUE(raw.contains("WarnOnExit=1")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("Units=1")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("PrintPreviewOn=True")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("Desktop=-2147483633")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("Toolbar=")) << raw.toStdString();
    EXPECT_TRUE(hooks.messages.empty());  // only the main window was loaded
}

TEST_F(MainFormTest, TheQuitQuestionComesOnlyWhileAnotherWindowIsLoaded) {
    ASSERT_NE(Start(), nullptr);
    // The About window counts as another loaded window, which is what brings the quit question.
    QPointer<frmAbout> about = ShowAbout();
    hooks.answer = QMessageBox::No;
    QSignalSpy ended(form.get(), &MainForm::programEnded);
    form->mnuExit->trigger();
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, QMessageBox::Question);
    EXPECT_EQ(hooks.messages[0].text, QString("Are you sure you want to quit?\nAll currently open tools will close."));
    // No: everything stays and nothing but "WarnOnExit" is written.
    EXPECT_EQ(ended.count(), 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(about && about->isVisible());
    EXPECT_FALSE(RawSettings().contains("Units="));
    // Once the question has been asked, "WarnOnExit" is stored even though the quit was declined.
    EXPECT_TRUE(RawSettings().contains("WarnOnExit=1"));

    hooks.answer = QMessageBox::Yes;
    // Closing the window takes the same quit path as the Exit menu item, so the question is asked
    // again.
    form->close();
    EXPECT_EQ(ended.count(), 1);
    EXPECT_EQ(hooks.messages.size(), 2u);
    EXPECT_TRUE(RawSettings().contains("Units=1"));
    // Deleted windows go only when deferred deletes run, so these are flushed before checking the
    // guarded pointer.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());  // the program's windows go with it
}

TEST_F(MainFormTest, WarnOnExitOtherThanOneNeverAsks) {
    RegisterToolFactory("MathWeightedAverage", NewProbeWindow);
    // Each of these values is kept as stored and never brings the question, even with a calculator
    // open.
    for (const char* warn : {"0", "", "never", "2"}) {
        SaveSetting("Window", "WarnOnExit", warn);
        ASSERT_NE(Start(), nullptr);
        QPointer<QWidget> calc = OpenTool("MathWeightedAverage");
        ASSERT_TRUE(Quit()) << warn;
        EXPECT_TRUE(hooks.messages.empty()) << warn;
        EXPECT_EQ(GetSetting("Window", "WarnOnExit", "<none>"), QString(warn));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(calc.isNull());
    }
}

TEST_F(MainFormTest, DefaultUnitsChangeOnlyWindowsOpenedLater) {
    RegisterToolFactory("CogoOffsets", NewProbeWindow);
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(form->mnuOptionEnglish->isChecked());
    EXPECT_FALSE(form->mnuOptionMetric->isChecked());
    QWidget* before = OpenTool("CogoOffsets");
    form->mnuOptionMetric->trigger();
    EXPECT_EQ(App().DefaultSystem, 2);
    EXPECT_TRUE(form->mnuOptionMetric->isChecked());
    EXPECT_FALSE(form->mnuOptionEnglish->isChecked());
    QWidget* after = OpenTool("CogoOffsets");
    // The probe window records in openedInSystem the system that was in force when it opened: 1 is
    // English, 2 is Metric.
    EXPECT_EQ(before->property("openedInSystem").toInt(), 1);
    EXPECT_EQ(after->property("openedInSystem").toInt(), 2);
    // Choosing the ticked item again keeps it ticked.
    form->mnuOptionMetric->trigger();
    EXPECT_TRUE(form->mnuOptionMetric->isChecked());

    // Kept across a restart of the program.
    hooks.answer = QMessageBox::Yes;
    ASSERT_TRUE(Quit());
    // Resetting the shared state stands for a new process, so the second start must read Metric
    // back from the settings file.
    App() = AppState{};
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(form->mnuOptionMetric->isChecked());
    EXPECT_EQ(App().DefaultSystem, 2);
}

TEST_F(MainFormTest, AStoredSystemOtherThanOneOrTwoTicksNeitherAndIsWrittenBack) {
    SaveSetting("Window", "Units", "5");
    ASSERT_NE(Start(), nullptr);
    EXPECT_FALSE(form->mnuOptionEnglish->isChecked());
    EXPECT_FALSE(form->mnuOptionMetric->isChecked());
    // An unknown stored system leaves neither item ticked, uses 1 for new windows, and is written
    // back unchanged as 5 at the quit.
    EXPECT_EQ(App().DefaultSystem, 1);
    ASSERT_TRUE(Quit());
    EXPECT_TRUE(RawSettings().contains("Units=5"));
}

TEST_F(MainFormTest, PrintPreviewTickIsSharedAndKept) {
    ASSERT_NE(Start(), nullptr);
    EXPECT_TRUE(form->mnuPrintPreviewOn->isChecked());
    EXPECT_TRUE(App().PrintPreviewOn);
    form->mnuPrintPreviewOn->trigger();
    EXPECT_FALSE(App().PrintPreviewOn);
    ASSERT_TRUE(Quit());
    // The tick is stored as the word True or False.
    EXPECT_TRUE(RawSettings().contains("PrintPreviewOn=False"));
    ASSERT_NE(Start(), nullptr);
    EXPECT_FALSE(form->mnuPrintPreviewOn->isChecked());
    EXPECT_FALSE(App().PrintPreviewOn);
    EXPECT_TRUE(App().ShowUnitsToolbar);
    EXPECT_FALSE(form->mnuConvertMode->isVisible());
}

TEST_F(MainFormTest, ReturnToDefaultSettingsRestoresTheOptionsAndCentresTheWindow) {
    SaveSetting("Colors", "Desktop", "255");
    ASSERT_NE(Start(), nullptr);
    // The stored colour 255 shows as pure red; the default 192, 192, 192 is written as 192 +
    // 192·256 + 192·65536 = 12632256.
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(255, 0, 0));
    form->mnuOptionMetric->trigger();
    form->mnuPrintPreviewOn->trigger();
    const QString before = RawSettings();
    form->mnuOptionDefaults->trigger();
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(form->mnuOptionEnglish->isChecked());
    EXPECT_FALSE(form->mnuOptionMetric->isChecked());
    EXPECT_TRUE(form->mnuPrintPreviewOn->isChecked());
    EXPECT_EQ(App().DefaultSystem, 1);
    EXPECT_EQ(form->palette().color(QPalette::Window), QColor(192, 192, 192));
    const QRect s = QGuiApplication::primaryScreen()->geometry();
    // Centred on the primary screen with integer halves: a window 425 wide on a 1920 screen sits
    // at x = 960 − 212 = 748.
    EXPECT_EQ(form->pos(), QPoint(s.width() / 2 - form->width() / 2, s.height() / 2 - form->height() / 2));
    // Returning to the defaults changes nothing in the file until the quit.
    EXPECT_EQ(RawSettings(), before);  // written only at the quit
    ASSERT_TRUE(Quit());
    const QString raw = RawSettings();
    EXPECT_TRUE(raw.contains("Units=1")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("PrintPreviewOn=True")) << raw.toStdString();
    EXPECT_TRUE(raw.contains("Desktop=12632256")) << raw.toStdString();
}

TEST_F(MainFormTest, AMenuLabelOpensItsMenuJustUnderIt) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QMenu* menus[] = {form->mnuFile, form->mnuOptions, form->mnuHelp};
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 3; ++i) {
            MenuLabel* label = form->mnuLabel[static_cast<std::size_t>(i)];
            QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, {5, 5});
            ASSERT_TRUE(menus[i]->isVisible()) << i;
            // Each menu opens at the bottom-left corner of its label, in global coordinates, again
            // after the resize.
            EXPECT_EQ(menus[i]->pos(), label->mapToGlobal(QPoint(0, label->height())));
            menus[i]->hide();
        }
        form->resize(700, form->height());  // also after a resize
    }
    // After the resize the close button sits 32 pixels in from the right edge, with the minimise
    // button right against its left side.
    EXPECT_EQ(form->btnCaptionClose->x(), 700 - 32);
    EXPECT_EQ(form->btnCaptionMin->x() + form->btnCaptionMin->width(), form->btnCaptionClose->x());
    EXPECT_EQ(form->Toolbar1->width(), 700);
    QStringList texts;
    for (QAction* a : form->mnuOptions->actions()) texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Print Preview On", "Default Units", "Return to Default Settings"}));
    texts.clear();
    for (QAction* a : form->mnuHelp->actions()) {
        // Help items that are hidden are left out, so only those shown count.
        if (a->isVisible()) texts << a->text();
    }
    EXPECT_EQ(texts, (QStringList{"Help", "About"}));
}

TEST_F(MainFormTest, TheCaptionButtonsMinimiseAndClose) {
    ASSERT_NE(Start(), nullptr);
    form->btnCaptionMin->click();
    EXPECT_TRUE(form->isMinimized());
    ASSERT_TRUE(Quit());
    EXPECT_FALSE(form->isVisible());
}

TEST_F(MainFormTest, TheToolbarLayoutIsRestoredAndARearrangementIsKeptAtOnce) {
    // A leading "-" marks a group as hidden, so Hydraulics is hidden in this stored layout.
    WriteToolbarLayout(*ParseToolbarLayout("Costs,Math,-Hydraulics"));
    ASSERT_NE(Start(), nullptr);
    QStringList order;
    for (QAction* a : form->Toolbar1->actions()) order << a->text();
    // The stored layout is not applied by the load; only RestoreToolbarLayout applies it.
    EXPECT_EQ(order.first(), QString("Streets"));  // the designed layout until restored
    form->RestoreToolbarLayout();
    order.clear();
    for (QAction* a : form->Toolbar1->actions()) {
        if (a->isVisible()) order << a->text();
    }
    // Groups the stored layout leaves out follow it in their designed order; the hidden Hydraulics
    // is not listed.
    EXPECT_EQ(order, (QStringList{"Costs", "Math", "Streets", "Earthwork", "CoGo"}));

    ToolbarLayout changed = form->CurrentToolbarLayout();
    // Makes the entry at index 2 visible, and the saved layout must read back exactly as applied.
    changed[2].visible = true;
    form->ApplyToolbarLayout(changed);
    form->SaveToolbarLayout();
    EXPECT_EQ(ReadToolbarLayout(), changed);

    // An unreadable layout leaves the designed one.
    SaveSetting("", "Toolbar", "Costs,Nothing");
    form->ApplyToolbarLayout(DesignedToolbarLayout());
    form->RestoreToolbarLayout();
    EXPECT_EQ(form->CurrentToolbarLayout(), DesignedToolbarLayout());
}

TEST_F(MainFormTest, HelpOpensTheIndexPageBesideTheProgram) {
    QTemporaryDir folder;
    QDir(folder.path()).mkpath("help");
    QFile page(folder.filePath("help/Index.html"));
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // The help page is looked for under help/Index.html in this folder; the hook records the URL
    // instead of opening it.
    SetProgramFolder(folder.path());
    ASSERT_NE(Start(), nullptr);
    form->mnuHelpTool->trigger();
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_EQ(hooks.opened[0], QUrl::fromLocalFile(folder.filePath("help/Index.html")));
    form->mnuHelpAbout->trigger();
    ASSERT_NE(OpenAboutWindow(), nullptr);
    EXPECT_TRUE(OpenAboutWindow()->isVisible());
}

TEST_F(MainFormTest, TheToolbarsOwnMenuRearrangesItAndKeepsTheLayoutAtOnce) {
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QToolButton* math = form->GroupButton(ToolGroup::Math);
    const QPoint onMath = math->mapTo(form->Toolbar1, math->rect().center());
    // Emitted with a point in the toolbar's coordinates, as a right-click on the Math button would
    // give.
    emit form->Toolbar1->customContextMenuRequested(onMath);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* moveLeft = nullptr;
    QAction* hideCoGo = nullptr;
    for (QAction* a : menu->actions()) {
        if (a->text() == "Move Math Left") moveLeft = a;
        if (a->text() == "CoGo") hideCoGo = a;
    }
    ASSERT_NE(moveLeft, nullptr);
    ASSERT_NE(hideCoGo, nullptr);
    // Math changes places with CoGo on its left, and the new layout is stored at once rather than
    // at the quit.
    moveLeft->trigger();
    EXPECT_EQ(FormatToolbarLayout(*ReadToolbarLayout()), QString("Streets,Earthwork,CoGo,Math,Hydraulics,Costs"));
    // A ticked group item means the group is shown; triggering it hides CoGo and stores it as
    // "-CoGo".
    EXPECT_TRUE(hideCoGo->isChecked());
    hideCoGo->trigger();
    EXPECT_EQ(FormatToolbarLayout(*ReadToolbarLayout()), QString("Streets,Earthwork,-CoGo,Math,Hydraulics,Costs"));
    menu->close();
}

TEST_F(MainFormTest, AStartAndQuitThatChangeNothingWriteNothing) {
    // The first run writes what it must; the next one has nothing to write.
    ASSERT_NE(Start(), nullptr);
    ASSERT_TRUE(Quit());
    form.reset();
    const QString settings = Stamp(SettingsFilePath());
    // Taken with no window running, as the baseline for the later runs.
    const QStringList runtime = Listing(lockDir.path());
    ASSERT_NE(settings, "missing");
    ASSERT_FALSE(runtime.isEmpty());

    ASSERT_NE(Start(), nullptr);
    // The lock folder's entries and stamps are the same while a window runs as after it ended.
    EXPECT_EQ(Listing(lockDir.path()), runtime);  // no file per instance, not even while running
    form->mnuOptionMetric->trigger();
    // A change that is undone before the quit must leave the settings file untouched, inode and
    // modification time included.
    form->mnuOptionEnglish->trigger();  // changed and changed back
    ASSERT_TRUE(Quit());
    form.reset();
    EXPECT_EQ(Stamp(SettingsFilePath()), settings);
    EXPECT_EQ(Listing(lockDir.path()), runtime);

    // A real change is written at the quit.
    ASSERT_NE(Start(), nullptr);
    form->mnuOptionMetric->trigger();
    ASSERT_TRUE(Quit());
    // A real change gives the file a new stamp.
    EXPECT_NE(Stamp(SettingsFilePath()), settings);
    EXPECT_TRUE(RawSettings().contains("Units=2"));
    EXPECT_TRUE(hooks.messages.empty());
}

TEST_F(MainFormTest, SettingsThatCannotBeWrittenGiveOneNoticeAtTheQuit) {
    // A file where the store's folder belongs: nobody, root included, can write the store.
    const QString folder = QFileInfo(SettingsFilePath()).absolutePath();
    // A plain file put where the settings folder belongs means the store can never be created,
    // whatever the permissions.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    struct Blocker {
        QString path;
        // Removes the blocking file when the test ends, whether it passes or fails.
        ~Blocker() { QFile::remove(path); }
    } blocker{folder};
    QFile block(folder);
    ASSERT_TRUE(block.open(QIODevice::WriteOnly));
    block.close();

    ASSERT_NE(Start(), nullptr);  // its written-back "Multiple Instances" already failed
    EXPECT_TRUE(hooks.messages.empty());
    form->mnuOptionMetric->trigger();
    // A cancelled quit is no exit: its failed write-back waits for the real one.
    QPointer<frmAbout> about = ShowAbout();
    hooks.answer = QMessageBox::No;
    form->close();
    // Only the quit question comes; the failed write waits for a quit that really ends the
    // program.
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].icon, QMessageBox::Question);

    hooks.answer = QMessageBox::Yes;
    ASSERT_TRUE(Quit());
    // Two quit questions, the About window still being open, then one warning naming the settings
    // file.
    ASSERT_EQ(hooks.messages.size(), 3u);
    EXPECT_EQ(hooks.messages[2].icon, QMessageBox::Warning);
    EXPECT_EQ(hooks.messages[2].text, "Your settings could not be saved in\n" + SettingsFilePath());
    // Showing the notice took the failure, so nothing is left to report again.
    EXPECT_FALSE(TakeSettingsWriteFailure());  // told once
}

}  // namespace
}  // namespace velmora::main_form_test
