// The custom-station group in its two forms, on a small window of its own:
// the spiral-staking form (its tips, the kind's own handling) and the
// curve-staking form (its own keys and leave, a clear button); in both the
// entry is a station converted with the window.
#include "WindowTestSupport.h"

#include "frame/ui/AppState.h"
#include "frame/ui/ToolForm.h"
#include "tools/horizontal/StakingStationList.h"

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace velmora {
namespace {

ToolDeclaration StationsOnly() {
    ToolDeclaration d;
    d.caption = "Stations";
    d.toolKey = "TestStations";
    d.entries = {{"Beginning Station", "Station", "Length"}};
    d.hasGrid = true;
    d.gridColumns = {{"Station", "Station"}};
    return d;
}

class StationsForm : public ToolForm {
public:
    explicit StationsForm(StationListVariant variant) : ToolForm(StationsOnly()) {
        CreateCustomStationList(EntryExtras(), {}, {});
        list = new StakingStationList(*this, EntryExtras(), variant, [this] { ++runs; });
    }
    void Succeed() { CalculationSucceeded(); }
    StakingStationList* list = nullptr;
    int runs = 0;

protected:
    void Calculate() override { ++runs; }
};

class StakingStationListTest : public ::testing::Test {
protected:
    void Open(StationListVariant variant) {
        form = std::make_unique<StationsForm>(variant);
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(form.get()));
    }
    void Add(const QString& text) { test::AddStation(form->list->edtAdditionalStations(), form->list->btnAdd(), text); }
    QStringList Items() {
        QStringList items;
        for (const std::string& s : form->list->Items()) items << QString::fromStdString(s);
        return items;
    }
    void TearDown() override {
        form.reset();
        App().DefaultSystem = 1;
    }

    test::RecordingHooks hooks;
    std::unique_ptr<StationsForm> form;
};

TEST_F(StakingStationListTest, SpiralFormHasTipsAStationEntryAndConvertsWithTheWindow) {
    Open(StationListVariant::SpiralStaking);
    EXPECT_EQ(form->list->btnDelete()->objectName(), "btnDel");
    EXPECT_EQ(form->list->btnAdd()->toolTip(), "Add custom station");
    EXPECT_EQ(form->list->btnDelete()->toolTip(), "Delete custom station");
    EXPECT_EQ(form->list->btnClear(), nullptr);
    EXPECT_EQ(form->list->edtAdditionalStations()->Tag(), "Station");
    EXPECT_EQ(form->list->lstCustomStations(), form->lstCustomStations());

    Add("1250");
    const int before = form->runs;  // leaving the window's own entry calculated
    Add("1100");
    EXPECT_EQ(Items(), (QStringList{"11+00.00", "12+50.00"}));
    EXPECT_EQ(form->runs, before);  // no success yet: Add only lists
    form->list->edtAdditionalStations()->SetEditValue("1000");
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(Items(), (QStringList{"0+335.280", "0+381.000"}));
    EXPECT_EQ(form->list->edtAdditionalStations()->EditValue(), "304.8");
    form->list->edtAdditionalStations()->SetEditValue(QString());
    Add("150.25");
    EXPECT_EQ(Items().first(), "0+150.250");
    form->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(Items(), (QStringList{"4+92.95", "11+00.00", "12+50.00"}));

    // After a success Add recalculates; Delete always does.
    form->Succeed();
    const int runs = form->runs;
    Add("1000");
    EXPECT_EQ(form->runs, runs + 1);
    QTest::mouseClick(form->list->btnDelete(), Qt::LeftButton);
    EXPECT_EQ(form->runs, runs + 2);
    EXPECT_EQ(Items().size(), 4);
    EXPECT_EQ(form->list->Values(), (std::vector<double>{492.95, 1000, 1100, 1250}));
}

TEST_F(StakingStationListTest, CurveFormTakesSignedDecimalsAndStationsAndClears) {
    Open(StationListVariant::CurveStaking);
    EXPECT_EQ(form->list->btnDelete()->objectName(), "btnDelete");
    EXPECT_EQ(form->list->btnClear()->objectName(), "btnClear");
    EXPECT_EQ(form->list->btnAdd()->toolTip(), "");
    EXPECT_EQ(form->list->edtAdditionalStations()->Tag(), "Station");
    Add("1x0-0");
    EXPECT_EQ(form->list->edtAdditionalStations()->EditValue(), "10-0");
    EXPECT_TRUE(Items().isEmpty());
    // One beep for the key the entry does not take, one for the station it refuses.
    EXPECT_EQ(hooks.beeps, 2);
    form->list->edtAdditionalStations()->SetEditValue(QString());
    Add("1000");
    // A station typed as the window writes it.
    Add("-0+50");
    EXPECT_EQ(Items(), (QStringList{"-0+50.00", "10+00.00"}));
    QTest::mouseClick(form->list->btnClear(), Qt::LeftButton);
    Add("1000");
    form->list->edtAdditionalStations()->SetEditValue("5+00");
    // Converted by a units switch with the list: the station typed is the one added.
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(form->list->edtAdditionalStations()->EditValue(), "152.4");
    EXPECT_EQ(Items(), QStringList{"0+304.800"});
    const int runs = form->runs;
    QTest::mouseClick(form->list->btnClear(), Qt::LeftButton);
    EXPECT_TRUE(Items().isEmpty());
    EXPECT_EQ(form->runs, runs + 1);
}

}  // namespace
}  // namespace velmora
