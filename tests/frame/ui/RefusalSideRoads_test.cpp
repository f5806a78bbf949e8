// The refusal rules on roads the every-field walks do not take: later rows
// of a grid, a cell left with Tab, other malformed texts and refused keys,
// a fix written otherwise ("12.0" for "12"), a units switch asked for with
// the keyboard or while the cut value is still being typed, angles with a
// sixty in any part left with Enter as well as Tab or pasted, Superelevations
// where e + f is tiny or zero, and signed angles that round to no seconds.
#include "EveryFieldWalk.h"

#include <array>

namespace velmora::everyfield {
namespace {

std::vector<WalkCase> Both(std::initializer_list<const char*> keys) {
    std::vector<WalkCase> cases;
    for (const char* key : keys)
        for (const bool metric : {false, true}) cases.push_back({key, metric});
    return cases;
}

class SideRoad : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    }

    // Types the text key by key over the cell and leaves it with the key; an
    // editor the leave opened on the next cell is closed.
    void TypeIntoCellLeaving(const CellAt& at, const QString& text, Qt::Key leave) {
        OpenCell(at);
        for (QChar ch : text)
            if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(ch));
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, leave);
        test::Settle(6);
        CloseCellEditor(at);
    }

    // Each cell that takes typing on the last row the fill gave a value to
    // (the walks take the first).
    std::vector<CellAt> LaterCells() const {
        std::vector<CellAt> found;
        for (const CellAt& first : InputCells(w_)) {
            CellAt at = first;
            for (int r = first.row + 1; r < first.grid->RowCount(); ++r)
                if (first.grid->CellEditable(r, first.column) && !first.grid->CellValue(r, first.column).isEmpty())
                    at.row = r;
            found.push_back(at);
        }
        return found;
    }

    QAbstractButton* UnitsButton(bool metric) const {
        return qobject_cast<QAbstractButton*>(
            w_->tbarUnits()->widgetForAction(w_->UnitsAction(metric ? "miMetric" : "miEnglish")));
    }

    // The other system's button, reached with the keyboard and pressed with Space.
    void SwitchWithSpace() {
        QAbstractButton* button = UnitsButton(w_->IsEnglish());
        ASSERT_TRUE(button && button->isEnabled());
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(button));
        QTest::keyClick(button, Qt::Key_Space);
        test::Settle(6);
    }
    // The other system's button clicked while the focus is still in an entry.
    void SwitchWithClick() {
        QAbstractButton* button = UnitsButton(w_->IsEnglish());
        ASSERT_TRUE(button && button->isEnabled());
        const QPoint at(6, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, {}, at);
        test::Settle(6);
        if (w_) QTest::mouseRelease(button, Qt::LeftButton, {}, at);
        test::Settle(6);
    }
};

// --- A cell refused, a key refused in its editor, then its own value back.

const QString kOtherMalformed[] = {QStringLiteral("12.312.3"), QStringLiteral("1-2")};

// How the fix is typed and left.
struct FixForm {
    Qt::Key leave;
    bool otherwise;  // the value written otherwise ("12.50" for "12.5")
    const char* name;
};
const FixForm kFixForms[] = {
    {Qt::Key_Tab, false, " left with Tab"},
    {Qt::Key_Return, false, " left with Enter"},
    {Qt::Key_Tab, true, " left with Tab"},
};

class LaterCellFix : public SideRoad {};

TEST_P(LaterCellFix, EndsEveryWordAndGivesBackTheFigures) {
    const Shown before = ShownNow();
    const std::vector<CellAt> cells = LaterCells();
    for (size_t j = 0; j < cells.size(); ++j) {
        for (const QString& malformed : kOtherMalformed) {
            for (const FixForm& form : kFixForms) {
                const Qt::Key leave = form.leave;
                const CellAt at = LaterCells()[j];
                const QString held = CellEditingText(at);
                if (held.isEmpty()) break;
                // The same value written otherwise: a number's trailing zero (an angle's d.mmss takes none).
                if (form.otherwise && (IsAngleCell(at.grid, at.column) || held.contains('+'))) continue;
                const QString old = form.otherwise ? held + (held.contains('.') ? "0" : ".0") : held;
                const std::string where = Where(at, malformed) + form.name + ", fixed with " + old.toStdString();
                // What the same leave of its own value says and shows with nothing refused.
                const Leave plain = LookAt([&] { TypeIntoCellLeaving(at, old, leave); });
                const QString said = w_ ? w_->StatusText() : QString();
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
                if (IsKeysWord(said)) break;

                ASSERT_NO_FATAL_FAILURE(TypeIntoCellLeaving(LaterCells()[j], malformed, leave));
                ASSERT_TRUE(w_);
                const QString word = w_->StatusText();
                if (IsKeysWord(word)) break;  // a column without a point or minus cuts it
                EXPECT_FALSE(word.isEmpty()) << where << ": no word";
                QLineEdit* editor = OpenCellEditor(LaterCells()[j]);
                ASSERT_TRUE(editor) << where;
                w_->SetStatusText({});
                QTest::keyClicks(editor, "w");
                test::Settle(2);
                const QString keyWord = w_->StatusText();
                EXPECT_TRUE(IsKeysWord(keyWord)) << where << ": the key w said \"" << keyWord.toStdString() << "\"";
                editor->selectAll();
                QTest::keyClicks(editor, old);
                QTest::keyClick(editor, leave);
                test::Settle(6);
                CloseCellEditor(LaterCells()[j]);
                ASSERT_TRUE(w_);
                EXPECT_NE(w_->StatusText(), word) << where << ": the value's word outlived the fix " << old.toStdString();
                EXPECT_NE(w_->StatusText(), keyWord) << where << ": the key's word outlived the fix " << old.toStdString();
                EXPECT_FALSE(w_->ResultsWithheld()) << where << ": results still withheld after the fix";
                // The values of the success are back: so is Print, also where the fix changes no figure.
                EXPECT_TRUE(w_->btnPrint()->isEnabled()) << where << ": Print off after the fix";
                if (plain.calculates) {
                    EXPECT_EQ(w_->StatusText(), said) << where << ": not what the same leave says";
                    EXPECT_EQ(ShownNow(), plain.shown) << where << ": the figures are not back";
                }
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(LaterCells()[j], held); }));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, LaterCellFix,
                         ::testing::ValuesIn(Both({"HydraulicsSewerPipes", "HydraulicsWeirs", "MathInterpolation",
                                                   "EarthworkVolumes", "CogoAreaByCoordinates", "CostsRateOfReturn",
                                                   "HydraulicsThrustForces", "HydraulicsParallelPipes",
                                                   "CogoOffsets", "MathWeightedAverage", "HydraulicsEquivalentLengths",
                                                   "CostsBenefitCostRatio", "HydraulicsNaturalChannels"})),
                         test::WalkCaseName);

// --- A cut value (an entry's, a later row's cell's) through a switch asked
// for another way, there and back, then its fix.

enum class SwitchPath { Space, ClickWhileTyping };

class CutThroughOtherSwitches : public SideRoad {};

TEST_P(CutThroughOtherSwitches, WorksNothingUntilItsFix) {
    if (!w_->tbarUnits()) GTEST_SKIP();
    const Shown before = ShownNow();
    const int entries = static_cast<int>(InputEntries(w_).size());
    for (int i = 0; i < entries; ++i) {
        for (const SwitchPath path : {SwitchPath::Space, SwitchPath::ClickWhileTyping}) {
            ValueEditor* e = EntryAt(i);
            ASSERT_TRUE(e);
            if (FeedsOnlyTheNextAdd(e)) break;
            const QString old = EditingText(e);
            const std::string where = Where(e, "7w2") + (path == SwitchPath::Space ? ", Space on the units button"
                                                                                     : ", the units button clicked");
            ASSERT_NO_FATAL_FAILURE(TypeOverEntry(e, "7w2"));
            if (!IsKeysWord(w_->StatusText()) || e->text() != "72") {
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
                break;
            }
            if (path == SwitchPath::Space) {
                QTest::keyClick(e, Qt::Key_Tab);
                test::Settle(6);
            }
            if (!w_->ResultsWithheld()) {  // an entry whose leave works nothing
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
                break;
            }
            for (const bool back : {false, true}) {
                if (path == SwitchPath::Space) {
                    ASSERT_NO_FATAL_FAILURE(SwitchWithSpace());
                } else {
                    ASSERT_NO_FATAL_FAILURE(SwitchWithClick());
                }
                ASSERT_TRUE(w_);
                const std::string after = where + (back ? " and back" : "");
                EXPECT_FALSE(w_->btnPrint()->isEnabled()) << after << ": Print on";
                EXPECT_TRUE(w_->ResultsWithheld()) << after << ": worked from the cut value";
                ExpectNoResult(after, true);
            }
            ASSERT_TRUE(w_);
            // Its fix: the value the entry held typed again.
            TypeIntoEntry(EntryAt(i), old);
            ASSERT_TRUE(w_);
            if (EntriesCalculateWhenLeft()) {
                EXPECT_EQ(ShownNow(), before) << where << ", there and back, then the fix " << old.toStdString();
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        }
    }
    // A cell of a later row cut the same way, the switch asked for with Space.
    const std::vector<CellAt> cells = LaterCells();
    for (size_t j = 0; j < cells.size(); ++j) {
        const CellAt at = LaterCells()[j];
        const QString old = CellEditingText(at);
        if (old.isEmpty()) continue;
        const std::string where = Where(at, "7w2") + ", Space on the units button";
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, "7w2"));
        ASSERT_TRUE(w_);
        if (!IsKeysWord(w_->StatusText()) || at.grid->CellValue(at.row, at.column) != "72") {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(LaterCells()[j], old); }));
            continue;
        }
        for (const bool back : {false, true}) {
            ASSERT_NO_FATAL_FAILURE(SwitchWithSpace());
            ASSERT_TRUE(w_);
            const std::string after = where + (back ? " and back" : "");
            EXPECT_FALSE(w_->btnPrint()->isEnabled()) << after << ": Print on";
            EXPECT_TRUE(RowByRow(at) ? w_->RowHeldBack(at.row) : w_->ResultsWithheld())
                << after << ": worked from the cut value";
        }
        TypeIntoCell(LaterCells()[j], old);
        ASSERT_TRUE(w_);
        EXPECT_FALSE(w_->ResultsWithheld() || w_->RowHeldBack(at.row)) << where << ", then the fix: still held back";
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, CutThroughOtherSwitches,
                         ::testing::ValuesIn(Both({"EarthworkContours", "StreetsVerticalCurves", "StreetsCurbRadiusGrades",
                                                   "StreetsCurveStaking", "CogoOffsets", "HydraulicsManMadeChannels",
                                                   "HydraulicsBackwaterFlow", "StreetsSuperelevations",
                                                   "StreetsAsymmetricVerticalCurves", "HydraulicsCulverts",
                                                   "EarthworkVolumes", "EarthworkIntersectCrossSections",
                                                   "HydraulicsSewerPipes", "HydraulicsThrustForces"})),
                         test::WalkCaseName);

// --- Sixty in any part of an angle, left with Tab or Enter or pasted.

const QStringList kSixtiesElsewhere = {
    QString::fromUtf8("12\u00B060'"),       QString::fromUtf8("12\u00B059'60\""), QString::fromUtf8("5\u00B075'10\""),
    QString::fromUtf8("0\u00B00'60\""),     QString::fromUtf8("-3\u00B060'"),
};

enum class AngleLeave { Tab, Enter, Paste };

class SixtyElsewhere : public SideRoad {};

TEST_P(SixtyElsewhere, IsRefusedAndStaysExactlyAsTyped) {
    const Shown before = ShownNow();
    const int entries = static_cast<int>(InputEntries(w_).size());
    for (int i = 0; i < entries; ++i) {
        if (!IsAngleKind(EntryAt(i)->Tag())) continue;
        const QString old = EditingText(EntryAt(i));
        for (const QString& text : kSixtiesElsewhere) {
            for (const AngleLeave leave : {AngleLeave::Tab, AngleLeave::Enter, AngleLeave::Paste}) {
                ValueEditor* e = EntryAt(i);
                const QString kept = e->EditValue();
                const std::string where = Where(e, text) + std::array{" left with Tab", " left with Enter", " pasted"}
                                                                [static_cast<int>(leave)];
                if (leave == AngleLeave::Paste) {
                    ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, text));
                } else {
                    ASSERT_NO_FATAL_FAILURE(TypeOverEntry(e, text));
                }
                // A field that takes no minus says so of the key.
                if (text.startsWith('-') && IsKeysWord(w_->StatusText())) {
                    ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
                    continue;
                }
                QTest::keyClick(e, leave == AngleLeave::Enter ? Qt::Key_Return : Qt::Key_Tab);
                test::Settle(6);
                ASSERT_TRUE(w_);
                EXPECT_EQ(w_->StatusText(), kAngleMessage) << where;
                test::Settle(4);
                // A paste refused whole changes nothing, Print included; any
                // other refusal leaves the text as typed and nothing to print.
                if (leave == AngleLeave::Paste && e->EditValue() == kept) {
                    // Where the entry feeds only the next Add, Print waits for its next accepted value.
                    if (FeedsOnlyTheNextAdd(e)) {
                        ExpectNoResultOf(e, before, where);
                    } else {
                        EXPECT_EQ(ShownNow(), before) << where << ": a paste refused whole changed the window";
                    }
                } else {
                    EXPECT_EQ(e->EditValue(), text) << where << ": not as typed";
                    EXPECT_EQ(e->text(), text) << where << ", the focus back in it: not as typed";
                    EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print on";
                }
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
            }
        }
    }
    const std::vector<CellAt> cells = InputCells(w_);
    for (size_t j = 0; j < cells.size(); ++j) {
        if (!IsAngleCell(cells[j].grid, cells[j].column)) continue;
        const QString old = CellEditingText(cells[j]);
        for (const QString& text : kSixtiesElsewhere) {
            for (const AngleLeave leave : {AngleLeave::Tab, AngleLeave::Enter, AngleLeave::Paste}) {
                const CellAt at = InputCells(w_)[j];
                const QString kept = at.grid->CellValue(at.row, at.column);
                const std::string where = Where(at, text);
                if (leave == AngleLeave::Paste) {
                    ASSERT_NO_FATAL_FAILURE(PasteIntoCell(at, text, Qt::Key_Return));
                } else {
                    ASSERT_NO_FATAL_FAILURE(
                        TypeIntoCellLeaving(at, text, leave == AngleLeave::Enter ? Qt::Key_Return : Qt::Key_Tab));
                }
                ASSERT_TRUE(w_);
                EXPECT_EQ(w_->StatusText(), kAngleMessage) << where;
                EXPECT_EQ(at.grid->CellValue(at.row, at.column), kept) << where;
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(InputCells(w_)[j], old); }));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Angles, SixtyElsewhere,
                         ::testing::Values(WalkCase{"StreetsCurveCalculations", false},
                                           WalkCase{"CogoTraversesInverses", true},
                                           WalkCase{"HydraulicsThrustForces", false},
                                           WalkCase{"CogoIntersectingLines", true}, WalkCase{"MathTriangleSolution", false},
                                           WalkCase{"CogoAreaByBearings", false}, WalkCase{"StreetsCurveStaking", true}),
                         test::WalkCaseName);


// --- Windows opened in a system and driven by their entries and cells.

class InSystem : public ::testing::Test {
protected:
    void TearDown() override {
        delete w.data();
        if (system_) FormServices().defaultSystem = system_;
    }
    void Open(const char* key, bool metric) {
        if (!system_) system_ = FormServices().defaultSystem;
        FormServices().defaultSystem = [metric] { return metric ? 2 : 1; };
        delete w.data();
        w = test::OpenByKey<ToolForm>(QString::fromLatin1(key));
        ASSERT_TRUE(w);
    }
    void Type(const char* entry, const QString& text) {
        auto* e = w->findChild<ValueEditor*>(entry);
        ASSERT_NE(e, nullptr) << entry;
        test::TypeInto(e, text, Qt::Key_Tab, test::OldText::Erased);
        test::Settle(6);
    }
    void Cell(int row, int column, const QString& text, const char* grid = "dxGrid1") {
        auto* g = w->findChild<Grid*>(grid);
        ASSERT_NE(g, nullptr) << grid;
        test::TypeIntoCell(g, row, column, text, Qt::Key_Tab);
        if (QWidget* focus = QApplication::focusWidget(); focus && focus != g && g->isAncestorOf(focus))
            QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(4);
    }
    // Every text the window shows: its entries and results as shown, the
    // cells of its grids and the items of its lists.
    QStringList Everything() const {
        QStringList texts;
        for (ValueEditor* e : w->findChildren<ValueEditor*>()) texts << e->text() << e->DisplayText();
        for (Grid* g : w->findChildren<Grid*>())
            for (int r = 0; r < g->RowCount(); ++r) texts << g->RowTexts(r);
        for (QListWidget* list : w->findChildren<QListWidget*>()) texts << test::ItemTexts(list);
        texts << w->StatusText();
        return texts;
    }
    QPointer<ToolForm> w;

private:
    std::function<int()> system_;
};

// --- Superelevations where e + f is tiny but no zero, and where it is zero.

struct SumCase {
    bool metric;
    const char* speed;
    const char* friction;
    int row;           // the row whose rate nearly cancels the friction
    const char* shown;  // its radius, INFINITE, or "" where the run fails there
};

const SumCase kSums[] = {
    {true, "100", "0.0400001", 2, "784559100.711"},
    {true, "50", "0.03500001", 3, "1961397751.776"},
    {true, "100", "0.04", 2, "INFINITE"},
    {true, "100", "0.04000000001", 2, ""},  // 7.8e12 m
    {false, "20", "0.0050001", 9, "266666666.67"},
    {false, "65", "0.025000001", 5, "281666666666.67"},
    {false, "65", "0.025", 5, "INFINITE"},
    {false, "65", "0.0250000001", 5, ""},  // 2.8e12 ft
};

class SuperelevationSums : public InSystem {};

TEST_F(SuperelevationSums, InfiniteOnlyWhereTheSumIsZero) {
    for (const SumCase& c : kSums) {
        SCOPED_TRACE(std::string(c.metric ? "Metric " : "English ") + c.speed + ", friction " + c.friction);
        ASSERT_NO_FATAL_FAILURE(Open("StreetsSuperelevations", c.metric));
        ASSERT_NO_FATAL_FAILURE(Type("dxSpinEdit1(0)", c.speed));
        ASSERT_NO_FATAL_FAILURE(Type("dxSpinEdit1(1)", c.friction));
        Grid* g = w->dxGrid1();
        if (!*c.shown) {
            // Too large to show: the table fails there, keeping the rows before it.
            EXPECT_EQ(g->RowCount(), c.row);
            EXPECT_FALSE(w->btnPrint()->isEnabled());
            continue;
        }
        ASSERT_EQ(g->RowCount(), 41);
        EXPECT_EQ(g->CellText(c.row, 1), c.shown);
        for (int r = 0; r < 41; ++r)
            if (r != c.row) {
                EXPECT_NE(g->CellText(r, 1), "INFINITE") << "row " << r;
            }
        EXPECT_EQ(w->StatusText(), "Data entry okay");
        EXPECT_TRUE(w->btnPrint()->isEnabled());
    }
}

// --- Signed angles that round to no seconds show no sign.

struct ZeroStep {
    enum Kind { Entry, Cell, Click } kind;
    const char* field;  // an entry's name, a grid's or a button's
    int row, column;
    const char* text;
};
struct ZeroCase {
    const char* key;
    bool metric;
    std::vector<ZeroStep> steps;
};

const ZeroCase kZeroCases[] = {
    // Two legs a hair apart, the small one a second up: the fitting is
    // pushed away from it, and the resultant's vertical angle lies a small
    // fraction of a second below the horizontal (-0.0004"), a negative
    // angle that rounds to zero.
    {"HydraulicsThrustForces",
     false,
     {{ZeroStep::Entry, "dxSpinEdit1(0)", 0, 0, "150"},
      {ZeroStep::Cell, "dxGrid1", 0, 0, "48"},
      {ZeroStep::Cell, "dxGrid1", 0, 1, "0"},
      {ZeroStep::Cell, "dxGrid1", 0, 2, "0"},
      {ZeroStep::Cell, "dxGrid1", 1, 0, "1"},
      {ZeroStep::Cell, "dxGrid1", 1, 1, "0"},
      {ZeroStep::Cell, "dxGrid1", 1, 2, "0.0001"}}},
    // Zero written with a sign, in a signed angle cell: a zero angle.
    {"HydraulicsThrustForces",
     true,
     {{ZeroStep::Entry, "dxSpinEdit1(0)", 0, 0, "1000"},
      {ZeroStep::Cell, "dxGrid1", 0, 0, "300"},
      {ZeroStep::Cell, "dxGrid1", 0, 1, "-0"},
      {ZeroStep::Cell, "dxGrid1", 0, 2, "-0.0000"},
      {ZeroStep::Cell, "dxGrid1", 1, 0, "300"},
      {ZeroStep::Cell, "dxGrid1", 1, 1, "180"},
      {ZeroStep::Cell, "dxGrid1", 1, 2, "-0.0001"}}},
    // A vertical angle a hair below zero is refused, one typed as zero with a sign is zero.
    {"CogoTraversesInverses",
     false,
     {{ZeroStep::Entry, "dxSpinEdit1", 0, 0, "1000"},
      {ZeroStep::Entry, "dxSpinEdit2", 0, 0, "2000"},
      {ZeroStep::Click, "Command2", 0, 0, ""},
      {ZeroStep::Click, "optSlopeDistance", 0, 0, ""},
      {ZeroStep::Entry, "dxSpinEdit3(0)", 0, 0, "45"},
      {ZeroStep::Entry, "dxSpinEdit3(1)", 0, 0, "100"},
      {ZeroStep::Entry, "dxSpinEdit3(2)", 0, 0, "-0.00001389"},  // refused: no d.mmss
      {ZeroStep::Entry, "dxSpinEdit3(2)", 0, 0, "-0"},
      {ZeroStep::Click, "Command1", 0, 0, ""}}},
    {"CogoTraversesInverses",
     true,
     {{ZeroStep::Entry, "dxSpinEdit1", 0, 0, "1000"},
      {ZeroStep::Entry, "dxSpinEdit2", 0, 0, "2000"},
      {ZeroStep::Click, "Command2", 0, 0, ""},
      {ZeroStep::Click, "optSlopeDistance", 0, 0, ""},
      {ZeroStep::Entry, "dxSpinEdit3(2)", 0, 0, "-0.0000001"},
      {ZeroStep::Entry, "dxSpinEdit3(2)", 0, 0, "-00.0000"},
      {ZeroStep::Entry, "dxSpinEdit3(0)", 0, 0, "45"},
      {ZeroStep::Entry, "dxSpinEdit3(1)", 0, 0, "100"},
      {ZeroStep::Click, "Command1", 0, 0, ""}}},
};

class SignedZeroAngles : public InSystem {};

TEST_F(SignedZeroAngles, ShowNoMinusSign) {
    for (const ZeroCase& c : kZeroCases) {
        ASSERT_NO_FATAL_FAILURE(Open(c.key, c.metric));
        for (const ZeroStep& s : c.steps) {
            const std::string where = std::string(c.key) + (c.metric ? " Metric, " : " English, ") + s.field + " " +
                                      std::to_string(s.row) + "," + std::to_string(s.column) + " given " + s.text;
            if (s.kind == ZeroStep::Entry) {
                ASSERT_NO_FATAL_FAILURE(Type(s.field, s.text)) << where;
            } else if (s.kind == ZeroStep::Click) {
                auto* b = w->findChild<QAbstractButton*>(s.field);
                ASSERT_TRUE(b && b->isEnabled()) << where;
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                test::Settle(6);
            } else {
                ASSERT_NO_FATAL_FAILURE(Cell(s.row, s.column, s.text, s.field)) << where;
            }
            for (const QString& text : Everything())
                EXPECT_FALSE(text.contains(QString::fromUtf8("-0\u00B000'00")))
                    << where << ": shows " << text.toStdString();
        }
    }
}

}  // namespace
}  // namespace velmora::everyfield
