#pragma once
// Typing into a grid cell as a user does, for the grid handler tests.
#include "frame/ui/Grid.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora::test {

// Focus the cell, type (the first key opens the cell editor), Enter.
inline void TypeIntoCell(Grid* grid, int row, int column, const QString& keys) {
    grid->setFocus();
    grid->SetFocusedRow(row);
    grid->SetFocusedColumn(column);
    QTest::keyClicks(grid, keys.left(1));
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, grid) << "no cell editor opened";
    QTest::keyClicks(editor, keys.mid(1));
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();  // the view commits the edit from its queue
}

}  // namespace velmora::test
