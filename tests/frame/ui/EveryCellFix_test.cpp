// Every cell of every grid after a success: a value refused ("4..5"), then a
// key refused in an editor, then the value the cell held typed back and
// left. That fix is a fix all the same: it ends every refusal of the cell,
// the value's and the key's, and no other field's word outlives it; the
// window says and shows what the same leave says and shows without any
// refusal (where that leave calculates, its figures and Print are back).
#include "EveryFieldWalk.h"

#include <QLineEdit>

namespace velmora::everyfield {
namespace {

// Where the refused key is typed before the fix.
enum class KeyWhere {
    FixingEditor,  // the refused cell's editor, reopened; the fix typed over it there
    ClosedEditor,  // the same, closed with Escape; the fix typed into the cell afresh
    NextEditor     // the editor the refusal's leave opened on the next cell, left as it was
};

struct KeyPath {
    KeyWhere where;
    const char* name;
};

constexpr KeyPath kKeyPaths[] = {
    {KeyWhere::FixingEditor, "in its reopened editor"},
    {KeyWhere::ClosedEditor, "in its reopened editor, closed with Escape"},
    {KeyWhere::NextEditor, "in the editor its leave opened"},
};

class RefusedCellFix : public Walk {
protected:
    // The line editor that has the focus inside the grid; none.
    static QLineEdit* OpenEditorIn(const Grid* grid) {
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return line && grid->isAncestorOf(line) ? line : nullptr;
    }

    // Types a key the editor's column does not take: the word said, or "" where it takes every key.
    QString RefuseKey(QLineEdit* editor) {
        w_->SetStatusText({});
        QTest::keyClicks(editor, "q");
        test::Settle(2);
        const QString word = w_->StatusText();
        return IsKeysWord(word) ? word : QString();
    }

    // The way's key refused; false where the editor takes every key or there is none.
    bool KeyThenFix(const CellAt& at, KeyWhere where, const QString& old, QString* keyWord) {
        if (where == KeyWhere::NextEditor) {
            QLineEdit* next = OpenEditorIn(at.grid);
            if (!next) return false;
            *keyWord = RefuseKey(next);
            if (keyWord->isEmpty()) return false;
            QTest::keyClick(next, Qt::Key_Tab);
            test::Settle(6);
            CloseCellEditor(at);
            TypeIntoCell(at, old);
            return true;
        }
        CloseCellEditor(at);
        QLineEdit* editor = OpenCellEditor(at);
        if (!editor) return false;
        *keyWord = RefuseKey(editor);
        if (keyWord->isEmpty()) {
            CloseCellEditor(at);
            return false;
        }
        if (where == KeyWhere::ClosedEditor) {
            QTest::keyClick(editor, Qt::Key_Escape);
            test::Settle(4);
            TypeIntoCell(at, old);
            return true;
        }
        editor->selectAll();
        QTest::keyClicks(editor, old);
        QTest::keyClick(editor, Qt::Key_Return);
        test::Settle(6);
        CloseCellEditor(at);
        return true;
    }
};

TEST_P(RefusedCellFix, EndsEveryRefusalOfItsCellAndEveryStaleWord) {
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const Shown before = ShownNow();
    ForEachCellFix(before, [&](int j, const CellFix& fix) {
        const QString& old = fix.text;
        for (const KeyPath& path : kKeyPaths) {
            const std::optional<CellAt> at = CellAtIndex(j);
            ASSERT_TRUE(at);
            const std::string where = Where(*at, kMalformed.front()) + ", a key refused " + path.name +
                                      ", then " + old.toStdString();
            // Left with Enter: the focus moves on, an editor opening on the next cell.
            OpenCell(*at);
            for (QChar c : kMalformed.front())
                if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(c));
            if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Return);
            test::Settle(6);
            ASSERT_TRUE(w_);
            const QString word = w_->StatusText();
            // A column that does not take a point cuts "4..5" rather than refusing it.
            if (IsKeysWord(word)) {
                CloseCellEditor(*at);
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
                break;
            }
            QString keyWord;
            const bool keyed = KeyThenFix(*at, path.where, old, &keyWord);
            ASSERT_TRUE(w_);
            if (keyed) {
                EXPECT_NE(w_->StatusText(), word) << where << ": the value's word outlived the fix";
                EXPECT_NE(w_->StatusText(), keyWord) << where << ": the key's word outlived the fix";
                EXPECT_FALSE(w_->ResultsWithheld()) << where << ": results are still withheld";
                // Where the leave works the problem, the fix is that leave: its word, its figures, Print.
                if (fix.leave.calculates) {
                    EXPECT_EQ(w_->StatusText(), fix.said) << where << ": not what the same leave says";
                    EXPECT_EQ(ShownNow(), fix.leave.shown) << where << ": the figures are not back";
                }
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryGrid, RefusedCellFix, ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.cells; })),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
