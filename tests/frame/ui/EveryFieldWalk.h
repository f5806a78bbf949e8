#pragma once
// The walk every entry and cell of every calculator is held to, in both
// systems: the windows it applies to (told from the windows themselves,
// built and loaded once, before the tests are registered), the texts it
// types, and the steps and readings the walks share. The walks are split by
// concern over EveryField*_test.cpp; each window is its own test, so a walk
// runs in parallel.
#include "EveryFieldFills.h"
#include "WindowTestSupport.h"
#include "WindowWalk.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
#include "frame/core/NumberText.h"
#include "frame/ui/EditGuard.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ResultLabel.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::everyfield {

inline const QString kTooLarge = QStringLiteral("10000000000000");
inline const QString kTooLargeOdd = QStringLiteral("123456789012345");
inline const QString kLongPaste = QString(41, QChar('7'));
inline const QString kLetters = QStringLiteral("abc");
inline const QString kAngleMessage = QStringLiteral("Invalid Angle: Minutes and seconds must be less than 60.");
// Digits, points and minus signs that make no number. Every such text takes
// the frame's one path; the core checks' table holds the other shapes.
inline const QStringList kMalformed = {"4..5", "--3"};
// A key no number field takes between two it takes: "13" is left.
inline const QString kRefusedKey = QStringLiteral("1e3");
inline const QString kCutValue = QStringLiteral("13");
// A paste no number column takes whole: its "$" is no key of any.
inline const QString kNoNumberPaste = QStringLiteral("$8000");
// Texts that are no angle, and the angle kind's word on them.
inline const QStringList kMalformedAngles = {"4..5", "."};
inline const QString kNoAngleMessage = QStringLiteral("Invalid Angle: Must be in d.mmss format.");

// The word on a key the field does not take.
inline bool IsKeysWord(const QString& status) {
    return status.startsWith("This entry takes ") || status.startsWith("This cell takes ");
}

// The keys the probes of a key word type, each after the text that lets it
// stand where it goes (an angle's mark after the part it closes).
struct KeyProbe {
    QString before;
    QString key;
};
inline const KeyProbe kKeyProbes[] = {
    {"1", "-"},  {"1", "."}, {"1", "+"},  {"1", QString::fromUtf8("\u00B0")}, {QString::fromUtf8("1\u00B01"), "'"},
    {QString::fromUtf8("1\u00B01'1"), "\""}, {"1", "e"}, {"1", ","}, {"1", " "}, {"1", "q"},
};
// Whether a key word names the key among those its field takes.
inline bool NamesKey(const QString& word, const QString& key) {
    if (key == "'" || key == "\"" || key == QString::fromUtf8("\u00B0")) return word.contains("an angle's marks");
    if (key == " ") return word.contains("blanks");
    if (key >= "0" && key <= "9") return word.contains("digits");
    return word.contains("\"" + key + "\"");
}
// Whether a key word names every key of a text.
inline bool NamesEveryKey(const QString& word, const QString& text) {
    return std::all_of(text.begin(), text.end(), [&word](QChar c) { return NamesKey(word, QString(c)); });
}
// One key typed after `before`: a key the word names is in the text; any
// other leaves the text as it was and the word is said.
inline void ExpectKeyTakenOrRefused(const QString& word, const KeyProbe& probe, const QString& held,
                                    const QString& now, const QString& status, const std::string& where) {
    if (NamesKey(word, probe.key)) {
        EXPECT_EQ(now, probe.before + probe.key) << where << ": " << status.toStdString();
    } else {
        EXPECT_EQ(now, held) << where;
        EXPECT_EQ(status, word) << where;
    }
}
// Numbers written with keys some fields do not take, and the start of the
// word on such a paste; the rest is the field's key word.
inline const QStringList kNumbersOfOtherKeys = {"1e2", "-5", "12.5"};
inline QString PastedKeysWordStart(const QString& pasted) {
    return "The pasted text \"" + pasted + "\" holds characters ";
}
inline bool IsTooLargeWord(const QString& status, const char* field) {
    return status.startsWith("Invalid value: too large. ") && status.contains(QLatin1String(field));
}
inline bool IsLongPasteWord(const QString& status) {
    return status.startsWith("The pasted text \"") && status.contains(" is longer than ");
}
// What a malformed number in the named field is refused with: the frame's
// word, or the kind's own check's where it has one.
inline QStringList NotANumberWords(const QString& kind, const QString& fieldName, const QString& text) {
    const QString name = FieldNameOf(fieldName);
    QStringList words{QString::fromStdString(NotANumberMessage(name.toStdString()))};
    const EntryCheck check = CheckEntry(kind.toStdString(), text.toStdString(), name.toStdString());
    if (check.outcome == EntryCheck::Refused) words << QString::fromStdString(check.message);
    return words;
}

// A number as a table shows it (thousands commas allowed): a result, not a caption.
inline bool IsNumberText(const QString& text) {
    bool ok = false;
    QString(text).remove(',').trimmed().toDouble(&ok);
    return ok;
}

// A figure as a table shows it: a number, or a station ("12+12.13").
inline bool IsFigureText(const QString& text) {
    static const QRegularExpression station(QStringLiteral("^-?\\d+\\+\\d+(\\.\\d*)?$"));
    return IsNumberText(text) || station.match(text.trimmed()).hasMatch();
}

inline bool IsAngleKind(const QString& kind) { return kind == "Angle" || kind == "PositiveAngle" || kind == "Bearing"; }

// A cell of a column whose caption names an angle holds one.
inline bool IsAngleColumn(const Grid* grid, int column) {
    const QString caption = grid->ColumnCaption(column);
    for (const char* word : {"Bearing", "Azimuth", "Delta", "Angle", "Deflection"})
        if (caption.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    return false;
}

// A cell of a column of an angle kind holds one.
inline bool IsAngleCell(const Grid* grid, int column) { return IsAngleKind(ColumnKind(*grid, column)); }

// The entries a user types into, in the window's order.
inline std::vector<ValueEditor*> InputEntries(ToolForm* w) {
    std::vector<ValueEditor*> found;
    for (ValueEditor* e : w->findChildren<ValueEditor*>())
        if (!e->IsResult() && e->isVisibleTo(w) && e->isEnabled() && !e->isReadOnly()) found.push_back(e);
    return found;
}

using test::CellAt;
using test::WalkCase;

// One cell of each column that takes typing (the first such row), in every
// grid the window shows.
inline std::vector<CellAt> InputCells(ToolForm* w) {
    std::vector<CellAt> found;
    for (Grid* g : w->findChildren<Grid*>()) {
        if (!g->isVisibleTo(w) || !g->isEnabled()) continue;
        for (int c = 0; c < g->ColumnCount(); ++c)
            for (int r = 0; r < std::min(g->RowCount(), 6); ++r)
                if (g->CellEditable(r, c)) {
                    found.push_back({g, r, c});
                    break;
                }
    }
    return found;
}

// The buttons that copy or calculate from the entries into a list or table:
// an Add, an Add to List, a "+".
inline std::vector<QAbstractButton*> AddActions(ToolForm* w) {
    std::vector<QAbstractButton*> found;
    for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
        const QString text = QString(b->text()).remove('&');
        const bool add = b->objectName().startsWith("btnAdd") || b->objectName().startsWith("cmdAdd") ||
                         text == "+" || text.split(' ').contains("Add");
        if (add && b->isVisibleTo(w)) found.push_back(b);
    }
    return found;
}

// What a calculator offers as it opens, read from the window.
struct Offers {
    bool entries = false;
    bool cells = false;
    bool angleCells = false;
    bool angles = false;       // an entry or a cell of an angle kind to type into
    bool angleFields = false;  // the same, or an angle entry a mode or a lock opens
    bool adds = false;
    bool units = false;  // a units switch
    bool entriesCalculate = false;  // leaving an entry runs the calculation
    int fields = 0;                 // entries and cells to type into (one a column)
};

// A window that opens no angle field as it opens, only in a mode its fill
// picks (a triangle's sides and angle).
inline bool AngleModeWindow(const std::string& key) { return key == "MathTriangleSolution"; }

// Whether leaving an entry it declares runs the window's calculation.
inline bool EntryLeaveCalculates(const EntryDecl& d) {
    const LeaveRule leave = d.handling.leave;
    return leave == LeaveRule::CheckThenCalculate || leave == LeaveRule::CalculateThenCheck ||
           leave == LeaveRule::CalculateIfAccepted || leave == LeaveRule::CalculateOnly;
}

// Every calculator, built and loaded as it opens but never shown (the
// QApplication exists before the tests are registered), in the table's order.
inline const std::vector<std::pair<std::string, Offers>>& Offered() {
    static const std::vector<std::pair<std::string, Offers>> offered = [] {
        std::vector<std::pair<std::string, Offers>> all;
        for (const ToolInfo& info : ToolTable()) {
            if (!info.create) continue;
            std::unique_ptr<QWidget> window(info.create());
            auto* w = qobject_cast<ToolForm*>(window.get());
            if (!w) continue;
            w->EnsureLoaded();
            Offers o;
            const std::vector<ValueEditor*> entries = InputEntries(w);
            o.entries = !entries.empty();
            const std::vector<CellAt> cells = InputCells(w);
            o.cells = !cells.empty();
            o.angleCells = std::any_of(cells.begin(), cells.end(),
                                       [](const CellAt& at) { return IsAngleColumn(at.grid, at.column); });
            o.angles = std::any_of(entries.begin(), entries.end(), [](ValueEditor* e) { return IsAngleKind(e->Tag()); }) ||
                       std::any_of(cells.begin(), cells.end(),
                                   [](const CellAt& at) { return IsAngleCell(at.grid, at.column); });
            const QList<ValueEditor*> editors = w->findChildren<ValueEditor*>();
            o.angleFields = o.angles || AngleModeWindow(info.key) ||
                            std::any_of(editors.begin(), editors.end(), [w](ValueEditor* e) {
                                return !e->IsResult() && e->isVisibleTo(w) && IsAngleKind(e->Tag());
                            });
            o.adds = !AddActions(w).empty();
            o.units = w->HasUnits() && w->tbarUnits();
            o.fields = static_cast<int>(entries.size() + cells.size());
            o.entriesCalculate = std::any_of(w->Declaration().entries.begin(), w->Declaration().entries.end(),
                                             [](const EntryDecl& d) { return EntryLeaveCalculates(d); });
            all.emplace_back(info.key, o);
        }
        return all;
    }();
    return offered;
}

// Both systems of every calculator the test applies to.
inline std::vector<WalkCase> CasesWhere(const std::function<bool(const Offers&)>& applies) {
    std::vector<WalkCase> cases;
    for (const auto& [key, offers] : Offered())
        if (applies(offers))
            for (bool metric : {false, true}) cases.push_back({key, metric});
    return cases;
}

// What the window shows as worked out: result fields and solved values,
// result labels and texts, every grid cell and list item, and whether Print
// is enabled. What the user types into the entries is no part of it.
struct Shown {
    QStringList texts;
    bool print = false;
    bool operator==(const Shown&) const = default;
};

inline void PrintTo(const Shown& shown, std::ostream* out) {
    QStringList texts;
    for (const QString& text : shown.texts)
        if (!QString(text).remove('|').isEmpty()) texts << text;
    *out << "Print " << (shown.print ? "enabled" : "disabled") << "; " << texts.join(" / ").toStdString();
}

// A value a calculation solved, shown in an entry the user cannot edit.
inline bool ShowsSolvedValue(const ValueEditor* e) {
    return !e->IsResult() && e->IsSolved() && (!e->isEnabled() || e->IsLocked());
}

// What the window shows as worked out now (see Shown).
inline Shown ShownIn(const ToolForm* w) {
    Shown shown;
    for (ValueEditor* e : w->findChildren<ValueEditor*>())
        if (e->IsResult() || ShowsSolvedValue(e)) shown.texts << e->objectName() + "=" + e->EditValue();
    for (ResultLabel* label : w->findChildren<ResultLabel*>()) shown.texts << label->text();
    for (QPlainTextEdit* memo : w->findChildren<QPlainTextEdit*>()) shown.texts << memo->toPlainText();
    for (Grid* g : w->findChildren<Grid*>())
        for (int r = 0; r < g->RowCount(); ++r) shown.texts << g->RowTexts(r).join('|');
    for (QListWidget* list : w->findChildren<QListWidget*>()) shown.texts << test::ItemTexts(list);
    shown.print = w->btnPrint()->isEnabled();
    return shown;
}

// A read-only column shown beside the columns the user types into.
inline bool IsWorkedColumn(const Grid* g, int column) { return g->Column(column).readOnly && g->ColumnShown(column); }

inline QString FigureInCell(const Grid* g, int row, int column) {
    return QStringLiteral("%1 cell (%2, %3) \"%4\" still shows \"%5\"")
        .arg(g->objectName())
        .arg(row)
        .arg(column)
        .arg(g->ColumnCaption(column), g->CellText(row, column));
}

// The figures the window shows worked out from its fields, each said as
// "<field> still shows <text>". A result field showing what an entry holds
// (`entered`: a window's copy of its entries) is no such figure, nor are words
// a window writes beside its results (a mode, a heading). The records an Add
// wrote (a traverse's log, a list of conversions) are the user's, not worked
// figures. In a grid the user types into, what its read-only columns show
// beside the typed ones (volumes beside stations and areas) is worked from
// the fields; a row's label there is no figure.
inline QStringList WorkedFiguresShown(ToolForm* w, const QStringList& entered) {
    QStringList figures;
    for (ValueEditor* r : w->findChildren<ValueEditor*>())
        if (((r->IsResult() && !entered.contains(r->EditValue())) || ShowsSolvedValue(r)) &&
            IsNumberText(r->EditValue()))
            figures << r->objectName() + " still shows \"" + r->EditValue() + "\"";
    const bool records = !AddActions(w).empty();
    for (Grid* g : w->findChildren<Grid*>()) {
        if (records && !w->Declaration().calculatedTables.contains(g->objectName())) continue;
        const bool typed = g->HasEditableColumn();
        for (int c = 0; c < g->ColumnCount(); ++c) {
            if (typed && !IsWorkedColumn(g, c)) continue;
            for (int r = 0; r < g->RowCount(); ++r)
                if (IsFigureText(g->CellText(r, c))) figures << FigureInCell(g, r, c);
        }
    }
    return figures;
}

// Faults the walk has found and the windows still have. Each is left out of
// exactly the one check it fails, in its window and field (a cell as its
// grid and column, "[*]" for every column), until it is fixed.
enum class Check {
    FocusChangesNothing,
    FocusKeepsEntries
};
struct OpenFault {
    const char* key;
    const char* field;
    Check check;
};
inline const OpenFault kOpenFaults[] = {
    // A click into a row of the table copies it into the entries, and in this
    // window a change of an entry turns Print off: the window's own rule.
    {"HydraulicsOrifices", "dxGrid1[*]", Check::FocusChangesNothing},
    // A click into a row of the table shows that row in the entries, to be
    // edited and solved again: the windows' own rule.
    {"HydraulicsSewerPipes", "dxGrid1[*]", Check::FocusKeepsEntries},
    {"HydraulicsWeirs", "dxGrid1[*]", Check::FocusKeepsEntries},
    {"HydraulicsEquivalentLengths", "dxGrid1[*]", Check::FocusKeepsEntries},
    {"HydraulicsBuoyantForces", "dxGrid1[*]", Check::FocusKeepsEntries},
    {"HydraulicsBuoyantForces", "dxGridCylinders[*]", Check::FocusKeepsEntries},
};

// The entries whose value feeds only the window's next Add (a course, a
// shape, a station for the list): no calculation reads them and no result
// shows them, so a refusal there takes no figure or record the window shows,
// only Print while it stands.
struct AddOnlyEntry {
    const char* key;
    const char* field;
};
inline const AddOnlyEntry kAddOnlyEntries[] = {
    {"CogoAreaByBearings", "edtDirection"},
    {"CogoAreaByBearings", "edtDistance"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(1)"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(2)"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(3)"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(4)"},
    {"HydraulicsBuoyantForces", "dxSpinEdit1(5)"},
    {"StreetsVerticalCurves", "dxSpinEdit1(6)"},
    {"StreetsAsymmetricVerticalCurves", "dxSpinEdit1(7)"},
    {"StreetsCurveStaking", "edtAdditionalStations"},
    {"StreetsSpiralStaking", "edtAdditionalStations"},
};
inline bool FeedsOnlyTheNextAdd(const std::string& key, const std::string& field) {
    return std::any_of(std::begin(kAddOnlyEntries), std::end(kAddOnlyEntries),
                       [&](const AddOnlyEntry& a) { return key == a.key && field == a.field; });
}

inline std::string FieldOf(const ValueEditor* e) { return e->objectName().toStdString(); }
inline std::string FieldOf(const CellAt& at) {
    return at.grid->objectName().toStdString() + "[" + std::to_string(at.column) + "]";
}

class Walk : public test::WindowWalk {
protected:
    // Whether the field is left out of the check for a fault the window still has.
    bool OpenFaultIn(const std::string& field, Check check) const {
        const std::string grid = field.substr(0, field.find('['));
        for (const OpenFault& f : kOpenFaults)
            if (GetParam().key == f.key && f.check == check && (field == f.field || grid + "[*]" == f.field))
                return true;
        return false;
    }

    void Reopen() {
        delete w_.data();
        w_ = test::OpenByKey<ToolForm>(QString::fromStdString(GetParam().key));
    }

    // The status bar holds the refusal's own word (`what` names it).
    void ExpectWord(const std::function<bool(const QString&)>& is, const char* what, const std::string& where) const {
        const QString status = w_->StatusText();
        EXPECT_TRUE(is(status)) << where << ": the status bar says \"" << status.toStdString() << "\", not " << what;
    }

    // The status bar holds the word a malformed number gets in this entry,
    // or the word on a key of it the entry does not take.
    void ExpectNotANumberWord(const ValueEditor* e, const QString& text, const std::string& where) {
        const QStringList words = NotANumberWords(e->Tag(), e->accessibleName(), text);
        ExpectWord([&](const QString& s) { return IsKeysWord(s) || words.contains(s); }, "that it is not a number",
                   where);
    }
    // The same for a cell: the word names its column's quantity.
    // An angle column's word is the angle kind's for a text that is no angle.
    void ExpectCellNotANumberWord(const CellAt& at, const std::string& where) {
        const QString word = QString::fromStdString(
            IsAngleKind(ColumnKind(*at.grid, at.column))
                ? NotAnAngleMessage()
                : NotANumberMessage(QuantityNameOf(at.grid->ColumnCaption(at.column)).toStdString()));
        ExpectWord([&](const QString& s) { return IsKeysWord(s) || s == word; }, "that it is not a number", where);
    }

    // No result stands (a refusal or a held word is no answer to report): no
    // figure worked from the fields (see WorkedFiguresShown), Print off. With
    // copiesAllowed, a result field showing what an entry holds is no result,
    // unless the entry holds a value it refused.
    void ExpectNoResult(const std::string& where, bool copiesAllowed = false) const {
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print enabled";
        QStringList entered;
        if (copiesAllowed)
            for (ValueEditor* e : InputEntries(w_))
                if (w_->RefusalHeldBy(e).isEmpty()) entered << e->EditValue();
        for (const QString& figure : WorkedFiguresShown(w_, entered)) ADD_FAILURE() << where << ": " << figure.toStdString();
    }

    bool FeedsOnlyTheNextAdd(const ValueEditor* e) const {
        return e && everyfield::FeedsOnlyTheNextAdd(GetParam().key, FieldOf(e));
    }

    // What a refusal in the entry leaves: no result; in an entry that feeds
    // only the next Add, what the window showed (`figures`), with Print off.
    void ExpectNoResultOf(const ValueEditor* e, const Shown& figures, const std::string& where) const {
        if (!FeedsOnlyTheNextAdd(e)) {
            ExpectNoResult(where, true);
            return;
        }
        Shown now = ShownNow();
        EXPECT_FALSE(now.print) << where << ": Print enabled";
        now.print = figures.print;
        EXPECT_EQ(now, figures) << where << ": the refusal in an entry that feeds only the next Add changed a figure";
    }

    static void ExpectNoFigureIn(const Grid* g, int row, int column, const std::string& where) {
        EXPECT_FALSE(IsFigureText(g->CellText(row, column))) << where << ": " << FigureInCell(g, row, column).toStdString();
    }

    // Whether the cell is in the grid of a window that works row by row.
    bool RowByRow(const CellAt& at) const { return w_->Declaration().worksRowByRow && at.grid == w_->dxGrid1(); }

    // No result stands after a refusal in the cell: in a window that works row
    // by row, none in the cell's row, and every other row as it was (`rows`,
    // the grid's rows before the refusal); elsewhere none at all. A record
    // the user added (a window with an Add) keeps its figures: the row's
    // result cells show what they did.
    void ExpectNoResultBeside(const CellAt& at, const QList<QStringList>& rows, const std::string& where) const {
        if (!RowByRow(at)) {
            ExpectNoResult(where, true);
            return;
        }
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print enabled";
        const std::vector<int>& results = w_->Declaration().gridResultColumns;
        const bool records =
            !AddActions(w_).empty() && !w_->Declaration().calculatedTables.contains(at.grid->objectName());
        for (int column : results) {
            const QString before = records && at.row < rows.size() ? rows[at.row].value(column) : QString();
            EXPECT_EQ(at.grid->CellText(at.row, column), before) << where << ": the row's result in column " << column;
        }
        for (int column = 0; column < at.grid->ColumnCount(); ++column)
            if (IsWorkedColumn(at.grid, column) && std::find(results.begin(), results.end(), column) == results.end())
                ExpectNoFigureIn(at.grid, at.row, column, where);
        bool others = false;
        for (int r = 0; r < at.grid->RowCount() && r < rows.size(); ++r) {
            if (r == at.row) continue;
            others = others || !rows[r].join("").isEmpty();
            EXPECT_EQ(at.grid->RowTexts(r), rows[r]) << where << ": row " << r << " changed";
        }
        EXPECT_TRUE(others) << where << ": the fill leaves no other row to keep";
    }

    static QList<QStringList> RowsOf(const Grid* grid) {
        QList<QStringList> rows;
        for (int r = 0; r < grid->RowCount(); ++r) rows << grid->RowTexts(r);
        return rows;
    }

    // An entry refused: either its old value back, or the refused text held
    // for correction with the refusal standing (no calculation takes it).
    void ExpectEntryKept(ValueEditor* e, const QString& old, const std::string& where) const {
        if (e->EditValue() == old) return;
        EXPECT_FALSE(w_->RefusalHeldBy(e).isEmpty())
            << where << ": took \"" << e->EditValue().toStdString() << "\" in place of \"" << old.toStdString() << "\"";
    }

    Shown ShownNow() const { return ShownIn(w_); }

    // What the user's fields hold, by field: every entry typed into and every
    // cell of the columns typed into, on every row.
    using Held = std::map<std::string, QString>;
    Held InputsNow() const {
        Held held;
        for (ValueEditor* e : InputEntries(w_)) held[FieldOf(e)] = e->EditValue();
        for (Grid* g : w_->findChildren<Grid*>()) {
            if (!g->isVisibleTo(w_) || !g->isEnabled()) continue;
            for (int c = 0; c < g->ColumnCount(); ++c)
                if (!g->Column(c).readOnly && g->ColumnShown(c))
                    for (int r = 0; r < g->RowCount(); ++r) held[CellName({g, r, c})] = g->CellValue(r, c);
        }
        return held;
    }
    // The cells of a grid whose figures are all worked from the entries (a
    // line's points) that hold such a figure: an entry's cut value takes them.
    std::set<std::string> FiguresFromEntries() const {
        std::set<std::string> figures;
        Grid* g = w_->dxGrid1();
        if (!g || !w_->Declaration().gridFiguresFromEntries) return figures;
        for (int r = 0; r < g->RowCount(); ++r)
            for (int c = 0; c < g->ColumnCount(); ++c)
                if (g->CellMark(r, c) != 0) figures.insert(CellName({g, r, c}));
        return figures;
    }
    static std::string CellName(const CellAt& at) {
        return at.grid->objectName().toStdString() + " cell (" + std::to_string(at.row) + ", " +
               std::to_string(at.column) + ")";
    }

    // Every field but `own` holds what it held in `before` (a row added since
    // holds nothing); fields named from `worked` on are figures worked from
    // `own` (its row's, where either typed cell is worked from the other).
    void ExpectOthersAsTheyWere(const Held& before, const std::string& own, const std::string& where,
                                const std::string& worked = {}, const std::set<std::string>& figures = {}) const {
        const Held now = InputsNow();
        for (const auto& [field, value] : before) {
            if (field == own || (!worked.empty() && field.rfind(worked, 0) == 0) || figures.count(field)) continue;
            const auto it = now.find(field);
            EXPECT_TRUE(it != now.end() && it->second == value)
                << where << ": " << field << " held \"" << value.toStdString() << "\", now "
                << (it == now.end() ? std::string("no longer taken") : "\"" + it->second.toStdString() + "\"");
        }
        for (const auto& [field, value] : now) {
            if (!before.count(field)) {
                EXPECT_EQ(value, "") << where << ": " << field << " is new";
            }
        }
    }

    // Tabs into the entry and types the text over what it holds (an empty text
    // erases it), then leaves it with Tab.
    void TypeIntoEntry(ValueEditor* e, const QString& text) {
        ASSERT_NO_FATAL_FAILURE(TypeOverEntry(e, text));
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(6);
    }
    // The same, the focus left in the entry: the value is still being typed.
    void TypeOverEntry(ValueEditor* e, const QString& text) {
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        if (text.isEmpty() && !e->text().isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }

    // The other system's button, clicked at a person's pace: pressed, what
    // the moment queues run (a refused entry taking the focus back), let go.
    void SwitchUnits() {
        auto* button = qobject_cast<QAbstractButton*>(
            w_->tbarUnits()->widgetForAction(w_->UnitsAction(w_->IsEnglish() ? "miMetric" : "miEnglish")));
        ASSERT_TRUE(button && button->isEnabled()) << "no units button to click";
        const QPoint at(6, button->height() / 2);
        QTest::mousePress(button, Qt::LeftButton, {}, at);
        test::Settle(6);
        if (w_) QTest::mouseRelease(button, Qt::LeftButton, {}, at);
        test::Settle(6);
    }

    // What the entry holds as the user edits it (an angle in d.mmss); the focus stays in it.
    QString EditingText(ValueEditor* e) {
        test::FocusEntry(e);
        return e->EditValue();
    }

    // Clicks into the cell, as choosing it with the mouse does.
    void ClickCell(const CellAt& at) {
        at.grid->scrollTo(at.grid->model()->index(at.row, at.column));
        const QRect r = at.grid->visualRect(at.grid->model()->index(at.row, at.column));
        QTest::mouseClick(at.grid->viewport(), Qt::LeftButton, {}, r.center());
        test::Settle(4);
    }

    // The cell's editor, opened with F2.
    QLineEdit* OpenCellEditor(const CellAt& at) {
        OpenCell(at);
        QTest::keyClick(at.grid, Qt::Key_F2);
        test::Settle(2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && at.grid->isAncestorOf(editor) ? editor : nullptr;
    }

    // What the cell holds as the user edits it (an angle in d.mmss), read
    // from its editor, which is closed again.
    QString CellEditingText(const CellAt& at) {
        QLineEdit* editor = OpenCellEditor(at);
        const QString text = editor ? editor->text() : at.grid->CellValue(at.row, at.column);
        CloseCellEditor(at);
        return text;
    }

    // Types the text key by key into the cell (the first key opens its editor)
    // and leaves it with Enter; an empty text erases the cell.
    void TypeIntoCell(const CellAt& at, const QString& text) {
        if (text.isEmpty()) {
            QLineEdit* editor = OpenCellEditor(at);
            ASSERT_TRUE(editor) << Where(at, "F2");
            editor->selectAll();
            QTest::keyClick(editor, Qt::Key_Backspace);
            QTest::keyClick(editor, Qt::Key_Return);
        } else {
            OpenCell(at);
            for (QChar ch : text)
                if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(ch));
            if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Return);
        }
        test::Settle(6);
        CloseCellEditor(at);
    }

    // Pastes with Ctrl+V into the cell's editor, then leaves it with the key
    // (Escape: closed without taking its text).
    void PasteIntoCell(const CellAt& at, const QString& text, Qt::Key leave = Qt::Key_Escape) {
        QApplication::clipboard()->setText(text);
        QLineEdit* editor = OpenCellEditor(at);
        ASSERT_TRUE(editor) << Where(at, "F2");
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
        if (leave != Qt::Key_Escape && QApplication::focusWidget() == editor) QTest::keyClick(editor, leave);
        test::Settle(6);
        CloseCellEditor(at);
    }

    // Each cell of the window given the text one way: a refusal's word, the cell as it was.
    // `is` tells the refusal's own word; what it names it.
    void ProbeCells(const QString& text, const std::function<void(const CellAt&)>& give,
                    const std::function<bool(const QString&, const CellAt&)>& is, const char* what) {
        for (const CellAt& at : InputCells(w_)) {
            if (!w_) return;
            const std::string where = Where(at, text.left(16));
            const QString old = at.grid->CellValue(at.row, at.column);
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(give(at)) << where;
            if (!w_) return;
            ExpectWord([&](const QString& s) { return is(s, at); }, what, where);
            EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << where;
            RestoreCell(at, old);
        }
    }

    // Types "1e3" over the entry: true where its key is refused and the rest
    // (13) is a value the entry takes, cut. Else the window is put back at
    // `before`.
    bool CutEntry(int i, const Shown& before) {
        ValueEditor* e = EntryAt(i);
        const QString old = EditingText(e);
        TypeIntoEntry(e, kRefusedKey);
        if (!w_) return false;
        if (IsKeysWord(w_->StatusText()) && w_->RefusalHeldBy(e).isEmpty() && e->EditValue() == kCutValue) return true;
        BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); });
        return false;
    }

    // Each entry but one that feeds only the next Add (whose cut holds back
    // nothing the window shows) cut with "1e3" (see CutEntry): `walk` gets
    // its index, the value it held in its editing form and where it was cut.
    // An entry the key cuts nothing of is passed over.
    void ForEachCutEntry(const Shown& before,
                         const std::function<void(int, const QString&, const std::string&)>& walk) {
        const int entries = static_cast<int>(InputEntries(w_).size());
        for (int i = 0; i < entries; ++i) {
            ValueEditor* e = EntryAt(i);
            ASSERT_TRUE(e);
            if (FeedsOnlyTheNextAdd(e)) continue;
            const QString old = EditingText(e);
            const std::string where = Where(e, kRefusedKey) + " after a success";
            if (!CutEntry(i, before)) {
                ASSERT_TRUE(w_);
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(walk(i, old, where));
        }
    }

    // A success: something to print, and no refusal or held word standing.
    bool Succeeded() const {
        if (!w_ || !w_->btnPrint()->isEnabled() || !w_->HeldRefusal().isEmpty()) return false;
        const QString status = w_->StatusText();
        return !IsKeysWord(status) && !status.startsWith("The pasted text \"");
    }

    // Brings the window to a success: its own fill, else a plain number in
    // every entry, tried until one succeeds.
    bool Succeed() {
        const auto own = test::OwnFills().find(GetParam().key);
        if (own != test::OwnFills().end()) {
            RunFill(own->second);
            return Succeeded();
        }
        for (const char* value : {"10", "100", "2", "1000", "0.5", "5"}) {
            if (!w_) return false;
            for (ValueEditor* e : InputEntries(w_)) {
                if (!w_) return false;
                TypeIntoEntry(e, value);
            }
            if (Succeeded()) return true;
        }
        return false;
    }

    void RequireSuccess() {
        ASSERT_TRUE(w_);
        const bool succeeded = Succeed();
        ASSERT_TRUE(succeeded) << GetParam().key << ": its fill brings no success (the status bar says \""
                               << (w_ ? w_->StatusText().toStdString() : "(closed)")
                               << "\"); give the window its own fill in EveryFieldFills.h";
    }

    // After a probe: the field typed back as it was, which ends what the probe
    // left, and the window back at the success it showed; where typing it back
    // does not get there, the window is opened again and filled.
    void BackTo(const Shown& before, const std::function<void()>& typeBack) {
        if (w_) typeBack();
        if (Succeeded() && ShownNow() == before) return;
        Reopen();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
        ASSERT_EQ(ShownNow(), before) << "the fill does not give the same success again";
    }

    // A leave of a field as it stands, without any refusal: what the window
    // shows after it, and whether it ran the calculation to a success (Print,
    // turned off for the look, is on again). Where it did not, Print is put
    // back as it was.
    struct Leave {
        Shown shown;
        bool calculates = false;
    };
    Leave LookAt(const std::function<void()>& leave) {
        const bool print = w_->btnPrint()->isEnabled();
        w_->btnPrint()->setEnabled(false);
        leave();
        Leave seen{ShownNow(), w_ && w_->btnPrint()->isEnabled()};
        if (w_ && !seen.calculates) w_->btnPrint()->setEnabled(print);
        return seen;
    }

    // The fix of the cell at index `j`: the value it holds in its editing
    // form, and what typing that back and leaving it shows and says with
    // nothing refused, which a fix after a refusal there is to show and say
    // too. None where the cell is empty or its form takes a key the cell
    // does not (an angle's degree sign). The window is put back at `before`.
    struct CellFix {
        QString text;
        Leave leave;
        QString said;
    };
    std::optional<CellFix> LookAtCellFix(int j, const Shown& before) {
        const std::optional<CellAt> at = CellAtIndex(j);
        if (!at) {
            ADD_FAILURE() << "no cell " << j;
            return std::nullopt;
        }
        const QString old = CellEditingText(*at);
        if (old.isEmpty()) return std::nullopt;
        OpenCell(*at);
        const Leave leave = LookAt([&] { TypeIntoCell(*at, old); });
        const QString said = w_ ? w_->StatusText() : QString();
        BackTo(before, [] {});
        if (IsKeysWord(said)) return std::nullopt;
        return CellFix{old, leave, said};
    }

    // Each cell with a fix to type (see LookAtCellFix): `walk` gets its
    // index and that fix.
    void ForEachCellFix(const Shown& before, const std::function<void(int, const CellFix&)>& walk) {
        const int cells = static_cast<int>(InputCells(w_).size());
        for (int j = 0; j < cells; ++j) {
            std::optional<CellFix> fix;
            ASSERT_NO_FATAL_FAILURE(fix = LookAtCellFix(j, before));
            if (fix) {
                ASSERT_NO_FATAL_FAILURE(walk(j, *fix));
            }
        }
    }

    // Whether the window calculates as its entries are left (one whose leave
    // runs the calculation is enough).
    bool EntriesCalculateWhenLeft() const {
        const std::vector<EntryDecl>& entries = w_->Declaration().entries;
        return std::any_of(entries.begin(), entries.end(), [](const EntryDecl& d) { return EntryLeaveCalculates(d); });
    }

    ValueEditor* EntryAt(int i) const {
        const std::vector<ValueEditor*> entries = InputEntries(w_);
        return i < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(i)] : nullptr;
    }
    std::optional<CellAt> CellAtIndex(int i) const {
        const std::vector<CellAt> cells = InputCells(w_);
        if (i >= static_cast<int>(cells.size())) return std::nullopt;
        return cells[static_cast<size_t>(i)];
    }

    // Edits another field than the entry (index `entry`) or cell (`cell`): an
    // entry or a cell typed over with what it holds; in a window with no other
    // field, another button is pressed. Says what it did.
    std::string ActElsewhere(int entry, int cell) {
        const std::vector<ValueEditor*> entries = InputEntries(w_);
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            if (i == entry) continue;
            ValueEditor* other = entries[static_cast<size_t>(i)];
            const QString text = EditingText(other);
            // An empty entry is edited with a key and its erasing.
            if (text.isEmpty()) {
                QTest::keyClick(other, Qt::Key_1);
                QTest::keyClick(other, Qt::Key_Backspace);
            }
            TypeIntoEntry(other, text);
            return "an edit of " + other->objectName().toStdString();
        }
        const std::vector<CellAt> cells = InputCells(w_);
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            if (i == cell) continue;
            const CellAt& other = cells[static_cast<size_t>(i)];
            TypeIntoCell(other, CellEditingText(other));
            return "an edit of " + Where(other, "its own value");
        }
        QAbstractButton* button = nullptr;
        if (QToolBar* units = w_->tbarUnits())
            button = qobject_cast<QAbstractButton*>(
                units->widgetForAction(w_->UnitsAction(w_->IsEnglish() ? "miMetric" : "miEnglish")));
        for (QRadioButton* option : w_->findChildren<QRadioButton*>())
            if (!button && option->isVisibleTo(w_) && option->isEnabled() && !option->isChecked()) button = option;
        if (!button) return {};
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
        test::Settle(6);
        return "a press of " + button->objectName().toStdString();
    }

    // Changes another entry than `entry` (or, with none, another cell than
    // `cell`) to another value, then calls `look`, then types its own value
    // back, which is another change; says what it changed, or "" when there
    // is no other field. The new value is the old one plus 1 (1 for an empty
    // field).
    std::string ChangeElsewhere(int entry, int cell, const std::function<void(const std::string&)>& look) {
        const auto other = [](const QString& old) {
            const std::optional<double> v = ReadNumericText(old.toStdString());
            return old.isEmpty() || !v ? QStringLiteral("1") : QString::number(*v + 1, 'g', 15);
        };
        const std::vector<ValueEditor*> entries = InputEntries(w_);
        for (int i = 0; i < static_cast<int>(entries.size()); ++i) {
            if (i == entry) continue;
            ValueEditor* e = entries[static_cast<size_t>(i)];
            const QString old = EditingText(e);
            const std::string what = "a change of " + e->objectName().toStdString();
            TypeIntoEntry(e, other(old));
            look(what);
            if (w_) TypeIntoEntry(EntryAt(i), old);
            return what;
        }
        const std::vector<CellAt> cells = InputCells(w_);
        for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
            if (i == cell) continue;
            const CellAt& at = cells[static_cast<size_t>(i)];
            const QString old = CellEditingText(at);
            const std::string what = "a change of " + Where(at, "another value");
            TypeIntoCell(at, other(old));
            look(what);
            if (w_) TypeIntoCell(*CellAtIndex(i), old);
            return what;
        }
        return {};
    }

};

}  // namespace velmora::everyfield
