// A value a refused key cut ("1e3" left as 13), in an entry or a cell of a
// window that works every row at once, after a success: another cell given
// another value while it stands, then put back, works nothing and leaves
// Print off; the fix then shows what the window showed, Print with it, the
// window's own rules on the changed cell having had their turn first. A cut
// cell is fixed by a paste too, on the selected cell or into its editor.
#include "EveryFieldWalk.h"

namespace velmora::everyfield {
namespace {

class CutBesideACell : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    }
    // The text pasted with Ctrl+V on the selected cell (which opens its
    // editor) or into its editor opened with F2, then left with Enter.
    void PasteIntoCellAndEnter(const CellAt& at, const QString& text, bool selected) {
        QApplication::clipboard()->setText(text);
        if (selected) {
            OpenCell(at);
            QTest::keyClick(at.grid, Qt::Key_V, Qt::ControlModifier);
        } else {
            QLineEdit* editor = OpenCellEditor(at);
            ASSERT_TRUE(editor);
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        }
        test::Settle(4);
        if (QWidget* f = QApplication::focusWidget(); f && f != at.grid && at.grid->isAncestorOf(f))
            QTest::keyClick(f, Qt::Key_Return);
        test::Settle(6);
        CloseCellEditor(at);
    }
};

// Another cell given another value while a cut stands, then put back, then the fix.
TEST_P(CutBesideACell, IsWorkedAfterTheFixWithPrint) {
    const Shown before = ShownNow();
    const auto other = [](const QString& old) {
        const std::optional<double> v = ReadNumericText(old.toStdString());
        return old.isEmpty() || !v ? QStringLiteral("1") : QString::number(*v + 1, 'g', 15);
    };
    const int cells = static_cast<int>(InputCells(w_).size());
    // The cut in each entry or cell; the change in the first other cell that is no angle.
    const int entries = static_cast<int>(InputEntries(w_).size());
    for (int own = 0; own < entries + cells; ++own) {
        for (int k = 0; k < cells; ++k) {
            if (own == entries + k) continue;
            std::optional<CellAt> ok = CellAtIndex(k);
            if (IsAngleCell(ok->grid, ok->column)) continue;
            const QString kOld = CellEditingText(*ok);
            if (kOld.isEmpty()) continue;
            std::string where;
            QString ownOld;
            bool cut = false;
            if (own < entries) {
                ValueEditor* e = EntryAt(own);
                if (FeedsOnlyTheNextAdd(e) || !EntriesCalculateWhenLeft()) continue;
                ownOld = EditingText(e);
                where = Where(e, kRefusedKey);
                cut = CutEntry(own, before);
            } else {
                const CellAt at = *CellAtIndex(own - entries);
                if (RowByRow(at)) continue;
                ownOld = CellEditingText(at);
                if (ownOld.isEmpty()) continue;
                where = Where(at, kRefusedKey);
                TypeIntoCell(at, kRefusedKey);
                cut = w_ && IsKeysWord(w_->StatusText()) && at.grid->CellValue(at.row, at.column) == kCutValue;
                if (!cut) { ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(own - entries), ownOld); })); }
            }
            ASSERT_TRUE(w_);
            if (!cut) continue;
            ok = CellAtIndex(k);
            where += ", then " + Where(*ok, other(kOld));
            TypeIntoCell(*ok, other(kOld));
            ASSERT_TRUE(w_);
            EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where;
            EXPECT_TRUE(w_->ResultsWithheld()) << where;
            ExpectNoResult(where, true);
            TypeIntoCell(*CellAtIndex(k), kOld);
            ASSERT_TRUE(w_);
            EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << " and back";
            ExpectNoResult(where + " and back", true);
            if (own < entries) TypeIntoEntry(EntryAt(own), ownOld);
            else TypeIntoCell(*CellAtIndex(own - entries), ownOld);
            ASSERT_TRUE(w_);
            EXPECT_FALSE(w_->ResultsWithheld()) << where << ", then the fix";
            if (own < entries) {
                EXPECT_EQ(ShownNow(), before) << where << ", then the fix";
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            break;
        }
    }
}


// A cut cell fixed by a paste (on the selected cell, or into its editor).
TEST_P(CutBesideACell, ACutCellIsFixedByAPaste) {
    const Shown before = ShownNow();
    for (int way = 0; way < 2; ++way)
    ForEachCellFix(before, [&](int j, const CellFix& fix) {
        const std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const std::string where = Where(*at, kRefusedKey) + (way ? " fixed by paste in editor" : " fixed by paste on cell");
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kRefusedKey));
        ASSERT_TRUE(w_);
        if (!IsKeysWord(w_->StatusText()) || at->grid->CellValue(at->row, at->column) != kCutValue) {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), fix.text); }));
            return;
        }
        const QString keyWord = w_->StatusText();
        ASSERT_NO_FATAL_FAILURE(PasteIntoCellAndEnter(*CellAtIndex(j), fix.text, way == 0));
        ASSERT_TRUE(w_);
        EXPECT_NE(w_->StatusText(), keyWord) << where;
        EXPECT_FALSE(w_->ResultsWithheld()) << where;
        if (fix.leave.calculates) {
            EXPECT_EQ(w_->StatusText(), fix.said) << where;
            EXPECT_EQ(ShownNow(), fix.leave.shown) << where;
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), fix.text); }));
    });
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, CutBesideACell,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.cells; })),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
