// The value editor: the value shown through its display format while not
// focused, the value itself while focused, value-changed on every write.
#include "TestSupport.h"

#include "frame/ui/ValueEditor.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace velmora {
namespace {

TEST(ValueEditor, ShowsFormattedUnlessFocusedAndRaisesValueChangedOnEveryWrite) {
    QWidget host;
    auto* layout = new QVBoxLayout(&host);
    auto* editor = new ValueEditor(ValueEditor::Role::Entry, &host);
    auto* other = new ValueEditor(ValueEditor::Role::Entry, &host);
    layout->addWidget(editor);
    layout->addWidget(other);
    host.show();
    host.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    other->setFocus();

    QSignalSpy changed(editor, &ValueEditor::ValueChanged);
    editor->SetDisplayFormat("0+00.00");
    editor->SetEditValue("1234.5");
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(editor->text(), "12+34.50");
    EXPECT_EQ(editor->DisplayText(), "12+34.50");
    EXPECT_EQ(editor->EditValue(), "1234.5");

    editor->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return editor->hasFocus(); }));
    EXPECT_EQ(editor->text(), "1234.5");
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClicks(editor, "6");
    EXPECT_EQ(editor->EditValue(), "1234.56");
    EXPECT_EQ(changed.count(), 2);

    other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return other->hasFocus(); }));
    EXPECT_EQ(editor->text(), "12+34.56");

    // Text that is not a number is shown as it is; an empty value as nothing.
    editor->SetEditValue("No extreme");
    EXPECT_EQ(editor->text(), "No extreme");
    editor->SetEditValue(1e-7);
    EXPECT_EQ(editor->EditValue(), "0.0000001");
    editor->Clear();
    EXPECT_EQ(editor->text(), "");
    EXPECT_EQ(changed.count(), 5);
}

class FocusedEditors : public ::testing::Test {
protected:
    void SetUp() override {
        auto* layout = new QVBoxLayout(&host);
        editor = new ValueEditor(ValueEditor::Role::Entry, &host);
        other = new ValueEditor(ValueEditor::Role::Entry, &host);
        layout->addWidget(editor);
        layout->addWidget(other);
        editor->setFixedWidth(90);
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }
    void Focus(QWidget* w) {
        w->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->hasFocus(); }));
    }
    QWidget host;
    ValueEditor* editor = nullptr;
    ValueEditor* other = nullptr;
};

TEST_F(FocusedEditors, ALongNumberShowsItsBeginningWhileNotFocused) {
    const QString digits = "123456789012345678901234567890";
    ASSERT_NO_FATAL_FAILURE(Focus(editor));
    QTest::keyClicks(editor, digits);
    ASSERT_GT(editor->fontMetrics().horizontalAdvance(digits), editor->width());
    ASSERT_NO_FATAL_FAILURE(Focus(other));
    // The cursor, which the box always keeps in view, is at the first digit.
    EXPECT_EQ(editor->cursorPosition(), 0);
    // Written from code, formatted or not, the same.
    editor->SetDisplayFormat("###0.00");
    editor->SetEditValue(digits.left(20) + ".5");
    EXPECT_EQ(editor->cursorPosition(), 0);
    // While edited, the cursor goes where the user puts it.
    ASSERT_NO_FATAL_FAILURE(Focus(editor));
    QTest::keyClick(editor, Qt::Key_End);
    EXPECT_EQ(editor->cursorPosition(), editor->text().size());
}

TEST_F(FocusedEditors, ASolvedNumberIsShownThroughItsFormatAlsoWithTheFocus) {
    editor->SetDisplayFormat("###0.000");
    ASSERT_NO_FATAL_FAILURE(Focus(editor));
    editor->SetEditValueShownAs("0.486827156388036", "####0.000");
    EXPECT_EQ(editor->text(), "0.487");
    EXPECT_EQ(editor->EditValue(), "0.486827156388036");
    editor->SetEditValue(2.0 / 3.0);
    EXPECT_EQ(editor->text(), "0.667");
    EXPECT_EQ(editor->EditValue(), "0.666666666666667");
    // Left and entered again, it still shows the solve's digits.
    ASSERT_NO_FATAL_FAILURE(Focus(other));
    ASSERT_NO_FATAL_FAILURE(Focus(editor));
    EXPECT_EQ(editor->text(), "0.667");
    // Typed over, the entry holds what is typed, as typed.
    editor->selectAll();
    QTest::keyClicks(editor, "1.23456");
    EXPECT_EQ(editor->EditValue(), "1.23456");
    EXPECT_EQ(editor->text(), "1.23456");
    // A text written while the entry is edited stays editable as written.
    editor->SetEditValue(QString("12.3045"));
    EXPECT_EQ(editor->text(), "12.3045");
    ASSERT_NO_FATAL_FAILURE(Focus(other));
    EXPECT_EQ(editor->text(), "12.305");
}

TEST(ValueEditor, ResultsAreReadOnlyAndShowWrittenTextAsWritten) {
    ValueEditor result(ValueEditor::Role::Result);
    EXPECT_TRUE(result.isReadOnly());
    EXPECT_TRUE(result.IsResult());
    result.SetDisplayFormat("###0.00");
    result.SetWrittenText("8+00.00");
    EXPECT_EQ(result.DisplayText(), "8+00.00");
    result.SetWrittenText("-2.000");
    EXPECT_EQ(result.DisplayText(), "-2.000");
    result.SetEditValue("-2.000");
    EXPECT_EQ(result.DisplayText(), "-2.00");
}

TEST(ValueEditor, PickSpinAndMemoEditorsHoldValues) {
    PickEditor pick;
    pick.AddItem("Cube");
    pick.AddItem("Cylinder");
    pick.SetEditValue("Cylinder");
    EXPECT_EQ(pick.EditValue(), "Cylinder");
    EXPECT_EQ(pick.ItemCount(), 2);
    SpinEditor spin;
    spin.setRange(1, 99);
    spin.SetEditValue("250");
    EXPECT_EQ(spin.EditValue(), "99");
    spin.SetEditValue("abc");
    EXPECT_EQ(spin.EditValue(), "99");
    MemoEditor memo;
    QSignalSpy changed(&memo, &MemoEditor::ValueChanged);
    memo.SetEditValue("a\nb");
    EXPECT_EQ(memo.EditValue(), "a\nb");
    EXPECT_EQ(changed.count(), 1);
}

}  // namespace
}  // namespace velmora
