// A run that fails leaves no figure of an earlier run on show: what the
// failing run wrote itself may stand, nothing that only the last success
// showed does, in result fields, result tables and result cells alike.
// Each case is driven as a user drives its window: a run that succeeds,
// then new entries on which the next run fails.
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::failed_run_test {
namespace {

void TypeField(ToolForm& w, int index, const QString& text) {
    test::TypeInto(w.FieldAt(index), text, Qt::Key_Tab, test::OldText::Erased);
}

QStringList Fields(ToolForm& w, const std::vector<int>& indexes) {
    QStringList texts;
    for (int i : indexes) texts << w.FieldAt(i)->text();
    return texts;
}

QStringList TableRows(const Grid* grid) {
    QStringList rows;
    for (int r = 0; r < grid->RowCount(); ++r) rows << grid->RowTexts(r).join('|');
    return rows;
}

struct FailedRunCase {
    std::string name;
    QString key;
    std::function<void(ToolForm&)> succeed;
    std::function<void(ToolForm&)> fail;
    QString failure;  // the failing run's status starts with it
    // What only the first run showed: every text non-empty after it, and
    // gone (empty, or the table without rows) after the failing run.
    std::function<QStringList(ToolForm&)> earlier;
    // What the failing run showed itself, as it stands after it.
    std::function<QStringList(ToolForm&)> own = {};
    QStringList ownShown = {};
};

std::vector<FailedRunCase> Cases() {
    std::vector<FailedRunCase> cases;
    // A curve shortened past the occupied station: the new curve's ends stand,
    // the old curve's radius, length and table do not.
    cases.push_back({"CurveStaking", "StreetsCurveStaking",
                     [](ToolForm& w) {
                         const std::pair<int, const char*> entries[] = {{0, "500"}, {1, "10"}, {2, "1080"},
                                                                         {3, "50"},  {4, "0"},  {7, "1130"}};
                         for (const auto& [index, text] : entries) TypeField(w, index, text);
                     },
                     [](ToolForm& w) { TypeField(w, 0, "100"); },
                     "Occupied station must be on curve",
                     [](ToolForm& w) {
                         QStringList shown = Fields(w, {8, 9, 10, 11, 12});
                         shown << TableRows(w.dxGrid1()).join('/');
                         return shown;
                     },
                     [](ToolForm& w) { return Fields(w, {5, 6}); },
                     {"10+80.00", "10+97.45"}});
    // An interval refused before the table is rebuilt: the last run's rows go.
    cases.push_back({"SpiralStaking", "StreetsSpiralStaking",
                     [](ToolForm& w) {
                         const std::pair<int, const char*> entries[] = {{0, "200"}, {1, "500"}, {2, "1000"},
                                                                         {3, "50"},  {4, "0"},   {7, "1000"}};
                         for (const auto& [index, text] : entries) TypeField(w, index, text);
                     },
                     [](ToolForm& w) { TypeField(w, 3, "0.5"); },
                     "Interval must be at least 1",
                     [](ToolForm& w) { return QStringList{TableRows(w.dxGrid1()).join('/')}; }});
    return cases;
}

class FailedRun : public ::testing::TestWithParam<FailedRunCase> {
protected:
    void SetUp() override {
        restart_ = FormServices().restartTool;
        FormServices().restartTool = nullptr;
        w_ = test::OpenByKey<ToolForm>(GetParam().key);
    }
    void TearDown() override {
        delete w_.data();
        FormServices().restartTool = restart_;
    }

    QPointer<ToolForm> w_;

private:
    std::function<void(QWidget*)> restart_;
};

TEST_P(FailedRun, EmptiesEveryFigureItDidNotWrite) {
    const FailedRunCase& c = GetParam();
    ASSERT_TRUE(w_);
    ASSERT_NO_FATAL_FAILURE(c.succeed(*w_));
    ASSERT_TRUE(w_->btnPrint()->isEnabled()) << w_->StatusText().toStdString();
    const QStringList before = c.earlier(*w_);
    for (const QString& text : before) ASSERT_FALSE(text.isEmpty()) << "first run: " << before.join(", ").toStdString();

    ASSERT_NO_FATAL_FAILURE(c.fail(*w_));
    EXPECT_TRUE(w_->StatusText().startsWith(c.failure)) << w_->StatusText().toStdString();
    EXPECT_FALSE(w_->btnPrint()->isEnabled());
    const QStringList after = c.earlier(*w_);
    for (const QString& text : after) EXPECT_TRUE(text.isEmpty()) << "still shown: " << after.join(", ").toStdString();
    if (c.own) {
        EXPECT_EQ(c.own(*w_), c.ownShown);
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, FailedRun, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FailedRunCase>& info) { return info.param.name; });

}  // namespace
}  // namespace velmora::failed_run_test
