/*
 * Checks that, while a RecordingHooks object exists, ShowMessage returns its preset answer and
 * records the text, Beep is counted, and OpenDocument returns true and records the URL.
 */
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace velmora;

TEST(UiHooks, TestsRecordMessagesBeepsAndOpenedDocuments) {
    test::RecordingHooks hooks;
    hooks.answer = QMessageBox::No;
    EXPECT_EQ(ShowMessage(nullptr, QMessageBox::Question, "Are you sure?", {}, QMessageBox::Yes | QMessageBox::No,
                          QMessageBox::Yes),
              QMessageBox::No);
    Beep();
    EXPECT_TRUE(OpenDocument(QUrl::fromLocalFile("/tmp/x.html")));
    ASSERT_EQ(hooks.messages.size(), 1u);
    EXPECT_EQ(hooks.messages[0].text, QString("Are you sure?"));
    EXPECT_EQ(hooks.beeps, 1);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_EQ(hooks.opened[0].toLocalFile(), QString("/tmp/x.html"));
}
