// The main window and every calculator as they come on screen: each lies
// inside the screen's work area with its caption strip and command buttons
// shown, and every shown label, button and tick box has at least the room its
// font asks for, so no caption loses its descenders or its end, at whatever
// scale the test runs (ctest runs it again under QT_SCALE_FACTOR=1.5). With
// VELMORA_SCREENSHOT_DIR set, each window is also saved there as a picture to
// look at; on a real display, for instance:
//   QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=1.5 VELMORA_SCREENSHOT_DIR=/tmp/shots xvfb-run
//     -s "-screen 0 1280x1024x24" build/test_frame_ui --gtest_filter='Screens.*'
// (a window manager-less display: the pictures show the windows themselves).
#include "WindowTestSupport.h"

#include "frame/ui/AboutWindows.h"
#include "frame/ui/Grid.h"
#include "frame/ui/Help.h"
#include "frame/ui/MainForm.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

// The room a shown control's text needs, against the room it has; a grid's
// column captions too, in both systems (a units switch relabels them).
void ExpectNothingClipped(QWidget* window, const QString& name) {
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->size().isEmpty()) continue;
        const QString what = name + " / " + w->objectName();
        // Nor is a caption cut by the box it sits in.
        if ((qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)) && w->parentWidget()) {
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry())) << what.toStdString();
        }
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty() || label->pixmap().isNull() == false) continue;
            const int needed = label->wordWrap() || label->textFormat() == Qt::RichText
                                   ? label->heightForWidth(label->width())
                                   : label->minimumSizeHint().height();
            EXPECT_GE(label->height(), std::min(needed, label->fontMetrics().height())) << what.toStdString();
            if (!label->wordWrap()) {
                const QString plain = label->textFormat() == Qt::RichText ? label->accessibleName() : label->text();
                if (!plain.isEmpty()) {
                    EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(QString(plain).remove('&')))
                        << what.toStdString();
                }
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            EXPECT_GE(button->height(), button->fontMetrics().height()) << what.toStdString();
            EXPECT_GE(button->width(), button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&')))
                << what.toStdString();
        } else if (auto* grid = qobject_cast<Grid*>(w)) {
            // Each column caption whole: its text in the header's font, and the
            // style's margin on either side, within the column's width.
            const QHeaderView* header = grid->horizontalHeader();
            if (!header->isVisible()) continue;
            const int margin = header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
            for (int c = 0; c < grid->ColumnCount(); ++c) {
                const QString caption = grid->ColumnCaption(c);
                if (!grid->ColumnShown(c) || caption.isEmpty()) continue;
                EXPECT_GE(grid->columnWidth(c), header->fontMetrics().horizontalAdvance(caption) + 2 * margin)
                    << what.toStdString() << " column " << c << " \"" << caption.toStdString() << "\"";
            }
        }
    }
}

// The whole window inside the screen's work area, its command buttons within it.
void ExpectOnScreen(QWidget* window, const QString& name) {
    const QRect work = window->screen()->availableGeometry();
    EXPECT_TRUE(work.contains(window->frameGeometry()))
        << name.toStdString() << ": " << window->frameGeometry().x() << "," << window->frameGeometry().y() << " "
        << window->frameGeometry().width() << "x" << window->frameGeometry().height() << " on " << work.width() << "x"
        << work.height();
    if (auto* form = qobject_cast<ToolForm*>(window)) {
        for (QWidget* button : {static_cast<QWidget*>(form->btnCaptionClose()), static_cast<QWidget*>(form->btnPrint()),
                                static_cast<QWidget*>(form->btnClose())}) {
            const QRect at(button->mapTo(window, QPoint(0, 0)), button->size());
            EXPECT_TRUE(button->isVisible() && window->rect().contains(at))
                << name.toStdString() << " / " << button->objectName().toStdString();
        }
    }
}

void Keep(QWidget* window, const QString& file) {
    if (!qEnvironmentVariableIsSet("VELMORA_SCREENSHOT_DIR")) return;
    const QDir dir(qEnvironmentVariable("VELMORA_SCREENSHOT_DIR"));
    window->grab().save(dir.filePath(file + ".png"));
}

TEST(Screens, MainWindowAndThreeCalculatorsShowEveryCaptionWhole) {
    App().DefaultSystem = 1;
    MainForm main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    test::Settle();
    ExpectNothingClipped(&main, "MainForm");
    ExpectOnScreen(&main, "MainForm");
    Keep(&main, "main");
    // About and the licence, with the licence text shipped beside the program.
    for (QWidget* about : {static_cast<QWidget*>(ShowAbout()), static_cast<QWidget*>(ShowLicense())}) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(about));
        ExpectNothingClipped(about, about->objectName());
        ExpectOnScreen(about, about->objectName());
        Keep(about, about->objectName());
        delete about;
    }

    // Each with a problem on screen, as a user sees it.
    const auto tickAndType = [](ToolForm* w, int row, const QString& text) {
        QTest::mouseClick(w->findChild<QCheckBox*>(QString("Check1(%1)").arg(row)), Qt::LeftButton);
        test::TypeInto(w->dxSpinEdit1(row), text, Qt::Key_Tab, test::OldText::Erased);
    };
    // The program's own help window on a shipped page.
    QWidget* help = ShowHelpWindow(ProgramFolder() + "/help/curvecalculations.html");
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    ExpectNothingClipped(help, "HelpWindow");
    Keep(help, "help");
    delete help;

    struct Shot {
        const char* caption;
        const char* file;
        std::function<void(ToolForm*)> fill;
    };
    const Shot shots[] = {
        {"Curve Calculations", "curvecalculations",
         [&](ToolForm* w) {
             tickAndType(w, 0, "500");
             tickAndType(w, 2, "30");
         }},
        {"Vertical Sight Distance", "verticalsightdistance",
         [](ToolForm* w) {
             test::TypeInto(w->dxSpinEdit1(0), "2", Qt::Key_Tab, test::OldText::Erased);
             test::TypeInto(w->dxSpinEdit1(1), "-3", Qt::Key_Tab, test::OldText::Erased);
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
         }},
        {"Spiral Calculation", "spiralcalculation",
         [](ToolForm* w) {
             w->findChild<QAbstractButton*>("optMode(2)")->click();
             test::TypeInto(w->dxSpinEdit1(0), "500", Qt::Key_Tab, test::OldText::Erased);
             test::TypeInto(w->dxSpinEdit1(1), "200", Qt::Key_Tab, test::OldText::Erased);
         }},
    };
    for (const Shot& shot : shots) {
        QPointer<ToolForm> w = test::OpenFromMenu<ToolForm>(main, ToolGroup::Streets, shot.caption);
        ASSERT_TRUE(w) << shot.caption;
        shot.fill(w);
        test::Settle();
        ExpectNothingClipped(w, shot.caption);
        ExpectOnScreen(w, shot.caption);
        Keep(w, shot.file);
        delete w.data();
    }
}

TEST(Screens, EveryBuiltCalculatorShowsEveryCaptionWhole) {
    App().DefaultSystem = 1;
    MainForm main;
    for (const ToolInfo& info : ToolTable()) {
        if (!ToolHasFactory(QString::fromLatin1(info.key))) continue;
        for (const char* key : {"miEnglish", "miMetric"}) {
            QPointer<ToolForm> w = test::OpenFromMenu<ToolForm>(main, info.group, info.menuText);
            ASSERT_TRUE(w) << info.menuText;
            if (QAction* units = w->UnitsAction(key)) units->trigger();
            test::Settle();
            ExpectNothingClipped(w, QString::fromLatin1(info.menuText) + " " + key);
            ExpectOnScreen(w, QString::fromLatin1(info.menuText) + " " + key);
            Keep(w, QStringLiteral("z_%1_%2").arg(QString::fromLatin1(info.key), QString::fromLatin1(key)));
            delete w.data();
        }
    }
}

}  // namespace
}  // namespace velmora
