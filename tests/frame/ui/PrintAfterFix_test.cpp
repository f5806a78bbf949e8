// Print after a fix, in every window whose report is a list, a log or a table
// of rows the user added: a refusal in an entry (a malformed number, one too
// large, a key that cut the value) turns Print off while it stands, and the
// entry's fix gives it back, for what Print prints is whole again.
#include "WindowTestSupport.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"

#include <QAbstractButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace velmora {
namespace {

using test::Settle;

class PrintAfterFix : public test::EnglishWindowTest {
public:
    bool PrintOn() const { return w->btnPrint()->isEnabled(); }
    // What Print prints is whole: every result field shows its figure (the
    // rows are the user's, and no refusal takes them).
    bool ReportWhole() const {
        for (int i = 0; i < w->ResultCount(); ++i)
            if (w->dxTextEdit1(i)->EditValue().isEmpty()) return false;
        return true;
    }
};

// A window with rows the user added, and the entry its refusals are typed into.
struct ListWindow {
    const char* key;
    std::function<void(PrintAfterFix&)> add;
    std::function<ValueEditor*(PrintAfterFix&)> entry;
    QString fix;
    // Any change of an entry takes Print until the next Add (Orifices): the fix is such a change.
    bool changeTakesPrint = false;
};

const std::vector<ListWindow>& ListWindows() {
    static const std::vector<ListWindow> windows = {
        {"MathConversions",
         [](PrintAfterFix& t) {
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinFrom"), "5"));
             ASSERT_NO_FATAL_FAILURE(t.Click("btnAddToList"));
         },
         [](PrintAfterFix& t) { return t.Named("dxSpinFrom"); }, "3"},
        {"CogoTraversesInverses",
         [](PrintAfterFix& t) {
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinEdit1"), "1000"));
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinEdit2"), "2000"));
             ASSERT_NO_FATAL_FAILURE(t.Click("Command2"));
             ASSERT_NO_FATAL_FAILURE(t.Click("Option1(3)"));
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinEdit3(0)"), "10"));
             ASSERT_NO_FATAL_FAILURE(t.Type(t.Named("dxSpinEdit3(1)"), "100"));
             ASSERT_NO_FATAL_FAILURE(t.Click("Command1"));
         },
         [](PrintAfterFix& t) { return t.Named("dxSpinEdit3(1)"); }, "100"},
        {"HydraulicsSewerPipes",
         [](PrintAfterFix& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"", "12", "0.013", "1"}));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
         },
         [](PrintAfterFix& t) { return t.Entry(1); }, "15"},
        {"HydraulicsWeirs",
         [](PrintAfterFix& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"", "10", "3.33", "1"}));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
         },
         [](PrintAfterFix& t) { return t.Entry(3); }, "2"},
        {"HydraulicsOrifices",
         [](PrintAfterFix& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"", "1", "0.6", "10", "2", "5"}));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdSolve(0)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("cmdAdd"));
         },
         [](PrintAfterFix& t) { return t.Entry(1); }, "1.5", true},
        {"HydraulicsEquivalentLengths",
         [](PrintAfterFix& t) {
             ASSERT_NO_FATAL_FAILURE(t.TypeAll({"12", "0.013", "0.5", ""}));
             ASSERT_NO_FATAL_FAILURE(t.Click("Command1(3)"));
             ASSERT_NO_FATAL_FAILURE(t.Click("btnAddValues"));
         },
         [](PrintAfterFix& t) { return t.Entry(0); }, "10"},
        {"HydraulicsBuoyantForces",
         [](PrintAfterFix& t) {
             const QStringList shape{"10", "8", "6", "5", "100"};
             for (int i = 0; i < shape.size(); ++i) ASSERT_NO_FATAL_FAILURE(t.Type(t.Entry(i + 1), shape[i]));
             ASSERT_NO_FATAL_FAILURE(t.Click("btnAdd"));
         },
         [](PrintAfterFix& t) { return t.Entry(1); }, "10"},
        {"CogoAreaByBearings",
         [](PrintAfterFix& t) {
             ASSERT_NO_FATAL_FAILURE(t.AddTwoBearingsCourses());
         },
         [](PrintAfterFix& t) { return t.Named("edtDistance"); }, "100"},
    };
    return windows;
}

// Each window with a row added and Print on: a refused entry turns Print off;
// its fix gives Print back wherever what Print prints is whole (a window
// whose refusal emptied its results and whose fix works none out keeps it
// off until its next run), the rows as they were.
TEST_F(PrintAfterFix, TheFixGivesBackThePrintARefusalTook) {
    for (const ListWindow& window : ListWindows()) {
        for (const QString& refused : {QString("4..5"), QString("9999999999999"), QString("1x0")}) {
            SCOPED_TRACE(std::string(window.key) + " with " + refused.toStdString());
            ASSERT_NO_FATAL_FAILURE(Open(window.key));
            ASSERT_NO_FATAL_FAILURE(window.add(*this));
            ASSERT_TRUE(PrintOn());
            const QStringList first = w->dxGrid1()->RowTexts(0);
            ValueEditor* entry = window.entry(*this);
            ASSERT_NO_FATAL_FAILURE(Type(entry, refused));
            EXPECT_FALSE(PrintOn()) << "beside the refusal";
            const QString word = w->StatusText();
            EXPECT_FALSE(word.isEmpty());
            ASSERT_NO_FATAL_FAILURE(Type(entry, window.fix));
            EXPECT_EQ(PrintOn(), !window.changeTakesPrint && ReportWhole()) << "after the fix";
            if (w->ResultCount() == 0 && !window.changeTakesPrint) {
                EXPECT_TRUE(PrintOn()) << "nothing but the rows to print";
            }
            EXPECT_NE(w->StatusText(), word);
            EXPECT_EQ(w->dxGrid1()->RowTexts(0), first);
            delete w.data();
        }
    }
}

}  // namespace
}  // namespace velmora
