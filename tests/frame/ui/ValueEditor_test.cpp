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
