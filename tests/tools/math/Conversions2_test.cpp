// The Conversions window driven as a user drives it: a category option, the
// two unit lists, typing the From value, Add to List and Print.
#include "WindowTestSupport.h"

#include "tools/math/Conversions2.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

namespace velmora::conversions2_test {
namespace {

// The same degree sign the calculator's temperature unit names begin with.
const QString kDeg = QString::fromUtf8("\u00B0");

// Opens the window through its menu and adds the steps a user takes, built on the window's own
// controls: the category options, the two unit boxes, the From entry and the To entry.
class ConverterDriver : public test::MenuWindowDriver<Conversions2> {
public:
    // Opened as the user opens it: Math, then Conversions.
    ConverterDriver() : MenuWindowDriver(ToolGroup::Math, "Conversions") {}

    void ChooseCategory(const QString& name) {
        // Searches the ten category options in order by their text and clicks the first one that
        // matches.
        for (int i = 0; i < 10; ++i) {
            if (w->optConversionType(i)->text() == name) {
                QTest::mouseClick(w->optConversionType(i), Qt::LeftButton);
                Settle();
                return;
            }
        }
        // A name that no option carries records a failure but lets the test go on.
        ADD_FAILURE() << "no category " << name.toStdString();
    }
    // Picks the unit from the box's list.
    static void ChooseUnit(QComboBox* box, const QString& unit) {
        // findText gives -1 for a unit the list does not hold. The assertion then ends only this
        // helper.
        const int index = box->findText(unit);
        ASSERT_GE(index, 0) << unit.toStdString();
        box->setCurrentIndex(index);
        Settle();
        ASSERT_EQ(box->currentText(), unit);
    }
    // Types the From value over the old one and leaves it with Tab.
    void TypeFrom(const QString& text) { test::TypeInto(w->dxSpinFrom(), text, Qt::Key_Tab, test::OldText::Erased); }
    // The category comes first because choosing it refills both lists and clears the chosen units.
    // The value is typed last, so that the conversion it triggers has both units in place.
    void Convert(const QString& category, const QString& from, const QString& to, const QString& value) {
        ChooseCategory(category);
        ChooseUnit(w->dxPickFrom(), from);
        ChooseUnit(w->dxPickTo(), to);
        TypeFrom(value);
    }
    // The result is read from the To entry's text.
    QString Result() { return w->dxSpinTo()->text(); }
    static QStringList Items(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
};

using ConverterWindow = test::WindowTest<ConverterDriver>;

// The window opens on the first category with no unit chosen, no value, no rows, Print off and no
// units toolbar.
TEST_F(ConverterWindow, OpensOnAreaWithEmptyBoxesAndPrintDisabled) {
    EXPECT_EQ(w->windowTitle(), "Conversions");
    EXPECT_EQ(w->Tag(), "MathConversions");
    EXPECT_EQ(w->tbarUnits(), nullptr);
    EXPECT_TRUE(w->optConversionType(0)->isChecked());
    EXPECT_EQ(w->ConversionCategory(), "Area");
    const QStringList area = {"sq m", "sq cm", "sq yd", "sq ft", "sq km", "ha", "sq mi", "ac"};
    EXPECT_EQ(Items(w->dxPickFrom()), area);
    EXPECT_EQ(Items(w->dxPickTo()), area);
    EXPECT_EQ(w->dxPickFrom()->currentText(), "");
    EXPECT_EQ(w->dxPickTo()->currentText(), "");
    EXPECT_EQ(w->dxSpinFrom()->text(), "");
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(w->dxGrid1()->RowCount(), 0);
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(0), "From");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(1), "To");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(w->dxSpinFrom()->accessibleName(), "From Value");
}

// The same results as the calculation's own tests, now read from the window. It shows that the
// window writes the calculator's text and that an accepted value leaves the status empty.
TEST_F(ConverterWindow, ConvertsAtEveryKeystrokeToTheGeneralText) {
    struct Case {
        QString category, from, to, value, result;
    };
    const std::vector<Case> cases = {
        {"Distance", "ft", "in", "1", "12"},
        {"Distance", "mi", "ft", "1", "5280"},
        {"Flow", "L/m", "cms", "60000", "1"},
        {"Flow", "gpm", "L/m", "1", "3.78541178399999"},
        {"Pressure", "atm", "mm Hg", "1", "760.0000000003"},
        {"Area", "ac", "sq ft", "1", "43560.174240477"},
        {"Temperature", kDeg + "C", kDeg + "F", "100", "212"},
        {"Temperature", kDeg + "C", kDeg + "F", "-40", "-40"},
        {"Temperature", kDeg + "F", kDeg + "C", "98.6", "37"},
        // The exact value's fifteen digits, a half up: a tie of the
        // sixteenth digit, ninths, and a tie of a factor conversion.
        {"Temperature", kDeg + "C", kDeg + "F", "555555555555.625", "1000000000032.13"},
        {"Temperature", kDeg + "F", kDeg + "C", "17156.40", "9513.55555555556"},
        {"Temperature", kDeg + "R", kDeg + "K", "15207.20", "8448.44444444444"},
        {"Area", "ac", "sq m", "643.5", "2604162.52445135"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.from + " -> " + c.to + " " + c.value).toStdString());
        Convert(c.category, c.from, c.to, c.value);
        EXPECT_EQ(Result(), c.result);
        EXPECT_EQ(w->StatusText(), "");
    }
    // Each key converts at once: the result follows the typing.
    Convert("Distance", "ft", "in", "2");
    ASSERT_EQ(Result(), "24");
    test::FocusEntry(w->dxSpinFrom());
    QTest::keyClick(w->dxSpinFrom(), Qt::Key_End);
    QTest::keyClick(w->dxSpinFrom(), Qt::Key_5);
    EXPECT_EQ(Result(), "300");
}

// Distance refuses a minus sign, so typing -5 leaves 5, a status saying it takes only some values,
// and no result. Temperature keeps the sign: -5 °C + 273.15 = 268.15 K.
TEST_F(ConverterWindow, MinusOnlyForTemperatures) {
    Convert("Distance", "m", "cm", "-5");
    EXPECT_EQ(w->dxSpinFrom()->EditValue(), "5");
    // The refused minus cut the value: 5 is not what was typed, and nothing is converted from it.
    EXPECT_TRUE(w->StatusText().contains("takes only")) << w->StatusText().toStdString();
    EXPECT_EQ(Result(), "");
    Convert("Temperature", kDeg + "C", kDeg + "K", "-5");
    EXPECT_EQ(w->dxSpinFrom()->EditValue(), "-5");
    EXPECT_EQ(Result(), "268.15");
}

TEST_F(ConverterWindow, NoNumberOrNoUnitEmptiesTheResult) {
    Convert("Distance", "ft", "in", "1");
    ASSERT_EQ(Result(), "12");
    // A lone point is no number, so the result empties. Typing 3 brings back 3 × 12 = 36.
    TypeFrom(".");
    EXPECT_EQ(Result(), "");
    TypeFrom("3");
    ASSERT_EQ(Result(), "36");
    // The From unit box emptied by hand.
    QLineEdit* box = w->dxPickFrom()->lineEdit();
    test::FocusEntry(box);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    Settle();
    EXPECT_EQ(Result(), "");
    EXPECT_EQ(w->StatusText(), "");
    // Another category: both lists refilled, no unit chosen, no result.
    ChooseUnit(w->dxPickFrom(), "ft");
    ASSERT_EQ(Result(), "36");
    // A new category clears both units but keeps the From text 3, which converts nothing until
    // units are chosen again.
    ChooseCategory("Power");
    EXPECT_EQ(Items(w->dxPickFrom()), QStringList({"W", "hp"}));
    EXPECT_EQ(Items(w->dxPickTo()), QStringList({"W", "hp"}));
    EXPECT_EQ(w->dxPickFrom()->currentText(), "");
    EXPECT_EQ(w->dxPickTo()->currentText(), "");
    EXPECT_EQ(w->dxSpinFrom()->text(), "3");
    EXPECT_EQ(Result(), "");
}

// A row pairs each value with its unit, for example 5 m shows 5 / 0.3048 = 16.4041994750656 ft. A
// row makes Print available.
TEST_F(ConverterWindow, AddToListAppendsTheShownPairAndEnablesPrint) {
    Convert("Distance", "m", "ft", "5");
    QTest::mouseClick(w->btnAddToList(), Qt::LeftButton);
    ASSERT_EQ(w->dxGrid1()->RowCount(), 1);
    EXPECT_EQ(w->dxGrid1()->RowTexts(0), QStringList({"5 m", "16.4041994750656 ft"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    // A text From refuses is never listed, nor does the list stay printable beside the refusal.
    TypeFrom(".");
    QTest::mouseClick(w->btnAddToList(), Qt::LeftButton);
    EXPECT_EQ(w->dxGrid1()->RowCount(), 1);
    EXPECT_EQ(w->StatusText(), "Invalid number: Must be numeric.");
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    // The first text has fifteen digits, about 1.2E+14, which is above the largest value the entry
    // takes, 1E+12. The second text is malformed.
    for (const QString& refused : {QString("123456789012345"), QString("4..5")}) {
        TypeFrom(refused);
        QTest::mouseClick(w->btnAddToList(), Qt::LeftButton);
        EXPECT_EQ(w->dxGrid1()->RowCount(), 1) << refused.toStdString();
        EXPECT_FALSE(w->btnPrint()->isEnabled()) << refused.toStdString();
    }
    // What From took is listed again.
    TypeFrom("2");
    QTest::mouseClick(w->btnAddToList(), Qt::LeftButton);
    ASSERT_EQ(w->dxGrid1()->RowCount(), 2);
    EXPECT_EQ(w->dxGrid1()->RowTexts(1), QStringList({"2 m", "6.56167979002625 ft"}));
    EXPECT_TRUE(w->btnPrint()->isEnabled());
}

// Each value is pasted over an accepted 1, so there is an old result for the refusal to clear.
TEST_F(ConverterWindow, HostileFromValuesNeverShowInfOrNan) {
    struct Hostile {
        QString category, from, to, pasted, result;
        // An empty status where the window says nothing.
        QString status = {};
    };
    // A from value beyond the largest shown is refused when the entry is left, as in
    // every entry, and no conversion of it stands beside the refusal.
    const QString tooLarge = "Invalid value: too large. The largest value this entry takes is 1,000,000,000,000.";
    const QString tooLargeSigned =
        "Invalid value: too large. Values this entry takes lie between -1,000,000,000,000 and 1,000,000,000,000.";
    const std::vector<Hostile> cases = {
        {"Distance", "ft", "in", "abc", ""},
        {"Distance", "ft", "in", "-", "", "Invalid number: Must be numeric."},
        {"Distance", "ft", "in", QString(400, '9'), "", tooLarge},  // the entry takes 40 of the digits
        {"Distance", "mi", "mm", "1E+306", "", tooLarge},
        {"Distance", "ft", "in", "1E+300", "", tooLarge},
        {"Temperature", kDeg + "C", kDeg + "F", "-", "", "Invalid number: Must be numeric."},
        {"Temperature", kDeg + "K", kDeg + "R", "1.7E+308", "", tooLargeSigned},
        {"Volume", "fl oz", "cu m", "0.0000000001", "2.95735295625E-15"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.from + " -> " + c.to + " " + c.pasted.left(12)).toStdString());
        Convert(c.category, c.from, c.to, "1");
        test::PasteInto(w->dxSpinFrom(), c.pasted);
        EXPECT_EQ(Result(), c.result);
        // Whether or not a case is refused, the result never shows inf or nan.
        EXPECT_FALSE(test::ShowsInfOrNan(Result()));
        EXPECT_EQ(w->StatusText(), c.status);
    }
}

// A saved restart place is dropped when another window opens, and the new window is centred
// instead of placed there.
TEST_F(ConverterWindow, OpensCentredAndDropsAPendingRestartPlace) {
    App().SavedToolPlace = QPoint(7, 9);
    QPointer<Conversions2> another = OpenAnother();
    ASSERT_TRUE(another);
    EXPECT_FALSE(App().SavedToolPlace.has_value());
    const QRect screen = another->screen()->geometry();
    EXPECT_NE(another->pos(), QPoint(7, 9));
    // Centred across: the screen's left edge, plus half the screen's width, minus half the
    // window's width.
    EXPECT_EQ(another->x(), screen.x() + screen.width() / 2 - another->width() / 2);
    // The test opened this second window, so the test deletes it.
    delete another.data();
}

// The caption help button opens this window's page through the test hooks.
TEST_F(ConverterWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/conversions.html"));
}

using ConverterReport = test::WindowReportTest<ConverterDriver>;

// Adds two rows, answers the report dialog, prints once, and then reads the exported PDF's text
// lines.
TEST_F(ConverterReport, PrintsTheConversionsList) {
    Convert("Distance", "m", "ft", "5");
    QTest::mouseClick(w->btnAddToList(), Qt::LeftButton);
    Convert("Temperature", kDeg + "C", kDeg + "F", "100");
    QTest::mouseClick(w->btnAddToList(), Qt::LeftButton);
    AnswerDialog("Site 4", "Survey", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(printJobs, 1);
    const QString path = dir.filePath("conversions.pdf");
    ASSERT_TRUE(FormReportEngine(*w).ExportPdf(path));
    test::KeepReportCopy(path, "conversions.pdf");
    const QStringList lines = test::PdfLines(path);
    const QString all = lines.join("\n");
    EXPECT_TRUE(lines.contains("Conversions")) << all.toStdString();
    // The report carries only the conversions list: no data-entry or results sections, and no line
    // ending in Units.
    EXPECT_FALSE(lines.contains("Data Entered"));
    EXPECT_FALSE(lines.contains("Results"));
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith("Units")) << line.toStdString();
    // Under the heading come the column captions and then one line per row, in the order the rows
    // were added.
    const qsizetype at = lines.indexOf("Conversions List");
    ASSERT_GE(at, 0) << all.toStdString();
    ASSERT_GE(lines.size(), at + 4) << all.toStdString();
    // The PDF reader may drop the blank between a short value and its unit.
    const auto bare = [](QString s) { return s.remove(' '); };
    EXPECT_EQ(lines[at + 1], "From To");
    EXPECT_EQ(bare(lines[at + 2]), "5m16.4041994750656ft");
    // The second row: 100 °C is 100 × 9/5 + 32 = 212 °F.
    EXPECT_EQ(bare(lines[at + 3]), "100" + kDeg + "C212" + kDeg + "F");
}

}  // namespace
}  // namespace velmora::conversions2_test
