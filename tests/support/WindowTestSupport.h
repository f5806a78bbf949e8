#pragma once
// Shared helpers for the tests that drive a calculator window as a user does:
// opening it, typing into its entries, reading back what it shows, printing
// its report to a PDF, and spotting texts no window may ever show.
#include "TestSupport.h"

#include "frame/core/EntryText.h"
#include "frame/ui/EditGuard.h"

#include "frame/ui/AppState.h"
#include "frame/ui/Grid.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"
#include "frame/ui/ValueEditor.h"
#include "frame/ui/report/FormReport.h"
#include "tests/frame/ui/report/ReportTestSupport.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <utility>

namespace velmora::test {

// Lets queued work run: Enter's move to the next entry, a refusal's return of
// the focus and the commits that follow are all posted events.
inline void Settle(int rounds = 4) {
    for (int i = 0; i < rounds; ++i) QCoreApplication::processEvents();
}

// Opens a tool as the user opens it: the group's menu in the main window, then
// the tool's item. The window comes back once it is active; it stays null when
// it did not open (the failure is recorded either way).
template <class Window>
QPointer<Window> OpenFromMenu(MainForm& main, ToolGroup group, const QString& caption) {
    QPointer<Window> window;
    [&] {
        QAction* item = nullptr;
        for (QAction* a : main.GroupMenu(group)->actions())
            if (a->text() == caption) item = a;
        ASSERT_NE(item, nullptr) << caption.toStdString();
        ASSERT_TRUE(item->isEnabled()) << caption.toStdString();
        QSignalSpy opened(ToolNotifier(), &ToolSignals::toolOpened);
        item->trigger();
        ASSERT_EQ(opened.count(), 1) << caption.toStdString();
        window = qobject_cast<Window*>(opened.at(0).at(0).value<QWidget*>());
        ASSERT_NE(window.data(), nullptr) << caption.toStdString();
        window->raise();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << caption.toStdString();
    }();
    return window;
}

// Opens a tool by its key, as a command line or a toolbar does, and waits for
// it to be active.
template <class Window>
QPointer<Window> OpenByKey(const QString& key) {
    QPointer<Window> window;
    [&] {
        window = qobject_cast<Window*>(OpenTool(key));
        ASSERT_TRUE(window) << key.toStdString();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << key.toStdString();
    }();
    return window;
}

// Shows a window on top and waits until it is the active one (only the
// active window gets focus events).
inline void ShowActive(QWidget* window) {
    window->show();
    window->raise();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
}

// While the timer runs, a modal box a window raises is closed, as a user
// answering it would, so that no test waits on it.
inline void AnswerModalBoxes(QTimer& closer) {
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);
}

// Tabs into a widget and waits until it has the focus.
inline void FocusEntry(QWidget* entry) {
    entry->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return entry->hasFocus(); }));
}

// "5e12" typed over the entry: its "e" is refused and cuts the value to 512.
// The refused key's word is given back through `word`.
inline void CutWithARefusedKey(ToolForm* w, ValueEditor* entry, QString* word) {
    ASSERT_NO_FATAL_FAILURE(FocusEntry(entry));
    entry->selectAll();
    QTest::keyClicks(entry, "5e12");
    Settle(6);
    ASSERT_EQ(entry->EditValue(), "512");
    *word = w->StatusText();
    ASSERT_FALSE(word->isEmpty());
}

// The chosen row was copied over the entry that held a cut value, and the
// cut value's word went with it: nothing is held back any more.
inline void ExpectTheRowTookTheCutValuesWord(ToolForm* w, ValueEditor* entry, Grid* grid, int row, int column,
                                             const QString& word) {
    EXPECT_EQ(entry->EditValue(), grid->CellValue(row, column));
    EXPECT_NE(w->StatusText(), word);
    EXPECT_FALSE(w->ResultsWithheld());
}

// What typing does to the text already in an entry.
enum class OldText {
    Kept,      // typed at the cursor (Tab into an entry selects its text)
    Selected,  // selected first, so the first key replaces it
    Erased,    // selected and erased with Backspace first
};

// Tabs into the entry, types the text key by key and leaves with the key.
inline void TypeInto(ValueEditor* entry, const QString& text, Qt::Key leave, OldText old = OldText::Kept) {
    ASSERT_NO_FATAL_FAILURE(FocusEntry(entry));
    if (old != OldText::Kept) entry->selectAll();
    if (old == OldText::Erased) QTest::keyClick(entry, Qt::Key_Backspace);
    QTest::keyClicks(entry, text);
    QTest::keyClick(entry, leave);
    Settle();
}

// Puts a text over the entry's whole, past the key filter (a user's paste
// is filtered like typing; this is text the entry's check alone must judge),
// and leaves it with Tab. The entry takes its first MaxEntryChars characters.
inline void PasteInto(ValueEditor* entry, const QString& text) {
    ASSERT_NO_FATAL_FAILURE(FocusEntry(entry));
    entry->selectAll();
    entry->insert(text);
    ASSERT_EQ(entry->EditValue(), text.left(MaxEntryChars));
    QTest::keyClick(entry, Qt::Key_Tab);
    Settle();
}

// Pastes the clipboard with the box's own context menu: Paste chosen from the
// menu a right click opens, then the window has the focus back.
inline void PasteFromContextMenu(QLineEdit* e) {
    QWidget* window = e->window();
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), e->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(e, &menuEvent);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction* paste = nullptr;
    for (QAction* a : menu->actions())
        if (a->objectName() == "edit-paste") paste = a;
    ASSERT_NE(paste, nullptr);
    paste->trigger();
    menu->close();
    Settle();
    // The offscreen platform leaves no window active once a popup has
    // closed; on a desktop the window and its field have the focus back.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
}

// The object names of the widgets Tab visits from the focused one, `count`
// presses at most (it stops when the focus leaves the window). Every stop
// must be visible and have a size: there are no invisible Tab stops.
inline QStringList TabWalk(QWidget* window, int count) {
    QStringList names;
    for (int k = 0; k < count; ++k) {
        QWidget* at = QApplication::focusWidget();
        if (!at) break;
        QTest::keyClick(at, Qt::Key_Tab);
        Settle();
        QWidget* next = QApplication::focusWidget();
        if (!next || next->window() != window) break;
        EXPECT_TRUE(next->isVisible() && !next->size().isEmpty()) << next->objectName().toStdString();
        names << next->objectName();
    }
    return names;
}

// Types a station into the additional-station entry and clicks Add.
inline void AddStation(ValueEditor* entry, QAbstractButton* add, const QString& station) {
    ASSERT_NO_FATAL_FAILURE(FocusEntry(entry));
    QTest::keyClicks(entry, station);
    QTest::mouseClick(add, Qt::LeftButton);
}


// The texts of a list's items, top to bottom.
inline QStringList ItemTexts(const QListWidget* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
    return items;
}

// Puts the cursor on a grid cell and types the text key by key into whatever
// has the focus (the first key opens the cell's editor), then leaves the cell
// with the key.
// Types the keys one by one into whatever has the focus (in a grid the first
// opens the focused cell's editor), then presses the leaving key.
inline void TypeKeysIntoFocus(const QString& text, Qt::Key leave) {
    for (QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QString(c));
    }
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, leave);
    Settle(6);
}

inline void TypeIntoCell(Grid* grid, int row, int column, const QString& text, Qt::Key leave = Qt::Key_Return) {
    grid->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus() || grid->isAncestorOf(QApplication::focusWidget()); }));
    grid->SetFocusedRow(row);
    grid->SetFocusedColumn(column);
    Settle();
    TypeKeysIntoFocus(text, leave);
}

// Types 2, 3 and 4 into the first three cells of the grid's first row, the
// first record of the windows that copy a chosen row over their entries.
inline void TypeAFirstRow(Grid* grid) {
    for (int col = 0; col < 3; ++col)
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(grid, 0, col, QString::number(col + 2), Qt::Key_Tab));
}

// A fixture for the tests that open calculators in English units one after
// another and drive them by their entries and buttons.
class EnglishWindowTest : public ::testing::Test {
public:
    void TearDown() override {
        delete w.data();
        if (system_) FormServices().defaultSystem = system_;
    }

    void Open(const char* key) {
        // The system in force before the first window is the one given back.
        if (!system_) system_ = FormServices().defaultSystem;
        FormServices().defaultSystem = [] { return 1; };
        delete w.data();
        w = OpenByKey<ToolForm>(QString::fromLatin1(key));
        ASSERT_TRUE(w);
    }

    ValueEditor* Entry(int i) const { return w->dxSpinEdit1(i); }
    ValueEditor* Named(const char* name) const { return w->findChild<ValueEditor*>(name); }
    void Type(ValueEditor* entry, const QString& text) {
        ASSERT_NE(entry, nullptr);
        TypeInto(entry, text, Qt::Key_Tab, OldText::Erased);
        Settle(6);
    }
    void TypeAll(const QStringList& values) {
        for (int i = 0; i < values.size(); ++i) ASSERT_NO_FATAL_FAILURE(Type(Entry(i), values[i]));
    }
    // A click at a person's pace: pressed, whatever the moment queues runs
    // (a refused entry taking the focus back), then let go.
    void Click(const char* name) {
        auto* button = w->findChild<QAbstractButton*>(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->isEnabled()) << name;
        const QPoint at(6, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, {}, at);
        Settle(6);
        QTest::mouseRelease(button, Qt::LeftButton, {}, at);
        Settle(6);
    }

    // Area by Bearings: two courses added, each in its own direction mode,
    // as its option buttons, entries and Add give them.
    void AddTwoBearingsCourses() {
        struct Course {
            const char* mode;
            QString angle, distance;
        };
        for (const Course& c : {Course{"optDir(4)", "10", "100"}, Course{"optDir(1)", "10", "10"}}) {
            auto* mode = w->findChild<QAbstractButton*>(c.mode);
            ASSERT_NE(mode, nullptr);
            QTest::mouseClick(mode, Qt::LeftButton, {}, QPoint(5, 5));
            Settle(6);
            ASSERT_NO_FATAL_FAILURE(Type(Named("edtDirection"), c.angle));
            ASSERT_NO_FATAL_FAILURE(Type(Named("edtDistance"), c.distance));
            ASSERT_NO_FATAL_FAILURE(Click("btnAddValues"));
        }
    }

    QPointer<ToolForm> w;

private:
    std::function<int()> system_;
};

// Opens a grid cell's editor with F2, pastes the text over its contents
// (Shift+Insert passes the key filter) and leaves the cell with Return.
inline void PasteIntoCell(Grid* grid, int row, int column, const QString& text) {
    grid->setFocus(Qt::OtherFocusReason);
    grid->SetFocusedRow(row);
    grid->SetFocusedColumn(column);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_TRUE(editor && editor != grid && grid->isAncestorOf(editor));
    // Written straight into the cell editor, past the paste filter, so the
    // window's own checks are what judge the text.
    auto* line = qobject_cast<QLineEdit*>(editor);
    ASSERT_NE(line, nullptr);
    line->selectAll();
    line->insert(text);
    QTest::keyClick(editor, Qt::Key_Return);
    Settle(6);
}

// The frame's refusal of a number beyond the largest any field shows, in an
// entry or a cell (its bound follows the field's form).
inline const QString kTooLargeRefusal = QStringLiteral("Invalid value: too large.");
inline bool IsTooLargeRefusal(const QString& status) { return status.startsWith(kTooLargeRefusal); }
// The status shown against the one expected, where kTooLargeRefusal stands for any too-large refusal.
inline void ExpectStatus(const QString& shown, const QString& expected) {
    if (expected == kTooLargeRefusal)
        EXPECT_TRUE(IsTooLargeRefusal(shown)) << shown.toStdString();
    else
        EXPECT_EQ(shown, expected);
}

// A number beyond the largest any field shows, put into a cell (typed to the
// cell's 40 characters, or pasted): refused as too large, the cell keeps its
// value, and nothing is to print beside the refusal.
inline void ExpectCellRefusesTooLarge(ToolForm* w, Grid* grid, int row, int column, const QString& text) {
    const QString kept = grid->CellValue(row, column);
    ASSERT_NO_FATAL_FAILURE(PasteIntoCell(grid, row, column, text.left(MaxEntryChars)));
    EXPECT_TRUE(IsTooLargeRefusal(w->StatusText())) << w->StatusText().toStdString();
    EXPECT_EQ(grid->CellValue(row, column), kept);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// A cell given digits, points or minus signs that make no number ("1-2")
// refuses them, saying so with its column's caption, and keeps its value;
// no result stays printable.
inline void ExpectCellRefusesMalformed(ToolForm* w, Grid* grid, int row, int column, const QString& text) {
    SCOPED_TRACE(text.toStdString());
    const QString old = grid->CellValue(row, column);
    PasteIntoCell(grid, row, column, text);
    EXPECT_EQ(grid->CellValue(row, column), old);
    EXPECT_EQ(w->StatusText(), "Invalid " + QuantityNameOf(grid->ColumnCaption(column)) + ": Must be numeric.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
}

// The texts of one grid column, top to bottom.
// What the window shows as worked out, in one list: every result field's
// shown text, then every cell of its grids, row by row.
inline QStringList ShownResults(const QWidget* window) {
    QStringList shown;
    for (ValueEditor* e : window->findChildren<ValueEditor*>())
        if (e->IsResult() || e->IsLocked()) shown << e->text();
    for (Grid* g : window->findChildren<Grid*>())
        for (int r = 0; r < g->RowCount(); ++r) shown << g->RowTexts(r);
    return shown;
}

// After a fix: the window says what it said and shows what it showed for
// these values, with something to print.
inline void ExpectShowsAsBefore(ToolForm* w, const QString& status, const QStringList& shown) {
    EXPECT_EQ(w->StatusText(), status);
    EXPECT_EQ(ShownResults(w), shown);
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

inline QStringList ColumnTexts(const Grid* grid, int column) {
    QStringList texts;
    for (int r = 0; r < grid->RowCount(); ++r) texts << grid->CellText(r, column);
    return texts;
}

// A number the window must never show: inf or nan in any case, or exponent
// notation ("e+"/"e-"; with Qt::CaseInsensitive also "E+"/"E-").
inline bool ShowsInfNanOrExponent(const QString& s, Qt::CaseSensitivity exponent = Qt::CaseSensitive) {
    return s.contains("inf", Qt::CaseInsensitive) || s.contains("nan", Qt::CaseInsensitive) ||
           s.contains("e+", exponent) || s.contains("e-", exponent);
}
inline bool ShowsInfOrNan(const QString& s) {
    return s.contains("inf", Qt::CaseInsensitive) || s.contains("nan", Qt::CaseInsensitive);
}
// Result texts a window shows: none with inf, nan or an exponent, and no
// number (thousands commas allowed) beyond 1e12; texts that are not numbers
// (stations, words) pass the second test.
inline void ExpectSoundNumberTexts(const QStringList& texts) {
    for (const QString& s : texts) {
        EXPECT_FALSE(ShowsInfNanOrExponent(s, Qt::CaseInsensitive)) << s.toStdString();
        bool ok = false;
        const double v = QString(s).remove(',').toDouble(&ok);
        EXPECT_TRUE(!ok || std::fabs(v) <= 1e12) << s.toStdString();
    }
}

// Each expected line found in the report's lines, in that order (other lines may come between).
inline void ExpectLinesInOrder(const QStringList& lines, const QStringList& expected) {
    qsizetype at = 0;
    for (const QString& line : expected) {
        const qsizetype found = lines.indexOf(line, at);
        ASSERT_GE(found, 0) << line.toStdString() << "\n--- report ---\n" << lines.join('\n').toStdString();
        at = found + 1;
    }
}

// A run of digits longer than any sound result: only rounding noise or an
// overflow makes one (texts with spaces are sentences, not numbers).
inline bool IsHugeNumberText(const QString& s, qsizetype longest = 24) { return s.size() > longest && !s.contains(' '); }

// A PDF's non-blank lines, spaces folded, as pdftotext reads them back.
inline QStringList PdfLines(const QString& path) {
    QStringList lines;
    for (const QString& line : PdfText(path).split('\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    return lines;
}

// The names of the fonts a PDF embeds, as pdffonts lists them (subset tags dropped).
inline QStringList PdfFontNames(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdffonts"), {path});
    if (!p.waitForFinished(30000)) return {};
    QStringList names;
    const QStringList rows = QString::fromUtf8(p.readAllStandardOutput()).split('\n');
    for (qsizetype i = 2; i < rows.size(); ++i) {  // two heading rows
        const QString name = rows[i].section(' ', 0, 0, QString::SectionSkipEmpty);
        if (!name.isEmpty()) names << name.section('+', -1);
    }
    return names;
}

// Keeps a copy of a printed report where VELMORA_REPORT_OUT says, to look at
// by eye; with a name, VELMORA_REPORT_OUT is a folder and the copy takes it.
inline void KeepReportCopy(const QString& path, const QString& name = QString()) {
    if (!qEnvironmentVariableIsSet("VELMORA_REPORT_OUT")) return;
    const QString out = qEnvironmentVariable("VELMORA_REPORT_OUT");
    QFile::copy(path, name.isEmpty() ? out : out + "/" + name);
}

// Keeps a main window and one tool window opened from its menu, for a test
// to drive; a file's own driver derives from it and adds the window's words.
template <class Window>
class MenuWindowDriver {
public:
    MenuWindowDriver(ToolGroup group, QString caption) : group_(group), caption_(std::move(caption)) {}

    // A fresh main window in the unit system, and the tool opened from it.
    void Open(int system = 1) {
        App().DefaultSystem = system;
        OpenInCurrentSystem();
    }
    // The same in whatever unit system the program has now.
    void OpenInCurrentSystem() {
        main = std::make_unique<MainForm>();
        ASSERT_NO_FATAL_FAILURE(w = OpenFromMenu<Window>(*main, group_, caption_));
    }
    // Another window of the tool from the same main window (made when there is none).
    QPointer<Window> OpenAnother() {
        if (!main) main = std::make_unique<MainForm>();
        return OpenFromMenu<Window>(*main, group_, caption_);
    }
    void Close() {
        if (w) delete w.data();
        main.reset();
        App().DefaultSystem = 1;
    }

    ValueEditor* Entry(int i) { return w->dxSpinEdit1(i); }
    static void Settle() { test::Settle(); }
    // Puts a text over entry i's, past the key filter, and leaves it with Tab.
    void Paste(int i, const QString& text) { PasteInto(Entry(i), text); }
    // Empties entries 0 to 5, tabs into the first and types the values into
    // the entries from it on, each ended with Enter, which moves on to the next.
    void TypeEntries(const QStringList& values) {
        for (int i = 0; i < w->EntryCount() && i < 6; ++i) Entry(i)->SetEditValue(QString());
        ASSERT_NO_FATAL_FAILURE(FocusEntry(Entry(0)));
        for (int i = 0; i < values.size(); ++i) {
            ValueEditor* e = Entry(i);
            ASSERT_TRUE(QTest::qWaitFor([&] { return e->hasFocus(); })) << i;
            QTest::keyClicks(e, values[i]);
            QTest::keyClick(e, Qt::Key_Return);
            test::Settle();
        }
    }

    std::unique_ptr<MainForm> main;
    QPointer<Window> w;

private:
    ToolGroup group_;
    QString caption_;
};

// A print test of a tool window: the print state of PrintFixture plus the
// program's report chain behind every Print button, taken back afterwards.
class ReportWindowFixture : public PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        savedServices_ = FormServices();
        InstallReportChain();
    }
    void TearDown() override {
        FormServices() = savedServices_;
        PrintFixture::TearDown();
    }

private:
    ToolFormServices savedServices_;
};

// A window test: the driver's window is opened before each test and closed after it.
template <class Driver>
class WindowTest : public ::testing::Test, public Driver {
protected:
    using Driver::Driver;
    void SetUp() override {
        App().DefaultSystem = 1;
        this->Open();
    }
    void TearDown() override { this->Close(); }
    RecordingHooks hooks;
};

// A print test of the driver's window, opened before each test.
template <class Driver>
class WindowReportTest : public ReportWindowFixture, public Driver {
protected:
    using Driver::Driver;
    void SetUp() override {
        ReportWindowFixture::SetUp();
        App().DefaultSystem = 1;
        this->Open();
    }
    void TearDown() override {
        this->Close();
        ReportWindowFixture::TearDown();
    }
    // Presses Print with the preview ticked and the dialog answered, and reads the report back from a PDF
    // (kept where VELMORA_REPORT_OUT says).
    QStringList PrintToPdfLines(ToolForm& form, const QString& name, const QString& heading = "Route 9",
                                const QString& subheading = "Report") {
        previewTicked = true;
        AnswerDialog(heading, subheading, 1, true);
        QTest::mouseClick(form.btnPrint(), Qt::LeftButton);
        const QString path = dir.filePath(name);
        EXPECT_TRUE(FormReportEngine(form).ExportPdf(path));
        KeepReportCopy(path, name);
        return PdfLines(path);
    }
    RecordingHooks hooks;
    QTemporaryDir dir;

    // Presses Print with the preview ticked and the dialog answered with the
    // headings, and reads the previewed report back from a PDF of it, one
    // entry per printed line; empty when no preview came.
    QStringList PreviewedLines(const QString& heading, const QString& subheading) {
        previewTicked = true;
        AnswerDialog(heading, subheading, 1, true);
        const int before = previews;
        QTest::mouseClick(this->w->btnPrint(), Qt::LeftButton);
        if (previews != before + 1) return {};
        const QString path = dir.filePath("report.pdf");
        if (!FormReportEngine(*this->w).ExportPdf(path)) return {};
        KeepReportCopy(path);
        return PdfLines(path);
    }

    // Presses Print with the dialog answered, exports the report to a PDF of
    // that name and gives back its lines.
    QStringList PrintedLines(const QString& name) {
        QStringList lines;
        [&] {
            AnswerDialog("Report", QString(), 1, true);
            const int before = printJobs;
            QTest::mouseClick(this->w->btnPrint(), Qt::LeftButton);
            ASSERT_EQ(printJobs, before + 1);
            const QString path = dir.filePath(name);
            ASSERT_TRUE(FormReportEngine(*this->w).ExportPdf(path));
            KeepReportCopy(path, name);
            lines = PdfLines(path);
        }();
        return lines;
    }
};

// The report lines right after the heading are the expected ones, and no line
// is a unit-system line (for windows without units).
inline void ExpectLinesAfter(const QStringList& lines, const QString& heading, const QStringList& expected) {
    const std::string all = lines.join("\n").toStdString();
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith("Units")) << line.toStdString();
    const qsizetype at = lines.indexOf(heading);
    ASSERT_GE(at, 0) << all;
    ASSERT_GE(lines.size(), at + 1 + expected.size()) << all;
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[at + 1 + i], expected[i]) << all;
}

}  // namespace velmora::test
