#pragma once
// Driving the pipe windows' grids as a user does: the cursor put on a cell,
// keys typed one by one, the cell left with Tab or Enter.
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"

#include <QApplication>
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

// A shown number no window may show: inf, nan, an exponent, or beyond 1e12.
inline bool ShowsUnsoundNumber(const QString& s) {
    if (ShowsInfNanOrExponent(s, Qt::CaseInsensitive)) return true;
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok && std::abs(v) > 1e12;
}

}  // namespace velmora::test
