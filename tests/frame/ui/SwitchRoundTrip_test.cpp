// A units switch there and back gives the same texts: every entry, result
// and cell of a window with records (an Add) shows after English, Metric and
// English again (or the other way round) what it showed before.
#include "EveryFieldFills.h"
#include "WindowTestSupport.h"
#include "WindowWalk.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace velmora {
namespace {

using test::Settle;

// Every text the window shows of its values, each named by where it is.
std::map<QString, QString> ShownTexts(const ToolForm* w) {
    std::map<QString, QString> shown;
    for (ValueEditor* e : w->findChildren<ValueEditor*>())
        if (e->isVisibleTo(w)) shown[e->objectName()] = e->DisplayText();
    for (Grid* g : w->findChildren<Grid*>())
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColumnCount(); ++c)
                if (!g->CellText(r, c).isEmpty())
                    shown[QStringLiteral("%1 (%2, %3)").arg(g->objectName()).arg(r).arg(c)] = g->CellText(r, c);
    for (QListWidget* list : w->findChildren<QListWidget*>())
        for (int i = 0; i < list->count(); ++i)
            shown[QStringLiteral("%1 item %2").arg(list->objectName()).arg(i)] = list->item(i)->text();
    return shown;
}

void ExpectSameTexts(const std::map<QString, QString>& after, const std::map<QString, QString>& before) {
    for (const auto& [where, text] : before) {
        const auto found = after.find(where);
        EXPECT_EQ(found == after.end() ? QStringLiteral("(nothing)") : found->second, text) << where.toStdString();
    }
    for (const auto& [where, text] : after)
        EXPECT_TRUE(before.count(where)) << where.toStdString() << " shows \"" << text.toStdString() << "\" only after";
}

// ---------------------------------------------------------------------------
// The windows with records, filled as a user fills them: records added, and
// a solved value or a typed one left in the entries.

struct RecordsCase {
    const char* key;
    test::Fill fill;
};

std::vector<RecordsCase> RecordsCases() {
    std::vector<RecordsCase> cases;
    const auto own = [](const char* key) { return test::OwnFills().at(key); };
    // The rows: a solved flow of 25.955 with three decimals added, a solved 94.187 left in the entry.
    cases.push_back({"HydraulicsWeirs", test::Fill()
                                            .Entries({{1, "12"}, {2, "3.33"}, {3, "0.75"}})
                                            .Click("cmdSolve(0)")
                                            .Click("cmdAdd")
                                            .Entries({{1, "44.01"}, {3, "0.75"}})
                                            .Click("cmdSolve(0)")});
    cases.push_back({"HydraulicsWeirs", own("HydraulicsWeirs")});
    // A centre elevation of 100 with three decimals beside the others' two; a head solved last.
    cases.push_back({"HydraulicsOrifices", test::Fill()
                                               .Entries({{1, "1"}, {2, "0.6"}, {3, "110"}, {4, "100"}, {5, "105"}})
                                               .Click("cmdSolve(0)")
                                               .Click("cmdAdd")
                                               .Entries({{0, "20"}})
                                               .Click("cmdSolve(3)")});
    cases.push_back({"HydraulicsSewerPipes", own("HydraulicsSewerPipes")});
    cases.push_back({"HydraulicsEquivalentLengths", own("HydraulicsEquivalentLengths")});
    cases.push_back({"HydraulicsBuoyantForces", own("HydraulicsBuoyantForces")});
    cases.push_back({"CogoTraversesInverses", own("CogoTraversesInverses")});
    cases.push_back({"CogoAreaByBearings", own("CogoAreaByBearings")});
    // A curve among the courses: its radius and delta converted too.
    cases.push_back({"CogoAreaByBearings", test::Fill()
                                               .Click("optDir(1)")
                                               .Type("edtDirection", "30")
                                               .Type("edtDistance", "100")
                                               .Click("btnAddValues")
                                               .Click("optDir(5)")
                                               .Type("edtDirection", "90")
                                               .Type("edtDistance", "150.55")
                                               .Click("btnAddValues")
                                               .Click("optDir(3)")
                                               .Type("edtDirection", "60")
                                               .Type("edtDistance", "75.123")});
    cases.push_back({"StreetsVerticalCurves", test::Fill()
                                                  .Entries({{0, "1000"}, {1, "100"}, {2, "2"}, {3, "-2"}, {4, "400"}, {5, "50"}})
                                                  .Type("dxSpinEdit1(6)", "835")
                                                  .Click("btnAdd")});
    cases.push_back({"StreetsAsymmetricVerticalCurves", own("StreetsAsymmetricVerticalCurves")});
    return cases;
}

struct RoundTrip {
    size_t index;
    bool metric;  // the window opens in Metric and goes to English and back
};

class SwitchThereAndBack : public ::testing::TestWithParam<RoundTrip> {
protected:
    void SetUp() override {
        system_ = FormServices().defaultSystem;
        const bool metric = GetParam().metric;
        FormServices().defaultSystem = [metric] { return metric ? 2 : 1; };
        w_ = test::OpenByKey<ToolForm>(QString::fromLatin1(Case().key));
        test::AnswerModalBoxes(closer_);
    }
    void TearDown() override {
        closer_.stop();
        delete w_.data();
        FormServices().defaultSystem = system_;
    }
    RecordsCase Case() const { return RecordsCases()[GetParam().index]; }

    void Run(const test::Fill& fill) {
        for (const test::FillStep& step : fill.steps) {
            ASSERT_TRUE(w_);
            const QString name = QString::fromStdString(step.name);
            switch (step.kind) {
            case test::FillStep::Kind::Type: {
                auto* e = w_->findChild<ValueEditor*>(name);
                ASSERT_TRUE(e) << step.name;
                ASSERT_NO_FATAL_FAILURE(
                    test::TypeInto(e, QString::fromStdString(step.text), Qt::Key_Tab, test::OldText::Erased));
                Settle(6);
                break;
            }
            case test::FillStep::Kind::Click: {
                auto* b = w_->findChild<QAbstractButton*>(name);
                ASSERT_TRUE(b && b->isEnabled()) << step.name << " missing or disabled";
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                Settle(6);
                break;
            }
            case test::FillStep::Kind::Cell: {
                auto* g = w_->findChild<Grid*>(name);
                ASSERT_TRUE(g) << step.name;
                ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(g, step.row, step.column, QString::fromStdString(step.text)));
                Settle(6);
                break;
            }
            case test::FillStep::Kind::Pick: {
                auto* box = w_->findChild<QComboBox*>(name);
                ASSERT_TRUE(box && step.row < box->count()) << step.name;
                box->setCurrentIndex(step.row);
                Settle(4);
                break;
            }
            }
        }
    }

    void Units(const char* key) {
        QWidget* button = w_->tbarUnits()->widgetForAction(w_->UnitsAction(key));
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
        Settle(6);
    }

    QPointer<ToolForm> w_;

private:
    QTimer closer_;
    std::function<int()> system_;
};

TEST_P(SwitchThereAndBack, GivesTheSameTexts) {
    ASSERT_TRUE(w_);
    ASSERT_NO_FATAL_FAILURE(Run(Case().fill));
    // Nothing has the focus that a switch would read back as typed.
    w_->btnClose()->setFocus(Qt::OtherFocusReason);
    Settle(4);
    const std::map<QString, QString> before = ShownTexts(w_);
    const bool print = w_->btnPrint()->isEnabled();
    const bool metric = GetParam().metric;
    ASSERT_NO_FATAL_FAILURE(Units(metric ? "miEnglish" : "miMetric"));
    EXPECT_NE(ShownTexts(w_), before) << "nothing converted";
    ASSERT_NO_FATAL_FAILURE(Units(metric ? "miMetric" : "miEnglish"));
    ExpectSameTexts(ShownTexts(w_), before);
    EXPECT_EQ(w_->btnPrint()->isEnabled(), print);
}

std::vector<RoundTrip> RoundTrips() {
    std::vector<RoundTrip> trips;
    for (size_t i = 0; i < RecordsCases().size(); ++i)
        for (bool metric : {false, true}) trips.push_back({i, metric});
    return trips;
}

std::string RoundTripName(const ::testing::TestParamInfo<RoundTrip>& info) {
    return RecordsCases()[info.param.index].key + std::string("_") + std::to_string(info.param.index) +
           (info.param.metric ? "_FromMetric" : "_FromEnglish");
}

INSTANTIATE_TEST_SUITE_P(RecordsWindows, SwitchThereAndBack, ::testing::ValuesIn(RoundTrips()), RoundTripName);

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// A switch there and back that changes a text on purpose, as the window's
// own notes keep it.
struct KeptChange {
    const char* key;
    bool metric;
    const char* reason;
};

// What the fill alone shows.
const std::vector<KeptChange>& KeptAfterTheFill() {
    static const std::vector<KeptChange> kept = {
        {"StreetsIntersectTangents", true,
         "Metric station entries show \"0+000.00\" after load and three decimals after a switch"},
    };
    return kept;
}

// What a row typed into a table shows besides.
const std::vector<KeptChange>& KeptAfterATypedRow() {
    static const std::vector<KeptChange> kept = [] {
        std::vector<KeptChange> all = KeptAfterTheFill();
        for (bool metric : {false, true})
            all.push_back({"HydraulicsSewerPipes", metric,
                           "the switch writes \"0.00\" into the empty velocity cell of a row with a flow"});
        return all;
    }();
    return kept;
}

// The math and cost windows have no units switch.
bool HasUnitsSwitch(const std::string& key) {
    const ToolInfo* info = FindTool(QString::fromStdString(key));
    return info && info->group != ToolGroup::Math && info->group != ToolGroup::Costs;
}

// Every window with a units switch, in both systems, save the kept changes.
std::vector<test::WalkCase> SwitchCases(const std::vector<KeptChange>& kept) {
    std::vector<test::WalkCase> cases;
    for (const test::WalkCase& c : test::WalkCases()) {
        if (!HasUnitsSwitch(c.key)) continue;
        if (std::any_of(kept.begin(), kept.end(),
                        [&c](const KeptChange& k) { return c.key == k.key && c.metric == k.metric; }))
            continue;
        cases.push_back(c);
    }
    return cases;
}

TEST(UnitsSwitchWindows, TheWindowsLeftOutHaveNoSwitch) {
    for (const test::WalkCase& c : test::WalkCases()) {
        if (HasUnitsSwitch(c.key) || c.metric) continue;
        QPointer<ToolForm> w = test::OpenByKey<ToolForm>(QString::fromStdString(c.key));
        ASSERT_TRUE(w) << c.key;
        EXPECT_FALSE(w->HasUnits()) << c.key;
        delete w.data();
    }
}

// Every window with a units switch, filled to a success: a switch there and
// back gives every entry, result and cell its text again.
class EveryWindowThereAndBack : public test::WindowWalk {
protected:
    void Fill() {
        ASSERT_TRUE(w_);
        ASSERT_TRUE(w_->HasUnits() && w_->tbarUnits());
        const auto own = test::OwnFills().find(GetParam().key);
        if (own == test::OwnFills().end()) {
            for (ValueEditor* e : w_->findChildren<ValueEditor*>())
                if (w_ && !e->IsResult() && e->isVisibleTo(w_) && e->isEnabled() && !e->IsLocked()) TypeIntoEntry(e, "10");
            return;
        }
        ASSERT_NO_FATAL_FAILURE(RunFill(own->second));
    }

    void ThereAndBack() {
        ASSERT_TRUE(w_);
        w_->btnClose()->setFocus(Qt::OtherFocusReason);
        Settle(4);
        const std::map<QString, QString> before = ShownTexts(w_);
        const bool metric = GetParam().metric;
        for (const char* key : {metric ? "miEnglish" : "miMetric", metric ? "miMetric" : "miEnglish"}) {
            QTest::mouseClick(w_->tbarUnits()->widgetForAction(w_->UnitsAction(key)), Qt::LeftButton);
            Settle(6);
            ASSERT_TRUE(w_);
        }
        ExpectSameTexts(ShownTexts(w_), before);
    }
};

TEST_P(EveryWindowThereAndBack, GivesTheSameTexts) {
    ASSERT_NO_FATAL_FAILURE(Fill());
    ASSERT_NO_FATAL_FAILURE(ThereAndBack());
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryWindowThereAndBack, ::testing::ValuesIn(SwitchCases(KeptAfterTheFill())),
                         test::WalkCaseName);

// The same with a value typed into every cell the user can type into in the
// first empty row of each table: a typed cell shows its column's format
// whoever wrote it, and the switch converts the value it keeps, not the text.
class EveryTableTypedThereAndBack : public EveryWindowThereAndBack {};

TEST_P(EveryTableTypedThereAndBack, GivesTheSameTexts) {
    ASSERT_NO_FATAL_FAILURE(Fill());
    for (Grid* g : w_->findChildren<Grid*>()) {
        if (!g->isVisibleTo(w_) || !g->HasEditableColumn()) continue;
        int row = -1;
        for (int r = 0; r < g->RowCount() && row < 0; ++r) {
            bool empty = true;
            for (int c = 0; c < g->ColumnCount(); ++c) empty = empty && g->CellText(r, c).isEmpty();
            if (empty) row = r;
        }
        for (int c = 0; row >= 0 && c < g->ColumnCount(); ++c) {
            ASSERT_TRUE(w_);
            if (g->ColumnShown(c) && g->CellEditable(row, c)) TypeIntoCell({g, row, c}, "12.3456");
        }
    }
    ASSERT_NO_FATAL_FAILURE(ThereAndBack());
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryTableTypedThereAndBack,
                         ::testing::ValuesIn(SwitchCases(KeptAfterATypedRow())), test::WalkCaseName);

}  // namespace
}  // namespace velmora
