// The rules every entry and every number cell keep, met as a user meets them:
// a key the field does not take, a paste it cannot read or hold, a number with
// its thousands separators out of place, an angle of 60 minutes, a number too
// large to show, and a refusal left with the mouse rather than Tab.
#include "WindowTestSupport.h"

#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/ui/AppState.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {
namespace {

enum { Length, Grade, Delta };
enum { Distance, Bearing, Elevation, Note };

ToolDeclaration RulesDeclaration() {
    ToolDeclaration d;
    d.caption = "Rules Form";
    d.toolKey = "RulesForm";
    d.helpPage = "rulesform.html";
    d.designSize = QSize(480, 300);
    d.entries = {{"Length", "Length", "Length"}, {"Grade", "Percent", "Percent"}, {"Delta", "Angle", "Angle"}};
    d.results = {{"Result", "Length", "Length"}};
    d.gridColumns = {{"Distance", "Length", 90, false},
                     {"Bearing", {}, 90, false},
                     {"Elevation", "Length", 90, false},
                     {"Note", {}, 90, false}};
    return d;
}

class RulesForm : public ToolForm {
public:
    RulesForm() : ToolForm(RulesDeclaration()) {
        // The declarations a window makes: number columns, one of them an
        // angle column, one shown in three decimals; the note takes any text.
        Grid* grid = dxGrid1();
        grid->SetColumnNumeric(Distance, true);
        SetColumnKind(*grid, Bearing, "Bearing");
        grid->SetColumnNumeric(Elevation, true);
        grid->SetColumnNumeric(Note, false);
        grid->cellDisplay = [](int, int column, QString& text, QColor&) {
            if (column != Elevation || text.isEmpty()) return;
            text = QString::fromStdString(FormatPattern(text.toStdString(), "0.000"));
        };
        grid->AppendRow();
    }

protected:
    void Calculate() override {
        // A result that a refusal must take away.
        if (!dxSpinEdit1(Length)->EditValue().isEmpty()) {
            dxTextEdit1(0)->SetEditValue("1");
            CalculationSucceeded();
        }
    }
};

class FieldRulesTest : public ::testing::Test {
protected:
    void SetUp() override {
        App().DefaultSystem = 1;
        form = new RulesForm();
        ASSERT_NO_FATAL_FAILURE(test::ShowActive(form));
    }
    void TearDown() override { delete form.data(); }

    ValueEditor* Entry(int i) { return form->dxSpinEdit1(i); }
    Grid* Table() { return form->dxGrid1(); }
    QLineEdit* OpenCell(int column) {
        Grid* grid = Table();
        grid->setFocus(Qt::OtherFocusReason);
        grid->SetFocusedRow(0);
        grid->SetFocusedColumn(column);
        if (!QTest::qWaitFor([&] { return grid->hasFocus(); })) return nullptr;
        QTest::keyClick(grid, Qt::Key_F2);
        auto* line = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return line && grid->isAncestorOf(line) ? line : nullptr;
    }
    static void Paste(QWidget* w, const QString& text) {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
    }
    // A key whose text is the whole character (an emoji is two UTF-16 units).
    static void TypeCharacter(QWidget* w, const QString& text) {
        QTest::sendKeyEvent(QTest::Press, w, Qt::Key_unknown, text, Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, w, Qt::Key_unknown, text, Qt::NoModifier);
    }

    test::RecordingHooks hooks;
    QPointer<RulesForm> form;
};

const QString kDecimalKeys = "This entry takes only digits and \".\".";
const QString kSignedCellKeys = "This cell takes only digits, \"-\" and \".\".";
// An angle cell takes an angle's marks besides, where they make its shown form.
const QString kAngleCellKeys = QString::fromUtf8("This cell takes only digits, \"-\", \".\" and an angle's marks (\u00B0, ' and \").");

// Typing 2e12 gives 212 with a beep and a word on what the field takes: in an
// entry, and in a number cell as in an angle cell, by key and by input method.
TEST_F(FieldRulesTest, AKeyTheFieldDoesNotTakeBeepsAndSaysWhatItTakes) {
    ValueEditor* length = Entry(Length);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(length));
    QTest::keyClicks(length, "2e12");
    EXPECT_EQ(length->EditValue(), "212");
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_EQ(form->StatusText(), kDecimalKeys);
    TypeCharacter(length, QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(length->EditValue(), "212");
    EXPECT_EQ(hooks.beeps, 2);
    QInputMethodEvent composed;
    composed.setCommitString("x");
    QApplication::sendEvent(length, &composed);
    EXPECT_EQ(length->EditValue(), "212");
    EXPECT_EQ(hooks.beeps, 3);
    // Keys that edit stay silent.
    QTest::keyClick(length, Qt::Key_Backspace);
    QTest::keyClick(length, Qt::Key_Left);
    EXPECT_EQ(length->EditValue(), "21");
    EXPECT_EQ(hooks.beeps, 3);

    struct Case {
        int column;
        QString typed;  // key by key
        QString kept;
        QString message;
    };
    const Case cases[] = {
        {Distance, "12a5", "125", kSignedCellKeys},
        {Bearing, "-1x", "-1", kAngleCellKeys},
        {Elevation, "e", "", kSignedCellKeys},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        QLineEdit* cell = OpenCell(c.column);
        ASSERT_NE(cell, nullptr);
        cell->clear();
        const int beeps = hooks.beeps;
        QTest::keyClicks(cell, c.typed);
        EXPECT_EQ(cell->text(), c.kept);
        EXPECT_EQ(hooks.beeps, beeps + 1);
        EXPECT_EQ(form->StatusText(), c.message);
        TypeCharacter(cell, QString::fromUtf8("\xF0\x9F\x98\x80"));
        QInputMethodEvent composed;
        composed.setCommitString("a");
        QApplication::sendEvent(cell, &composed);
        EXPECT_EQ(cell->text(), c.kept);
        EXPECT_EQ(hooks.beeps, beeps + 3);
        QTest::keyClick(cell, Qt::Key_Escape);
    }
    // A text column keeps taking any key.
    test::TypeIntoCell(Table(), 0, Note, "abc");
    EXPECT_EQ(Table()->CellValue(0, Note), "abc");
}

// The word on a refused key stands when the field is left with the value it
// kept: the calculation the leaving runs does not cover it, and nothing it
// worked out stands beside the word. The next edit ends it.
TEST_F(FieldRulesTest, ARefusedKeysWordStandsWhenTheFieldIsLeft) {
    ValueEditor* length = Entry(Length);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(length));
    QTest::keyClicks(length, "12x");
    QTest::keyClick(length, Qt::Key_Tab);
    test::Settle(4);
    EXPECT_EQ(length->EditValue(), "12");
    EXPECT_EQ(form->dxTextEdit1(0)->EditValue(), "");
    EXPECT_FALSE(form->btnPrint()->isEnabled());
    EXPECT_EQ(form->StatusText(), kDecimalKeys);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(length));
    QTest::keyClick(length, Qt::Key_End);
    QTest::keyClicks(length, "5");
    QTest::keyClick(length, Qt::Key_Tab);
    test::Settle(4);
    EXPECT_EQ(form->StatusText(), form->Declaration().successText);
    EXPECT_EQ(form->dxTextEdit1(0)->EditValue(), "1");

    // A cell left with Enter after a refused key keeps its word too.
    QLineEdit* cell = OpenCell(Distance);
    ASSERT_NE(cell, nullptr);
    QTest::keyClicks(cell, "q");
    QTest::keyClick(cell, Qt::Key_Return);
    test::Settle(4);
    EXPECT_EQ(form->StatusText(), kSignedCellKeys);
}

// A paste is refused with what is wrong: no number, or more than the field
// holds; the quote shows invisible characters by their codes, on one line.
TEST_F(FieldRulesTest, APasteRefusalSaysWhyAndQuotesThePasteReadably) {
    struct Case {
        QString pasted;
        QString message;
    };
    const QString longer = QString(41, QChar('1'));
    const Case cases[] = {
        {longer, "The pasted text \"" + longer.left(40) + "...\" is longer than Length takes (at most 40 characters)."},
        {QString::fromUtf8("12\u200F34\u202E5"), "The pasted text \"12<U+200F>34<U+202E>5\" is not a number for Length."},
        {QString("1\x01" "2\t\n3"), "The pasted text \"1<U+0001>2 3\" is not a number for Length."},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("The pasted text \"\xF0\x9F\x98\x80\" is not a number for Length.")},
        {"<b>1</b>", "The pasted text \"<b>1</b>\" is not a number for Length."},
        {QString("1\b2"), "The pasted text \"1<U+0008>2\" is not a number for Length."},
    };
    ValueEditor* length = Entry(Length);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        length->SetEditValue("7");
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(length));
        length->selectAll();
        const int beeps = hooks.beeps;
        Paste(length, c.pasted);
        EXPECT_EQ(length->EditValue(), "7");
        EXPECT_EQ(hooks.beeps, beeps + 1);
        EXPECT_EQ(form->StatusText(), c.message);
    }
    // The status line shows a quote as it is written, never as markup.
    auto* statusLabel = form->status()->findChild<QLabel*>("statusText");
    ASSERT_NE(statusLabel, nullptr);
    EXPECT_EQ(statusLabel->textFormat(), Qt::PlainText);
    // A cell says the same of its column, and "12<tab>5" is no number there.
    QLineEdit* cell = OpenCell(Distance);
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    Paste(cell, "12\t5");
    EXPECT_EQ(form->StatusText(), "The pasted text \"12 5\" is not a number for Distance.");
    Paste(cell, longer);
    EXPECT_EQ(form->StatusText(),
              "The pasted text \"" + longer.left(40) + "...\" is longer than Distance takes (at most 40 characters).");
    QTest::keyClick(cell, Qt::Key_Escape);
    EXPECT_EQ(QuotedForMessage(QString(3, QChar(0x2066)), 2), "<U+2066><U+2066>...");
}

// Thousands separators count in groups of three or not at all: "1,234.5"
// pasted after "300" would make "3001,234.5", which is no number; the same
// paste over the cell is the number. A refused paste on a closed cell leaves
// it as it was, not open.
TEST_F(FieldRulesTest, MisplacedThousandsSeparatorsMakeNoNumber) {
    Grid* grid = Table();
    grid->SetCellValue(0, Distance, "300");
    QLineEdit* cell = OpenCell(Distance);
    ASSERT_NE(cell, nullptr);
    cell->end(false);
    Paste(cell, "1,234.5");
    EXPECT_EQ(cell->text(), "300");
    EXPECT_EQ(hooks.beeps, 1);
    EXPECT_EQ(form->StatusText(), "The pasted text \"1,234.5\" is not a number for Distance.");
    cell->selectAll();
    Paste(cell, "1,234.5");
    EXPECT_EQ(cell->text(), "1234.5");
    QTest::keyClick(cell, Qt::Key_Return);
    test::Settle();
    EXPECT_EQ(grid->CellValue(0, Distance), "1234.5");

    for (const QString& pasted : {QString("1,23"), QString("12,345,67"), QString("3001,234.5")}) {
        SCOPED_TRACE(pasted.toStdString());
        grid->setFocus(Qt::OtherFocusReason);
        grid->SetFocusedColumn(Distance);
        ASSERT_TRUE(QTest::qWaitFor([&] { return grid->hasFocus(); }));
        Paste(grid, pasted);
        EXPECT_EQ(QApplication::focusWidget(), grid);
        EXPECT_EQ(grid->CellValue(0, Distance), "1234.5");
        EXPECT_EQ(form->StatusText(), "The pasted text \"" + pasted + "\" is not a number for Distance.");
    }
    // An entry reads them alike.
    ValueEditor* length = Entry(Length);
    length->SetEditValue("300");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(length));
    length->end(false);
    Paste(length, "1,234.5");
    EXPECT_EQ(length->EditValue(), "300");
}

// An angle cell refuses 60 minutes or seconds as an angle entry does, and a
// number cell a number too large to show, with its bound in the column's
// decimals; each keeps its value.
TEST_F(FieldRulesTest, ACellRefusesAsAnEntryDoes) {
    Grid* grid = Table();
    grid->SetCellValue(0, Bearing, "12.3000");
    grid->SetCellValue(0, Elevation, "5");
    const QString sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    for (const QString& typed : {QString("12.6000"), QString("12.0060"), QString("-5.60")}) {
        SCOPED_TRACE(typed.toStdString());
        test::TypeIntoCell(grid, 0, Bearing, typed, Qt::Key_Tab);
        EXPECT_EQ(form->StatusText(), sixty);
        EXPECT_EQ(grid->CellValue(0, Bearing), "12.3000");
    }
    test::TypeIntoCell(grid, 0, Bearing, "12.5959", Qt::Key_Tab);
    EXPECT_EQ(grid->CellValue(0, Bearing), "12.5959");

    const struct {
        int column;
        QString message;
    } cases[] = {
        {Elevation, "Invalid value: too large. Values this cell takes lie between -1,000,000,000,000.000 and "
                    "1,000,000,000,000.000."},
        {Distance, "Invalid value: too large. Values this cell takes lie between -1,000,000,000,000 and 1,000,000,000,000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        const QString kept = grid->CellValue(0, c.column);
        test::TypeIntoCell(grid, 0, c.column, "2000000000000", Qt::Key_Tab);
        EXPECT_EQ(form->StatusText(), c.message);
        EXPECT_EQ(grid->CellValue(0, c.column), kept);
    }
}

// The entry's too-large message gives the bound in the decimals the entry
// shows, with the signs its keys take.
TEST_F(FieldRulesTest, AnEntrysTooLargeMessageFollowsItsOwnFormat) {
    Entry(Length)->SetDisplayFormat("0.000");
    test::TypeInto(Entry(Length), "2000000000000", Qt::Key_Tab);
    EXPECT_EQ(form->StatusText(), "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.000.");
    Entry(Length)->SetEditValue(QString());
    test::TypeInto(Entry(Grade), "-2000000000000", Qt::Key_Tab);
    EXPECT_EQ(form->StatusText(), "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000.00 "
                                  "and 1,000,000,000,000.00.");
}

// However a refused entry is left (Tab, a click into another field), the
// focus comes back and the refusal is what the status bar says, even where
// the other field's own handlers clear it on the way.
TEST_F(FieldRulesTest, ARefusalShowsItsMessageHoweverTheEntryIsLeft) {
    // Like a window that empties its status line whenever an entry changes.
    QObject::connect(Entry(Delta), &ValueEditor::ValueChanged, form, [this] { form->SetStatusText(QString()); });
    QObject::connect(Entry(Delta), &ValueEditor::GotFocus, form, [this] { form->SetStatusText(QString()); });
    Entry(Delta)->SetEditValue("12.3000");
    test::TypeInto(Entry(Length), "5", Qt::Key_Tab);
    ASSERT_EQ(form->dxTextEdit1(0)->EditValue(), "1");
    const QString refusal = "Invalid value: must be positive and numeric.";
    for (const bool click : {false, true}) {
        SCOPED_TRACE(click ? "click" : "Tab");
        ValueEditor* length = Entry(Length);
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(length));
        length->selectAll();
        QTest::keyClicks(length, "4..5");
        ValueEditor* delta = Entry(Delta);
        if (click)
            QTest::mouseClick(delta, Qt::LeftButton, Qt::NoModifier, QPoint(delta->width() / 2, delta->height() / 2));
        else
            QTest::keyClick(length, Qt::Key_Tab);
        test::Settle(8);
        EXPECT_TRUE(length->hasFocus());
        EXPECT_EQ(form->StatusText(), refusal);
        EXPECT_EQ(form->dxTextEdit1(0)->EditValue(), "");
        EXPECT_FALSE(form->btnPrint()->isEnabled());
    }
}

// The same in a window of the suite: in Area by Bearings "4..5" in Distance
// left by a click into Bearing (whose own handlers empty the status line).
TEST(FieldRulesInAWindow, AClickOutOfARefusedEntryShowsTheRefusal) {
    test::RecordingHooks hooks;
    App().DefaultSystem = 1;
    QPointer<ToolForm> w = test::OpenByKey<ToolForm>("CogoAreaByBearings");
    ASSERT_TRUE(w);
    auto* bearing = w->findChild<ValueEditor*>("edtDirection");
    auto* distance = w->findChild<ValueEditor*>("edtDistance");
    ASSERT_TRUE(bearing && distance);
    w->SetStatusText("earlier");
    test::TypeInto(bearing, "45", Qt::Key_Tab);
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(distance));
    QTest::keyClicks(distance, "4..5");
    QTest::mouseClick(bearing, Qt::LeftButton, Qt::NoModifier, QPoint(bearing->width() / 2, bearing->height() / 2));
    test::Settle(8);
    EXPECT_TRUE(distance->hasFocus());
    EXPECT_EQ(w->StatusText(), "Invalid value: must be positive and numeric.");
    EXPECT_GE(hooks.beeps, 1);
    delete w.data();
}

// A cell's word names its column's quantity without the unit, whether the
// caption puts a blank before the unit or not; a bracket that belongs to the
// name stays. The captions are the windows' own.
TEST(FieldRulesNames, ACellIsNamedByItsQuantityWithoutItsUnit) {
    const std::pair<const char*, const char*> rows[] = {
        {"Amount ($)", "Amount"},
        {"Headwater Elevation(ft)", "Headwater Elevation"},  // Orifices
        {"Headwater Elevation(m)", "Headwater Elevation"},
        {"Center Elevation (ft)", "Center Elevation"},
        {"Area (sq ft)", "Area"},
        {"Intersection Elevation(m)", "Intersection Elevation"},
        {"Intersect Area ( sq ft)", "Intersect Area"},
        {"Horiz Angles(d.mmss)", "Horiz Angles"},  // Thrust Forces
        {"Vert Angles(d.mmss)", "Vert Angles"},
        {"S(p)", "S(p)"},  // Backwater Flow, before its units are set
        {"S(p) (ft/ft)", "S(p)"},
        {"Velocity (m/s)", "Velocity"},
        {"Superelevation (V:H)", "Superelevation"},
        {"Weight/Area (kg/sm)", "Weight/Area"},
        {"Begin (Year)", "Begin"},
        {"Manning's N", "Manning's N"},
        {"Cut/Fill", "Cut/Fill"},
    };
    for (const auto& [caption, name] : rows) EXPECT_EQ(QuantityNameOf(caption), name) << caption;
}

}  // namespace
}  // namespace velmora
