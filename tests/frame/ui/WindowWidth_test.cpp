// Every calculator, opened in English and in Metric and switched to the
// other system, shows all of its controls within its width: the body needs
// no horizontal scroll bar, no shown control reaches past the right edge of
// what the window shows, and a grid whose columns fit its view in English
// fits it in Metric too (Metric formats and unit words are wider). With
// VELMORA_SCREENSHOT_DIR set, each window is saved there as a picture.
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/MainForm.h"
#include "frame/ui/ToolTable.h"

#include <QDir>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace velmora::window_width_test {
namespace {

std::vector<std::string> BuiltKeys() {
    std::vector<std::string> keys;
    for (const ToolInfo& info : ToolTable())
        if (ToolHasFactory(QString::fromLatin1(info.key))) keys.emplace_back(info.key);
    return keys;
}

const ToolInfo& InfoOf(const std::string& key) {
    for (const ToolInfo& info : ToolTable())
        if (key == info.key) return info;
    throw std::runtime_error(key);
}

// Whether every shown column of the grid ends within its view.
bool ColumnsFit(const Grid* grid) {
    int right = 0;
    for (int c = 0; c < grid->ColumnCount(); ++c)
        if (grid->ColumnShown(c)) right = std::max(right, grid->columnViewportPosition(c) + grid->columnWidth(c));
    return right <= grid->viewport()->width();
}

struct Seen {
    QStringList cut;                     // what reaches past the right edge
    std::map<QString, bool> gridsFit;    // each grid's columns within its view
};

Seen Look(ToolForm* w) {
    Seen seen;
    auto* scroller = w->findChild<QScrollArea*>("bodyScroller");
    if (scroller && scroller->horizontalScrollBar()->isVisible()) seen.cut << "the body's horizontal scroll bar";
    // What the window shows of its body, in the window's coordinates.
    const QRect shown = scroller ? QRect(scroller->viewport()->mapTo(w, QPoint(0, 0)), scroller->viewport()->size())
                                 : w->rect();
    for (QWidget* child : w->findChildren<QWidget*>()) {
        if (!child->isVisibleTo(w) || child->size().isEmpty()) continue;
        // Inside a scroll area's own view (a grid's cell editor, a list's items) its area judges.
        if (child->parentWidget() && qobject_cast<QAbstractScrollArea*>(child->parentWidget()->parentWidget()) &&
            child->parentWidget() == static_cast<QAbstractScrollArea*>(child->parentWidget()->parentWidget())->viewport() &&
            child->parentWidget()->parentWidget() != scroller)
            continue;
        const QRect at(child->mapTo(w, QPoint(0, 0)), child->size());
        const bool inBody = scroller && scroller->widget() && scroller->widget()->isAncestorOf(child);
        const QRect within = inBody ? shown : w->rect();
        if (at.right() > within.right())
            seen.cut << QString("%1 %2 (right %3 > %4)")
                            .arg(child->metaObject()->className(), child->objectName())
                            .arg(at.right())
                            .arg(within.right());
    }
    for (Grid* grid : w->findChildren<Grid*>())
        if (grid->isVisibleTo(w)) seen.gridsFit[grid->objectName()] = ColumnsFit(grid);
    return seen;
}

void Keep(QWidget* window, const QString& file) {
    if (!qEnvironmentVariableIsSet("VELMORA_SCREENSHOT_DIR")) return;
    window->grab().save(QDir(qEnvironmentVariable("VELMORA_SCREENSHOT_DIR")).filePath(file + ".png"));
}

class WindowWidth : public ::testing::TestWithParam<std::string> {
protected:
    void TearDown() override { App().DefaultSystem = 1; }
};

TEST_P(WindowWidth, EveryControlShowsWithinTheWindowInEitherSystem) {
    const ToolInfo& info = InfoOf(GetParam());
    // English first: what its grids show is what Metric is held to.
    std::map<QString, bool> englishFits;
    for (int system : {1, 2}) {
        App().DefaultSystem = system;
        MainForm main;
        QPointer<ToolForm> w = test::OpenFromMenu<ToolForm>(main, info.group, info.menuText);
        ASSERT_TRUE(w);
        test::Settle();
        const QString name = QString::fromLatin1(info.key) + (system == 1 ? " opened in English" : " opened in Metric");
        for (int step = 0; step < 2; ++step) {
            const Seen seen = Look(w);
            const QString now = step == 0 ? name : name + ", switched";
            EXPECT_TRUE(seen.cut.isEmpty()) << now.toStdString() << ": " << seen.cut.join("; ").toStdString();
            const bool english = (system == 1) == (step == 0);
            for (const auto& [grid, fits] : seen.gridsFit) {
                if (english && system == 1 && step == 0) englishFits[grid] = fits;
                if (!english && englishFits.count(grid) && englishFits[grid]) {
                    EXPECT_TRUE(fits) << now.toStdString() << ": the columns of " << grid.toStdString()
                                      << " pass the grid's right edge";
                }
            }
            Keep(w, QString("%1_%2%3").arg(QString::fromLatin1(info.key)).arg(system).arg(step ? "_switched" : ""));
            if (!w->tbarUnits()) break;
            if (step == 0)
                if (QAction* other = w->UnitsAction(system == 1 ? "miMetric" : "miEnglish")) {
                    other->trigger();
                    test::Settle();
                }
        }
        delete w.data();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, WindowWidth, ::testing::ValuesIn(BuiltKeys()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
}  // namespace velmora::window_width_test
