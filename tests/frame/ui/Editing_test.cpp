// Editing as a user edits: the standard shortcuts in entries and grid cells,
// pastes that pass the same key filter as typing, a click that selects the
// whole old value, read-only result fields, and a window that keeps its
// place when it changes size.
#include "WindowTestSupport.h"

#include "frame/core/EntryText.h"
#include "frame/ui/AppState.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/ToolForm.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

ToolDeclaration EditingDeclaration() {
    ToolDeclaration d;
    d.caption = "Editing Form";
    d.toolKey = "EditingForm";
    d.helpPage = "editingform.html";
    d.designSize = QSize(420, 260);
    d.entries = {{"Length", "Length", "Length"},
                 {"Grade", "Percent", "Percent"},
                 {"PI Station", "Station", "Station"},
                 {"Delta", "Angle", "Angle"},
                 {"&Total Cost", "Money", "", {}, "$"}};
    d.results = {{"Result Length", "Length", "Length"}};
    d.gridColumns = {{"Distance", "Length", 100, false}};
    return d;
}

class EditingForm : public ToolForm {
public:
    EditingForm() : ToolForm(EditingDeclaration()) {}

protected:
    void Calculate() override {}
};

class EditingTest : public ::testing::Test {
protected:
    void SetUp() override {
        App().DefaultSystem = 1;
        form = new EditingForm();
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(form));
    }
    void TearDown() override { delete form.data(); }

    ValueEditor* Entry(int i) { return form->dxSpinEdit1(i); }
    static void Key(QWidget* w, Qt::Key key, Qt::KeyboardModifiers m = Qt::ControlModifier) { QTest::keyClick(w, key, m); }

    // Types the text, then Ctrl+A selects it, Ctrl+C copies it, Ctrl+X cuts it
    // and Ctrl+Z brings it back; `held` reads what the field holds.
    static void TypeSelectCopyCutUndo(QLineEdit* edit, const QString& text, const std::function<QString()>& held) {
        QTest::keyClicks(edit, text);
        Key(edit, Qt::Key_A);
        EXPECT_EQ(edit->selectedText(), text);
        Key(edit, Qt::Key_C);
        EXPECT_EQ(QApplication::clipboard()->text(), text);
        Key(edit, Qt::Key_X);
        EXPECT_EQ(held(), "");
        Key(edit, Qt::Key_Z);
        EXPECT_EQ(held(), text);
    }

    test::RecordingHooks hooks;
    QPointer<EditingForm> form;
};

TEST_F(EditingTest, CtrlACVXZWorkInAnEntryAndTheValueFollows) {
    ValueEditor* e = Entry(0);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    ASSERT_NO_FATAL_FAILURE(TypeSelectCopyCutUndo(e, "400", [e] { return e->EditValue(); }));
    Key(e, Qt::Key_A);
    QApplication::clipboard()->setText("12.5");
    Key(e, Qt::Key_V);
    EXPECT_EQ(e->EditValue(), "12.5");
    EXPECT_EQ(hooks.beeps, 0);
}

TEST_F(EditingTest, APasteIsTakenAsTheNumberItShowsOrRefusedWithAWordAndTheValueKept) {
    enum { Length, Grade, Station, Delta, Cost };
    struct Case {
        int entry;
        QString clipboard;
        QString after;  // the entry held "7" selected before the paste; "7" after a refusal
    };
    const Case cases[] = {
        {Length, " 12.5 \n", "12.5"},  // surrounding blanks of a copied value go
        {Length, "1,234.5", "1234.5"},
        {Cost, "280,000.00", "280000.00"},  // the program's own money text
        {Grade, "-1,234,567.25", "-1234567.25"},
        {Grade, "-2.5", "-2.5"},           // a grade takes the sign
        {Station, "12+34.56", "1234.56"},  // a shown station, English
        {Station, "-0+05.00", "-5.00"},
        {Delta, "-12\u00B030'45\"", "-12.3045"},  // a shown angle, its sign kept
        {Delta, "359.5959", "359.5959"},
        {Length, "-5", "7"},  // no minus sign in a length
        {Length, "1e5", "7"},  // an exponent cannot be typed either
        {Length, "2.5abc", "7"},
        {Length, "1,23", "7"},  // commas out of their places
        {Length, "12,345,67", "7"},
        {Station, "1+234.567", "7"},  // a Metric station in an English window
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clipboard.toStdString());
        ValueEditor* e = Entry(c.entry);
        e->SetEditValue("7");
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        form->SetStatusText("before");
        const int beeps = hooks.beeps;
        QApplication::clipboard()->setText(c.clipboard);
        // Ctrl+V and Shift+Insert alike.
        Key(e, c.entry % 2 ? Qt::Key_V : Qt::Key_Insert, c.entry % 2 ? Qt::ControlModifier : Qt::ShiftModifier);
        EXPECT_EQ(e->EditValue(), c.after);
        const bool refused = c.after == "7";
        EXPECT_EQ(hooks.beeps, beeps + (refused ? 1 : 0));
        const QString field = e->accessibleName().remove('&');
        // A number the length's keys cannot type is refused for its keys, the keys it takes named.
        const bool number = c.clipboard == "-5" || c.clipboard == "1e5";
        EXPECT_EQ(form->StatusText(),
                  !refused ? QString("before")
                  : number ? "The pasted text \"" + c.clipboard + "\" holds characters " + field +
                                 " does not take. This entry takes only digits and \".\"."
                           : "The pasted text \"" + c.clipboard + "\" is not a number for " + field + ".");
    }
    // A pasted figure, once left, went through the entry's check as a typed one does.
    EXPECT_EQ(Entry(Delta)->EditValue(), "359\u00B059'59\"");

    // In Metric a station has three digits after its "+".
    form->UnitsSwitch("miMetric");
    ValueEditor* station = Entry(Station);
    station->SetEditValue("7");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(station));
    station->selectAll();
    QApplication::clipboard()->setText("1+234.567");
    Key(station, Qt::Key_V);
    EXPECT_EQ(station->EditValue(), "1234.567");
    QApplication::clipboard()->setText("12+34.56");
    station->selectAll();
    Key(station, Qt::Key_V);
    EXPECT_EQ(station->EditValue(), "1234.567");

    // A long refused text is quoted on one line, cut short.
    ValueEditor* e = Entry(Length);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    QApplication::clipboard()->setText(QString(5000, QChar('x')) + "\nend");
    Key(e, Qt::Key_V);
    EXPECT_EQ(form->StatusText(), "The pasted text \"" + QString(MaxEntryChars, QChar('x')) + "...\" is not a number for Length.");
}

// A paste of nothing (an empty clipboard, blanks alone) changes nothing and
// says nothing, by every path: over a selected entry, into a cell's open
// editor, onto a selected cell, which stays closed.
TEST_F(EditingTest, AnEmptyPasteChangesNothingAndSaysNothing) {
    Grid* grid = form->dxGrid1();
    grid->AppendRow();
    for (const QString& clip : {QString(), QString("  \n")}) {
        SCOPED_TRACE("clipboard \"" + clip.toStdString() + "\"");
        if (clip.isEmpty()) {
            QApplication::clipboard()->clear();
        } else {
            QApplication::clipboard()->setText(clip);
        }
        for (const int i : {0, 1, 2, 3, 4}) {
            ValueEditor* e = Entry(i);
            e->SetEditValue("7");
            ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
            form->SetStatusText("before");
            for (const char* path : {"Ctrl+V", "Shift+Insert", "the menu"}) {
                SCOPED_TRACE(e->accessibleName().toStdString() + " by " + path);
                e->selectAll();
                if (path[0] == 'C') {
                    Key(e, Qt::Key_V);
                } else if (path[0] == 'S') {
                    Key(e, Qt::Key_Insert, Qt::ShiftModifier);
                } else {
                    ASSERT_NO_FATAL_FAILURE(test::PasteFromContextMenu(e));
                    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
                }
                EXPECT_EQ(e->EditValue(), "7");
                EXPECT_EQ(e->text(), "7");
                EXPECT_EQ(hooks.beeps, 0);
                EXPECT_EQ(form->StatusText(), "before");
            }
        }
        grid->SetCellValue(0, 0, "5");
        grid->setFocus();
        grid->SetFocusedRow(0);
        grid->SetFocusedColumn(0);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
        Key(grid, Qt::Key_V);
        EXPECT_EQ(QApplication::focusWidget(), grid) << "onto the selected cell: its editor opened";
        EXPECT_EQ(grid->CellValue(0, 0), "5");
        QTest::keyClick(grid, Qt::Key_F2);
        test::Settle();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->isAncestorOf(editor));
        editor->selectAll();
        Key(editor, Qt::Key_V);
        EXPECT_EQ(editor->text(), "5") << "in the cell's open editor";
        QTest::keyClick(editor, Qt::Key_Return);
        test::Settle();
        EXPECT_EQ(grid->CellValue(0, 0), "5");
        EXPECT_EQ(hooks.beeps, 0);
        EXPECT_EQ(form->StatusText(), "before");
    }
}

TEST_F(EditingTest, ADroppedTextIsPastedWhereItFallsThroughTheSameRule) {
    ValueEditor* e = Entry(0);
    e->SetEditValue("");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    EXPECT_TRUE(e->acceptDrops());
    const auto drop = [e](const QString& text) {
        QMimeData mime;
        mime.setText(text);
        const QPoint at(e->width() / 2, e->height() / 2);
        // The drag enters the field first, as it does under the mouse.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        QDropEvent event(QPointF(at), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &event);
        return event.isAccepted() ? event.dropAction() : Qt::IgnoreAction;
    };
    EXPECT_EQ(drop("1,234.5"), Qt::CopyAction);  // a copy: the dragged text stays where it was
    EXPECT_EQ(e->EditValue(), "1234.5");
    EXPECT_EQ(drop("ten"), Qt::IgnoreAction);
    EXPECT_EQ(e->EditValue(), "1234.5");
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_EQ(form->StatusText(), "The pasted text \"ten\" is not a number for Length.");
}

TEST_F(EditingTest, TheContextMenusPasteIsFilteredToo) {
    ValueEditor* e = Entry(0);
    e->SetEditValue("7");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    e->selectAll();
    for (const QString& clip : {QString("-3"), QString("30")}) {
        QApplication::clipboard()->setText(clip);
        ASSERT_NO_FATAL_FAILURE(test::PasteFromContextMenu(e));
        e->selectAll();
    }
    EXPECT_EQ(e->EditValue(), "30");
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_EQ(form->StatusText(),
              "The pasted text \"-3\" holds characters Length does not take. This entry takes only digits and \".\".");
}

TEST_F(EditingTest, APasteTheFieldCannotHoldWholeIsRefusedByEveryPathAndTheValueKept) {
    const QString bounded(MaxEntryChars, QChar('1'));
    const QString over = bounded + "2";
    // Typing stops at the bound: the user sees where.
    ValueEditor* e = Entry(0);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    e->selectAll();
    QTest::keyClicks(e, QString(MaxEntryChars + 5, QChar('2')));
    EXPECT_EQ(e->EditValue(), QString(MaxEntryChars, QChar('2')));
    // A paste that fits whole is taken.
    QApplication::clipboard()->setText(bounded);
    e->selectAll();
    Key(e, Qt::Key_V);
    EXPECT_EQ(e->EditValue(), bounded);
    EXPECT_EQ(hooks.beeps, 0);

    const QString refusal =
        "The pasted text \"" + over.left(MaxEntryChars) + "...\" is longer than Length takes (at most 40 characters).";
    const auto expectRefused = [&](const char* path, const QString& kept, int beeps) {
        SCOPED_TRACE(path);
        EXPECT_EQ(e->EditValue(), kept);
        EXPECT_EQ(hooks.beeps, beeps);
        EXPECT_EQ(form->StatusText(), refusal);
    };
    // Into the middle of a value: what the field would hold counts, not the paste alone.
    e->SetEditValue("12");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    e->setCursorPosition(1);
    QApplication::clipboard()->setText(QString(MaxEntryChars - 1, QChar('1')));
    Key(e, Qt::Key_V);
    EXPECT_EQ(e->EditValue(), "12");
    EXPECT_EQ(hooks.beeps, 1);
    hooks.beeps = 0;

    e->SetEditValue("7");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    QApplication::clipboard()->setText(over);
    e->selectAll();
    Key(e, Qt::Key_V);
    expectRefused("Ctrl+V", "7", 1);
    e->selectAll();
    Key(e, Qt::Key_Insert, Qt::ShiftModifier);
    expectRefused("Shift+Insert", "7", 2);
    ASSERT_NO_FATAL_FAILURE(test::PasteFromContextMenu(e));
    expectRefused("context menu", "7", 3);
    {
        QMimeData mime;
        mime.setText(over);
        const QPoint at(e->width() / 2, e->height() / 2);
        QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &enter);
        QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(e, &drop);
        EXPECT_FALSE(drop.isAccepted());
    }
    expectRefused("drop", "7", 4);

}

TEST_F(EditingTest, APasteACellCannotHoldWholeIsRefusedAndTheCellKept) {
    const QString over = QString(MaxEntryChars, QChar('1')) + "2";
    // The paste is refused, the window says why, the cell keeps its value.
    Grid* grid = form->dxGrid1();
    grid->AppendRow();
    grid->SetCellValue(0, 0, "5");
    grid->setFocus();
    grid->SetFocusedRow(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    QApplication::clipboard()->setText(over);
    Key(grid, Qt::Key_V);
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_EQ(form->StatusText(), "The pasted text \"" + over.left(MaxEntryChars) +
                                      "...\" is longer than Distance takes (at most 40 characters).");
    // The cell stays as it was, not open in its editor.
    EXPECT_EQ(QApplication::focusWidget(), grid);
    EXPECT_EQ(grid->CellValue(0, 0), "5");
}

TEST_F(EditingTest, ANumberBeyondTheLargestShownIsRefusedAsTooLargeInEntriesAndCells) {
    struct Case {
        int entry;
        QString typed;
        QString message;
    };
    const QString lengthBound = "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.00.";
    const Case cases[] = {
        {0, "2000000000000", lengthBound},
        {0, "1000000000000.01", lengthBound},
        {1, "-10000000000000",
         "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00."},
        {2, "10000000000000",
         "Invalid value: too large. Values this entry takes lie between -10,000,000,000+00.00 and 10,000,000,000+00.00."},
        {3, "10000000000000", "Invalid Angle: Must be less than 360."},
        {4, "10000000000000",
         "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000.00 and 1,000,000,000,000.00."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ValueEditor* e = Entry(c.entry);
        e->SetEditValue(QString());
        test::TypeInto(e, c.typed, Qt::Key_Tab);
        EXPECT_EQ(form->StatusText(), c.message);
        EXPECT_EQ(e->EditValue(), c.typed);
        e->SetEditValue(QString());
    }
    // The bound itself is taken; in Metric the message gives the Metric forms.
    test::TypeInto(Entry(0), "1000000000000", Qt::Key_Tab);
    EXPECT_EQ(Entry(0)->EditValue(), "1000000000000");
    form->UnitsSwitch("miMetric");
    for (int i : {0, 2}) Entry(i)->SetEditValue(QString());
    test::TypeInto(Entry(0), "2000000000000", Qt::Key_Tab);
    EXPECT_EQ(form->StatusText(), "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.000.");
    Entry(0)->SetEditValue(QString());
    test::TypeInto(Entry(2), "-2000000000000", Qt::Key_Tab);
    EXPECT_EQ(form->StatusText(),
              "Invalid value: too large. Values this entry takes lie between -1,000,000,000+000.000 and 1,000,000,000+000.000.");
    Entry(2)->SetEditValue(QString());

    // A cell holds the same bound: typed or pasted beyond it, refused, and the cell keeps its value.
    Grid* grid = form->dxGrid1();
    grid->AppendRow();
    grid->SetCellValue(0, 0, "5");
    const int beeps = hooks.beeps;
    test::TypeIntoCell(grid, 0, 0, "1000000000001");
    EXPECT_EQ(grid->CellValue(0, 0), "5");
    EXPECT_EQ(form->StatusText(),
              "Invalid value: too large. Values this cell takes lie between -1,000,000,000,000 and 1,000,000,000,000.");
    EXPECT_EQ(hooks.beeps, beeps + 1);
    test::PasteIntoCell(grid, 0, 0, "1234567890123456789012345678901234567890");
    EXPECT_EQ(grid->CellValue(0, 0), "5");
    test::TypeIntoCell(grid, 0, 0, "1000000000000");
    EXPECT_EQ(grid->CellValue(0, 0), "1000000000000");
}

TEST_F(EditingTest, AnAngleWithSixtyMinutesOrSecondsIsRefusedWhereItIsTyped) {
    const QString sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    ValueEditor* delta = Entry(3);
    for (const QString& typed : {QString("12.6000"), QString("12.0060"), QString("12.60"), QString("-12.7500")}) {
        SCOPED_TRACE(typed.toStdString());
        delta->SetEditValue(QString());
        test::TypeInto(delta, typed, Qt::Key_Tab);
        EXPECT_EQ(form->StatusText(), sixty);
        EXPECT_EQ(delta->EditValue(), typed);
        EXPECT_TRUE(delta->hasFocus());
    }
    delta->SetEditValue(QString());
    test::TypeInto(delta, "12.5959", Qt::Key_Tab);
    EXPECT_EQ(delta->EditValue(), "12\u00B059'59\"");
    EXPECT_EQ(form->RefusalHeldBy(delta), "");
}

TEST_F(EditingTest, AClickIntoAnEntrySelectsItsValueSoTypingReplacesIt) {
    Entry(0)->SetEditValue("400");
    Entry(1)->SetEditValue("2");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(1)));
    for (int i : {0, 1}) {
        ValueEditor* e = Entry(i);
        QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() / 2, e->height() / 2));
        ASSERT_TRUE(e->hasFocus()) << i;
        EXPECT_EQ(e->selectedText(), e->text()) << i;
        QTest::keyClicks(e, "3");
        EXPECT_EQ(e->EditValue(), "3") << i;
    }
    test::Settle();
    EXPECT_EQ(Entry(0)->EditValue(), "3");
    // A second click in a focused entry places the caret as usual.
    ValueEditor* e = Entry(0);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(e->width() - 3, e->height() / 2));
    EXPECT_EQ(e->selectedText(), "");
}

TEST_F(EditingTest, GridCellEditorsTakeTheShortcutsAndFilterPastes) {
    Grid* grid = form->dxGrid1();
    grid->AppendRow();
    grid->cellKeyFilter = [](int, char16_t key) -> char16_t { return key >= u'0' && key <= u'9' ? key : 0; };
    grid->setFocus();
    grid->SetFocusedRow(0);
    grid->edit(grid->model()->index(0, 0));
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    ASSERT_NO_FATAL_FAILURE(TypeSelectCopyCutUndo(cell, "123", [cell] { return cell->text(); }));
    Key(cell, Qt::Key_A);
    QApplication::clipboard()->setText("4a");
    Key(cell, Qt::Key_V);
    EXPECT_EQ(cell->text(), "123");
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_EQ(form->StatusText(), "The pasted text \"4a\" is not a number for Distance.");
    // A number with thousands commas pastes as that number.
    QApplication::clipboard()->setText("1,045");
    Key(cell, Qt::Key_V);
    EXPECT_EQ(cell->text(), "1045");
    Key(cell, Qt::Key_A);
    QApplication::clipboard()->setText("45");
    Key(cell, Qt::Key_V);
    QTest::keyClick(cell, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->CellValue(0, 0) == "45"; }));

    // On a cell not being edited: Ctrl+C copies it, Ctrl+V opens it and pastes over it.
    grid->setFocus();
    grid->SetFocusedRow(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
    Key(grid, Qt::Key_C);
    EXPECT_EQ(QApplication::clipboard()->text(), "45");
    QApplication::clipboard()->setText("78");
    Key(grid, Qt::Key_V);
    auto* opened = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->text(), "78");
    QTest::keyClick(opened, Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return grid->CellValue(0, 0) == "78"; }));
}

TEST_F(EditingTest, ResultsAndLockedEntriesAreReadOnlyButNotDisabled) {
    ValueEditor* result = form->dxTextEdit1(0);
    EXPECT_TRUE(result->isEnabled());
    EXPECT_TRUE(result->isReadOnly());
    ValueEditor* e = Entry(0);
    e->SetEditValue("12.5");
    e->SetLocked(true);
    EXPECT_TRUE(e->isEnabled());
    EXPECT_TRUE(e->IsLocked());
    // Drawn in the normal text colour, and Tab passes it by.
    EXPECT_EQ(e->palette().color(QPalette::Active, QPalette::Text),
              QApplication::palette().color(QPalette::Active, QPalette::Text));
    EXPECT_FALSE(e->focusPolicy() & Qt::TabFocus);
    // Clicked into (to copy from), it takes no typing and its leaving checks nothing.
    QTest::mouseClick(e, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    ASSERT_TRUE(e->hasFocus());
    QTest::keyClicks(e, "9");
    EXPECT_EQ(e->EditValue(), "12.5");
    e->SetLocked(false);
    EXPECT_FALSE(e->isReadOnly());
    EXPECT_TRUE(e->focusPolicy() & Qt::TabFocus);
}

TEST_F(EditingTest, AWindowThatGrowsKeepsItsPlaceAndStaysOnTheScreen) {
    const QRect screen = form->screen()->availableGeometry();
    form->move(screen.left() + 40, screen.top() + 30);
    test::Settle();
    const QPoint place = form->pos();
    form->KeepPlaceWhileResizing([&] { form->setMinimumHeight(form->height() + 60); });
    test::Settle();
    EXPECT_EQ(form->pos(), place);
    // Near the bottom right corner, a growth would leave the screen: the window moves in.
    form->move(screen.right() - form->frameGeometry().width() - 2, screen.bottom() - form->frameGeometry().height() - 2);
    test::Settle();
    form->KeepPlaceWhileResizing([&] { form->setMinimumSize(form->width() + 80, form->height() + 80); });
    test::Settle();
    EXPECT_TRUE(screen.contains(form->frameGeometry())) << form->frameGeometry().x() << "," << form->frameGeometry().y();
}

TEST_F(EditingTest, TheCommandStripIsReachedByTabAndSpaceSwitchesTheUnits) {
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(Entry(form->EntryCount() - 1)));
    // The entries, the grid, then the strip from left to right.
    const QStringList walk = test::TabWalk(form, 5);
    EXPECT_EQ(walk, (QStringList{"dxGrid1", "btnNewProblem", "tbarUnits(miEnglish)", "tbarUnits(miMetric)", "btnClose"}));
    QWidget* metric = form->findChild<QWidget*>("tbarUnits(miMetric)");
    ASSERT_NE(metric, nullptr);
    metric->setFocus(Qt::TabFocusReason);
    QTest::keyClick(metric, Qt::Key_Space);
    EXPECT_FALSE(form->IsEnglish());
    EXPECT_TRUE(form->UnitsAction("miMetric")->isChecked());
}

TEST(PastedText, IsFilteredCharacterByCharacter) {
    const CharFilter digits = [](char16_t c) -> char16_t { return c >= u'0' && c <= u'9' ? c : 0; };
    EXPECT_EQ(FilterPastedText("  42\t", digits), std::optional<QString>("42"));
    EXPECT_EQ(FilterPastedText("4 2", digits), std::nullopt);
    EXPECT_EQ(FilterPastedText("   ", digits), std::nullopt);
    const CharFilter upper = [](char16_t c) -> char16_t { return QChar(c).toUpper().unicode(); };
    EXPECT_EQ(FilterPastedText("ab", upper), std::optional<QString>("AB"));
}

}  // namespace
}  // namespace velmora
