// Area by Bearings' two entries, Bearing and Distance, make the next course
// only: a refused key, paste or value in either takes nothing from the table,
// its closing row or the area, only Print while it stands; its fix ends the
// word, and a switch there and back leaves the table in its columns' format.
#include "EveryFieldFills.h"
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velmora {
namespace {

using test::Settle;

class BearingsEntries : public ::testing::Test {
protected:
    void SetUp() override {
        system_ = FormServices().defaultSystem;
        FormServices().defaultSystem = [] { return 1; };
        w_ = test::OpenByKey<ToolForm>("CogoAreaByBearings");
        ASSERT_TRUE(w_);
        // NE 30 100, SE 60 100, SW 30 100: a square closed by a fourth course.
        struct Course {
            const char* mode;
            const char* angle;
        };
        for (const Course& c : {Course{"optDir(1)", "30"}, Course{"optDir(3)", "60"}, Course{"optDir(2)", "30"}}) {
            ASSERT_NO_FATAL_FAILURE(Click(c.mode));
            ASSERT_NO_FATAL_FAILURE(Type(Direction(), c.angle));
            ASSERT_NO_FATAL_FAILURE(Type(Distance(), "100"));
            ASSERT_NO_FATAL_FAILURE(Click("btnAddValues"));
        }
        ASSERT_EQ(w_->dxTextEdit1(0)->text(), "10000.00 sf");
        ASSERT_EQ(w_->dxTextEdit1(1)->text(), "0.23 acres");
        ASSERT_EQ(Rows().size(), 4);
        ASSERT_EQ(Rows()[3], (QStringList{"Closing Azimuth", "300°00'00\"", "100.00", "", ""}));
    }
    void TearDown() override {
        delete w_.data();
        FormServices().defaultSystem = system_;
    }

    ValueEditor* Direction() const { return w_->findChild<ValueEditor*>("edtDirection"); }
    ValueEditor* Distance() const { return w_->findChild<ValueEditor*>("edtDistance"); }
    void Type(ValueEditor* e, const QString& text) {
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(e, text, Qt::Key_Tab, test::OldText::Erased));
        Settle(6);
    }
    void Click(const char* name) {
        auto* b = w_->findChild<QAbstractButton*>(name);
        ASSERT_TRUE(b && b->isEnabled()) << name;
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        Settle(6);
    }
    QList<QStringList> Rows() const {
        QList<QStringList> rows;
        Grid* g = w_->dxGrid1();
        for (int r = 0; r < g->RowCount(); ++r)
            if (!g->RowTexts(r).join("").isEmpty()) rows << g->RowTexts(r);
        return rows;
    }
    QStringList Shown() const { return {w_->dxTextEdit1(0)->text(), w_->dxTextEdit1(1)->text()}; }

    QPointer<ToolForm> w_;

private:
    std::function<int()> system_;
};

// A refused key, paste or value in either entry: the table, its closing row
// and the area stand beside the word; the fix ends the word, the area still
// there and Print back; the next Add takes the fixed value.
TEST_F(BearingsEntries, ARefusalTakesNothingFromTheTableAndTheFixEndsItsWord) {
    enum class How { Typed, TypedFixedBeforeLeaving, Pasted };
    struct Case {
        bool distance;
        How how;
        QString refused, fix;
        QString added;  // the new row's bearing or distance as shown
    };
    const Case cases[] = {
        {false, How::Typed, "4x5", "60", "60°00'00\""},
        {false, How::TypedFixedBeforeLeaving, "4x5", "60", "60°00'00\""},
        {false, How::Pasted, "4x5", "60", "60°00'00\""},
        {false, How::Typed, "9999999999999", "60", "60°00'00\""},
        {false, How::Typed, "4..5", "60", "60°00'00\""},
        {true, How::Typed, "75q", "75", "75.00"},
        {true, How::TypedFixedBeforeLeaving, "75q", "75", "75.00"},
        {true, How::Pasted, "75q", "75", "75.00"},
        {true, How::Typed, "9999999999999", "75", "75.00"},
        {true, How::Pasted, "9999999999999", "75", "75.00"},
        {true, How::Typed, "7..5", "75", "75.00"},
    };
    const QList<QStringList> rows = Rows();
    const QStringList area = Shown();
    for (const Case& c : cases) {
        SCOPED_TRACE((c.distance ? "Distance " : "Bearing ") + c.refused.toStdString() + " how " +
                     std::to_string(static_cast<int>(c.how)));
        ASSERT_NO_FATAL_FAILURE(Click("optDir(0)"));
        ValueEditor* entry = c.distance ? Distance() : Direction();
        // The other entry of the course holds an accepted value.
        ASSERT_NO_FATAL_FAILURE(Type(c.distance ? Direction() : Distance(), c.distance ? "60" : "75"));
        const bool print = w_->btnPrint()->isEnabled();
        switch (c.how) {
        case How::Typed:
            ASSERT_NO_FATAL_FAILURE(Type(entry, c.refused));
            break;
        case How::TypedFixedBeforeLeaving:
            ASSERT_NO_FATAL_FAILURE(test::FocusEntry(entry));
            QTest::keyClicks(entry, c.refused);
            Settle(4);
            break;
        case How::Pasted:
            QApplication::clipboard()->setText(c.refused);
            ASSERT_NO_FATAL_FAILURE(test::FocusEntry(entry));
            entry->selectAll();
            QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(entry, Qt::Key_Tab);
            Settle(6);
            break;
        }
        const QString word = w_->StatusText();
        EXPECT_FALSE(word.isEmpty());
        EXPECT_NE(word, "Data entry okay");
        EXPECT_EQ(Rows(), rows) << "after the refusal";
        EXPECT_EQ(Shown(), area) << "after the refusal";
        // Nothing to print beside a refusal; the fix gives it back.
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << "after the refusal";
        if (c.how == How::TypedFixedBeforeLeaving) {
            entry->selectAll();
            QTest::keyClicks(entry, c.fix);
            QTest::keyClick(entry, Qt::Key_Tab);
            Settle(6);
        } else {
            ASSERT_NO_FATAL_FAILURE(Type(entry, c.fix));
        }
        EXPECT_NE(w_->StatusText(), word) << "after the fix";
        EXPECT_EQ(Rows(), rows) << "after the fix";
        EXPECT_EQ(Shown(), area) << "after the fix";
        EXPECT_EQ(w_->btnPrint()->isEnabled(), print) << "after the fix";
        // A switch there and back leaves the distances in their own format.
        for (const char* key : {"miMetric", "miEnglish"}) {
            QTest::mouseClick(w_->tbarUnits()->widgetForAction(w_->UnitsAction(key)), Qt::LeftButton);
            Settle(6);
        }
        EXPECT_EQ(Rows(), rows) << "after a switch there and back";
        EXPECT_EQ(Shown(), area) << "after a switch there and back";
        EXPECT_EQ(entry->DisplayText(), c.distance ? "75.00" : "60°00'00\"");
    }
    // The fixed course goes in as the last one typed: NW 60 75.
    ASSERT_NO_FATAL_FAILURE(Click("btnAddValues"));
    const QList<QStringList> added = Rows();
    ASSERT_EQ(added.size(), 5);
    EXPECT_EQ(added[3].mid(0, 3), (QStringList{"NW", "60°00'00\"", "75.00"}));
    EXPECT_EQ(added[4][0], "Closing Azimuth");
}

// While a refusal stands in the Distance, a switch converts the table and
// writes its distances in the column's format; the area is the table's.
TEST_F(BearingsEntries, ASwitchOverARefusalWritesTheColumnsFormat) {
    for (const QString& refused : {QStringLiteral("9999999999999"), QStringLiteral("7..5")}) {
        SCOPED_TRACE(refused.toStdString());
        ASSERT_NO_FATAL_FAILURE(Type(Distance(), refused));
        const QString word = w_->StatusText();
        for (const char* key : {"miMetric", "miEnglish", "miMetric"}) {
            QTest::mouseClick(w_->tbarUnits()->widgetForAction(w_->UnitsAction(key)), Qt::LeftButton);
            Settle(6);
        }
        const QList<QStringList> rows = Rows();
        ASSERT_EQ(rows.size(), 4);
        for (const QStringList& row : rows) EXPECT_EQ(row[2], "30.480");
        EXPECT_EQ(Shown(), (QStringList{"929.000 sm", "0.093 ha"}));
        EXPECT_FALSE(w_->StatusText().isEmpty());
        QTest::mouseClick(w_->tbarUnits()->widgetForAction(w_->UnitsAction("miEnglish")), Qt::LeftButton);
        Settle(6);
        ASSERT_NO_FATAL_FAILURE(Type(Distance(), "75"));
    }
}

// ---------------------------------------------------------------------------
// The entries that make only the next Add, after the window's own fill: a
// refusal there takes no figure, only Print until its fix.

struct AddOnlyCase {
    const char* key;
    const char* entry;
    QString fix;
};

class AddOnlyEntries : public ::testing::TestWithParam<AddOnlyCase> {};

TEST_P(AddOnlyEntries, ARefusalTakesNoFigureAndItsFixGivesPrintBack) {
    const AddOnlyCase& c = GetParam();
    for (const QString& refused : {QStringLiteral("4..5"), QStringLiteral("9999999999999"), QStringLiteral("4x5")}) {
        SCOPED_TRACE(std::string(c.key) + " given " + refused.toStdString());
        const auto system = FormServices().defaultSystem;
        FormServices().defaultSystem = [] { return 1; };
        QPointer<ToolForm> w = test::OpenByKey<ToolForm>(QString::fromLatin1(c.key));
        FormServices().defaultSystem = system;
        ASSERT_TRUE(w);
        for (const test::FillStep& step : test::OwnFills().at(c.key).steps) {
            const QString name = QString::fromStdString(step.name);
            if (step.kind == test::FillStep::Kind::Type) {
                ASSERT_NO_FATAL_FAILURE(test::TypeInto(w->findChild<ValueEditor*>(name), QString::fromStdString(step.text),
                                                       Qt::Key_Tab, test::OldText::Erased));
            } else if (step.kind == test::FillStep::Kind::Click) {
                auto* b = w->findChild<QAbstractButton*>(name);
                ASSERT_TRUE(b && b->isEnabled()) << step.name;
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
            }
            Settle(6);
        }
        ASSERT_TRUE(w->btnPrint()->isEnabled()) << w->StatusText().toStdString();
        const QStringList shown = test::ShownResults(w);
        auto* entry = w->findChild<ValueEditor*>(c.entry);
        ASSERT_NE(entry, nullptr);
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(entry, refused, Qt::Key_Tab, test::OldText::Erased));
        Settle(6);
        const QString word = w->StatusText();
        EXPECT_FALSE(word.isEmpty());
        EXPECT_EQ(test::ShownResults(w), shown) << "after the refusal";
        EXPECT_FALSE(w->btnPrint()->isEnabled()) << "after the refusal";
        ASSERT_NO_FATAL_FAILURE(test::TypeInto(entry, c.fix, Qt::Key_Tab, test::OldText::Erased));
        Settle(6);
        EXPECT_NE(w->StatusText(), word) << "after the fix";
        EXPECT_EQ(test::ShownResults(w), shown) << "after the fix";
        EXPECT_TRUE(w->btnPrint()->isEnabled()) << "after the fix";
        delete w.data();
    }
}

INSTANTIATE_TEST_SUITE_P(Windows, AddOnlyEntries,
                         ::testing::Values(AddOnlyCase{"CogoAreaByBearings", "edtDistance", "75"},
                                           AddOnlyCase{"CogoAreaByBearings", "edtDirection", "45"}),
                         [](const ::testing::TestParamInfo<AddOnlyCase>& info) {
                             return std::string(info.param.key) + "_" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace velmora
