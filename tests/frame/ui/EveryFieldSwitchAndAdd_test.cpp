// Every calculator with a units switch or an Add: a units switch asked for
// while a refusal stands acts on its first click, converts every accepted
// value and leaves a refused text as typed, with nothing worked from it; an
// Add never copies a refused value. Natural Channels' depth solve from its
// grid leaves no depth beside a refused cell.
#include "EveryFieldWalk.h"

namespace velmora::everyfield {
namespace {

// A units switch asked for after a success while a refusal stands (a number
// too large, a malformed one, a value a refused key cut; in an entry or a
// cell): it happens on the first click of its button. A text an entry
// refused stays as typed, its refusal standing, with nothing worked from it
// (in an entry that feeds only the next Add, the figures the switch shows
// without the refusal, Print off) and every other field converted as the same switch converts it without the
// refusal; fixed with its old value in the new system, where leaving it
// calculates, the window shows what that switch showed. A cell or entry that
// keeps its old value through a refusal holds a value: it is converted with
// the rest, and where the switch calculates again, the window shows what it
// shows with that value, Print as well. A value a refused key cut is
// converted as the same value typed whole is, but the switch confirms
// nothing: no figure is worked from it and Print stays off. No failure of a
// run the user did not ask for shows.

class ThroughAUnitsSwitch : public Walk {
protected:
    // What the window shows and its fields hold after a switch.
    struct Switched {
        Shown shown;
        QString status;
        Held inputs;
        QList<QStringList> rows;  // dxGrid1's
    };
    Switched Now() const {
        return {ShownNow(), w_->StatusText(), InputsNow(), w_->dxGrid1() ? RowsOf(w_->dxGrid1()) : QList<QStringList>{}};
    }

    bool Recalculates() const { return w_->Declaration().unitsRecalculation != Recalculation::Never; }

    // Every field but `own` holds the value it holds in `expected`, to the
    // last digits a conversion keeps (one path may write a digit more).
    void ExpectConvertedAsIn(const Held& expected, const std::string& own, const std::string& where) const {
        const Held now = InputsNow();
        for (const auto& [field, value] : expected) {
            if (field == own) continue;
            const auto it = now.find(field);
            if (it != now.end() && it->second == value) continue;
            bool ok = false, okNow = false;
            const double a = value.toDouble(&ok);
            const double b = it != now.end() ? it->second.toDouble(&okNow) : 0;
            EXPECT_TRUE(ok && okNow && std::fabs(a - b) <= 1e-12 * std::max(std::fabs(a), 1.0))
                << where << ": " << field << " holds \"" << (it == now.end() ? QString() : it->second).toStdString()
                << "\", not \"" << value.toStdString() << "\" as the switch converts it";
        }
    }

    void ExpectNoFailureBeyond(const Switched& plain, const std::string& where) const {
        static const QString trap = QString::fromUtf8(CalculationErrorText);
        if (!plain.status.contains(trap)) {
            EXPECT_FALSE(w_->StatusText().contains(trap)) << where << ": the trap text shows";
        }
    }

    // After a refusal that leaves its field (`field`) holding a value (a
    // cell's, a cut one): the switch has converted it like the rest, as
    // `typedWhole` does, and where the switch calculates, the window shows
    // the figures it shows then. Where choosing a cell copies its row into
    // the entries (the window's own rule), its own value is what is held to.
    void ExpectAsTypedWhole(const Switched& typedWhole, const std::string& field, const std::string& faultField,
                            const std::string& where) const {
        ExpectNoFailureBeyond(typedWhole, where);
        if (OpenFaultIn(faultField, Check::FocusKeepsEntries) || OpenFaultIn(faultField, Check::FocusChangesNothing)) {
            const auto own = typedWhole.inputs.find(field);
            const Held now = InputsNow();
            if (own != typedWhole.inputs.end() && now.count(field)) {
                EXPECT_EQ(now.at(field), own->second) << where;
            }
            return;
        }
        ExpectConvertedAsIn(typedWhole.inputs, {}, where);
        if (!Recalculates()) return;
        const Shown now = ShownNow();
        EXPECT_EQ(now.texts, typedWhole.shown.texts) << where;
        // The figures shown again are a run's of the fields' values: Print as that switch leaves it.
        EXPECT_EQ(now.print, typedWhole.shown.print) << where << ": Print";
    }

    // After a value a refused key cut in `field` (of the value kind `kind`):
    // the switch has converted it, and every other field, as it converts the
    // same value typed whole (`typedWhole`), but for the figures worked from
    // it, which are empty (`nothingWorked` finds none), and Print is off.
    void ExpectCutHeldBack(const Switched& typedWhole, const std::string& field, const QString& kind,
                           const std::function<void()>& nothingWorked, const std::string& where) const {
        ExpectNoFailureBeyond(typedWhole, where);
        const Held now = InputsNow();
        const auto own = typedWhole.inputs.find(field);
        if (own != typedWhole.inputs.end() && now.count(field)) {
            EXPECT_TRUE(SameEnteredValue(kind.toStdString(), now.at(field).toStdString(), own->second.toStdString(),
                                         System() == 1 ? 2 : 1))
                << where << ": holds \"" << now.at(field).toStdString() << "\", not \"" << own->second.toStdString()
                << "\" as the switch converts it";
        }
        Held kept;
        for (const auto& [name, value] : typedWhole.inputs)
            if (now.count(name) && !now.at(name).isEmpty()) kept[name] = value;
        ExpectConvertedAsIn(kept, field, where);
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print";
        nothingWorked();
    }
};

TEST_P(ThroughAUnitsSwitch, ARefusalStandsAndNothingIsWorkedFromIt) {
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const Shown before = ShownNow();
    const bool english = w_->IsEnglish();
    ASSERT_NO_FATAL_FAILURE(SwitchUnits());
    ASSERT_NE(w_->IsEnglish(), english) << "a click on the units button did not switch";
    const Switched plain = Now();
    const int entries = static_cast<int>(InputEntries(w_).size());
    const int cells = static_cast<int>(InputCells(w_).size());
    // The reference runs start from the success shown before and come back
    // to it in the same window: switched back, the field typed as it was
    // (a new window and its fill only where that does not get there).
    const auto switchedWith = [&](const std::function<void()>& type, const std::function<void()>& typeBack) {
        type();
        SwitchUnits();
        const Switched seen = Now();
        BackTo(before, [&] {
            SwitchUnits();
            if (w_) typeBack();
        });
        return seen;
    };
    ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { SwitchUnits(); }));
    for (int i = 0; i < entries; ++i) {
        for (const QString& text : i == 0 ? QStringList{kTooLarge, kMalformed.front(), kRefusedKey} : QStringList{kTooLarge}) {
            // What the switch shows with the value a refused key leaves typed whole.
            const QString typedBefore = EntryAt(i)->EditValue();
            const std::optional<Switched> whole =
                text == kRefusedKey ? std::optional(switchedWith([&] { TypeIntoEntry(EntryAt(i), kCutValue); },
                                                                 [&] { TypeIntoEntry(EntryAt(i), typedBefore); }))
                                    : std::nullopt;
            ValueEditor* e = EntryAt(i);
            ASSERT_TRUE(e);
            const std::string field = FieldOf(e);
            const std::string where = Where(e, text) + " after a success, then a units switch";
            const QString oldValue = e->EditValue();
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
            ASSERT_TRUE(w_);
            const QString held = w_->RefusalHeldBy(e);
            const QString kept = e->EditValue();
            ASSERT_NO_FATAL_FAILURE(SwitchUnits());
            ASSERT_TRUE(w_);
            EXPECT_NE(w_->IsEnglish(), english) << where << ": the first click did not switch";
            if (!held.isEmpty()) {
                EXPECT_EQ(e->EditValue(), kept) << where << ": the refused text is not as typed";
                EXPECT_FALSE(w_->RefusalHeldBy(e).isEmpty()) << where << ": the refusal ended";
                // Its word (a bound given in the decimals of the system shown).
                EXPECT_EQ(w_->StatusText(), w_->RefusalHeldBy(e)) << where;
                EXPECT_TRUE(w_->StatusText().startsWith(held.section('.', 0, 0)))
                    << where << ": the status bar says \"" << w_->StatusText().toStdString() << "\"";
                ExpectNoResultOf(e, plain.shown, where);
                ExpectConvertedAsIn(plain.inputs, field, where);
                ExpectNoFailureBeyond(plain, where);
                // Fixed with its old value as the switch converted it (an
                // angle, which no switch converts, in its editing form).
                const auto old = plain.inputs.find(field);
                if (old != plain.inputs.end() && !IsAngleKind(e->Tag())) {
                    ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, old->second));
                    EXPECT_TRUE(w_->RefusalHeldBy(e).isEmpty()) << where << ", then fixed: the refusal stands";
                    EXPECT_FALSE(w_->StatusText().startsWith(held.section('.', 0, 0)))
                        << where << ", then fixed: the word stands";
                    ExpectNoFailureBeyond(plain, where + ", then fixed");
                }
            } else if (whole && kept == kCutValue) {
                ExpectCutHeldBack(*whole, field, EntryAt(i)->Tag(),
                                  [&] { ExpectNoResultOf(EntryAt(i), whole->shown, where); }, where);
            } else if (kept == oldValue) {
                // Refused with its old value kept: the switch ends the refusal like a plain one.
                ExpectAsTypedWhole(plain, field, field, where);
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        }
    }
    for (int j = 0; j < cells; ++j) {
        for (const QString& text : j == 0 ? QStringList{kTooLarge, kMalformed.front(), kRefusedKey} : QStringList{kTooLarge}) {
            const std::optional<CellAt> first = CellAtIndex(j);
            const QString typedBefore = first ? first->grid->CellValue(first->row, first->column) : QString();
            const std::optional<Switched> whole =
                text == kRefusedKey ? std::optional(switchedWith([&] { TypeIntoCell(*CellAtIndex(j), kCutValue); },
                                                                 [&] { TypeIntoCell(*CellAtIndex(j), typedBefore); }))
                                    : std::nullopt;
            std::optional<CellAt> at = CellAtIndex(j);
            ASSERT_TRUE(at);
            const std::string where = Where(*at, text) + " after a success, then a units switch";
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, text));
            ASSERT_TRUE(w_);
            const bool cut = IsKeysWord(w_->StatusText());
            ASSERT_NO_FATAL_FAILURE(SwitchUnits());
            ASSERT_TRUE(w_);
            EXPECT_NE(w_->IsEnglish(), english) << where << ": the first click did not switch";
            if (!cut) {
                ExpectAsTypedWhole(plain, CellName(*at), FieldOf(*at), where);
            } else if (whole) {
                ExpectCutHeldBack(*whole, CellName(*at), ColumnKind(*at->grid, at->column), [&] {
                    if (RowByRow(*at)) {
                        ExpectNoResultBeside(*at, whole->rows, where);
                    } else {
                        ExpectNoResult(where, true);
                    }
                }, where);
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, ThroughAUnitsSwitch,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.units && (o.entries || o.cells); })),
                         test::WalkCaseName);

// ---------------------------------------------------------------------------
// An action that copies or calculates from the entries (an Add, an Add to
// List, a custom station's "+") copies nothing an entry refused.

class AddAction : public Walk {};

TEST_P(AddAction, TakesOnlyAcceptedValues) {
    ASSERT_TRUE(w_);
    const std::vector<QAbstractButton*> adds = AddActions(w_);
    ASSERT_FALSE(adds.empty()) << "no Add";
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    const auto holds = [this](const QString& typed, const QString& shown) {
        for (Grid* g : w_->findChildren<Grid*>())
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c)
                    if (g->CellValue(r, c).contains(typed) || g->CellText(r, c).contains(shown)) return true;
        for (QListWidget* list : w_->findChildren<QListWidget*>())
            for (int i = 0; i < list->count(); ++i)
                if (list->item(i)->text().contains(typed) || list->item(i)->text().contains(shown)) return true;
        return false;
    };
    int typedInto = 0;
    for (QAbstractButton* add : adds) {
        for (ValueEditor* e : InputEntries(w_)) {
            // An angle shows its value in another form than it is typed in:
            // putting it back behind the focus is no user's step (the angle
            // probes above cover its refusals).
            if (IsAngleKind(e->Tag())) continue;
            for (const auto& [typed, shown] : {std::pair<QString, QString>{kTooLarge, "10,000,000,000,000"},
                                               std::pair<QString, QString>{"4..5", "4..5"}}) {
                if (!w_ || !e->isVisibleTo(w_) || !e->isEnabled()) break;
                ++typedInto;
                const QString old = e->EditValue();
                const std::string where = Where(e, typed) + " then " + add->objectName().toStdString();
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, typed));
                ASSERT_TRUE(w_);
                if (typed == kTooLarge)
                    ExpectWord([](const QString& s) { return IsTooLargeWord(s, "entry"); }, "the too-large word",
                               where);
                else
                    ExpectNotANumberWord(e, typed, where);
                const QString word = w_->StatusText();
                if (add->isEnabled() && add->isVisibleTo(w_)) QTest::mouseClick(add, Qt::LeftButton);
                test::Settle(4);
                ASSERT_TRUE(w_);
                EXPECT_FALSE(holds(typed, shown)) << where << ": the refused value was copied";
                // An Add that copies from the entry says its refusal again; one
                // that copies from others says its own, the refusal held.
                EXPECT_TRUE(w_->StatusText() == word || w_->RefusalHeldBy(e) == word)
                    << where << ": the status bar says \"" << w_->StatusText().toStdString() << "\"";
                EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print enabled";
                Restore(e, old);
            }
        }
    }
    EXPECT_GT(typedInto, 0) << "its success leaves no entry an Add copies from";
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, AddAction,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.adds; })), test::WalkCaseName);

// ---------------------------------------------------------------------------
// Natural Channels solved for its depth from its grid: each refusal in a cell
// stands with its own word, the solved depth goes with nothing beside it, and
// the cell keeps its value.

class NaturalChannelsCells : public Walk {};

TEST_P(NaturalChannelsCells, RefusalsAfterADepthSolveLeaveNoDepth) {
    struct Probe {
        int row, column;
        QString typed;
        std::function<bool(const QString&)> word;
    };
    const Probe probes[] = {
        {1, 1, kTooLarge, [](const QString& s) { return IsTooLargeWord(s, "cell"); }},
        {0, 2, "4..5", [](const QString& s) { return s == "Invalid Manning's N: Must be numeric."; }},
        {2, 0, "2e0", [](const QString& s) { return IsKeysWord(s); }},
        {1, 1, "--3", [](const QString& s) { return s == "Invalid Elevation: Must be numeric."; }},
    };
    for (const Probe& p : probes) {
        ASSERT_NO_FATAL_FAILURE(Reopen());
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
        ASSERT_FALSE(w_->dxSpinEdit1(0)->EditValue().isEmpty()) << "no depth solved";
        Grid* grid = w_->dxGrid1();
        const CellAt at{grid, p.row, p.column};
        const std::string where = Where(at, p.typed) + " after a depth solve";
        const QString old = grid->CellValue(p.row, p.column);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, p.typed));
        ASSERT_TRUE(w_);
        ExpectWord(p.word, "the refusal's own word", where);
        EXPECT_EQ(w_->dxSpinEdit1(0)->EditValue(), "") << where << ": the solved depth stays";
        ExpectNoResult(where, true);
        // The refused key left "20", which the cell took; the others kept their value.
        if (p.typed != "2e0") {
            EXPECT_EQ(grid->CellValue(p.row, p.column), old) << where;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, NaturalChannelsCells,
                         ::testing::Values(WalkCase{"HydraulicsNaturalChannels", false},
                                           WalkCase{"HydraulicsNaturalChannels", true}),
                         test::WalkCaseName);

}  // namespace
}  // namespace velmora::everyfield
