// Assistive tools read every label of every calculator window by what it
// shows: no accessible name stands over a label's text, so a label that
// shows a result (a direction, a sentence a calculation writes) is heard.
#include "WindowTestSupport.h"

#include <QAccessible>
#include <QLabel>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace velmora {
namespace {

// The text a label shows: rich text as plain text, and an "&" taken for a
// shortcut letter (a label with a buddy) not shown.
QString ShownText(const QLabel* label) {
    const QString text = label->text();
    if (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument doc;
        doc.setHtml(text);
        return doc.toPlainText();
    }
    if (!label->buddy()) return text;
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

void ExpectLabelsReadAsShown(QWidget* window, const QString& what) {
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->text().isEmpty() || !label->pixmap().isNull()) continue;
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(label);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->text(QAccessible::Name), ShownText(label))
            << what.toStdString() << " / " << label->objectName().toStdString();
    }
}

TEST(ResultLabels, EveryLabelOfEveryCalculatorIsReadAsItIsShown) {
    App().DefaultSystem = 1;
    MainForm main;
    for (const ToolInfo& info : ToolTable()) {
        if (!ToolHasFactory(QString::fromLatin1(info.key))) continue;
        QPointer<ToolForm> w = test::OpenFromMenu<ToolForm>(main, info.group, info.menuText);
        ASSERT_TRUE(w) << info.menuText;
        ExpectLabelsReadAsShown(w, info.menuText);
        // Also in the other system, where unit labels change.
        if (QAction* metric = w->UnitsAction("miMetric")) metric->trigger();
        test::Settle();
        ExpectLabelsReadAsShown(w, QString::fromLatin1(info.menuText) + " Metric");
        delete w.data();
    }
}

}  // namespace
}  // namespace velmora
