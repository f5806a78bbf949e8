// The calculator window contract on a window built here from declarations:
// entry handling by kind, the units switch, the calculation skeleton, the
// standard controls and their names.
#include "WindowTestSupport.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/ui/AppState.h"
#include "frame/ui/FormBorder.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/report/PrintData.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>

namespace velmora {
namespace {

// Builds the seven entries the tests reach by index through dxSpinEdit1(i): 0 Length, 1 Station, 2
// and 3 Angle, 4 Grade, 5 Integer with its own "pcs" caption, 6 Flow. It also builds two results
// and two grid columns. Changing the order or count shifts every index the tests use.
ToolDeclaration TestDeclaration() {
    ToolDeclaration d;
    d.caption = "Test Form";
    d.toolKey = "TestForm";
    d.helpPage = "testform.html";
    // TheDesignSizeIsTheSmallestTheWindowTakes checks that the shown window is at least 500 by 300
    // and never shrinks below its load size.
    d.designSize = QSize(500, 300);
    d.entries = {
        {"Length", "Length", "Length"},          // 0
        {"Station", "Station", "Length"},        // 1
        {"Angle A", "Angle", "Angle"},           // 2
        {"Angle B", "Angle", "Angle"},           // 3
        {"Grade", "Grade", "Percent"},           // 4
        {"Count", "Integer", "Misc", {}, "pcs"},  // 5
        {"Flow", "Flow", "Flow"},                // 6
    };
    // Results follow the entries in the What and Units rows. With seven entries, What(7) is
    // "Result Length" and What(8) and Units(8) are the last indices that exist.
    d.results = {{"Result Length", "Length", "Length"}, {"Result Station", "Station", "Length"}};
    // Only the first column names a Length unit kind. On a units switch its caption gets the unit
    // ("Distance (m)") and its cells convert. "Note" carries only a caption, so it keeps its text
    // and values.
    d.gridColumns = {{"Distance", "Length", 100, false, true}, {"Note"}};
    return d;
}

// Counts how often Calculate is entered and lets each test plug in the calculation body. Through
// CalculationSucceededForTest a body can report success, which is protected in ToolForm.
class TestForm : public ToolForm {
public:
    explicit TestForm(ToolDeclaration d = TestDeclaration()) : ToolForm(std::move(d)) {}
    int runs = 0;
    std::function<void(TestForm&)> body;
    void CalculationSucceededForTest() { CalculationSucceeded(); }

protected:
    // runs is raised before the body runs, so it counts every entry into Calculate, even when the
    // body throws. Tests compare it to learn whether the base class reached the calculation at
    // all.
    void Calculate() override {
        ++runs;
        if (body) body(*this);
    }
};

class ToolFormTest : public ::testing::Test {
protected:
    // DefaultSystem is set before the window is built so that it starts in system 1. In that
    // system the first switch to Metric converts 100 to 30.48, so lengths start in feet.
    void SetUp() override {
        App().DefaultSystem = 1;
        form = new TestForm();
        // Inside SetUp a fatal failure would not stop the test by itself. This wrapper makes a
        // failed show abort it.
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(form));
    }
    // data() is null if a test already destroyed the window, and deleting null does nothing.
    // DefaultSystem is restored because tests change the global App state.
    void TearDown() override {
        delete form.data();
        App().DefaultSystem = 1;
    }

    static void Settle() { test::Settle(); }
    void Focus(int entry) { test::FocusEntry(form->dxSpinEdit1(entry)); }
    void Type(int entry, const QString& text, Qt::Key leave = Qt::Key_Return) {
        test::TypeInto(form->dxSpinEdit1(entry), text, leave);
    }

    // Records the window's beeps for the duration of the test; checked as hooks.beeps.
    test::RecordingHooks hooks;
    // A QPointer clears itself when the window is deleted, so TearDown stays harmless after tests
    // that delete the form themselves.
    QPointer<TestForm> form;
};

// ~QWidget runs after ~ToolForm and clears the focus of the entry that has it:
// by then no handler of the window may be connected to that entry (it would
// run through a ToolForm pointer to what is only a QWidget any more).
TEST_F(ToolFormTest, NoEntryHandlerRemainsForAWindowBeingDestroyed) {
    // Watches FocusOut on entry 0 while the window is deleted. Once the window's meta-object no
    // longer inherits ToolForm, the ToolForm part is gone. QObject::disconnect returns true only
    // if some LostFocus connection still existed, so handlerLeft marks a surviving handler.
    struct Watch : QObject {
        bool sawTeardown = false;
        bool handlerLeft = false;
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::FocusOut) {
                auto* entry = static_cast<ValueEditor*>(watched);
                // This check separates the FocusOut from ~QWidget from any focus change during the
                // window's normal life.
                if (!entry->window()->metaObject()->inherits(&ToolForm::staticMetaObject)) {
                    sawTeardown = true;
                    handlerLeft = QObject::disconnect(entry, &ValueEditor::LostFocus, nullptr, nullptr);
                }
            }
            // The event is only observed; returning false lets the entry still handle it.
            return false;
        }
    } watch;
    Focus(0);
    // Typing leaves entry 0 focused with pending text, so destroying the window produces the
    // FocusOut the filter waits for.
    QTest::keyClicks(form->dxSpinEdit1(0), "12");
    // The filter is installed after focusing so that earlier focus changes are not recorded.
    form->dxSpinEdit1(0)->installEventFilter(&watch);
    delete form.data();
    EXPECT_TRUE(watch.sawTeardown);
    EXPECT_FALSE(watch.handlerLeft);
}

// Each case shows what a kind's key filter drops. Length loses '-' and letters. Station takes
// signs and repeated points, which are checked only on leaving. Integer drops the point, so "2.0"
// keeps "20". Grade keeps sign and point. Flow drops 'e', so "1e5" keeps "15".
TEST_F(ToolFormTest, KeysAreFilteredByKind) {
    struct Case {
        int entry;
        QString typed;
        QString kept;
    };
    const Case cases[] = {
        {0, "-12.5", "12.5"},     // Length: unsigned
        {0, "1a2b", "12"},
        {1, "-1-2.3.4", "-1-2.3.4"},  // Station: signed, typed freely
        {5, "2.0", "20"},          // Integer: no point
        {4, "-0.5", "-0.5"},
        {6, "1e5", "15"},
    };
    for (const Case& c : cases) {
        // The entry is cleared first, or the previous case's text would be part of the result.
        form->dxSpinEdit1(c.entry)->SetEditValue("");
        Focus(c.entry);
        QTest::keyClicks(form->dxSpinEdit1(c.entry), c.typed);
        EXPECT_EQ(form->dxSpinEdit1(c.entry)->text(), c.kept) << c.typed.toStdString();
    }
}

// Backspace removes "3". Ctrl+A must select rather than insert 'a'. At Home, Delete removes the
// leading "1". The Delete event carries a non-printing character as its text, and the filter must
// not type it.
TEST_F(ToolFormTest, BackspaceDeleteAndEditingShortcutsEditButTypeNothing) {
    Focus(0);
    QTest::keyClicks(form->dxSpinEdit1(0), "123");
    QTest::keyClick(form->dxSpinEdit1(0), Qt::Key_Backspace);
    EXPECT_EQ(form->dxSpinEdit1(0)->text(), "12");
    QTest::keyClick(form->dxSpinEdit1(0), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(form->dxSpinEdit1(0)->text(), "12");
    EXPECT_EQ(form->dxSpinEdit1(0)->selectedText(), "12");
    QTest::keyClick(form->dxSpinEdit1(0), Qt::Key_Home);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
    QApplication::sendEvent(form->dxSpinEdit1(0), &del);
    EXPECT_EQ(form->dxSpinEdit1(0)->text(), "2");
}

// The station value 1234.5 is shown as hundreds, a plus and the rest with two decimals:
// "12+34.50". EditValue keeps the plain number. Enter moves focus to entry 2 and runs the
// calculation exactly once.
TEST_F(ToolFormTest, StationLeftWithEnterIsShownAsStationAndFocusMovesOn) {
    Focus(1);
    const int runs = form->runs;
    QTest::keyClicks(form->dxSpinEdit1(1), "1234.5");
    QTest::keyClick(form->dxSpinEdit1(1), Qt::Key_Return);
    // The focus move happens after the key event returns, so it is waited for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->dxSpinEdit1(2)->hasFocus(); }));
    EXPECT_EQ(form->dxSpinEdit1(1)->text(), "12+34.50");
    EXPECT_EQ(form->dxSpinEdit1(1)->EditValue(), "1234.5");
    EXPECT_TRUE(form->dxSpinEdit1(2)->hasFocus());
    EXPECT_EQ(form->runs, runs + 1);
    // Back in the entry the plain number is there to edit.
    Focus(1);
    EXPECT_EQ(form->dxSpinEdit1(1)->text(), "1234.5");
}

// An entry added outside the declaration gets its rules from AddEntryHandling alone. The unsigned
// filter wins over the Station tag. enterMovesOn false keeps focus on Enter. LeaveRule::Nothing
// means leaving starts no calculation.
TEST_F(ToolFormTest, NamedEntryWithItsOwnKeyFilterAndEnterRule) {
    auto* extra = new ValueEditor(ValueEditor::Role::Entry, form);
    extra->setObjectName("edtAdditionalStations");
    extra->SetTag("Station");
    // Added to the layout so that it is shown with a size and can take focus.
    form->layout()->addWidget(extra);
    form->AddEntryHandling(extra, {.gotFocus = GotFocusRule::SelectAllOnly,
                                  .leave = LeaveRule::Nothing,
                                  .keyFilter = AllowUnsignedDecimal,
                                  .enterMovesOn = false});
    extra->show();
    extra->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return extra->hasFocus(); }));
    QTest::keyClicks(extra, "-12.5");
    EXPECT_EQ(extra->text(), "12.5");  // its own filter, not the station kind's signed set
    const int runs = form->runs;
    QTest::keyClick(extra, Qt::Key_Return);
    Settle();
    EXPECT_TRUE(extra->hasFocus());  // Enter is swallowed without moving on
    form->dxSpinEdit1(0)->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(form->runs, runs);  // leaving it runs nothing
    EXPECT_EQ(extra->EditValue(), "12.5");
}

// The Calculate button is hidden. Enter in an entry must go through entry handling and never act
// as a default-button press, which the spy would count.
TEST_F(ToolFormTest, EnterNeverPressesTheHiddenCalculateButton) {
    QSignalSpy clicked(form->btnCalculate(), &QPushButton::clicked);
    Type(0, "5");
    Type(4, "2");
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_FALSE(form->btnCalculate()->isVisible());
}

// Angles use d.mmss. Among the cases here, two or four digits after the point are accepted and
// "12.3" and "12.304" are refused. A refusal beeps once, sets the status, and puts focus back with
// the whole text selected and unchanged.
TEST_F(ToolFormTest, MalformedAngleIsRefusedWithBeepMessageAndFocusBackSelected) {
    Type(2, "12.304");
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_EQ(form->StatusText(), "Invalid Angle: Must be in d.mmss format.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->dxSpinEdit1(2)->hasFocus(); }));
    EXPECT_EQ(form->dxSpinEdit1(2)->selectedText(), "12.304");
    EXPECT_EQ(form->dxSpinEdit1(2)->EditValue(), "12.304");
}

// Each case leaves with Tab and is judged after events settle. "2.0005" is rounded to three
// decimals half to even, giving 2.000, which is stored as "2" and shown as "2.00". The English
// system shows two decimals.
TEST_F(ToolFormTest, EntryChecksByKind) {
    struct Case {
        int entry;
        QString typed;
        QString shown;     // after leaving
        QString status;    // "" when accepted
    };
    const Case cases[] = {
        {2, "12.30", QString::fromUtf8("12\u00B030'00\""), ""},
        {2, "360", "360", "Invalid Angle: Must be less than 360."},
        {2, "-359.5959", QString::fromUtf8("-359\u00B059'59\""), ""},
        {2, "12.3", "12.3", "Invalid Angle: Must be in d.mmss format."},
        {1, "1-2.3.4", "1-2.3.4", "Invalid station: Must be numeric."},
        {0, "0", "0.00", ""},
        {0, "2.0005", "2.00", ""},  // rounded to 3 decimals (half to even), shown with 2
        {4, "1.234565", "1.23", ""},
    };
    for (const Case& c : cases) {
        // The status is cleared so each case's message is judged on its own.
        form->SetStatusText("");
        form->dxSpinEdit1(c.entry)->SetEditValue("");
        Type(c.entry, c.typed, Qt::Key_Tab);
        Settle();
        if (!c.status.isEmpty()) {
            EXPECT_EQ(form->StatusText(), c.status) << c.typed.toStdString();
            EXPECT_TRUE(form->dxSpinEdit1(c.entry)->hasFocus()) << c.typed.toStdString();
            // Leave it alone for the next case.
            form->dxSpinEdit1(c.entry)->SetEditValue("");
            form->dxSpinEdit1(6)->setFocus(Qt::OtherFocusReason);
            Settle();
        } else {
            EXPECT_EQ(form->StatusText(), "") << c.typed.toStdString();
            EXPECT_EQ(form->dxSpinEdit1(c.entry)->text(), c.shown) << c.typed.toStdString();
        }
    }
    // The last accepted case in entry 0 is "2.0005", rounded and stored as "2".
    EXPECT_EQ(form->dxSpinEdit1(0)->EditValue(), "2");
}

// B holds refused text. When A refuses and takes focus back, B loses focus. If B were checked
// then, the two would pull focus back and forth forever. The event pumping below gives any such
// bounce room to show as extra beeps.
TEST_F(ToolFormTest, TwoRefusedEntriesNeverPassTheFocusBackAndForth) {
    // B holds a text its check refuses; A is left with Tab, which moves to B.
    form->dxSpinEdit1(3)->SetEditValue("12.3");
    Type(2, "12.304", Qt::Key_Tab);
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(5);
    }
    // A took the focus back once; B, which lost it to that, was not checked.
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_TRUE(form->dxSpinEdit1(2)->hasFocus());
    EXPECT_EQ(form->StatusText(), "Invalid Angle: Must be in d.mmss format.");
    EXPECT_EQ(form->dxSpinEdit1(3)->EditValue(), "12.3");
}

// On focus the display form "-12°30'45\"" turns back into d.mmss "-12.3045" with its sign, fully
// selected for replacement.
TEST_F(ToolFormTest, AngleEntryKeepsItsSignWhenFocused) {
    form->dxSpinEdit1(2)->SetEditValue(QString::fromUtf8("-12\u00B030'45\""));
    Focus(2);
    EXPECT_EQ(form->dxSpinEdit1(2)->text(), "-12.3045");
    EXPECT_EQ(form->dxSpinEdit1(2)->selectedText(), "-12.3045");
}

// The range arguments include both ends, so (0, 0) checks only entry 0. The Station text "abc" is
// not empty but invalid, which makes (0, 1) invalid while (0, 0) stays valid.
TEST_F(ToolFormTest, EmptyEntryIsAcceptedAndReportedByAnyEntryEmpty) {
    Type(0, "", Qt::Key_Tab);
    EXPECT_EQ(hooks.beeps, 0);
    EXPECT_TRUE(form->AnyEntryEmpty(0, 0));
    form->dxSpinEdit1(0)->SetEditValue("5");
    form->dxSpinEdit1(1)->SetEditValue("abc");
    EXPECT_FALSE(form->AnyEntryEmpty(0, 1));
    EXPECT_TRUE(form->AnyEntryInvalid(0, 1));
    EXPECT_FALSE(form->AnyEntryInvalid(0, 0));
}

// Lengths convert by 0.3048: 100 becomes 30.48, shown with three decimals in Metric. Percent does
// not convert. Flow keeps full precision in EditValue. Back in English, 100 becomes
// 328.0839895013123, shown as 328.08. Because the stored value is unrounded, switching again
// returns exactly "100".
TEST_F(ToolFormTest, UnitsSwitchConvertsOnlyOnARealChange) {
    form->dxSpinEdit1(0)->SetEditValue("100");
    form->dxSpinEdit1(4)->SetEditValue("1.5");
    form->dxSpinEdit1(6)->SetEditValue("1");
    form->UnitsAction("miMetric")->trigger();
    // mese holds the current system number, 2 after Metric.
    EXPECT_EQ(form->mese, 2);
    EXPECT_EQ(form->dxSpinEdit1(0)->EditValue(), "30.48");
    EXPECT_EQ(form->dxSpinEdit1(0)->DisplayText(), "30.480");
    EXPECT_EQ(form->dxSpinEdit1(4)->EditValue(), "1.5");
    EXPECT_EQ(form->dxSpinEdit1(6)->EditValue(), "0.0283168465919909");  // full precision
    EXPECT_EQ(form->Units(0)->text(), "m");
    EXPECT_EQ(form->Units(4)->text(), "%");
    EXPECT_EQ(form->Units(5)->text(), "pcs");  // "Misc" keeps its caption
    EXPECT_EQ(form->dxGrid1()->ColumnCaption(0), "Distance (m)");
    EXPECT_EQ(form->dxGrid1()->ColumnCaption(1), "Note");
    // The same system again: nothing converts.
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(form->dxSpinEdit1(0)->EditValue(), "30.48");

    form->dxSpinEdit1(0)->SetEditValue("100");
    form->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(form->dxSpinEdit1(0)->EditValue(), "328.0839895013123");
    EXPECT_EQ(form->dxSpinEdit1(0)->DisplayText(), "328.08");
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(form->dxSpinEdit1(0)->EditValue(), "100");
    EXPECT_EQ(form->dxSpinEdit1(0)->DisplayText(), "100.000");
}

// Only the declared Length column converts. An empty cell stays empty, "abc" stays as text, and
// the Note cell keeps "100". A repeated Metric is a no-op, and English brings 30.48 back to
// "100.00".
TEST_F(ToolFormTest, UnitsSwitchConvertsDeclaredGridColumnsOnce) {
    Grid* grid = form->dxGrid1();
    for (const char* v : {"100", "", "abc"}) {
        const int r = grid->AppendRow();
        grid->SetCellValue(r, 0, v);
        grid->SetCellValue(r, 1, "100");
    }
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(grid->RowTexts(0), (QStringList{"30.480", "100"}));
    EXPECT_EQ(grid->CellValue(0, 0), "30.48");
    EXPECT_EQ(grid->CellText(1, 0), "");
    EXPECT_EQ(grid->CellText(2, 0), "abc");
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(grid->CellText(0, 0), "30.480");
    form->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(grid->CellText(0, 0), "100.00");
}

// 999999999999 metres cannot be shown in feet, so that cell is emptied. The switch then reports
// CalculationErrorText and disables Print. The fine cell shows 3.24 but keeps full precision, so
// switching back restores exactly "0.987654321".
TEST_F(ToolFormTest, UnitsSwitchThatCannotShowACellEmptiesItAndFails) {
    form->UnitsAction("miMetric")->trigger();
    Grid* grid = form->dxGrid1();
    const int huge = grid->AppendRow();
    grid->SetCellValue(huge, 0, "999999999999");
    const int fine = grid->AppendRow();
    grid->SetCellValue(fine, 0, "0.987654321");
    form->btnPrint()->setEnabled(true);
    form->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(grid->CellText(huge, 0), "");
    EXPECT_EQ(grid->CellText(fine, 0), "3.24");
    EXPECT_EQ(form->StatusText(), QString::fromUtf8(CalculationErrorText));
    EXPECT_FALSE(form->btnPrint()->isEnabled());
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(grid->CellValue(fine, 0), "0.987654321");
}

// Before any success a units switch does not recalculate, so runs stays 0. After one successful
// run (runs 1), the switch runs the calculation again (runs 2).
TEST_F(ToolFormTest, UnitsSwitchRecalculatesOnlyAfterASuccess) {
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(form->runs, 0);
    form->body = [](TestForm& f) { f.CalculationSucceededForTest(); };
    form->RunCalculation();
    form->UnitsAction("miEnglish")->trigger();
    EXPECT_EQ(form->runs, 2);
}

// Success sets "Data entry okay" and enables Print. Dividing by zero through CheckedDiv takes the
// error path, which sets the waiting status and disables Print.
TEST_F(ToolFormTest, CalculationErrorsTakeTheTrapPathAndDisablePrint) {
    form->body = [](TestForm& f) { f.CalculationSucceededForTest(); };
    form->RunCalculation();
    EXPECT_TRUE(form->btnPrint()->isEnabled());
    EXPECT_EQ(form->StatusText(), "Data entry okay");
    form->body = [](TestForm&) { CheckedDiv(1, 0); };
    form->RunCalculation();
    EXPECT_EQ(form->StatusText(), "Awaiting valid data entry...");
    EXPECT_FALSE(form->btnPrint()->isEnabled());
}

// Pasting skips the key filter, so "-50" reaches the length and its check refuses it. The
// calculation body is never entered while that text stays, even after a switch that leaves the
// refused text unconverted. Typing new text makes it a fresh input again.
TEST_F(ToolFormTest, ARefusedEntryEndsEveryCalculationOnItsFailurePath) {
    form->body = [](TestForm& f) { f.CalculationSucceededForTest(); };
    Type(0, "12");
    ASSERT_EQ(form->StatusText(), "Data entry okay");
    Focus(0);
    const int runs = form->runs;
    // A pasted minus sign reaches a length; its check refuses it.
    test::PasteInto(form->dxSpinEdit1(0), "-50");
    EXPECT_EQ(form->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_FALSE(form->btnPrint()->isEnabled());
    EXPECT_EQ(form->runs, runs);  // the calculation's own steps never ran
    // Any later run fails the same way while the entry holds the text, in
    // the other system too, where the text stays as typed.
    form->RunCalculation();
    EXPECT_EQ(form->StatusText(), "Invalid value: must be positive and numeric.");
    form->UnitsAction("miMetric")->trigger();
    EXPECT_EQ(form->dxSpinEdit1(0)->EditValue(), "-50");
    form->RunCalculation();
    // In the other system only the start of the status is compared.
    EXPECT_TRUE(form->StatusText().startsWith("Invalid value: must be positive and numeric."));
    EXPECT_FALSE(form->btnPrint()->isEnabled());
    EXPECT_EQ(form->runs, runs);
    // A new text is a new input.
    form->dxSpinEdit1(0)->SetEditValue("");
    Type(0, "15");
    EXPECT_EQ(form->StatusText(), "Data entry okay");
    EXPECT_TRUE(form->btnPrint()->isEnabled());
}

// The body opens a batch update and throws before closing it. RunCalculation must end the batch,
// or the grid would stay frozen. The appended row remains.
TEST_F(ToolFormTest, AFailureInsideABatchUpdateLeavesTheGridShown) {
    form->body = [](TestForm& f) {
        f.dxGrid1()->BeginUpdate();
        f.dxGrid1()->AppendRow();
        throw CalcError("overflow");
    };
    form->RunCalculation();
    EXPECT_FALSE(form->dxGrid1()->Updating());
    EXPECT_EQ(form->dxGrid1()->model()->rowCount(), 1);
    EXPECT_TRUE(form->dxGrid1()->updatesEnabled());
}

// The body calls RunCalculation again and moves focus between entries, which could start leave
// calculations. All of these are ignored while a run is in progress, so runs stays 1.
TEST_F(ToolFormTest, CalculationNeverRunsInsideItself) {
    form->body = [](TestForm& f) {
        f.RunCalculation();
        f.dxSpinEdit1(0)->setFocus();
        f.dxSpinEdit1(1)->setFocus();
    };
    form->RunCalculation();
    EXPECT_EQ(form->runs, 1);
}

// Indexed controls are named like "dxSpinEdit1(0)". Nine What and Units rows (0 to 8) cover seven
// entries and two results. The status's accessible name follows its text.
TEST_F(ToolFormTest, ControlsCarryTheirNamesAndDescriptions) {
    for (const char* name : {"dxSpinEdit1(0)", "dxSpinEdit1(6)", "dxTextEdit1(1)", "What(0)", "What(8)", "Units(0)",
                             "Units(8)", "dxGrid1", "status", "btnPrint", "btnClose", "btnNewProblem", "btnCalculate",
                             "tbarUnits", "btnCaptionHelpAll", "btnCaptionMin", "btnCaptionClose", "Picture1(0)",
                             "Picture1(1)", "Line1"}) {
        EXPECT_NE(form->findChild<QWidget*>(name), nullptr) << name;
    }
    EXPECT_EQ(form->dxSpinEdit1(1)->accessibleName(), "Station");
    EXPECT_EQ(form->dxTextEdit1(0)->accessibleName(), "Result Length");
    EXPECT_EQ(form->What(7)->text(), "Result Length");
    EXPECT_EQ(form->Tag(), "TestForm");
    EXPECT_EQ(form->PrintPageWidth, 600);
    ASSERT_NE(form->UnitsAction("miEnglish"), nullptr);
    EXPECT_EQ(form->UnitsAction("miEnglish")->text(), "English");
    EXPECT_EQ(form->UnitsAction("miMetric")->text(), "Metric");
    form->SetStatusText("Hello");
    EXPECT_EQ(form->status()->accessibleName(), "Hello");
}

// A second window that is never shown: EnsureLoaded clears results but keeps entries.
// SetWrittenText shows text as written, while SetEditValue formats it to two decimals.
TEST_F(ToolFormTest, ResultsAreClearedAtLoadAndShowProgramTextAsWritten) {
    TestForm other;
    other.dxTextEdit1(0)->SetEditValue("12");
    other.dxSpinEdit1(0)->SetEditValue("7");
    other.EnsureLoaded();
    EXPECT_EQ(other.dxTextEdit1(0)->text(), "");
    EXPECT_EQ(other.dxSpinEdit1(0)->EditValue(), "7");
    other.dxTextEdit1(0)->SetWrittenText("1.23456");
    EXPECT_EQ(other.dxTextEdit1(0)->text(), "1.23456");
    other.dxTextEdit1(0)->SetEditValue("1.23456");
    EXPECT_EQ(other.dxTextEdit1(0)->text(), "1.23");
}

// The print service is replaced so that clicks are counted without printing. Each click records
// whether Shift was held. The saved service is put back so later tests see the real one.
TEST_F(ToolFormTest, PrintButtonRecordsShiftAndCallsThePrintChain) {
    int printed = 0;
    auto saved = FormServices().printReport;
    FormServices().printReport = [&](ToolForm&) { ++printed; };
    form->btnPrint()->setEnabled(true);
    QTest::mouseClick(form->btnPrint(), Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_TRUE(PrintShiftHeld());
    QTest::mouseClick(form->btnPrint(), Qt::LeftButton);
    EXPECT_FALSE(PrintShiftHeld());
    EXPECT_EQ(printed, 2);
    FormServices().printReport = saved;
}

// The window is frameless, so the caption strip Picture1(1) moves it. A left-button drag of (30,
// 20) moves the window by the same amount. Move and release go to the mouse grabber when the press
// made one.
TEST_F(ToolFormTest, CaptionStripDragsWithTheLeftButtonAndOpensTheSystemMenuWithTheRight) {
    QWidget* strip = form->findChild<QWidget*>("Picture1(1)");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    const QPoint start = form->pos();
    const QPoint at(60, 10);
    QTest::mousePress(strip, Qt::LeftButton, {}, at);
    QMouseEvent move(QEvent::MouseMove, QPointF(at + QPoint(30, 20)), QPointF(strip->mapToGlobal(at + QPoint(30, 20))),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(QWidget::mouseGrabber() ? QWidget::mouseGrabber() : strip, &move);
    QTest::mouseRelease(QWidget::mouseGrabber() ? QWidget::mouseGrabber() : strip, Qt::LeftButton, {}, at + QPoint(30, 20));
    EXPECT_EQ(form->pos(), start + QPoint(30, 20));

    // A middle click must not move the window. A right click opens the border's system menu, which
    // is closed afterwards so it does not linger.
    QTest::mouseClick(strip, Qt::MiddleButton, {}, at);
    EXPECT_EQ(form->pos(), start + QPoint(30, 20));
    CFormBorder* border = CFormBorder::Of(form);
    ASSERT_NE(border, nullptr);
    QTest::mouseClick(strip, Qt::RightButton, {}, at);
    ASSERT_NE(border->LastSysMenu(), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return border->LastSysMenu()->isVisible(); }));
    border->LastSysMenu()->close();
}

TEST_F(ToolFormTest, MinimiseButtonMinimises) {
    QTest::mouseClick(form->btnCaptionMin(), Qt::LeftButton);
    EXPECT_TRUE(form->windowState() & Qt::WindowMinimized);
}

// A resize below the load size is refused; the load size becomes the minimum size, and the grid
// keeps at least its height.
TEST_F(ToolFormTest, TheDesignSizeIsTheSmallestTheWindowTakes) {
    const QSize load = form->size();
    const int gridHeight = form->dxGrid1()->height();
    EXPECT_GE(load.width(), 500);
    EXPECT_GE(load.height(), 300);
    form->resize(200, 120);
    Settle();
    EXPECT_EQ(form->size(), load);
    EXPECT_EQ(form->minimumSize(), load);
    EXPECT_GE(form->dxGrid1()->height(), gridHeight);
}

// Extra width and height go to the grid. Close stays within 40 pixels of the right edge, with
// Print to its left.
TEST_F(ToolFormTest, GridTakesTheGrowthAndButtonsStayRight) {
    const QSize before = form->dxGrid1()->size();
    form->resize(form->width() + 200, form->height() + 150);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->dxGrid1()->height() >= before.height() + 150; }));
    EXPECT_GE(form->dxGrid1()->width(), before.width() + 200);
    const QPoint closeRight = form->btnClose()->mapTo(form, QPoint(form->btnClose()->width(), 0));
    EXPECT_GT(closeRight.x(), form->width() - 40);
    EXPECT_LT(form->btnPrint()->x(), form->btnClose()->x());
}

// Every command caption sits clear of its button's border, New Problem too.
TEST_F(ToolFormTest, CommandCaptionsKeepAMarginInsideTheirButtons) {
    // The width left beside the caption must be at least three average character widths, and every
    // button must be at least 81 pixels wide.
    for (QPushButton* b : {form->btnNewProblem(), form->btnPrint(), form->btnClose()}) {
        const QFontMetrics m = b->fontMetrics();
        EXPECT_GE(b->width() - m.horizontalAdvance(b->text()), 3 * m.averageCharWidth()) << b->text().toStdString();
        EXPECT_GE(b->width(), 81);
    }
}

}  // namespace
}  // namespace velmora
