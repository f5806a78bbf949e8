// Angles go in as they come out, in every window and both systems: every
// angle entry and every angle cell, in every mode its window opens, takes an
// angle typed key by key or pasted as the program shows angles ("30°15'20"",
// "-12°30'45"", minutes or seconds also in one digit: "30°5'7"") and reads it
// as the angle its d.mmss text names: the field holds that angle and the
// window works out and says exactly what it does for the d.mmss text. A text
// no window reads as an angle (with marks that make no shown angle, a cut one
// too, "30°5'"; minutes or seconds of 60 or more in either form; more
// decimals than seconds; no number) is refused with its word, which stands
// after the Tab that leaves the field, and so is a whole turn in an entry:
// typed, an entry keeps it exactly as typed, a cell its value; pasted, the
// field holds it as pasted or as it was, never another angle. Each window is
// its own test, so the walk runs in parallel.
#include "EveryFieldFills.h"
#include "WindowWalk.h"

#include "frame/core/AngleText.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/QtText.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QInputMethodEvent>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::angle_shown_forms_test {
namespace {

using test::CellAt;

const QString kNoAngle = QStringLiteral("Invalid Angle: Must be in d.mmss format.");
const QString kSixty = QStringLiteral("Invalid Angle: Minutes and seconds must be less than 60.");

// A shown angle and the d.mmss text that names the same angle.
struct Shown {
    QString shown;
    QString entry;
};
const Shown kPositive[] = {{QStringLiteral("30°15'20\""), QStringLiteral("30.1520")},
                           {QStringLiteral("0°00'05\""), QStringLiteral("0.0005")},
                           // Minutes and seconds written with one digit are that many.
                           {QStringLiteral("30°5'7\""), QStringLiteral("30.0507")}};
const Shown kNegative = {QStringLiteral("-12°30'45\""), QStringLiteral("-12.3045")};

// Texts no window reads as an angle, and the word on each: with an angle's
// marks that are no shown angle, minutes or seconds of 60 or more in either
// form (however few digits name them: "30.7" is 30°70' where "12.3" is read
// as 12°30'), more decimals than seconds, no number at all.
struct NoAngle {
    QString text;
    QString word;
    // What an entry holds once it is typed, the keys it refused on the way
    // left out (a mark where no shown angle has it); empty: the text.
    QString typed = {};
};
const NoAngle kNoAngles[] = {
    {QStringLiteral("30°°"), kNoAngle, QStringLiteral("30°")},
    {QStringLiteral("30'00°"), kNoAngle, QStringLiteral("3000°")},
    {QStringLiteral("30°60'"), kSixty},
    // Cut forms: refused as typed, never read as another angle ("30.5" is 30°50').
    {QStringLiteral("30°5'"), kNoAngle},
    {QStringLiteral("30°5"), kNoAngle},
    {QStringLiteral("30°20'60\""), kSixty},
    {QStringLiteral("30.2060"), kSixty},
    {QStringLiteral("30.6000"), kSixty},
    {QStringLiteral("30.7"), kSixty},
    {QStringLiteral("30.306"), kSixty},
    {QStringLiteral("30.00004"), kNoAngle},
    {QStringLiteral("0.00004"), kNoAngle},
    {QStringLiteral("4..5"), kNoAngle},
    {QStringLiteral("."), kNoAngle},
};
// A whole turn, which no angle entry takes (a cell's range is its window's:
// a leg may point at 360): refused with the entry's own word, its window's
// where its range is narrower.
const QString kWholeTurns[] = {QStringLiteral("360°00'00\""), QStringLiteral("360"), QStringLiteral("360.0000")};

// The degrees an angle field's value names, read as the program reads a
// shown angle or a d.mmss text, the sign kept.
std::optional<double> DegreesOf(const QString& value) {
    std::string text = Std(value.trimmed());
    if (const std::optional<std::string> entry = ShownAngleAsEntry(text)) text = *entry;
    const bool negative = !text.empty() && text[0] == '-';
    const std::optional<double> size = DmsEntryToDegrees(negative ? text.substr(1) : text, 1e9);
    if (!size) return std::nullopt;
    return negative ? -*size : *size;
}

class AngleShownForms : public test::WindowWalk {
protected:
    // What a field looks like to the walk, an entry or a cell.
    struct Field {
        std::string where;
        bool takesMinus;
        // An entry, which keeps a text it refuses as typed; a cell keeps its value.
        ValueEditor* entry;
        std::function<void(const QString&)> type;   // typed key by key over it, then left with Tab or Enter
        std::function<void(const QString&)> paste;  // pasted over it, then left
        // Typed key by key with each mark committed by an input method (a
        // compose sequence), then left.
        std::function<void(const QString&)> compose;
        // A cell's paste onto it selected, its editor closed; unset for an entry.
        std::function<void(const QString&)> pasteOnSelected;
        std::function<QString()> value;             // what it holds
        std::function<void()> restore;
    };

    // What the window shows and says, to compare a shown angle's run with its d.mmss text's.
    struct Outcome {
        QString status;
        QStringList results;
        std::optional<double> degrees;
    };
    Outcome Now(const Field& f) const { return {w_->StatusText(), test::ShownResults(w_), DegreesOf(f.value())}; }

    void ExpectSame(const Outcome& got, const Outcome& expected, const std::string& where) const {
        EXPECT_FALSE(got.status.startsWith("Invalid Angle") || got.status.startsWith("This entry takes") ||
                     got.status.startsWith("This cell takes") || got.status.startsWith("The pasted text"))
            << where << ": the status bar says \"" << Std(got.status) << "\"";
        EXPECT_EQ(got.status, expected.status) << where;
        EXPECT_EQ(got.results, expected.results) << where;
        ASSERT_TRUE(got.degrees.has_value()) << where;
        EXPECT_EQ(got.degrees, expected.degrees) << where;
    }

    void WalkField(const Field& f) {
        std::vector<Shown> angles(std::begin(kPositive), std::end(kPositive));
        if (f.takesMinus) angles.push_back(kNegative);
        for (const Shown& a : angles) {
            // What the window makes of the d.mmss text is what it makes of the shown angle.
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.type(a.entry));
            ASSERT_TRUE(w_);
            const Outcome expected = Now(f);
            ASSERT_EQ(expected.degrees, DegreesOf(a.entry)) << f.where << ": " << Std(a.entry);
            f.restore();
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.type(a.shown));
            ExpectSame(Now(f), expected, f.where + " typed " + Std(a.shown));
            f.restore();
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.paste(a.shown));
            ExpectSame(Now(f), expected, f.where + " pasted " + Std(a.shown));
            f.restore();
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.compose(a.shown));
            ExpectSame(Now(f), expected, f.where + " composed " + Std(a.shown));
            f.restore();
            if (!f.pasteOnSelected) continue;
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.pasteOnSelected(a.shown));
            ExpectSame(Now(f), expected, f.where + " pasted on the selected cell " + Std(a.shown));
            f.restore();
        }
        // An angle copied from a result of the window, where one shows any.
        for (const QString& copied : CopyAngleResults(f)) {
            SCOPED_TRACE(Std(copied));
            const std::string entry = ShownAngleAsEntry(Std(copied)).value_or("");
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.type(Qs(entry)));
            const Outcome expected = Now(f);
            f.restore();
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.paste(copied));
            ExpectSame(Now(f), expected, f.where + " pasted from a result");
            f.restore();
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(f.type(copied));
            ExpectSame(Now(f), expected, f.where + " typed from a result");
            f.restore();
        }
        for (const NoAngle& a : kNoAngles) ASSERT_NO_FATAL_FAILURE(ExpectRefused(f, a));
        if (!f.entry) return;
        for (const QString& text : kWholeTurns) ASSERT_NO_FATAL_FAILURE(ExpectRefused(f, {text, {}}));
    }

    // The text given each way is refused with its word (empty: the word the
    // entry holds for it, its window's range's where narrower). Typed, Print
    // is off and an entry keeps the text exactly as typed, also once the
    // refusal has brought the focus back; a cell keeps its value. A paste
    // refused whole changes nothing; one the field takes is refused as it is
    // left, the entry holding it as pasted (a shown angle pastes as the
    // d.mmss of the angle it names). None turns into another angle.
    void ExpectRefused(const Field& f, const NoAngle& a) {
        const QString& text = a.text;
        const QString& word = a.word;
        const QString typedText = a.typed.isEmpty() ? text : a.typed;
        const QString before = f.value();
        const QString pastedText = Qs(ShownAngleAsEntry(Std(text)).value_or(Std(text)));
        const auto expect = [&](const char* how, bool typed) {
            const std::string where = f.where + " " + how + " " + Std(text);
            const QString said = w_->StatusText();
            if (word.isEmpty()) {
                EXPECT_TRUE(!said.isEmpty() && f.entry && said == w_->RefusalHeldBy(f.entry))
                    << where << ": the status bar says \"" << Std(said) << "\"";
            } else {
                EXPECT_EQ(said, word) << where;
            }
            if (typed) {
                EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where;
            }
            if (!f.entry) {
                EXPECT_EQ(f.value(), before) << where;
                return;
            }
            test::Settle(4);
            if (typed) {
                EXPECT_EQ(f.value(), typedText) << where << ": not as typed";
                EXPECT_EQ(f.entry->text(), typedText) << where << ": not as typed, the focus back in it";
            } else {
                EXPECT_TRUE(f.value() == pastedText || f.value() == before)
                    << where << ": holds \"" << Std(f.value()) << "\"";
            }
        };
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(f.type(text));
        ASSERT_TRUE(w_);
        expect("typed", true);
        f.restore();
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(f.compose(text));
        expect("composed", true);
        f.restore();
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(f.paste(text));
        expect("pasted", false);
        f.restore();
        if (!f.pasteOnSelected) return;
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(f.pasteOnSelected(text));
        expect("pasted on the selected cell", false);
        f.restore();
    }

    // The angles the window's results show once the field holds an angle it
    // works from (the first of kPositive), each copied from its result field
    // as a user copies it: clicked into, selected whole and copied with
    // Ctrl+C. At most two, the first ones found.
    QStringList CopyAngleResults(const Field& f) {
        QStringList copied;
        w_->SetStatusText({});
        f.type(kPositive[0].entry);
        for (ValueEditor* r : w_->findChildren<ValueEditor*>()) {
            if (copied.size() == 2 || !w_) break;
            if (!(r->IsResult() || r->IsLocked()) || !r->isVisibleTo(w_) || !ShownAngleAsEntry(Std(r->text()))) continue;
            QApplication::clipboard()->clear();
            QTest::mouseClick(r, Qt::LeftButton);
            test::Settle(2);
            QTest::keyClick(r, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(r, Qt::Key_C, Qt::ControlModifier);
            const QString text = QApplication::clipboard()->text();
            EXPECT_EQ(text, r->text()) << f.where << ": copied from " << Std(r->objectName());
            if (ShownAngleAsEntry(Std(text))) copied << text;
        }
        f.restore();
        return copied;
    }

    // One character into the focused field: an angle's mark as an input
    // method commits it, any other as its key.
    static void Key(QWidget* to, QChar c) {
        if (!IsAngleMark(c.unicode())) {
            QTest::keyClicks(to, QString(c));
            return;
        }
        QInputMethodEvent composed;
        composed.setCommitString(QString(c));
        QCoreApplication::sendEvent(to, &composed);
    }

    Field EntryField(ValueEditor* e) {
        const QString old = e->EditValue();
        return {
            Where(e, "angles"),
            FilterKey(Std(e->Tag()), u'-') != 0,
            e,
            [this, e](const QString& text) { TypeIntoEntry(e, text); },
            [this, e](const QString& text) {
                PasteIntoEntry(e, text);
                if (w_ && e->hasFocus()) QTest::keyClick(e, Qt::Key_Tab);
                test::Settle(6);
            },
            [this, e](const QString& text) {
                ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
                e->selectAll();
                for (QChar c : text) Key(e, c);
                if (w_ && e->hasFocus()) QTest::keyClick(e, Qt::Key_Tab);
                test::Settle(6);
            },
            {},
            [e] { return e->EditValue(); },
            [this, e, old] { Restore(e, old); },
        };
    }

    Field CellField(const CellAt& at) {
        const QString old = at.grid->CellValue(at.row, at.column);
        return {
            Where(at, "angles"),
            FilterKey(Std(ColumnKind(*at.grid, at.column)), u'-') != 0,
            nullptr,
            [this, at](const QString& text) { TypeIntoCell(at, text); },
            [this, at](const QString& text) { PasteIntoCell(at, text); },
            [this, at](const QString& text) {
                OpenCell(at);
                for (QChar c : text)
                    if (QWidget* focus = QApplication::focusWidget()) Key(focus, c);
                if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Return);
                test::Settle(6);
                CloseCellEditor(at);
            },
            [this, at](const QString& text) {
                QApplication::clipboard()->setText(text);
                OpenCell(at);
                QTest::keyClick(at.grid, Qt::Key_V, Qt::ControlModifier);
                test::Settle(2);
                if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Return);
                test::Settle(6);
                CloseCellEditor(at);
            },
            [at] { return at.grid->CellValue(at.row, at.column); },
            [this, at, old] { RestoreCell(at, old); },
        };
    }

    // Every angle entry and angle cell the window shows now that the walk
    // has not met yet.
    void WalkAngleFields() {
        for (ValueEditor* e : w_->findChildren<ValueEditor*>()) {
            if (e->IsResult() || !e->isVisibleTo(w_) || !e->isEnabled() || e->isReadOnly()) continue;
            if (!IsAngleKind(Std(e->Tag())) || !walked_.insert({e, e->Tag()}).second) continue;
            ASSERT_NO_FATAL_FAILURE(WalkField(EntryField(e)));
            ASSERT_TRUE(w_);
        }
        for (Grid* g : w_->findChildren<Grid*>()) {
            if (!g->isVisibleTo(w_) || !g->isEnabled()) continue;
            for (int c = 0; c < g->ColumnCount(); ++c) {
                if (!IsAngleKind(Std(ColumnKind(*g, c)))) continue;
                int row = -1;
                for (int r = 0; r < std::min(g->RowCount(), 6) && row < 0; ++r)
                    if (g->CellEditable(r, c)) row = r;
                if (row < 0 || !walked_.insert({g, QString::number(c)}).second) continue;
                ASSERT_NO_FATAL_FAILURE(WalkField(CellField({g, row, c})));
                ASSERT_TRUE(w_);
            }
        }
    }

    // The steps a user takes before a window opens its angle fields: the
    // start point a traverse is locked on, the grades of a sag curve whose
    // sight distance asks for an angle, a course and a curve of an area by
    // bearings (whose curve row holds an angle cell).
    // A filled window has taken the locks already.
    void OpenTheWindowsAngleFields(bool locks = true) {
        if (auto* lock = locks ? w_->findChild<QPushButton*>("Command2") : nullptr) {
            for (const char* name : {"dxSpinEdit1", "dxSpinEdit2"})
                if (auto* e = w_->findChild<ValueEditor*>(name)) {
                    ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, "1000"));
                }
            ASSERT_TRUE(lock->isEnabled());
            QTest::mouseClick(lock, Qt::LeftButton);
            test::Settle(4);
        }
        // A sag curve's grades, locked, ask for the angle of the headlight.
        if (auto* lock = locks ? w_->findChild<QPushButton*>("btnLockGrades") : nullptr) {
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(w_->dxSpinEdit1(0), "-1"));
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(w_->dxSpinEdit1(1), "2"));
            ASSERT_TRUE(lock->isEnabled());
            QTest::mouseClick(lock, Qt::LeftButton);
            test::Settle(4);
            ASSERT_EQ(w_->dxSpinEdit1(3)->Tag(), "Angle");
        }
        auto* add = w_->findChild<QPushButton*>("btnAddValues");
        auto* direction = w_->findChild<ValueEditor*>("edtDirection");
        auto* distance = w_->findChild<ValueEditor*>("edtDistance");
        if (add && direction && distance) {
            for (const auto& [mode, angle, length] : {std::tuple{4, "90", "100"}, std::tuple{5, "30", "50"}}) {
                auto* option = w_->findChild<QRadioButton*>(QStringLiteral("optDir(%1)").arg(mode));
                ASSERT_NE(option, nullptr);
                QTest::mouseClick(option, Qt::LeftButton);
                test::Settle(2);
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(direction, angle));
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(distance, length));
                ASSERT_TRUE(add->isEnabled()) << mode;
                QTest::mouseClick(add, Qt::LeftButton);
                test::Settle(4);
            }
        }
    }

    // The window as opened, then after each option or tick the user can
    // choose, in turn: the modes that open other angle fields.
    void WalkEveryMode() {
        ASSERT_NO_FATAL_FAILURE(WalkAngleFields());
        std::vector<QPointer<QAbstractButton>> choices;
        for (QAbstractButton* b : w_->findChildren<QAbstractButton*>())
            if (qobject_cast<QRadioButton*>(b) || qobject_cast<QCheckBox*>(b)) choices.emplace_back(b);
        for (const QPointer<QAbstractButton>& b : choices) {
            if (!w_ || !b || !b->isVisibleTo(w_) || !b->isEnabled()) continue;
            if (auto* tick = qobject_cast<QCheckBox*>(b.data()); tick && tick->isChecked()) continue;
            QTest::mouseClick(b, Qt::LeftButton);
            test::Settle(4);
            ASSERT_TRUE(w_);
            ASSERT_NO_FATAL_FAILURE(WalkAngleFields());
        }
    }

    // The window opened again and brought to a success by its fill (the one
    // the walk over every field uses); false for a window without one.
    bool OpenFilled() {
        const auto fill = test::OwnFills().find(GetParam().key);
        if (fill == test::OwnFills().end()) return false;
        delete w_.data();
        w_ = test::OpenByKey<ToolForm>(QString::fromStdString(GetParam().key));
        walked_.clear();
        RunFill(fill->second);
        return !HasFatalFailure() && w_ && w_->btnPrint()->isEnabled();
    }

    std::set<std::pair<const QObject*, QString>> walked_;
};

// The windows with angle fields, so that a walk that finds none in them fails.
const std::set<std::string> kWindowsWithAngles = {
    "StreetsCurveCalculations", "StreetsCurveStaking",     "StreetsSpiralCalculation", "StreetsVerticalSightDistance",
    "CogoTraversesInverses",    "CogoIntersectingLines",   "CogoIntersectingSpirals",  "CogoAreaByBearings",
    "CogoOffsets",              "HydraulicsThrustForces",  "MathTriangleSolution"};

TEST_P(AngleShownForms, EveryAngleFieldTakesAnglesAsTheProgramShowsThem) {
    ASSERT_TRUE(w_);
    ASSERT_NO_FATAL_FAILURE(OpenTheWindowsAngleFields());
    ASSERT_NO_FATAL_FAILURE(WalkEveryMode());
    EXPECT_EQ(!walked_.empty(), kWindowsWithAngles.count(GetParam().key) > 0) << "angle fields walked: " << walked_.size();
}

// The same where the window works out a success, so that what it shows for a
// shown angle is compared with a full set of results; angles its results
// show are copied from them and typed and pasted back.
class FilledAngleShownForms : public AngleShownForms {};

TEST_P(FilledAngleShownForms, AnAngleFieldOfAFilledWindowWorksOutAShownAngleAsItsDmmss) {
    ASSERT_TRUE(w_);
    ASSERT_TRUE(OpenFilled()) << "its fill did not run";
    ASSERT_NO_FATAL_FAILURE(OpenTheWindowsAngleFields(false));
    ASSERT_NO_FATAL_FAILURE(WalkAngleFields());
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, AngleShownForms, ::testing::ValuesIn(test::WalkCases()), test::WalkCaseName);

// The windows a fill brings to a success.
std::vector<test::WalkCase> FilledCases() {
    std::vector<test::WalkCase> cases;
    for (const test::WalkCase& c : test::WalkCases())
        if (test::OwnFills().count(c.key)) cases.push_back(c);
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, FilledAngleShownForms, ::testing::ValuesIn(FilledCases()), test::WalkCaseName);

}  // namespace
}  // namespace velmora::angle_shown_forms_test
