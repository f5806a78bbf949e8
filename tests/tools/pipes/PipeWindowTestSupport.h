#pragma once
// Driving the pipe windows' grids as a user does: the cursor put on a cell,
// keys typed one by one, the cell left with Tab or Enter.
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QToolButton>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {

// Enter's Tab, the focus moves after the result columns and the commits are all queued.
inline void SettleGrid() { Settle(6); }

// Keys typed one by one into whatever has the focus, as a keyboard does.
inline void Keys(const QString& text) {
    for (QChar c : text) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        QTest::keyClicks(focus, QString(c));
    }
}

inline void Press(Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key);
    SettleGrid();
}

// Puts the cursor on a cell, types the text over what it holds and leaves the cell with the key.
inline void TypeCell(Grid* grid, int row, int column, const QString& text, Qt::Key leave = Qt::Key_Tab) {
    grid->setFocus();
    grid->SetFocusedRow(row);
    grid->SetFocusedColumn(column);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    ASSERT_NO_FATAL_FAILURE(Keys(text));
    ASSERT_NO_FATAL_FAILURE(Press(leave));
}

// Opens the cell's editor with F2, erases its text with Backspace and leaves the cell with Tab.
inline void EraseCell(Grid* grid, int row, int column) {
    grid->setFocus();
    grid->SetFocusedRow(row);
    grid->SetFocusedColumn(column);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    QTest::keyClick(grid, Qt::Key_F2);
    QWidget* editor = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
        editor = QApplication::focusWidget();
        return editor && editor != grid && grid->isAncestorOf(editor);
    }));
    QTest::keyClick(editor, Qt::Key_End);
    for (qsizetype i = grid->CellValue(row, column).size(); i > 0; --i) QTest::keyClick(editor, Qt::Key_Backspace);
    ASSERT_NO_FATAL_FAILURE(Press(Qt::Key_Tab));
}

// A pipe's four entry cells, left to right.
inline void TypePipe(Grid* grid, int row, const QStringList& cells) {
    for (int c = 0; c < cells.size(); ++c) ASSERT_NO_FATAL_FAILURE(TypeCell(grid, row, c, cells[c]));
}

// The shown texts of a row's cells from first to last.
inline QStringList Cells(const Grid* grid, int row, int first, int last) {
    QStringList out;
    for (int c = first; c <= last; ++c) out << grid->CellText(row, c);
    return out;
}

// The tool's item in its group's menu is enabled, and the help button opens its page beside the program.
inline void ExpectMenuItemAndHelpPage(MainForm& main, ToolForm& window, const QString& caption, const QString& page,
                                      const RecordingHooks& hooks, ToolGroup group = ToolGroup::Hydraulics) {
    QAction* item = nullptr;
    for (QAction* a : main.GroupMenu(group)->actions())
        if (a->text() == caption) item = a;
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    QTest::mouseClick(window.btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    const QString path = hooks.opened[0].toLocalFile();
    EXPECT_TRUE(path.endsWith("/help/" + page)) << path.toStdString();
    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
}

// A print test of a Hydraulics window opened from the menu.
template <class Window>
class PipeReportTest : public WindowReportTest<MenuWindowDriver<Window>> {
protected:
    explicit PipeReportTest(const QString& caption)
        : WindowReportTest<MenuWindowDriver<Window>>(ToolGroup::Hydraulics, caption) {}

    // Presses Print with the preview ticked and gives the report's lines as its PDF reads back.
    QStringList PrintedLines(const QString& name) {
        this->previewTicked = true;
        this->AnswerDialog("", "", 1, true);
        QTest::mouseClick(this->w->btnPrint(), Qt::LeftButton);
        EXPECT_EQ(this->previews, 1);
        const QString path = this->dir.filePath(name);
        EXPECT_TRUE(FormReportEngine(*this->w).ExportPdf(path));
        KeepReportCopy(path, name);
        return PdfLines(path);
    }
};

// A shown number no window may show: inf, nan, an exponent, or beyond 1e12.
inline bool ShowsUnsoundNumber(const QString& s) {
    if (ShowsInfNanOrExponent(s, Qt::CaseInsensitive)) return true;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && std::abs(v) > 1e12;
}

}  // namespace velmora::test
