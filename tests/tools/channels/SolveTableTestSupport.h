#pragma once
// Driving the solve-one-of-four table windows (sewer pipes, orifices, weirs)
// as a user does: typing entries, pressing Solve and Add, choosing rows,
// clicking the units toolbar and the cells' edit buttons.
#include "ChannelWindowTestSupport.h"

#include "frame/ui/grid/GridHelpers.h"
#include "tools/channels/SolveTableTool.h"

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace velmora::test {

inline QStringList ColumnCaptions(const Grid* grid) {
    QStringList out;
    for (int c = 0; c < grid->ColumnCount(); ++c) out << grid->ColumnCaption(c);
    return out;
}

// Clicks the edit button inside a cell.
inline void ClickCellEditButton(Grid* grid, int row, int column) {
    grid->scrollTo(grid->model()->index(row, column));
    const QRect r = grid->EditButtonRect(row, column);
    ASSERT_FALSE(r.isEmpty());
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.center());
    SettleGrid();
}

// No cell shows an unsound number, except a cell that still holds the text
// typed into it (shown as typed).
inline void ExpectSoundCellsOrAsTyped(const Grid* grid, const std::map<std::pair<int, int>, QString>& typed) {
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColumnCount(); ++c) {
            const auto it = typed.find({r, c});
            if (it != typed.end() && grid->CellValue(r, c) == it->second) continue;
            EXPECT_FALSE(ShowsUnsoundNumber(grid->CellText(r, c))) << r << "," << c << ": "
                                                                     << grid->CellText(r, c).toStdString();
        }
}

template <class Window>
class SolveTableDriver : public MenuWindowDriver<Window> {
public:
    using MenuWindowDriver<Window>::MenuWindowDriver;
    using MenuWindowDriver<Window>::w;

    // Erases the entry, types the text and leaves with Tab.
    void Type(int i, const QString& text) { TypeInto(this->Entry(i), text, Qt::Key_Tab, OldText::Erased); }
    void TypeAll(const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i) Type(i, texts[i]);
    }
    void Click(QAbstractButton* b) {
        ASSERT_TRUE(b->isEnabled()) << b->accessibleName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        SettleGrid();
    }
    void Solve(int i) { Click(w->cmdSolve(i)); }
    void Add() { Click(w->cmdAdd()); }
    void DeleteRow() { Click(w->DeleteRowButton()); }
    // Clicks the toolbar button of the unit key.
    void Units(const QString& key) {
        QWidget* button = w->tbarUnits()->widgetForAction(w->UnitsAction(key));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        SettleGrid();
    }
    // Clicks a row's cell, as choosing a row does.
    void ChooseRow(int row, int column = 0) {
        Grid* grid = w->dxGrid1();
        grid->scrollTo(grid->model()->index(row, column));
        const QRect r = grid->visualRect(grid->model()->index(row, column));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, r.topLeft() + QPoint(4, r.height() / 2));
        SettleGrid();
    }
    void ClickEditButton(int row, int column) { ClickCellEditButton(w->dxGrid1(), row, column); }
    QStringList Row(int r) { return Cells(w->dxGrid1(), r, 0, w->dxGrid1()->ColumnCount() - 1); }
    QStringList Shown() {
        QStringList out;
        for (int i = 0; i < w->EntryCount(); ++i) out << this->Entry(i)->DisplayText();
        return out;
    }
    QList<bool> SolveStates() {
        QList<bool> out;
        for (int i = 0; i < 4; ++i) out << w->cmdSolve(i)->isEnabled();
        return out;
    }
    // The hostile text over an entry: pasted and left with Tab, or the entry erased.
    void Hostile(int i, const QString& text) {
        if (text.isEmpty())
            this->Entry(i)->SetEditValue(text);
        else
            PasteInto(this->Entry(i), text);
    }
};

// The hostile table of a window's entries: every hostile text in every entry,
// then a solve of each other quantity. Nothing hangs, no other entry shows an
// unsound number, every failure disables Print and Add, and whatever Add
// writes afterwards is sound.
template <class Window>
void SolveEveryHostileEntry(SolveTableDriver<Window>& d, const QStringList& good, const QString& okText) {
    Window* w = d.w.data();
    Grid* grid = w->dxGrid1();
    for (int entry = 0; entry < good.size(); ++entry) {
        for (const QString& text : HostileTexts()) {
            for (int sought = 0; sought < 4; ++sought) {
                if (sought == entry) continue;
                SCOPED_TRACE((QString("entry %1 = '%2', solve %3").arg(entry).arg(text).arg(sought)).toStdString());
                for (int i = 0; i < good.size(); ++i) d.Entry(i)->SetEditValue(good[i]);
                w->AddToTable();
                ASSERT_TRUE(w->btnPrint()->isEnabled());
                d.Hostile(entry, text);
                w->Solve(sought);
                const bool ok = w->StatusText() == okText;
                if (!ok) {
                    EXPECT_FALSE(w->btnPrint()->isEnabled());
                    EXPECT_FALSE(w->cmdAdd()->isEnabled());
                }
                for (int i = 0; i < good.size(); ++i) {
                    if (i != entry) { EXPECT_FALSE(ShowsUnsoundNumber(d.Entry(i)->DisplayText())) << i; }
                }
                if (ok) w->AddToTable();
                if (grid->FocusedRow() > 90) {
                    ClearGridCells(*grid);
                    grid->SetFocusedRow(0);
                }
            }
        }
    }
    ExpectSoundCells(grid);
}

template <class Window>
class SolveTableTest : public WindowTest<SolveTableDriver<Window>> {
protected:
    using WindowTest<SolveTableDriver<Window>>::WindowTest;
};

}  // namespace velmora::test
