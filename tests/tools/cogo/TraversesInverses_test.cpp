// The Traverse/Inverse window driven as a user drives it: the results format,
// the start point and its lock, the mode options, typing into the data
// entries, "2. Add && Calculate", the units toolbar and Print.
#include "WindowTestSupport.h"

#include "CalcTestSupport.h"
#include "frame/core/Checked.h"
#include "frame/ui/report/FormReport.h"
#include "tools/cogo/TraversesInverses.h"

#include <QAccessible>
#include <QGroupBox>
#include <QToolButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace velmora::traverses_inverses_test {
namespace {

// The test helper's DMS text as a QString, for comparing with widget text.
QString Dms(int d, int m, int s) { return QString::fromStdString(test::Dms(d, m, s)); }

class TraverseDriver : public test::MenuWindowDriver<TraversesInverses> {
public:
    // Reaches the window through the CoGo group's Traverse/Inverse menu entry.
    TraverseDriver() : MenuWindowDriver(ToolGroup::CoGo, "Traverse/Inverse") {}

    // Clicks a button where its caption or indicator is, as the mouse would.
    static void Click(QAbstractButton* b) {
        // A disabled button would ignore the click, so the assert names the button instead of
        // letting the test go on.
        ASSERT_TRUE(b->isEnabled()) << b->objectName().toStdString();
        // Six pixels in and halfway down lands on a radio button's indicator and on a push
        // button's face.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
        test::Settle();
    }
    // Leaves the entry with Tab, so the checks that run on leaving an entry are part of each
    // typing.
    void Type(ValueEditor* e, const QString& text) { test::TypeInto(e, text, Qt::Key_Tab, test::OldText::Selected); }
    // Data entries 0 and 1 hold the mode's two values, and entry 2 holds the vertical angle.
    void Data(int i, const QString& text) { Type(w->dxSpinEdit3(i), text); }

    // Types the start point and locks it, in the azimuth format when asked.
    void Lock(const QString& north = "0", const QString& east = "0", bool azimuths = false) {
        // Option1(1) is the azimuth format; the bearing format, Option1(0), is chosen on opening.
        if (azimuths) Click(w->Option1(1));
        Type(w->StartNorth(), north);
        Type(w->StartEast(), east);
        // Command2 locks the start point and is enabled only once both coordinates are typed.
        Click(w->Command2());
    }
    void Mode(int index) {
        if (!w->Option1(index)->isChecked()) Click(w->Option1(index));
    }
    // Command1 is the Add && Calculate button.
    void Add() { Click(w->Command1()); }
    // Picks the mode, types its one or two values and adds it.
    void Step(int mode, const QString& first, const QString& second = QString()) {
        Mode(mode);
        Data(0, first);
        // A null second text means the mode takes one value, as the resets do, and nothing is
        // typed there.
        if (!second.isNull()) Data(1, second);
        Add();
    }

    Grid* Log() { return w->dxGrid1(); }
    int Rows() { return Log()->RowCount(); }
    QStringList Row(int r) { return Log()->RowTexts(r); }
    QStringList LastRow() { return Row(Rows() - 1); }
    QString Status() { return w->StatusText(); }
    bool PrintOn() { return w->btnPrint()->isEnabled(); }
};

// Mode options by index.
constexpr int NW = 2, NE = 3, SW = 4, SE = 5, AZ = 6, IL = 7, IR = 8, DL = 9, DR = 10, Inverse = 11, Curve = 12,
              Spiral = 13, ResetNW = 14, ResetSW = 16, ResetAZ = 18;

using TraverseWindow = test::WindowTest<TraverseDriver>;

TEST_F(TraverseWindow, OpensWithOnlyTheFormatAndStartPointOpen) {
    EXPECT_EQ(w->windowTitle(), "Traverse/Inverse");
    EXPECT_EQ(w->Tag(), "CogoTraversesInverses");
    // No direction exists until the first course.
    EXPECT_EQ(w->Label2()->text(), "No Bearing");
    EXPECT_TRUE(w->Option1(0)->isChecked());
    EXPECT_TRUE(w->Option1(NW)->isChecked());
    // The NW option carries tag 4 and the AZ reset R5, the same tag forms the calculation tests
    // pass.
    EXPECT_EQ(w->Option1(NW)->property("Tag").toString(), "4");
    EXPECT_EQ(w->Option1(ResetAZ)->property("Tag").toString(), "R5");
    EXPECT_EQ(w->Option1(ResetSW)->accessibleName(), "Reset to SW");
    // Frames 1 and 2 stay disabled before the lock, as do Add and the lock button.
    EXPECT_FALSE(w->Frame(1)->isEnabled());
    EXPECT_FALSE(w->Frame(2)->isEnabled());
    EXPECT_FALSE(w->Command1()->isEnabled());
    EXPECT_FALSE(w->Command2()->isEnabled());
    EXPECT_FALSE(PrintOn());
    EXPECT_EQ(w->Units(0)->text(), "ft");
    EXPECT_EQ(w->Units(2)->text(), "d.mmss");
    EXPECT_EQ(w->Units(3)->text(), "");  // its kind is written "length" until the first mode set-up
    // The trailing space belongs to the caption as set on opening.
    EXPECT_EQ(w->Thing(0)->text(), "NE Angle ");
    EXPECT_TRUE(w->dxSpinEdit3(2)->isHidden());
    EXPECT_TRUE(w->StartNorth()->hasFocus());
    EXPECT_EQ(w->StartNorth()->objectName(), "dxSpinEdit1");
    EXPECT_EQ(w->dxSpinEdit3(1)->objectName(), "dxSpinEdit3(1)");
    EXPECT_EQ(w->findChild<QLabel*>("Label4")->text(),
              "Select a Format, Enter and lock coordinates, then enter Data using Mode on the right.  Click Add && "
              "Calculate to add to results.");

    // The lock button needs both coordinates: one alone leaves it off, and emptying the second
    // turns it off again.
    Type(w->StartNorth(), "1000.5");
    EXPECT_FALSE(w->Command2()->isEnabled());
    Type(w->StartEast(), "2000");
    EXPECT_TRUE(w->Command2()->isEnabled());
    w->StartEast()->SetEditValue("");
    EXPECT_FALSE(w->Command2()->isEnabled());
}

TEST_F(TraverseWindow, LockShowsTheStartPointAndOpensTheFirstModes) {
    Lock("1000.5", "2000");
    EXPECT_TRUE(w->Locked());
    // Captions 5 to 9 of the log grid carry the start point with three decimals and the Beg Pt
    // note.
    const QStringList captions = {w->dxGrid1()->ColumnCaption(5), w->dxGrid1()->ColumnCaption(6),
                                  w->dxGrid1()->ColumnCaption(7), w->dxGrid1()->ColumnCaption(8),
                                  w->dxGrid1()->ColumnCaption(9)};
    EXPECT_EQ(captions, (QStringList{"N=", "1000.500", "E=", "2000.000", "Beg Pt"}));
    // Modes that set a direction open, while those that turn from one stay shut.
    for (int i : {NW, NE, SW, SE, AZ, Inverse, ResetNW, ResetAZ}) EXPECT_TRUE(w->Option1(i)->isEnabled()) << i;
    for (int i : {IL, IR, DL, DR, Curve, Spiral}) EXPECT_FALSE(w->Option1(i)->isEnabled()) << i;
    // The lock freezes the format and the start point.
    EXPECT_FALSE(w->Option1(0)->isEnabled());
    EXPECT_FALSE(w->StartNorth()->isEnabled());
    EXPECT_FALSE(w->Command2()->isEnabled());
    // The NW mode checked on opening is set up now, so its caption loses the trailing space and
    // the second unit reads ft.
    EXPECT_EQ(w->Thing(0)->text(), "NW Angle");
    EXPECT_EQ(w->Thing(1)->text(), "Distance");
    EXPECT_EQ(w->Units(3)->text(), "ft");
    EXPECT_TRUE(w->dxSpinEdit3(0)->hasFocus());
    EXPECT_FALSE(w->Command1()->isEnabled());
    EXPECT_EQ(w->Label2()->text(), "No Bearing");
}

TEST_F(TraverseWindow, TheDirectionIsReadOutAsShown) {
    // The label's accessible name follows its text, while the description stays fixed.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w->Label2());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->text(QAccessible::Name), "No Bearing");
    EXPECT_EQ(face->text(QAccessible::Description), "Current direction");
    Lock();
    // 76.5429 reads as 76°54'29".
    Step(NW, "76.5429", "100");
    EXPECT_EQ(face->text(QAccessible::Name), "Bearing:\nNW " + Dms(76, 54, 29));
    // Azimuth 190°10'00" lies 10°10'00" West of South, shown as SW.
    Step(AZ, "190.1", "10");
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nSW " + Dms(10, 10, 0));
    EXPECT_EQ(face->text(QAccessible::Name), w->Label2()->text());
}

TEST_F(TraverseWindow, FirstCourseLogsItsRowAndOpensEveryMode) {
    Lock();
    Step(NE, "0", "100");
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0), (QStringList{"", "NE", Dms(0, 0, 0), "D=", "100.00", "N=", "100.00", "E=", "0.00", " "}));
    EXPECT_EQ(Status(), "Data entry okay");
    EXPECT_TRUE(PrintOn());
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nNE " + Dms(0, 0, 0));
    // Add empties all three data entries and puts the focus back on the first.
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(w->dxSpinEdit3(i)->EditValue(), "") << i;
    EXPECT_TRUE(w->dxSpinEdit3(0)->hasFocus());
    // After the first course every mode option is open.
    for (int i = NW; i <= ResetAZ; ++i) EXPECT_TRUE(w->Option1(i)->isEnabled()) << i;

    // A deflection right of 90 from due North runs due East, logged by the direction it gives.
    Step(DR, "90", "10");
    EXPECT_EQ(LastRow().mid(1, 2), (QStringList{"NE", Dms(90, 0, 0)}));
}

TEST_F(TraverseWindow, AzimuthFormatLogsEveryDirectionAsAz) {
    Lock("0", "0", true);
    Step(NE, "0", "100");
    // Turned 90 right from North, the row shows AZ 90 rather than NE 90.
    Step(DR, "90", "10");
    EXPECT_EQ(LastRow().mid(1, 2), (QStringList{"AZ", Dms(90, 0, 0)}));
    EXPECT_EQ(w->Label2()->text(), "Azimuth:\nAZ " + Dms(90, 0, 0));
}

TEST_F(TraverseWindow, SlopeDistancesAreReducedByTheVerticalOrZenithAngle) {
    Lock();
    // Slope distance shows the vertical-angle entry and its caption.
    Click(w->optSlopeDistance());
    EXPECT_FALSE(w->dxSpinEdit3(2)->isHidden());
    EXPECT_FALSE(w->Thing(2)->isHidden());
    const struct {
        const char* angle;
        const char* shown;
    } cases[] = {{"5", "99.62"}, {"85", "99.62"}, {"45", "70.71"}};
    for (const auto& c : cases) {
        // NE stays chosen from the previous pass, and Add has already emptied the entries.
        Mode(NE);
        Data(0, "0");
        Data(1, "100");
        // Without the vertical angle nothing can be added yet.
        EXPECT_FALSE(w->Command1()->isEnabled());
        Data(2, c.angle);
        Add();
        // 100 × cos 5, 100 × sin 85 and 100 × cos 45 give 99.62, 99.62 and 70.71.
        EXPECT_EQ(LastRow()[4], c.shown) << c.angle;
    }
    Click(w->optHorizontalDist());
    // Horizontal distance hides the entry again.
    EXPECT_TRUE(w->dxSpinEdit3(2)->isHidden());
}

TEST_F(TraverseWindow, CurveFromPcRightLeftAndHalfCircle) {
    Lock();
    // A course of zero length only sets the heading to North, which the curve needs.
    Step(NE, "0", "0");
    Step(Curve, "90", "100");
    EXPECT_EQ(w->Thing(0)->text(), "Delta ");
    EXPECT_EQ(w->Thing(1)->text(), "Radius (neg=left)");
    // The curve takes no slope distance, so the option is hidden.
    EXPECT_TRUE(w->optSlopeDistance()->isHidden());
    ASSERT_EQ(Rows(), 3);
    EXPECT_EQ(Row(1), (QStringList{"/", "D=", Dms(90, 0, 0), "R=", "100.00", "L=", "157.08", "T=", "100.00", "CV Right"}));
    EXPECT_EQ(Row(2), (QStringList{"\\", "NE", Dms(45, 0, 0), "C=", "141.42", "N=", "100.00", "E=", "100.00", "CV Chord"}));
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nNE " + Dms(90, 0, 0));

    // Reset NW 0 turns the heading back to North before the left curve.
    Step(ResetNW, "0");
    Step(Curve, "90", "-100");
    // The curve row is second to last, with the chord row after it.
    EXPECT_EQ(Row(Rows() - 2)[9], "CV Left");
    EXPECT_EQ(LastRow().mid(1, 2), (QStringList{"NW", Dms(45, 0, 0)}));
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nSW " + Dms(90, 0, 0));

    Step(Curve, "180", "100");
    // Delta 180 has no finite tangent, which is shown as 0.00.
    EXPECT_EQ(Row(Rows() - 2)[8], "0.00");
}

// A chord whose direction lies on a half second, 307°14'52.5": each format
// shows the direction's own value rounded up, the bearing its own angle
// (NW 52°45'07.5"), not one read off the azimuth's rounded seconds.
TEST_F(TraverseWindow, AChordOnAHalfSecondShowsItsOwnValueRoundedUp) {
    for (const bool azimuths : {false, true}) {
        SCOPED_TRACE(azimuths ? "azimuths" : "bearings");
        if (azimuths) {
            // The azimuth pass needs a fresh window, since the lock freezes the format.
            Close();
            ASSERT_NO_FATAL_FAILURE(Open());
        }
        // The worked numbers are in metres.
        w->UnitsAction("miMetric")->trigger();
        test::Settle();
        Lock("1000", "2000", azimuths);
        Step(SW, "12.1530", "85.25");
        Step(IL, "100", "60");
        // A slope course with a vertical angle of 4°30' moves the point before the curve.
        Click(w->optSlopeDistance());
        Mode(NW);
        Data(0, "30");
        Data(1, "50");
        Data(2, "4.3000");
        Add();
        Step(Curve, "45.3015", "-120");
        ASSERT_GE(Rows(), 2);
        EXPECT_EQ(LastRow()[9], "CV Chord");
        // 307°14'52.5" rounds up to 53 seconds. 360 − 307°14'52.5" = 52°45'07.5" rounds up to 08
        // on its own, where the azimuth's rounded 53 seconds would give 07.
        if (azimuths)
            EXPECT_EQ(LastRow().mid(1, 2), (QStringList{"AZ", Dms(307, 14, 53)}));
        else
            EXPECT_EQ(LastRow().mid(1, 2), (QStringList{"NW", Dms(52, 45, 8)}));
    }
}

TEST_F(TraverseWindow, SpiralRightAndLeft) {
    Lock();
    Step(NE, "0", "0");
    // Ls 100, R 500: spiral angle 0.1 rad = 5°43'46"; the chord runs at 1°54'35" for 99.96.
    Step(Spiral, "100", "500");
    EXPECT_EQ(w->Thing(0)->text(), "Length of Spiral");
    // For a spiral the first entry is a length, so its unit is ft.
    EXPECT_EQ(w->Units(2)->text(), "ft");
    EXPECT_EQ(Row(1), (QStringList{"/", "S=", Dms(5, 43, 46), "L=", "100.00", "X=", "3.33", "Y=", "99.90", "SP Right"}));
    EXPECT_EQ(Row(2).mid(0, 5), (QStringList{"\\", "NE", Dms(1, 54, 35), "C=", "99.96"}));
    EXPECT_EQ(Row(2)[9], "R= 500");
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nNE " + Dms(5, 43, 46));

    Step(ResetNW, "0");
    // Left from North, the heading becomes 360 − 5°43'46", shown as NW 5°43'46".
    Step(Spiral, "100", "-500");
    EXPECT_EQ(Row(Rows() - 2)[9], "SP Left");
    EXPECT_EQ(LastRow()[9], "R=-500");
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nNW " + Dms(5, 43, 46));
}

TEST_F(TraverseWindow, SpiralBeyondAQuarterTurnIsRefusedWithoutARow) {
    Lock();
    Step(NE, "0", "100");
    ASSERT_TRUE(PrintOn());
    // 1000 × 90 / (π × 100) is about 286 degrees, over the quarter turn.
    Step(Spiral, "1000", "100");
    EXPECT_EQ(Status(), "Spiral too long: spiral angle exceeds 90 degrees");
    EXPECT_EQ(Rows(), 1);
    // The refusal turns Print off even though the log still holds a row, and the heading stays
    // North.
    EXPECT_FALSE(PrintOn());
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nNE " + Dms(0, 0, 0));
}

TEST_F(TraverseWindow, ResetAppendsOneDirectionRow) {
    Lock();
    Mode(SE + 12);  // the "SE" reset
    EXPECT_EQ(w->Thing(0)->text(), "SE Angle ");
    // A reset takes one angle, so the second entry is off, captioned n/a with no unit.
    EXPECT_EQ(w->Thing(1)->text(), "n/a");
    EXPECT_FALSE(w->dxSpinEdit3(1)->isEnabled());
    EXPECT_EQ(w->Units(3)->text(), "");
    Mode(ResetSW);
    Data(0, "30");
    // One angle is enough for Add in a reset mode.
    EXPECT_TRUE(w->Command1()->isEnabled());
    Add();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0), (QStringList{"", "SW", Dms(30, 0, 0), "", "", "", "", "", "", ""}));
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nSW " + Dms(30, 0, 0));
    EXPECT_TRUE(PrintOn());
    // A reset sets the heading without moving the point.
    EXPECT_DOUBLE_EQ(w->State().north, 0);

    // A refused reset adds no row and leaves Print off.
    Data(0, "95");
    Add();
    EXPECT_EQ(Status(), "Angle must be less than 90.");
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(PrintOn());
}

TEST_F(TraverseWindow, AzimuthsAndTurnedAnglesComeBackIntoOneTurn) {
    Lock();
    // 359°59'30" is 30 seconds West of North.
    Step(AZ, "359.5930", "10");
    EXPECT_EQ(LastRow().mid(1, 2), (QStringList{"NW", Dms(0, 0, 30)}));
    Step(AZ, "10", "10");
    // Deflecting 30 left from azimuth 10 gives −20, brought back to 340, shown as NW 20.
    Step(DL, "30", "10");
    EXPECT_EQ(LastRow().mid(1, 2), (QStringList{"NW", Dms(20, 0, 0)}));
    Step(AZ, "350", "10");
    // Turning 170 right from azimuth 350 also ends at 340.
    Step(IR, "170", "10");
    EXPECT_EQ(LastRow().mid(1, 2), (QStringList{"NW", Dms(20, 0, 0)}));
}

TEST_F(TraverseWindow, InverseToTheCurrentPointFailsWithoutARow) {
    Lock("10", "20");
    // From (10, 20) to (110, 120) is 100 and 100, so NE 45 at 141.42.
    Step(Inverse, "110", "120");
    EXPECT_EQ(w->Thing(0)->text(), "New Northing");
    EXPECT_EQ(LastRow(),
              (QStringList{"", "NE", Dms(45, 0, 0), "D=", "141.42", "N=", "110.00", "E=", "120.00", "Inverse"}));
    // The point reached is the one typed, so the same inverse again has no length and fails, and
    // the heading stays NE 45.
    Step(Inverse, "110", "120");
    EXPECT_EQ(Status(), QString::fromUtf8(CalculationErrorText));
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(PrintOn());
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nNE " + Dms(45, 0, 0));
}

TEST_F(TraverseWindow, QuadrantLimitWarnsOnLeavingAndRefusesOnAdd) {
    Lock();
    Mode(NE);
    // hooks.beeps counts beeps; leaving the entry with 95 must sound exactly one.
    const int beeps = hooks.beeps;
    Data(0, "95");
    EXPECT_EQ(Status(), "Invalid value. Must be less than 90");
    EXPECT_EQ(hooks.beeps, beeps + 1);
    // The warning keeps both the text and the focus; the value is neither cut nor cleared.
    EXPECT_TRUE(w->dxSpinEdit3(0)->hasFocus());
    EXPECT_EQ(w->dxSpinEdit3(0)->EditValue(), "95");
    Data(1, "100");
    // Add checks again and refuses with its own message, adding no row.
    Add();
    EXPECT_EQ(Status(), "Angle must be less than 90.");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(PrintOn());

    // That refused run opened every mode; a turned angle still has nothing to turn from.
    Step(DL, "30", "10");
    EXPECT_EQ(Status(), "Input Error");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(PrintOn());
    EXPECT_EQ(w->Label2()->text(), "No Bearing");
}

// An angle of 60 minutes or seconds is refused at its entry, in either
// form, and Add keeps that word: no calculation reads it, no row is added.
// Written into the entry by other means, Add refuses it there all the same.
TEST_F(TraverseWindow, MinutesOfSixtyAreRefusedAtTheEntryAndAddNoRow) {
    // One message covers 60 minutes in d.mmss, 70 minutes typed as 10.7, and the degree form.
    const QString sixty = "Invalid Angle: Minutes and seconds must be less than 60.";
    Lock();
    for (const QString& angle : {QString("10.6000"), QString("10.7"), QString::fromUtf8("10\u00B060'00\"")}) {
        SCOPED_TRACE(angle.toStdString());
        // hooks.messages counts message boxes, so the refusal must stay in the status bar.
        const size_t boxes = hooks.messages.size();
        Step(NE, angle, "100");
        EXPECT_EQ(Status(), sixty);
        EXPECT_EQ(w->dxSpinEdit3(0)->EditValue(), angle);
        EXPECT_EQ(Rows(), 0);
        EXPECT_FALSE(PrintOn());
        EXPECT_EQ(hooks.messages.size(), boxes);
    }

    // The same in the vertical angle.
    Click(w->optSlopeDistance());
    Mode(NE);
    Data(0, "10");
    Data(1, "100");
    // Set directly, the vertical angle skips the entry's leave check, so only Add can refuse it.
    w->dxSpinEdit3(2)->SetEditValue("10.6000");
    const size_t boxes = hooks.messages.size();
    Add();
    EXPECT_EQ(hooks.messages.size(), boxes);
    EXPECT_EQ(Status(), sixty);
    EXPECT_EQ(Rows(), 0);
}

TEST_F(TraverseWindow, UnitsSwitchConvertsTheLogAndKeepsThePointAndDirection) {
    Lock();
    Step(NE, "0", "100");
    Step(ResetNW + 1, "0");  // the "NE" reset: a row without numbers
    // Switching to metric converts every logged number but leaves the reset row's empty cells
    // empty.
    w->UnitsAction("miMetric")->trigger();
    test::Settle();
    EXPECT_EQ(Row(1), (QStringList{"", "NE", Dms(0, 0, 0), "", "", "", "", "", "", ""}));
    // 100 ft is 30.480 m in both D and N, and the start captions read 0.000.
    EXPECT_EQ(Row(0)[4], "30.480");
    EXPECT_EQ(Row(0)[6], "30.480");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(6), "0.000");
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(8), "0.000");
    EXPECT_EQ(w->Units(0)->text(), "m");
    EXPECT_EQ(w->Label2()->text(), "Bearing:\nNE " + Dms(0, 0, 0));
    // A deflection of 0 for 10 m runs on North: 30.48 + 10 = 40.480.
    Step(DR, "0", "10");
    EXPECT_EQ(LastRow()[6], "40.480");
    w->UnitsAction("miEnglish")->trigger();
    test::Settle();
    // Back in feet, 40.48 / 0.3048 = 132.81, and the reset row stays empty.
    EXPECT_EQ(Row(0)[6], "100.00");
    EXPECT_EQ(Row(1)[4], "");
    EXPECT_EQ(Row(2)[6], "132.81");

    // The start point's conversion does not open the lock again.
    EXPECT_FALSE(w->Command2()->isEnabled());
    EXPECT_EQ(w->StartNorth()->text(), "0.00");

    // The button of the system in force changes nothing, not even the entries.
    Mode(NE);
    Data(0, "10");
    w->UnitsAction("miEnglish")->trigger();
    // The entry keeps its DMS text, because no conversion ran.
    EXPECT_EQ(w->dxSpinEdit3(0)->EditValue(), Dms(10, 0, 0));
    EXPECT_EQ(Row(2)[6], "132.81");
}

TEST_F(TraverseWindow, AUnitsSwitchEmptyingACutEntryKeepsPrintOffUntilTheFix) {
    Lock();
    Step(NE, "0", "100");
    ASSERT_TRUE(PrintOn());
    Mode(SE);
    // A refused key cuts the distance to the digits kept, held back from the next Add.
    Data(1, "7q25");
    ASSERT_EQ(w->dxSpinEdit3(1)->EditValue(), "725");
    // Print goes off while an entry holds a cut value, even though the log is unchanged.
    ASSERT_FALSE(PrintOn());
    // The switch's mode set-up empties the entries; the cut value is still no
    // value the user gave, and neither is the switch back nor another mode's set-up.
    Click(qobject_cast<QAbstractButton*>(w->tbarUnits()->widgetForAction(w->UnitsAction("miMetric"))));
    EXPECT_EQ(w->dxSpinEdit3(1)->EditValue(), "");
    EXPECT_FALSE(PrintOn());
    Click(qobject_cast<QAbstractButton*>(w->tbarUnits()->widgetForAction(w->UnitsAction("miEnglish"))));
    EXPECT_FALSE(PrintOn());
    // Another mode's set-up clears the entries again without bringing Print back.
    Mode(NE);
    EXPECT_FALSE(PrintOn());
    EXPECT_EQ(Rows(), 1);
    // The fix gives Print back, with the log as it was.
    Data(1, "50");
    EXPECT_TRUE(PrintOn());
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0)[4], "100.00");
}

TEST_F(TraverseWindow, HostileEntriesNeverShowNonsense) {
    Lock();
    Step(NE, "0", "1");
    const QString error = QString::fromUtf8(CalculationErrorText);
    struct Case {
        int mode;
        QString first;
        QString second;
        QString status;
    };
    // The first course has set North, so curve and spiral are open. Each case expects its status:
    // an entry-limit message, the too-large refusal, the calculation error, or success for the one
    // inverse that moves.
    const Case cases[] = {
        // An angle no entry takes keeps its entry's word over Add.
        {NE, "1e5", "1e5", "Invalid value. Must be less than 90"},
        {NE, "10", "12345678901234567890", test::kTooLargeRefusal},
        {NE, "10", "1e400", error},
        {NE, "10", "1E+300", test::kTooLargeRefusal},
        {AZ, "359.9999", "99999999999999999999", "Invalid Angle: Minutes and seconds must be less than 60."},
        {Spiral, "100", "0", error},
        {Spiral, "0", "500", "Angle must be greater than 0."},
        {Spiral, "1000000", "1", "Spiral too long: spiral angle exceeds 90 degrees"},
        {Spiral, "1e-300", "1", "Angle must be greater than 0."},  // rounded to 0 on leaving
        {Curve, "400", "100", "Invalid Angle: Must be less than 360."},
        {Curve, "90", "1E+300", test::kTooLargeRefusal},
        {Inverse, "100", "0", "Data entry okay"},
        {Inverse, "100", "0", error},  // the point the inverse above reached
        {Inverse, "1e13", "0", test::kTooLargeRefusal},
        {ResetNW, "-5", "", "Improper Angle"},
    };
    for (const Case& c : cases) {
        const int before = Rows();
        Mode(c.mode);
        test::PasteInto(w->dxSpinEdit3(0), c.first);
        if (!c.second.isEmpty()) test::PasteInto(w->dxSpinEdit3(1), c.second);
        const std::string what = (c.first + " " + c.second).toStdString();
        // Add must be enabled, so each case reaches the entry check or the calculation.
        ASSERT_TRUE(w->Command1()->isEnabled()) << what;
        Add();
        {
            SCOPED_TRACE(what);
            test::ExpectStatus(Status(), c.status);
        }
        // Only success adds a row and turns Print on.
        const bool ok = c.status == "Data entry okay";
        EXPECT_EQ(PrintOn(), ok) << what;
        EXPECT_EQ(Rows(), before + (ok ? 1 : 0)) << what;
        // Every cell of the whole log, old rows too, must stay free of inf, nan and exponents and
        // pass the huge-number check at 20.
        for (int r = 0; r < Rows(); ++r)
            for (const QString& cell : Row(r)) {
                EXPECT_FALSE(test::ShowsInfNanOrExponent(cell, Qt::CaseInsensitive)) << what << cell.toStdString();
                EXPECT_FALSE(test::IsHugeNumberText(cell, 20)) << what << cell.toStdString();
            }
        EXPECT_FALSE(test::ShowsInfNanOrExponent(w->Label2()->text())) << what;
    }

    // A thousand courses: the log only grows and the window keeps answering.
    for (int i = 0; i < 1000; ++i) {
        // Sets the mode and the entries directly and calls AddCourse, skipping the clicks;
        // 359.5959 sits just under an azimuth's 360.
        w->Option1(i % 2 ? DR : AZ)->setChecked(true);
        w->SetUpMode(i % 2 ? DR : AZ);
        w->dxSpinEdit3(0)->SetEditValue(i % 2 ? "91.0101" : "359.5959");
        w->dxSpinEdit3(1)->SetEditValue("123456.789");
        w->AddCourse();
    }
    // At least a thousand rows: the log only grows.
    EXPECT_GE(Rows(), 1000);
    for (const QString& cell : LastRow()) EXPECT_FALSE(test::ShowsInfNanOrExponent(cell, Qt::CaseInsensitive));
    EXPECT_EQ(Status(), "Data entry okay");
}

TEST_F(TraverseWindow, ModeSetUpRelabelsAndEmptiesTheEntries) {
    Lock();
    // The first step opens the curve and the spiral.
    Step(NE, "0", "0");
    // Slope distance is on, so the vertical row shows for the modes that take it.
    Click(w->optSlopeDistance());
    struct Expected {
        int mode;
        const char* first;
        const char* firstKind;
        const char* firstUnit;
        const char* second;
        const char* secondUnit;
        bool secondEnabled;
        bool vertical;
    };
    // Quadrant and azimuth modes take an angle, a distance and the vertical angle. The inverse
    // takes two Elevation-kind coordinates, the reset one angle, and curve and spiral a value and
    // a signed radius without the vertical.
    const Expected table[] = {
        {SW, "SW Angle", "PositiveAngle", "d.mmss", "Distance", "ft", true, true},
        {AZ, "AZ Angle", "PositiveAngle", "d.mmss", "Distance", "ft", true, true},
        {Inverse, "New Northing", "Elevation", "ft", "New Easting", "ft", true, false},
        {ResetNW, "NW Angle ", "PositiveAngle", "d.mmss", "n/a", "", false, false},
        {Curve, "Delta ", "PositiveAngle", "d.mmss", "Radius (neg=left)", "ft", true, false},
        {Spiral, "Length of Spiral", "Length", "ft", "Radius (neg=left)", "ft", true, false},
    };
    for (const Expected& e : table) {
        // Both entries are filled first, so the check that set-up empties them means something.
        for (int i = 0; i <= 1; ++i) w->dxSpinEdit3(i)->SetEditValue("7");
        Mode(e.mode);
        const std::string what = std::to_string(e.mode);
        EXPECT_EQ(w->Thing(0)->text(), e.first) << what;
        EXPECT_EQ(w->dxSpinEdit3(0)->Tag(), e.firstKind) << what;
        EXPECT_EQ(w->dxSpinEdit3(0)->accessibleName(), e.first) << what;
        EXPECT_EQ(w->Units(2)->text(), e.firstUnit) << what;
        EXPECT_EQ(w->Thing(1)->text(), e.second) << what;
        EXPECT_EQ(w->Units(3)->text(), e.secondUnit) << what;
        EXPECT_EQ(w->dxSpinEdit3(1)->isEnabled(), e.secondEnabled) << what;
        EXPECT_EQ(w->Thing(1)->isEnabled(), e.secondEnabled) << what;
        EXPECT_EQ(w->optSlopeDistance()->isHidden(), !e.vertical) << what;
        EXPECT_EQ(w->dxSpinEdit3(2)->isHidden(), !e.vertical) << what;
        EXPECT_EQ(w->Thing(2)->isHidden(), !e.vertical) << what;
        for (int i = 0; i <= 2; ++i) EXPECT_EQ(w->dxSpinEdit3(i)->EditValue(), "") << what << " entry " << i;
        // selectedOption reports the option index just clicked.
        EXPECT_EQ(w->selectedOption(), e.mode);
        // With the entries empty, Add is off.
        EXPECT_FALSE(w->Command1()->isEnabled()) << what;
    }
}

TEST_F(TraverseWindow, LeavingAnEntryWarnsOfItsLimitAndKeepsTheText) {
    Lock();
    Step(NE, "0", "0");
    struct Case {
        int mode;
        int entry;
        const char* text;
        const char* status;
    };
    // Limits on leaving: a quadrant or reset angle under 90, an azimuth under 360, a turned angle
    // under 180, and a vertical angle between −90 and 180; a delta of 350 passes silently.
    const Case cases[] = {
        {NE, 0, "90.3000", "Invalid value. Must be less than 90"},  // read as 90.3
        {ResetSW, 0, "91", "Invalid value. Must be less than 90"},
        {AZ, 0, "361", "Invalid value. Must be less than 360"},
        {DL, 0, "190", "Invalid value. Must be less than 180"},
        {Curve, 0, "350", ""},
        {NE, 2, "200", "Invalid value. Must be between -90 and 180."},
        {NE, 2, "-95", "Invalid value. Must be between -90 and 180."},
    };
    for (const Case& c : cases) {
        Mode(c.mode);
        // The vertical entry is shown only with slope distance, so the option is clicked when a
        // case needs it.
        if (c.entry == 2 && w->dxSpinEdit3(2)->isHidden()) Click(w->optSlopeDistance());
        // The status is emptied first, so a case that warns of nothing can be seen to leave it
        // empty.
        w->SetStatusText("");
        const int beeps = hooks.beeps;
        Data(c.entry, c.text);
        EXPECT_EQ(Status(), c.status) << c.text;
        // Exactly one beep for each warning, and none otherwise.
        EXPECT_EQ(hooks.beeps, beeps + (*c.status ? 1 : 0)) << c.text;
        if (*c.status) {
            EXPECT_EQ(w->dxSpinEdit3(c.entry)->EditValue(), c.text);
            EXPECT_TRUE(w->dxSpinEdit3(c.entry)->hasFocus()) << c.text;
        }
    }
    // The last refused value fixed; an accepted angle is shown in degrees, minutes and seconds.
    Data(2, "10");
    Mode(NE);
    Data(0, "45.3015");
    EXPECT_EQ(w->dxSpinEdit3(0)->text(), Dms(45, 30, 15));
    // A key typed into a data entry clears the status bar.
    w->SetStatusText("Data entry okay");
    ASSERT_NO_FATAL_FAILURE(test::FocusEntry(w->dxSpinEdit3(1)));
    QTest::keyClicks(w->dxSpinEdit3(1), "1");
    EXPECT_EQ(Status(), "");
}

TEST_F(TraverseWindow, TwoRefusedEntriesDoNotPassTheFocusBackAndForth) {
    Lock();
    Mode(NE);
    // Entry 1 holds a refused text set directly. Leaving entry 0 with 95 must keep the focus on
    // entry 0, without entry 1's refusal pulling it away.
    w->dxSpinEdit3(1)->SetEditValue("abc");
    const int beeps = hooks.beeps;
    Data(0, "95");
    // Extra settling gives any focus bounce time to show as further beeps.
    test::Settle(20);
    EXPECT_EQ(hooks.beeps, beeps + 1);
    EXPECT_TRUE(w->dxSpinEdit3(0)->hasFocus());
    EXPECT_EQ(Status(), "Invalid value. Must be less than 90");
}

TEST_F(TraverseWindow, CurveAndSpiralNeedADirection) {
    Lock();
    Step(NE, "95", "1");  // refused, but every mode is open afterwards
    // With every mode open but no heading, the curve and the spiral are both refused for want of a
    // direction.
    Step(Curve, "90", "100");
    EXPECT_EQ(Status(), "Bearing must be 0 or greater.");
    Step(Spiral, "100", "500");
    EXPECT_EQ(Status(), "Bearing must be 0 or greater.");
    EXPECT_EQ(Rows(), 0);
    EXPECT_FALSE(PrintOn());
    // A spiral of no length is refused before anything is computed.
    Step(NE, "0", "0");
    Step(Spiral, "0", "500");
    EXPECT_EQ(Status(), "Angle must be greater than 0.");
    // A zero radius is no refusal but a failed calculation.
    Step(Spiral, "100", "0");
    EXPECT_EQ(Status(), QString::fromUtf8(CalculationErrorText));
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(PrintOn());
}

TEST_F(TraverseWindow, TheLogTakesTheWindowsGrowth) {
    Lock();
    Step(NE, "0", "100");
    const int gridWidth = w->dxGrid1()->width();
    const int gridHeight = w->dxGrid1()->height();
    w->resize(w->width() + 200, w->height() + 150);
    test::Settle();
    // The grid takes all of the extra width and height, and the direction label stays to its
    // right.
    EXPECT_EQ(w->dxGrid1()->width(), gridWidth + 200);
    EXPECT_EQ(w->dxGrid1()->height(), gridHeight + 150);
    EXPECT_GT(w->Label2()->x(), w->dxGrid1()->geometry().right());
}

TEST_F(TraverseWindow, EnterMovesThroughTheEntriesAndPressesAdd) {
    Lock();
    Mode(NE);
    ASSERT_TRUE(w->dxSpinEdit3(0)->hasFocus());
    // Return moves from entry 0 to entry 1, then to Add, and Return on Add adds the course.
    QTest::keyClicks(w->dxSpinEdit3(0), "30");
    QTest::keyClick(w->dxSpinEdit3(0), Qt::Key_Return);
    test::Settle();
    ASSERT_TRUE(w->dxSpinEdit3(1)->hasFocus());
    QTest::keyClicks(w->dxSpinEdit3(1), "100");
    QTest::keyClick(w->dxSpinEdit3(1), Qt::Key_Return);
    test::Settle();
    ASSERT_TRUE(w->Command1()->hasFocus());
    QTest::keyClick(w->Command1(), Qt::Key_Return);
    test::Settle();
    ASSERT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0).mid(1, 5), (QStringList{"NE", Dms(30, 0, 0), "D=", "100.00", "N="}));
    // After the add the focus is back in the first entry for the next course.
    EXPECT_TRUE(w->dxSpinEdit3(0)->hasFocus());
}

TEST_F(TraverseWindow, UnitsSwitchBeforeTheLockConvertsTheStartPoint) {
    Type(w->StartNorth(), "100");
    // Converting before the lock turns 100 ft into 30.480 m; the lock stays off with only North
    // typed.
    w->ConvertTraverseUnits("miMetric");
    EXPECT_EQ(w->StartNorth()->text(), "30.480");
    EXPECT_EQ(w->Units(0)->text(), "m");
    EXPECT_FALSE(w->Command2()->isEnabled());
    Type(w->StartEast(), "10");
    Click(w->Command2());
    // The locked start shows in metres, and a course of 1 North lands at 31.480.
    EXPECT_EQ(w->dxGrid1()->ColumnCaption(6), "30.480");
    Step(NE, "0", "1");
    EXPECT_EQ(LastRow()[6], "31.480");
}

TEST_F(TraverseWindow, HelpOpensItsPage) {
    QTest::mouseClick(w->btnCaptionHelpAll(), Qt::LeftButton);
    ASSERT_EQ(hooks.opened.size(), 1u);
    // hooks.opened holds the URL the window asked to open.
    EXPECT_TRUE(hooks.opened[0].toLocalFile().endsWith("/help/traverseinverse.html"));
}

TEST_F(TraverseWindow, OpensInMetricWhenThatIsTheDefault) {
    // DefaultSystem 2 makes the window open in metric; it is opened by its tag rather than through
    // the menu.
    App().DefaultSystem = 2;
    QPointer<TraversesInverses> metric = qobject_cast<TraversesInverses*>(OpenTool("CogoTraversesInverses"));
    ASSERT_TRUE(metric);
    // mese, the toolbar's metric check and the unit label all agree on metres.
    EXPECT_EQ(metric->mese, 2);
    EXPECT_TRUE(metric->UnitsAction("miMetric")->isChecked());
    EXPECT_EQ(metric->Units(0)->text(), "m");
    metric->StartNorth()->SetEditValue("10");
    metric->StartEast()->SetEditValue("20");
    // The lock, the mode set-up and the add are called directly.
    metric->LockStartPoint();
    metric->Option1(NE)->setChecked(true);
    metric->SetUpMode(NE);
    metric->dxSpinEdit3(0)->SetEditValue("0");
    metric->dxSpinEdit3(1)->SetEditValue("12.3456");
    metric->AddCourse();
    // 12.3456 m shows as 12.346, and 10 + 12.3456 = 22.346 North.
    EXPECT_EQ(metric->dxGrid1()->RowTexts(0).mid(3, 6), (QStringList{"D=", "12.346", "N=", "22.346", "E=", "20.000"}));
    // The test deletes the window it opened itself.
    delete metric.data();
}

class TraverseReport : public test::WindowReportTest<TraverseDriver> {};

TEST_F(TraverseReport, PrintsTheStartPointThenTheLog) {
    Lock("1000", "2000");
    Step(NE, "45", "100");
    Step(ResetSW, "30");
    ASSERT_TRUE(PrintOn());
    // The preview box is ticked and the dialog is answered in advance with two headings, so Print
    // opens exactly one preview.
    previewTicked = true;
    AnswerDialog("Lot 7", "Boundary", 1, true);
    QTest::mouseClick(w->btnPrint(), Qt::LeftButton);
    ASSERT_EQ(previews, 1);
    const QString path = dir.filePath("traverse.pdf");
    // The same report is then exported to a PDF whose text lines are searched.
    ASSERT_TRUE(FormReportEngine(*w).ExportPdf(path));
    test::KeepReportCopy(path);
    const QStringList lines = test::PdfLines(path);
    // find searches forward from a given line, so each lookup also checks the order.
    const auto find = [&](const QString& text, int from) {
        for (int i = from; i < lines.size(); ++i)
            if (lines[i].contains(text)) return i;
        return -1;
    };
    const int data = find("Data Entered", 0);
    ASSERT_GE(data, 0) << lines.join("\n").toStdString();
    const int north = find("N = 1000.00 ft", data);
    const int east = find("E = 2000.00 ft", north);
    const int results = find("Results", east);
    const int captions = find("N= 1000.000 E= 2000.000 Beg Pt", results);
    // NE 45 for 100: 100 × sin 45 = 70.71, added to both 1000 and 2000.
    const int course = find("NE " + Dms(45, 0, 0) + " D= 100.00 N= 1070.71 E= 2070.71", captions);
    // The reset row carries only its direction and comes after the course.
    const int reset = find("SW " + Dms(30, 0, 0), course + 1);
    EXPECT_GT(north, data);
    EXPECT_GT(east, north);
    EXPECT_GT(results, east);
    EXPECT_GT(captions, results);
    EXPECT_GT(course, captions) << lines.join("\n").toStdString();
    EXPECT_GT(reset, course) << lines.join("\n").toStdString();
}

}  // namespace
}  // namespace velmora::traverses_inverses_test
