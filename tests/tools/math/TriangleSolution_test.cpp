// The Triangle Solution window driven as a user drives it: the mode options,
// typing the three known parts, reading the results grid, printing.
#include "WindowTestSupport.h"

#include "tests/support/CalcTestSupport.h"
#include "tools/math/TriangleSolution.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velmora {
namespace {

QString D(int d, int m, int s) { return QString::fromStdString(test::Dms(d, m, s)); }

// The three status texts the tests wait on: the okay text after a solved triangle, the no-solution
// text when the parts close or cannot meet, and the waiting text when an entry holds nothing
// readable, as after a mode change or an angle of 200.
const QString kOkay = "Data entry okay";
const QString kNoSolution = "No Possible Solution...";
const QString kWaiting = "Awaiting valid data entry...";

// Each driver helper acts only through clicks and keys on the opened window, so every check below
// sees what a user would see after the window's own handlers have run.
class TriangleDriver : public test::MenuWindowDriver<TriangleSolution> {
public:
    // Opened as the user opens it: Math, then Triangle Solutions.
    TriangleDriver() : MenuWindowDriver(ToolGroup::Math, "Triangle Solutions") {}

    void ChooseMode(int i) {
        // Settle lets the window finish switching labels and clearing entries before any typing
        // starts; without it the first keys could land in the old mode's entries.
        QTest::mouseClick(w->Option1(i), Qt::LeftButton);
        Settle();
    }
    // Callers that replace an entry that already holds a value pass OldText::Selected; Solve keeps
    // the default and leaves each entry with Return.
    void Type(int i, const QString& text, Qt::Key leave = Qt::Key_Return, test::OldText old = test::OldText::Kept) {
        test::TypeInto(Entry(i), text, leave, old);
    }
    // Picks the mode and types the three parts, each left with Enter.
    void Solve(int mode, const QStringList& parts) {
        ChooseMode(mode);
        for (int i = 0; i < parts.size(); ++i) Type(i, parts[i]);
    }
    // Column 0 holds the row labels, column 1 Solution 1 and column 2 Solution 2, each read as
    // seven texts: three sides, three angles and the area.
    QStringList Column(int c) { return test::ColumnTexts(w->dxGrid1(), c); }
    bool Solution2Shown() { return w->dxGrid1()->ColumnShown(2); }
    // A cleared solution column reads as seven empty cells, the form both a failed solve and a
    // hidden Solution 2 are compared against.
    static QStringList Empty7() { return QStringList(7, QString()); }
};

using TriangleWindow = test::WindowTest<TriangleDriver>;

TEST_F(TriangleWindow, OpensInSssModeWithEmptyEntriesAndNoUnits) {
    EXPECT_EQ(w->windowTitle(), "Triangle Solution");
    EXPECT_EQ(w->Tag(), "MathTriangleSolution");
    EXPECT_EQ(w->tbarUnits(), nullptr);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_EQ(w->Frame1()->title(), "&Mode");
    EXPECT_EQ(w->Option1(3)->text(), "SAS (Two sides and included angle)");
    // The mode text sits in a hidden field named like the form's fourth text edit; its text
    // follows the chosen option, as the ASA check after a mode change shows.
    EXPECT_EQ(w->ModeField()->objectName(), "dxTextEdit1(3)");
    EXPECT_EQ(w->ModeField()->text(), "SSS");
    EXPECT_FALSE(w->ModeField()->isVisible());
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Entry(i)->text(), "");
        EXPECT_EQ(w->What(i)->text(), QString("Side %1 ").arg(i + 1));
        EXPECT_EQ(Entry(i)->accessibleName(), QString("Side %1 ").arg(i + 1));
    }
    EXPECT_TRUE(Entry(0)->hasFocus());
    EXPECT_EQ(Column(0), QStringList({"Side 1", "Angle 1", "Side 2", "Angle 2", "Side 3", "Angle 3", "Area"}));
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(2), "Solution 2");
    // Solution 2 starts shown before anything is solved; only a solve with one triangle hides it.
    EXPECT_TRUE(Solution2Shown());
}

struct SolvedCase {
    // The option index, in the order of the good triangles used elsewhere: 0 SSS, 1 ASA, 2 SAA, 3
    // SAS, 4 SSA.
    int mode;
    QStringList parts;
    QStringList first;
    QStringList second;  // empty: hidden
};

TEST_F(TriangleWindow, SolvesTheWorkedTrianglesAsTyped) {
    // For example, SSA 6, 8, 40 has side 1 longer than 8 sin 40° (about 5.142) and shorter than 8,
    // so both triangles show; 8, 6, 40 gives one.
    const std::vector<SolvedCase> cases = {
        {0, {"3", "4", "5"}, {"3.000", D(36, 52, 12), "4.000", D(53, 7, 48), "5.000", D(90, 0, 0), "6.000"}, {}},
        {0, {"1", "1", "1"}, {"1.000", D(60, 0, 0), "1.000", D(60, 0, 0), "1.000", D(60, 0, 0), "0.433"}, {}},
        {3, {"3", "90", "4"}, {"3.000", D(36, 52, 12), "4.000", D(53, 7, 48), "5.000", D(90, 0, 0), "6.000"}, {}},
        {1, {"30", "10", "60"}, {"5.000", D(30, 0, 0), "8.660", D(60, 0, 0), "10.000", D(90, 0, 0), "21.651"}, {}},
        {2, {"10", "30", "60"}, {"10.000", D(30, 0, 0), "20.000", D(90, 0, 0), "17.321", D(60, 0, 0), "86.603"}, {}},
        {4,
         {"6", "8", "40"},
         {"6.000", D(40, 0, 0), "8.000", D(58, 59, 13), "9.220", D(81, 0, 47), "23.705"},
         {"6.000", D(40, 0, 0), "8.000", D(121, 0, 47), "3.037", D(18, 59, 13), "7.808"}},
        {4, {"8", "6", "40"}, {"8.000", D(40, 0, 0), "6.000", D(28, 49, 19), "11.605", D(111, 10, 41), "22.379"}, {}},
        {4, {"6", "6.1", "40"}, {"6.000", D(40, 0, 0), "6.100", D(40, 48, 22), "9.214", D(99, 11, 38), "18.065"}, {}},
        {3, {"5", "60", "8"}, {"5.000", D(38, 12, 48), "8.000", D(81, 47, 12), "7.000", D(60, 0, 0), "17.321"}, {}},
        // A sliver: its area is that of the typed parts, not 0.000.
        {3, {"0.02", "177.5846", "53382.886"},
         {"0.020", D(0, 0, 0), "53382.886", D(2, 1, 14), "53382.906", D(177, 58, 46), "18.822"}, {}},
        {4, {"4", "8", "30"}, {"4.000", D(30, 0, 0), "8.000", D(90, 0, 0), "6.928", D(60, 0, 0), "13.856"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parts.join(", ").toStdString());
        Solve(c.mode, c.parts);
        EXPECT_EQ(w->StatusText(), kOkay);
        EXPECT_TRUE(w->btnPrint()->isEnabled());
        EXPECT_EQ(w->btnCalculate()->text(), "Recalculate");
        EXPECT_EQ(Column(1), c.first);
        EXPECT_EQ(Solution2Shown(), !c.second.isEmpty());
        // A hidden Solution 2 column must also hold blanks, so no figure from an earlier
        // two-triangle case is left in it.
        EXPECT_EQ(Column(2), c.second.isEmpty() ? Empty7() : c.second);
    }
    // An angle entry shows the angle it was read as.
    EXPECT_EQ(Entry(2)->text(), D(30, 0, 0));
}

TEST_F(TriangleWindow, PartsThatMakeNoTriangleShowNoResultsAndDisablePrint) {
    const std::vector<std::pair<int, QStringList>> cases = {
        {0, {"1", "2", "3"}}, {1, {"90", "10", "90"}}, {3, {"3", "180", "4"}}, {4, {"1", "2", "40"}},
        {4, {"5", "5", "90"}}, {3, {"3", "0", "5"}},  {1, {"0", "10", "60"}}, {4, {"0", "5", "30"}},
        {0, {"0.1", "0.2", "0.3"}},  // closes on the decimals typed, though 0.1 + 0.2 > 0.3 in binary
    };
    for (const auto& [mode, parts] : cases) {
        SCOPED_TRACE(parts.join(", ").toStdString());
        // A good triangle of the same mode first, then its last part replaced.
        const QStringList good[] = {{"3", "4", "5"}, {"30", "10", "60"}, {"10", "30", "60"}, {"3", "90", "4"},
                                    {"6", "8", "40"}};
        Solve(mode, good[mode]);
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        // All three texts are set directly; typing into entry 2 and leaving it with Tab is then
        // what makes the window check the new set of parts.
        for (int i = 0; i < 3; ++i) Entry(i)->SetEditValue(parts[i]);
        Type(2, parts[2], Qt::Key_Tab, test::OldText::Selected);
        EXPECT_EQ(w->StatusText(), kNoSolution);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        // Both solution columns must empty, so the good triangle's figures do not stay beside the
        // no-solution status.
        EXPECT_EQ(Column(1), Empty7());
        EXPECT_EQ(Column(2), Empty7());
    }
}

TEST_F(TriangleWindow, ReadsAngleTextsWithTheBoundOf180) {
    struct Reading {
        QString typed;
        // 12.345 reads as 12°34'50": the digits after the point are minutes and then seconds, with
        // a lone last digit counting as tens, as 12.3 reads 12°30'.
        QString angle;  // empty: no value
    };
    const std::vector<Reading> readings = {
        {"12.3", D(12, 30, 0)}, {"12.30", D(12, 30, 0)}, {"12.345", D(12, 34, 50)}, {"12.", D(12, 0, 0)},
        {"200", {}},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.typed.toStdString());
        // Angle 1 last, so a refused form takes the focus back into the last entry only.
        Solve(4, {"10", "5", r.typed});
        if (r.angle.isEmpty()) {
            // An angle of 200 is past the bound of 180; it shows the waiting text, not a refusal
            // word, and still clears the results.
            EXPECT_EQ(w->StatusText(), kWaiting);
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            EXPECT_EQ(Column(1), Empty7());
        } else {
            EXPECT_EQ(w->StatusText(), kOkay);
            // Row 1 of the column is Angle 1, the entry typed last.
            EXPECT_EQ(Column(1)[1], r.angle);
        }
    }
}

// Minutes or seconds of 60 or more, however few digits name them ("45.7" is
// 45°70' as the triangle reads it), are refused at the entry with their own
// word, over the triangle's failure, left with Tab or Enter: the text stays
// as typed, the solution goes, Print is off; the fix solves again.
TEST_F(TriangleWindow, SixtyMinutesOrSecondsInAnAngleAreRefusedWithTheirWord) {
    const QString sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    struct Sixty {
        int mode;
        QStringList solved;
        int entry;
        QString typed;
    };
    const QStringList sas = {"12", "40.3000", "15"};
    const QStringList saa = {"10", "30.0000", "60"};
    const Sixty cases[] = {
        {3, sas, 1, "40.3060"}, {3, sas, 1, "45.7"},      {3, sas, 1, "40.6000"}, {3, sas, 1, "12.75"},
        {3, sas, 1, "40.306"},  {2, saa, 1, "30.0060"},   {2, saa, 2, "60.0075"}, {1, {"30", "10", "60"}, 0, "30.60"},
    };
    for (const Sixty& c : cases) {
        for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
            // Each case runs once for each key; Solve starts each run from a solved triangle, so a
            // run never inherits the refusal of the one before.
            SCOPED_TRACE(QString("mode %1 entry %2: %3 left with %4")
                             .arg(c.mode)
                             .arg(c.entry)
                             .arg(c.typed, leave == Qt::Key_Tab ? "Tab" : "Return")
                             .toStdString());
            Solve(c.mode, c.solved);
            ASSERT_EQ(w->StatusText(), kOkay);
            Type(c.entry, c.typed, leave, test::OldText::Selected);
            EXPECT_EQ(w->StatusText(), sixty);
            // Unlike an accepted angle, which the entry rewrites as degrees, minutes and seconds,
            // a refused text stays exactly as typed in both the edit value and the shown text.
            EXPECT_EQ(Entry(c.entry)->EditValue(), c.typed);
            EXPECT_EQ(Entry(c.entry)->text(), c.typed);
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            EXPECT_EQ(Column(1), Empty7());
            // Typing the solved value back and leaving with Tab must solve again, with no other
            // step needed to clear the refusal.
            Type(c.entry, c.solved[c.entry], Qt::Key_Tab, test::OldText::Selected);
            EXPECT_EQ(w->StatusText(), kOkay);
            EXPECT_TRUE(w->btnPrint()->isEnabled());
        }
    }
}

TEST_F(TriangleWindow, TypingIntoAnEntryDisablesPrintUntilTheNextSuccess) {
    Solve(0, {"3", "4", "5"});
    ASSERT_TRUE(w->btnPrint()->isEnabled());
    test::FocusEntry(Entry(2));
    QTest::keyClick(Entry(2), Qt::Key_End);
    // A single key press, before the entry is left, already turns Print off.
    QTest::keyClick(Entry(2), Qt::Key_1);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    QTest::keyClick(Entry(2), Qt::Key_Backspace);
    QTest::keyClick(Entry(2), Qt::Key_Tab);
    Settle();
    // The backspace restores 5, so leaving with Tab re-solves the 3-4-5 triangle and its area of
    // 6.000 returns.
    EXPECT_TRUE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Column(1)[6], "6.000");
}

TEST_F(TriangleWindow, ModeChangeAfterASuccessClearsEntriesAndResults) {
    Solve(0, {"3", "4", "5"});
    ASSERT_EQ(w->StatusText(), kOkay);
    ChooseMode(1);
    EXPECT_EQ(w->ModeField()->text(), "ASA");
    const QStringList labels = {"Angle 1 ", "Side 3 ", "Angle 2 "};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Entry(i)->text(), "");
        EXPECT_EQ(w->What(i)->text(), labels[i]);
    }
    // The first ASA entry becomes an angle entry, marked by its tag, while the row labels of
    // column 0 stay as they were.
    EXPECT_EQ(Entry(0)->Tag(), "PositiveAngle");
    EXPECT_EQ(w->StatusText(), kWaiting);
    EXPECT_FALSE(w->btnPrint()->isEnabled());
    EXPECT_EQ(Column(1), Empty7());
    EXPECT_EQ(Column(0)[6], "Area");
}

// A side or an angle typed as digits and points that make no number is
// refused in its own word, which no triangle failure replaces (an angle of
// "." is no angle of 0): also where a refused minus left only a point behind it.
TEST_F(TriangleWindow, AMalformedSideOrAngleTypedIsRefusedOverTheTrianglesOwnFailure) {
    struct Field {
        int mode;
        int entry;
        QStringList solved;  // the mode's entries, a triangle
        // The refusal word expected for the field: sides and angles each have their own word.
        QString word;
    };
    const Field fields[] = {
        {0, 2, {"3", "4", "5"}, "Invalid value: must be positive and numeric."},
        {1, 0, {"30", "10", "60"}, "Invalid Angle: Must be in d.mmss format."},
    };
    for (const Field& f : fields) {
        for (const QString& typed : {QString("0.."), QString(".."), QString("."), QString("-."), QString("4..5")}) {
            SCOPED_TRACE(QString("mode %1 entry %2: %3").arg(f.mode).arg(f.entry).arg(typed).toStdString());
            Solve(f.mode, f.solved);
            ASSERT_TRUE(w->btnPrint()->isEnabled());
            // Both keys run one after the other without re-solving between them; the second leave
            // must still show the word, not the triangle's failure.
            for (const Qt::Key leave : {Qt::Key_Tab, Qt::Key_Return}) {
                Type(f.entry, typed, leave, test::OldText::Selected);
                EXPECT_EQ(w->StatusText(), f.word);
                EXPECT_FALSE(w->btnPrint()->isEnabled());
                EXPECT_EQ(Column(1), Empty7());
            }
            Type(f.entry, f.solved[f.entry], Qt::Key_Tab, test::OldText::Selected);
            EXPECT_EQ(w->StatusText(), "Data entry okay");
        }
    }
}

TEST_F(TriangleWindow, HostileEntriesNeverHangOrShowInfNanAndDisablePrint) {
    const QString kNotPositive = "Invalid value: must be positive and numeric.";
    struct Hostile {
        int mode;
        int entry;
        QString text;
        QString status;
    };
    // A number too long to read as a double, used both as a side and as an angle.
    const QString digits400(400, '9');
    const std::vector<Hostile> cases = {
        // A malformed number is no side: its refusal stands over whatever the triangle would make of it.
        {0, 0, "abc", kNoSolution},           {0, 1, "-", kNotPositive},         {0, 2, digits400, test::kTooLargeRefusal},
        {0, 0, "0..", kNotPositive},          {0, 0, "..", kNotPositive},        {0, 0, ".", kNotPositive},
        {0, 0, "1E+300", test::kTooLargeRefusal},           {0, 1, "0", kNoSolution},          {0, 2, "-5", kNoSolution},
        {1, 0, "abc", kWaiting},              {1, 2, "-", "Invalid Angle: Must be in d.mmss format."},  {1, 0, digits400, "Invalid Angle: Must be less than 360."},
        {1, 1, "1E+300", test::kTooLargeRefusal},           {1, 2, "0", kNoSolution},          {3, 1, "0", kNoSolution},
        {4, 0, "0", kNoSolution},             {2, 1, "0", kNoSolution},          {4, 1, "1E+300", test::kTooLargeRefusal},
        {2, 0, "1000000000000", kWaiting},
    };
    const QStringList good[] = {{"3", "4", "5"}, {"30", "10", "60"}, {"10", "30", "60"}, {"3", "90", "4"},
                                {"6", "8", "40"}};
    for (const auto& c : cases) {
        // Only the first twelve characters go into the trace, so the 400-digit text stays
        // readable.
        SCOPED_TRACE(QString("mode %1 entry %2: %3").arg(c.mode).arg(c.entry).arg(c.text.left(12)).toStdString());
        Solve(c.mode, good[c.mode]);
        ASSERT_TRUE(w->btnPrint()->isEnabled());
        Paste(c.entry, c.text);
        test::ExpectStatus(w->StatusText(), c.status);
        EXPECT_FALSE(w->btnPrint()->isEnabled());
        for (int col = 1; col <= 2; ++col)
            for (const QString& cell : Column(col)) EXPECT_TRUE(cell.isEmpty()) << cell.toStdString();
        // No entry may be rewritten into an infinity or not-a-number text, whatever the pasted
        // value overflowed to.
        for (int i = 0; i < 3; ++i) EXPECT_FALSE(test::ShowsInfOrNan(Entry(i)->text()));
    }
}

TEST_F(TriangleWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    // The help click must open exactly one page, recorded by the test hooks rather than a browser.
    ASSERT_EQ(hooks.opened.size(), 1u);
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/trianglesolutions.html"));
}

using TriangleReport = test::WindowReportTest<TriangleDriver>;

TEST_F(TriangleReport, PrintsModeEntriesAndTheShownSolutions) {
    Solve(4, {"6", "8", "40"});
    ASSERT_EQ(w->StatusText(), kOkay);
    AnswerDialog("Lot 12", "Corner", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    // The print button must have produced one job before the form is exported again to a PDF file
    // and read back as text lines.
    ASSERT_EQ(printJobs, 1);
    const QString path = dir.filePath("triangle.pdf");
    ASSERT_TRUE(FormReportEngine(*w).ExportPdf(path));
    test::KeepReportCopy(path, "triangle.pdf");
    const QStringList lines = test::PdfLines(path);
    const QString all = lines.join("\n");
    EXPECT_TRUE(lines.contains("Triangle Solution")) << all.toStdString();
    // The window has no units toolbar, so no line of the report may name units.
    for (const QString& line : lines) EXPECT_FALSE(line.endsWith("Units")) << line.toStdString();
    const qsizetype at = lines.indexOf("Data Entered");
    ASSERT_GE(at, 0) << all.toStdString();
    // The entries print as typed, 6 and not 6.000, with the angle in degrees, minutes and seconds;
    // each result row carries both SSA solutions.
    const QStringList expected = {"Mode = SSA",
                                  "Side 1 = 6",
                                  "Side 2 = 8",
                                  "Angle 1 = " + D(40, 0, 0),
                                  "Results",
                                  "Property Solution 1 Solution 2",
                                  "Side 1 6.000 6.000",
                                  "Angle 1 " + D(40, 0, 0) + " " + D(40, 0, 0),
                                  "Side 2 8.000 8.000",
                                  "Angle 2 " + D(58, 59, 13) + " " + D(121, 0, 47),
                                  "Side 3 9.220 3.037",
                                  "Angle 3 " + D(81, 0, 47) + " " + D(18, 59, 13),
                                  "Area 23.705 7.808"};
    // This check guarantees every expected line exists before the indexed comparisons, so a short
    // report fails here instead of reading past the list's end.
    ASSERT_GE(lines.size(), at + 1 + expected.size()) << all.toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[at + 1 + i], expected[i]);

    // With Solution 2 hidden the report prints only the shown columns.
    ASSERT_NO_FATAL_FAILURE(test::ShowActive(w));
    // 3, 4, 5 has one triangle, so Solution 2 is hidden and each report row carries only the label
    // and Solution 1, as in Area 6.000.
    Solve(0, {"3", "4", "5"});
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_TRUE(FormReportEngine(*w).ExportPdf(path));
    const QStringList again = test::PdfLines(path);
    EXPECT_TRUE(again.contains("Property Solution 1")) << again.join("\n").toStdString();
    EXPECT_TRUE(again.contains("Area 6.000")) << again.join("\n").toStdString();
}

}  // namespace
}  // namespace velmora
