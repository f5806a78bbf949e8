// Every entry and every cell of every calculator, in both systems, meets the
// same rules. Each test runs for the windows it applies to, told from the
// windows themselves (built and loaded once, before the tests are
// registered): the entry walks for windows with entries to type into, the
// cell walks for windows with cells, the angle walks for windows with an
// angle entry or cell, the Add walk for windows with an Add.
//
// Walked as the window opens: a number beyond the largest shown, a paste
// longer than a field takes, typed letters and malformed numbers ("4..5") are
// refused, each with its own word in the status bar, and the field keeps its
// value; an angle with 60 minutes is refused with the angle message, a text
// that is no angle ("4..5", ".") with the angle kind's word.
//
// Walked after a success (each window brought to one by its fill, see
// EveryFieldFills.h; a window its fill does not satisfy fails): a refusal
// leaves no result and nothing to print, and in a window that works row by
// row it leaves the other rows; a refused key's word stands over the leave
// and over a click back into the field, with nothing worked from the cut
// value, until another field is edited, and the cut value commits in its
// column's format; the fix of a refused field takes the word away and, where
// the window calculates as its fields are left, brings the results back; a
// paste refused whole leaves the field as typed, so its leave calculates as
// usual beside the word, and one on a chosen cell changes nothing; a value a
// refused key cut changes no other field; Escape is no fix; focus alone
// changes nothing, not even a solved value's digits; an Add never copies a
// refused value. No figure stands beside a refusal or a cut value, nor do
// those a grid works beside its typed columns. A units switch asked for
// while a refusal stands acts on its first click, converts every accepted
// value and leaves a refused text as typed, with nothing worked from it.
// Each window is its own test, so the walk runs in parallel.
#include "EveryFieldFills.h"
#include "WindowTestSupport.h"
#include "WindowWalk.h"

#include "frame/core/Checked.h"
#include "frame/core/EntryRules.h"
#include "frame/core/EntryText.h"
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

namespace velmora {
namespace {

const QString kTooLarge = QStringLiteral("10000000000000");
const QString kTooLargeOdd = QStringLiteral("123456789012345");
const QString kLongPaste = QString(41, QChar('7'));
const QString kLetters = QStringLiteral("abc");
const QString kAngleMessage = QStringLiteral("Invalid Angle: Minutes and seconds must be less than 60.");
// Digits, points and minus signs that make no number. Every such text takes
// the frame's one path; the core checks' table holds the other shapes.
const QStringList kMalformed = {"4..5", "--3"};
// A key no number field takes between two it takes: "13" is left.
const QString kRefusedKey = QStringLiteral("1e3");
const QString kCutValue = QStringLiteral("13");
// A paste no number column takes whole: its "$" is no key of any.
const QString kNoNumberPaste = QStringLiteral("$8000");
// Texts that are no angle, and the angle kind's word on them.
const QStringList kMalformedAngles = {"4..5", "."};
const QString kNoAngleMessage = QStringLiteral("Invalid Angle: Must be in d.mmss format.");

// The word on a key the field does not take.
bool IsKeysWord(const QString& status) {
    return status.startsWith("This entry takes ") || status.startsWith("This cell takes ");
}
bool IsTooLargeWord(const QString& status, const char* field) {
    return status.startsWith("Invalid value: too large. ") && status.contains(QLatin1String(field));
}
bool IsLongPasteWord(const QString& status) {
    return status.startsWith("The pasted text \"") && status.contains(" is longer than ");
}
// What a malformed number in the named field is refused with: the frame's
// word, or the kind's own check's where it has one.
QStringList NotANumberWords(const QString& kind, const QString& fieldName, const QString& text) {
    const QString name = FieldNameOf(fieldName);
    QStringList words{QString::fromStdString(NotANumberMessage(name.toStdString()))};
    const EntryCheck check = CheckEntry(kind.toStdString(), text.toStdString(), name.toStdString());
    if (check.outcome == EntryCheck::Refused) words << QString::fromStdString(check.message);
    return words;
}

// A number as a table shows it (thousands commas allowed): a result, not a caption.
bool IsNumberText(const QString& text) {
    bool ok = false;
    QString(text).remove(',').trimmed().toDouble(&ok);
    return ok;
}

// A figure as a table shows it: a number, or a station ("12+12.13").
bool IsFigureText(const QString& text) {
    static const QRegularExpression station(QStringLiteral("^-?\\d+\\+\\d+(\\.\\d*)?$"));
    return IsNumberText(text) || station.match(text.trimmed()).hasMatch();
}

bool IsAngleKind(const QString& kind) { return kind == "Angle" || kind == "PositiveAngle" || kind == "Bearing"; }

// A cell of a column whose caption names an angle holds one.
bool IsAngleColumn(const Grid* grid, int column) {
    const QString caption = grid->ColumnCaption(column);
    for (const char* word : {"Bearing", "Azimuth", "Delta", "Angle", "Deflection"})
        if (caption.contains(QLatin1String(word), Qt::CaseInsensitive)) return true;
    return false;
}

// A cell of a column of an angle kind holds one.
bool IsAngleCell(const Grid* grid, int column) { return IsAngleKind(ColumnKind(*grid, column)); }

// The entries a user types into, in the window's order.
std::vector<ValueEditor*> InputEntries(ToolForm* w) {
    std::vector<ValueEditor*> found;
    for (ValueEditor* e : w->findChildren<ValueEditor*>())
        if (!e->IsResult() && e->isVisibleTo(w) && e->isEnabled() && !e->isReadOnly()) found.push_back(e);
    return found;
}

using test::CellAt;
using test::WalkCase;

// One cell of each column that takes typing (the first such row), in every
// grid the window shows.
std::vector<CellAt> InputCells(ToolForm* w) {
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
std::vector<QAbstractButton*> AddActions(ToolForm* w) {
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
};

// Every calculator, built and loaded as it opens but never shown (the
// QApplication exists before the tests are registered), in the table's order.
const std::vector<std::pair<std::string, Offers>>& Offered() {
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
            o.angleFields = o.angles || std::any_of(editors.begin(), editors.end(), [w](ValueEditor* e) {
                                return !e->IsResult() && e->isVisibleTo(w) && IsAngleKind(e->Tag());
                            });
            o.adds = !AddActions(w).empty();
            o.units = w->HasUnits() && w->tbarUnits();
            all.emplace_back(info.key, o);
        }
        return all;
    }();
    return offered;
}

// Both systems of every calculator the test applies to.
std::vector<WalkCase> CasesWhere(const std::function<bool(const Offers&)>& applies) {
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

void PrintTo(const Shown& shown, std::ostream* out) {
    QStringList texts;
    for (const QString& text : shown.texts)
        if (!QString(text).remove('|').isEmpty()) texts << text;
    *out << "Print " << (shown.print ? "enabled" : "disabled") << "; " << texts.join(" / ").toStdString();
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
const OpenFault kOpenFaults[] = {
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

std::string FieldOf(const ValueEditor* e) { return e->objectName().toStdString(); }
std::string FieldOf(const CellAt& at) {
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

    // No result stands (a refusal or a held word is no answer to report).
    // With copiesAllowed, a result field showing what an entry holds (a
    // window's copy of its entries) is no result, unless the entry holds a
    // value it refused. The records an Add wrote (a traverse's log, a list of
    // conversions) stand: only what a calculation shows goes. In a grid the
    // user types into, what its read-only columns show beside the typed ones
    // (volumes beside stations and areas) is worked from the fields and goes
    // too; a row's label there is no figure.
    void ExpectNoResult(const std::string& where, bool copiesAllowed = false) const {
        EXPECT_FALSE(w_->btnPrint()->isEnabled()) << where << ": Print enabled";
        QStringList entered;
        if (copiesAllowed)
            for (ValueEditor* e : InputEntries(w_))
                if (w_->RefusalHeldBy(e).isEmpty()) entered << e->EditValue();
        for (ValueEditor* r : w_->findChildren<ValueEditor*>()) {
            // Words a window writes beside its results (a mode, a heading) are
            // no result, nor is a copy of what an entry took.
            if ((r->IsResult() && !entered.contains(r->EditValue())) || ShowsSolution(r)) {
                EXPECT_FALSE(IsNumberText(r->EditValue())) << where << ": " << r->objectName().toStdString()
                                                           << " still shows \"" << r->EditValue().toStdString() << "\"";
            }
        }
        const bool records = !AddActions(w_).empty();
        for (Grid* g : w_->findChildren<Grid*>()) {
            if (records && !w_->Declaration().calculatedTables.contains(g->objectName())) continue;
            const bool typed = g->HasEditableColumn();
            for (int c = 0; c < g->ColumnCount(); ++c) {
                if (typed && !IsWorkedColumn(g, c)) continue;
                for (int r = 0; r < g->RowCount(); ++r) ExpectNoFigureIn(g, r, c, where);
            }
        }
    }

    // A read-only column shown beside the columns the user types into.
    static bool IsWorkedColumn(const Grid* g, int column) {
        return g->Column(column).readOnly && g->ColumnShown(column);
    }

    static void ExpectNoFigureIn(const Grid* g, int row, int column, const std::string& where) {
        EXPECT_FALSE(IsFigureText(g->CellText(row, column)))
            << where << ": " << g->objectName().toStdString() << " cell (" << row << ", " << column << ") \""
            << g->ColumnCaption(column).toStdString() << "\" still shows \"" << g->CellText(row, column).toStdString()
            << "\"";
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

    static bool ShowsSolution(const ValueEditor* e) {
        return !e->IsResult() && e->IsSolved() && (!e->isEnabled() || e->IsLocked());
    }

    Shown ShownNow() const {
        Shown shown;
        for (ValueEditor* e : w_->findChildren<ValueEditor*>())
            if (e->IsResult() || ShowsSolution(e)) shown.texts << e->objectName() + "=" + e->EditValue();
        for (ResultLabel* label : w_->findChildren<ResultLabel*>()) shown.texts << label->text();
        for (QPlainTextEdit* memo : w_->findChildren<QPlainTextEdit*>()) shown.texts << memo->toPlainText();
        for (Grid* g : w_->findChildren<Grid*>())
            for (int r = 0; r < g->RowCount(); ++r) shown.texts << g->RowTexts(r).join('|');
        for (QListWidget* list : w_->findChildren<QListWidget*>()) shown.texts << test::ItemTexts(list);
        shown.print = w_->btnPrint()->isEnabled();
        return shown;
    }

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
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        e->selectAll();
        if (text.isEmpty() && !e->text().isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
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

    // A success: something to print, and no refusal or held word standing.
    bool Succeeded() const {
        if (!w_ || !w_->btnPrint()->isEnabled() || !w_->HeldRefusal().isEmpty()) return false;
        const QString status = w_->StatusText();
        return !IsKeysWord(status) && !status.startsWith("The pasted text \"");
    }

    void RunFill(const test::Fill& fill) {
        for (const test::FillStep& step : fill.steps) {
            if (!w_) return;
            const QString name = QString::fromStdString(step.name);
            const QString text = QString::fromStdString(step.text);
            switch (step.kind) {
            case test::FillStep::Kind::Type: {
                auto* e = w_->findChild<ValueEditor*>(name);
                ASSERT_TRUE(e) << "the fill's entry " << step.name;
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
                break;
            }
            case test::FillStep::Kind::Click: {
                auto* b = w_->findChild<QAbstractButton*>(name);
                ASSERT_TRUE(b && b->isEnabled()) << "the fill's button " << step.name << " is missing or disabled";
                // Where its caption or indicator is, as the mouse would.
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                test::Settle(6);
                break;
            }
            case test::FillStep::Kind::Cell: {
                auto* g = w_->findChild<Grid*>(name);
                ASSERT_TRUE(g) << "the fill's grid " << step.name;
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell({g, step.row, step.column}, text));
                break;
            }
            case test::FillStep::Kind::Pick: {
                auto* box = w_->findChild<QComboBox*>(name);
                ASSERT_TRUE(box && step.row < box->count()) << "the fill's list box " << step.name;
                box->setCurrentIndex(step.row);
                test::Settle(4);
                break;
            }
            }
        }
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

    // Whether the window calculates as its entries are left (one whose leave
    // runs the calculation is enough).
    bool EntriesCalculateWhenLeft() const {
        for (const FieldDecl& d : w_->Declaration().entries)
            if (d.leave == LeaveRule::CheckThenCalculate || d.leave == LeaveRule::CalculateThenCheck ||
                d.leave == LeaveRule::CalculateIfAccepted || d.leave == LeaveRule::CalculateOnly)
                return true;
        return false;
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

};

// ---------------------------------------------------------------------------
// The entries, as the window opens.

class EveryEntry : public Walk {};

TEST_P(EveryEntry, RefusesTooLargeAndLongPastes) {
    ASSERT_TRUE(w_);
    const std::vector<ValueEditor*> entries = InputEntries(w_);
    ASSERT_FALSE(entries.empty()) << "no entry to type into";
    for (ValueEditor* e : entries) {
        const QString old = e->EditValue();
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kTooLarge));
        // An angle's own range check speaks first ("Must be less than 360").
        if (!IsAngleKind(e->Tag()))
            ExpectWord([](const QString& s) { return IsTooLargeWord(s, "entry"); }, "the too-large word", Where(e, kTooLarge));
        ExpectEntryKept(e, old, Where(e, kTooLarge));
        Restore(e, old);

        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, kLongPaste));
        ExpectWord(IsLongPasteWord, "the too-long paste word", Where(e, "a pasted 41-digit number"));
        EXPECT_EQ(e->EditValue(), old) << Where(e, "a pasted 41-digit number");
        Restore(e, old);

        if (IsAngleKind(e->Tag())) {
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, "10.6000"));
            EXPECT_EQ(w_->StatusText(), kAngleMessage) << Where(e, "10.6000");
            ExpectEntryKept(e, old, Where(e, "10.6000"));
            Restore(e, old);
        }
    }
}

TEST_P(EveryEntry, RefusesTypedLetters) {
    ASSERT_TRUE(w_);
    const std::vector<ValueEditor*> entries = InputEntries(w_);
    ASSERT_FALSE(entries.empty()) << "no entry to type into";
    for (ValueEditor* e : entries) {
        const QString old = e->EditValue();
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kLetters));
        ExpectWord(IsKeysWord, "the word on the keys it takes", Where(e, kLetters));
        ExpectEntryKept(e, old, Where(e, kLetters));
        Restore(e, old);
    }
}

TEST_P(EveryEntry, RefusesMalformedNumbers) {
    ASSERT_TRUE(w_);
    const std::vector<ValueEditor*> entries = InputEntries(w_);
    ASSERT_FALSE(entries.empty()) << "no entry to type into";
    for (ValueEditor* e : entries) {
        const QString old = e->EditValue();
        for (const QString& text : kMalformed) {
            const std::string where = Where(e, text);
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
            ASSERT_TRUE(w_);
            ExpectNotANumberWord(e, text, where);
            // A key it does not take leaves the rest, which may be a number.
            if (!IsKeysWord(w_->StatusText())) ExpectEntryKept(e, old, where);
            ExpectNoResult(where, true);
            Restore(e, old);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryEntry,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.entries; })), test::WalkCaseName);

// ---------------------------------------------------------------------------
// The cells, as the window opens.

class EveryCell : public Walk {};

TEST_P(EveryCell, RefusesTooLargeAndLongPastes) {
    ASSERT_TRUE(w_);
    const std::vector<CellAt> cells = InputCells(w_);
    ASSERT_FALSE(cells.empty()) << "no cell to type into";
    for (const CellAt& at : cells)
        EXPECT_TRUE(at.grid->Column(at.column).numeric) << Where(at, "nothing") << ": a cell that takes typing is no number";
    const auto tooLarge = [](const QString& s, const CellAt&) { return IsTooLargeWord(s, "cell"); };
    ProbeCells(kTooLarge, [this](const CellAt& at) { TypeIntoCell(at, kTooLarge); }, tooLarge, "the too-large word");
    ProbeCells(kTooLargeOdd, [this](const CellAt& at) { TypeIntoCell(at, kTooLargeOdd); }, tooLarge, "the too-large word");
    ProbeCells(kLongPaste, [this](const CellAt& at) { PasteIntoCell(at, kLongPaste); },
               [](const QString& s, const CellAt&) { return IsLongPasteWord(s); }, "the too-long paste word");
}

TEST_P(EveryCell, RefusesTypedAndPastedLetters) {
    ASSERT_TRUE(w_);
    ASSERT_FALSE(InputCells(w_).empty()) << "no cell to type into";
    ProbeCells(kLetters, [this](const CellAt& at) { TypeIntoCell(at, kLetters); },
               [](const QString& s, const CellAt&) { return IsKeysWord(s); }, "the word on the keys it takes");
    ProbeCells("12\t5", [this](const CellAt& at) { PasteIntoCell(at, "12\t5"); },
               [](const QString& s, const CellAt&) { return s.startsWith("The pasted text \"") && s.contains(" is not a number for "); },
               "the word on a paste that is no number");
}

TEST_P(EveryCell, RefusesMalformedNumbers) {
    ASSERT_TRUE(w_);
    const std::vector<CellAt> cells = InputCells(w_);
    ASSERT_FALSE(cells.empty()) << "no cell to type into";
    for (const QString& text : kMalformed) {
        for (const CellAt& at : cells) {
            const std::string where = Where(at, text);
            const QString old = at.grid->CellValue(at.row, at.column);
            w_->SetStatusText({});
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, text));
            ASSERT_TRUE(w_);
            ExpectCellNotANumberWord(at, where);
            if (!IsKeysWord(w_->StatusText())) {
                EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << where;
            }
            ExpectNoResult(where);
            RestoreCell(at, old);
        }
    }
}

// The editing shortcuts reach every cell editor, whatever keys its column takes.
TEST_P(EveryCell, EditingKeysWork) {
    ASSERT_TRUE(w_);
    const std::vector<CellAt> cells = InputCells(w_);
    ASSERT_FALSE(cells.empty()) << "no cell to type into";
    for (const CellAt& at : cells) {
        const std::string where = Where(at, "the editing keys");
        const QString old = at.grid->CellValue(at.row, at.column);
        QLineEdit* editor = OpenCellEditor(at);
        ASSERT_TRUE(editor) << where;
        editor->clear();
        QTest::keyClicks(editor, "12");
        ASSERT_EQ(editor->text(), "12") << where;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(editor->selectedText(), "12") << where << ": Ctrl+A";
        QApplication::clipboard()->clear();
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), "12") << where << ": Ctrl+C";
        QTest::keyClick(editor, Qt::Key_X, Qt::ControlModifier);
        EXPECT_EQ(editor->text(), "") << where << ": Ctrl+X";
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(editor->text(), "12") << where << ": Ctrl+V";
        QTest::keyClicks(editor, "3");
        QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(editor->text(), "12") << where << ": Ctrl+Z";
        QTest::keyClick(editor, Qt::Key_Escape);
        test::Settle(2);
        RestoreCell(at, old);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryCell,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.cells; })), test::WalkCaseName);

class EveryAngleCell : public Walk {};

TEST_P(EveryAngleCell, RefusesSixtyMinutes) {
    ASSERT_TRUE(w_);
    int angles = 0;
    for (const CellAt& at : InputCells(w_)) {
        if (!IsAngleColumn(at.grid, at.column)) continue;
        ++angles;
        const QString old = at.grid->CellValue(at.row, at.column);
        w_->SetStatusText({});
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(at, "10.6000"));
        EXPECT_EQ(w_->StatusText(), kAngleMessage) << Where(at, "10.6000");
        EXPECT_EQ(at.grid->CellValue(at.row, at.column), old) << Where(at, "10.6000");
        RestoreCell(at, old);
    }
    EXPECT_GT(angles, 0) << "no angle cell to type into";
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryAngleCell,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.angleCells; })), test::WalkCaseName);

// ---------------------------------------------------------------------------
// A text that is no angle ("4..5", ".") is refused in every angle entry and
// angle cell with the angle kind's word, as the window opens and after a
// success: the field keeps its value (an entry may hold the refused text for
// correction, its refusal standing) and no result stands.

class EveryAngleField : public Walk {
protected:
    // The entries and cells of an angle kind, by their index among the fields
    // typed into, so that they are found again in a window opened anew.
    std::vector<int> AngleEntries() const {
        std::vector<int> found;
        const std::vector<ValueEditor*> entries = InputEntries(w_);
        for (int i = 0; i < static_cast<int>(entries.size()); ++i)
            if (IsAngleKind(entries[static_cast<size_t>(i)]->Tag())) found.push_back(i);
        return found;
    }
    std::vector<int> AngleCells() const {
        std::vector<int> found;
        const std::vector<CellAt> cells = InputCells(w_);
        for (int j = 0; j < static_cast<int>(cells.size()); ++j)
            if (IsAngleCell(cells[static_cast<size_t>(j)].grid, cells[static_cast<size_t>(j)].column))
                found.push_back(j);
        return found;
    }

    // Each angle field open to typing given each text that is no angle;
    // `success` is what the window showed before, to come back to after each
    // probe (none as it opens).
    void WalkMalformedAngles(const std::optional<Shown>& success) {
        const std::vector<int> entries = AngleEntries();
        const std::vector<int> cells = AngleCells();
        const std::string after = success ? " after a success" : "";
        for (int i : entries) {
            for (const QString& text : kMalformedAngles) {
                ValueEditor* e = EntryAt(i);
                ASSERT_TRUE(e);
                const QString kept = e->EditValue();
                const QString old = EditingText(e);  // the same value in its editing form
                const std::string where = Where(e, text) + after;
                w_->SetStatusText({});
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
                ASSERT_TRUE(w_);
                EXPECT_EQ(w_->StatusText(), kNoAngleMessage) << where;
                // Its value in either form, or the refused text held beside its word.
                const QString now = e->EditValue();
                EXPECT_TRUE(now == kept || now == old || now == text)
                    << where << ": holds \"" << now.toStdString() << "\" in place of \"" << kept.toStdString() << "\"";
                ExpectNoResult(where, true);
                if (success) {
                    ASSERT_NO_FATAL_FAILURE(BackTo(*success, [&] { TypeIntoEntry(EntryAt(i), old); }));
                } else {
                    Restore(e, kept);
                }
            }
        }
        for (int j : cells) {
            for (const QString& text : kMalformedAngles) {
                std::optional<CellAt> at = CellAtIndex(j);
                ASSERT_TRUE(at);
                const QString old = success ? CellEditingText(*at) : QString();
                const QString kept = at->grid->CellValue(at->row, at->column);
                const QList<QStringList> rows = RowsOf(at->grid);
                const std::string where = Where(*at, text) + after;
                w_->SetStatusText({});
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, text));
                ASSERT_TRUE(w_);
                EXPECT_EQ(w_->StatusText(), kNoAngleMessage) << where;
                EXPECT_EQ(at->grid->CellValue(at->row, at->column), kept) << where;
                if (success) {
                    ExpectNoResultBeside(*at, rows, where);
                    ASSERT_NO_FATAL_FAILURE(BackTo(*success, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
                } else {
                    ExpectNoResult(where, true);
                    RestoreCell(*at, kept);
                }
            }
        }
    }
};

TEST_P(EveryAngleField, RefusesMalformedAngles) {
    ASSERT_TRUE(w_);
    ASSERT_FALSE(AngleEntries().empty() && AngleCells().empty()) << "no angle field to type into";
    WalkMalformedAngles(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, EveryAngleField,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.angles; })), test::WalkCaseName);

// After a success, the angle fields it leaves open: a mode may open one the
// window opened without, a lock close one (Offsets' line, locked for its
// points, leaves none).
class AngleFieldsAfterASuccess : public EveryAngleField {};

TEST_P(AngleFieldsAfterASuccess, RefuseMalformedAngles) {
    ASSERT_NO_FATAL_FAILURE(RequireSuccess());
    WalkMalformedAngles(ShownNow());
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, AngleFieldsAfterASuccess,
                         ::testing::ValuesIn(CasesWhere([](const Offers& o) { return o.angleFields; })),
                         test::WalkCaseName);

// ---------------------------------------------------------------------------
// Every field open after a success, in every calculator.

class AfterASuccess : public Walk {
protected:
    void SetUp() override {
        Walk::SetUp();
        ASSERT_NO_FATAL_FAILURE(RequireSuccess());
        entries_ = static_cast<int>(InputEntries(w_).size());
        cells_ = static_cast<int>(InputCells(w_).size());
        ASSERT_GT(entries_ + cells_, 0) << "its success leaves no field to type into";
    }
    // What refuses a value after a success: a malformed number in every
    // field; a number too large as well in the first entry and cell (it takes
    // the same refusal steps, which the walks before a success hold every
    // field to).
    static QStringList ProbesOf(int field) {
        return field == 0 ? QStringList{kTooLarge, kMalformed.front()} : QStringList{kMalformed.front()};
    }

    int entries_ = 0;
    int cells_ = 0;
};

// A refused value leaves no result and nothing to print; in a window that
// works row by row, a cell's refusal leaves the other rows theirs. Its word
// outlives no fix: the value the field held before, typed and left, takes the
// word out of the status bar, and the window shows what it shows for the
// values in its fields: where leaving the field calculates, what that leave
// shows; in a window that calculates as its entries are left, its results and
// Print as they were. (A text whose keys the field does not take is cut
// rather than refused, and what the cut value did stays.)
TEST_P(AfterASuccess, ARefusalLeavesNoResultUntilItsFix) {
    const Shown before = ShownNow();
    const bool windowCalculates = EntriesCalculateWhenLeft();
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const Leave leave = LookAt([&] { TypeIntoEntry(e, old); });
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        for (const QString& text : ProbesOf(i)) {
            e = EntryAt(i);
            ASSERT_TRUE(e);
            const QString shown = e->EditValue();
            const std::string where = Where(e, text) + " after a success";
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
            ASSERT_TRUE(w_);
            if (text != kTooLarge) {
                ExpectNotANumberWord(e, text, where);
            } else if (IsAngleKind(e->Tag())) {
                // An angle's own range check speaks first, in its window's words.
                const QString held = w_->RefusalHeldBy(e);
                EXPECT_FALSE(held.isEmpty()) << where << ": not refused";
                EXPECT_EQ(w_->StatusText(), held) << where;
            } else {
                ExpectWord([](const QString& s) { return IsTooLargeWord(s, "entry"); }, "the too-large word", where);
            }
            const QString word = w_->StatusText();
            // A key it does not take leaves the rest, which may be a number.
            if (!IsKeysWord(word)) ExpectEntryKept(e, shown, where);
            ExpectNoResult(where, true);

            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, old));
            const std::string fixed = where + ", then " + old.toStdString();
            EXPECT_NE(w_->StatusText(), word) << fixed << ": the refusal's word outlived the fix";
            if (IsKeysWord(word)) {
                // Cut, not refused.
            } else if (leave.calculates) {
                EXPECT_EQ(ShownNow(), leave.shown) << fixed << ": the leave did not calculate as it does";
            } else if (windowCalculates) {
                EXPECT_EQ(ShownNow(), before) << fixed << ": the results are not back as they were";
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        }
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        OpenCell(*at);
        const Leave leave = LookAt([&] { TypeIntoCell(*at, old); });
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        for (const QString& text : ProbesOf(j)) {
            at = CellAtIndex(j);
            ASSERT_TRUE(at);
            const QString value = at->grid->CellValue(at->row, at->column);
            const QList<QStringList> rows = RowsOf(at->grid);
            const std::string where = Where(*at, text) + " after a success";
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, text));
            ASSERT_TRUE(w_);
            if (text == kTooLarge)
                ExpectWord([](const QString& s) { return IsTooLargeWord(s, "cell"); }, "the too-large word", where);
            else
                ExpectCellNotANumberWord(*at, where);
            const QString word = w_->StatusText();
            if (!IsKeysWord(word)) {
                EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
            }
            ExpectNoResultBeside(*at, rows, where);

            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, old));
            const std::string fixed = where + ", then " + old.toStdString();
            EXPECT_NE(w_->StatusText(), word) << fixed << ": the refusal's word outlived the fix";
            if (leave.calculates && !IsKeysWord(word)) {
                EXPECT_EQ(ShownNow(), leave.shown) << fixed << ": the edit did not calculate as it does";
            }
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        }
    }
}

// A refused key's word stands over the leave that follows and over a click
// back into the field, and nothing is worked from the value it cut, until
// another field is edited; then the word goes. The cut value commits in its
// column's format, as the same value typed whole does.
TEST_P(AfterASuccess, ARefusedKeysWordStandsUntilAnotherEdit) {
    const Shown before = ShownNow();
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const std::string where = Where(e, kRefusedKey) + " after a success";
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, kRefusedKey));
        ASSERT_TRUE(w_);
        // The digits left may be refused as a value of their own, which then speaks.
        const QString held = w_->RefusalHeldBy(e);
        const QString word = w_->StatusText();
        ExpectWord([&](const QString& s) { return IsKeysWord(s) || (!held.isEmpty() && s == held); },
                   "the word on the refused key", where);
        ExpectNoResult(where, true);
        QTest::mouseClick(e, Qt::LeftButton);
        test::Settle(4);
        EXPECT_EQ(w_->StatusText(), word) << where << ", then a click back into it";
        ExpectNoResult(where + ", then a click back into it", true);
        if (held.isEmpty()) {
            const std::string elsewhere = ActElsewhere(i, -1);
            ASSERT_FALSE(elsewhere.empty()) << where << ": no other field or button";
            EXPECT_NE(w_->StatusText(), word) << where << ": the word stands after " << elsewhere;
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const QList<QStringList> rows = RowsOf(at->grid);
        const std::string where = Where(*at, kRefusedKey) + " after a success";
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kRefusedKey));
        ASSERT_TRUE(w_);
        const QString word = w_->StatusText();
        const QString cut = at->grid->CellText(at->row, at->column);
        ExpectWord(IsKeysWord, "the word on the refused key", where);
        ExpectNoResultBeside(*at, rows, where);
        ClickCell(*at);
        EXPECT_EQ(w_->StatusText(), word) << where << ", then a click back into it";
        ExpectNoResultBeside(*at, rows, where + ", then a click back into it");
        const std::string elsewhere = ActElsewhere(-1, j);
        ASSERT_FALSE(elsewhere.empty()) << where << ": no other field or button";
        EXPECT_NE(w_->StatusText(), word) << where << ": the word stands after " << elsewhere;
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));

        at = CellAtIndex(j);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kCutValue));
        // Typed whole, the value may take its row elsewhere (a table kept in order): it is found there.
        int typedRow = at->row;
        for (int r = 0; r < at->grid->RowCount(); ++r)
            if (at->grid->CellValue(r, at->column) == kCutValue) typedRow = r;
        EXPECT_EQ(cut, at->grid->CellText(typedRow, at->column))
            << where << ": the cut value shows otherwise than " << kCutValue.toStdString() << " typed whole";
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

// A paste refused whole leaves the field as the user typed it: its word stands
// over the leave that follows, and where leaving the field calculates, the
// window shows what that leave shows, with Print enabled.
TEST_P(AfterASuccess, ARefusedPasteLeavesAnOrdinaryLeave) {
    const Shown before = ShownNow();
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const std::string where = Where(e, "a pasted 41-digit number") + " after a success, then Tab";
        const Leave leave = LookAt([&] {
            test::FocusEntry(e);
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle(6);
        });
        const QString left = e->EditValue();
        ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, kLongPaste));
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(6);
        ASSERT_TRUE(w_);
        ExpectWord(IsLongPasteWord, "the too-long paste word", where);
        EXPECT_EQ(e->EditValue(), left) << where;
        if (leave.calculates) {
            EXPECT_EQ(ShownNow(), leave.shown) << where << ": the leave did not calculate as it does";
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
    }
    for (int j = 0; j < cells_; ++j) {
        const std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const std::string where = Where(*at, "a pasted 41-digit number") + " after a success, then Enter";
        const Leave leave = LookAt([&] {
            if (QLineEdit* editor = OpenCellEditor(*at)) QTest::keyClick(editor, Qt::Key_Return);
            test::Settle(6);
            CloseCellEditor(*at);
        });
        const QString left = at->grid->CellValue(at->row, at->column);
        ASSERT_NO_FATAL_FAILURE(PasteIntoCell(*at, kLongPaste, Qt::Key_Return));
        ASSERT_TRUE(w_);
        ExpectWord(IsLongPasteWord, "the too-long paste word", where);
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), left) << where;
        if (leave.calculates) {
            EXPECT_EQ(ShownNow(), leave.shown) << where << ": the leave did not calculate as it does";
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

// A paste refused whole changes nothing, whichever way it arrives: onto a
// cell chosen but not opened (Ctrl+V on the grid), it is refused with its
// word, the cell keeps its value, and after the Tab that follows the window
// shows what it showed, its word standing.
TEST_P(AfterASuccess, ARefusedPasteOnAChosenCellChangesNothing) {
    const Shown before = ShownNow();
    const auto pasteThenTab = [this](const CellAt& at, const QString& text) {
        QApplication::clipboard()->setText(text);
        OpenCell(at);
        ASSERT_EQ(QApplication::focusWidget(), at.grid) << Where(at, text) << ": the cell is not chosen";
        if (!text.isEmpty()) QTest::keyClick(at.grid, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
    };
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        // Where choosing the cell is a window's own step (a row copied into the
        // entries), the paste is held to what choosing it and Tab show.
        Shown expected = before;
        if (OpenFaultIn(FieldOf(*at), Check::FocusChangesNothing)) {
            ASSERT_NO_FATAL_FAILURE(pasteThenTab(*at, {}));
            QTest::keyClick(at->grid, Qt::Key_Tab);
            test::Settle(6);
            expected = ShownNow();
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            at = CellAtIndex(j);
        }
        const std::string where = Where(*at, kNoNumberPaste) + " pasted on the chosen cell after a success";
        const QString value = at->grid->CellValue(at->row, at->column);
        const QString word = PasteRefusalText(kNoNumberPaste, QuantityNameOf(at->grid->ColumnCaption(at->column)));
        ASSERT_NO_FATAL_FAILURE(pasteThenTab(*at, kNoNumberPaste));
        ASSERT_TRUE(w_);
        EXPECT_EQ(w_->StatusText(), word) << where;
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        test::Settle(6);
        ASSERT_TRUE(w_);
        EXPECT_EQ(w_->StatusText(), word) << where << ", then Tab";
        EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where << ", then Tab";
        EXPECT_EQ(ShownNow(), expected) << where << ", then Tab";
        CloseCellEditor(*at);
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
    }
}

// A value a refused key cut ("1e3" left as 13) changes only its own field:
// no rule of the window (a cell that takes another's value when it is
// greater, a row kept in order, an entry or result copied from it) reads it,
// and typing the old value back leaves the others as they were too. The
// other fields are held to what the same keys with the field's own value
// leave them (where the focus moves on to another row, a window may show that
// row in its entries).
TEST_P(AfterASuccess, ACutValueChangesOnlyItsField) {
    const Shown before = ShownNow();
    const auto results = [this] {
        Held held;
        for (ValueEditor* r : w_->findChildren<ValueEditor*>())
            if (r->IsResult()) held[FieldOf(r)] = r->EditValue();
        return held;
    };
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const std::string field = FieldOf(e);
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, old));
        const Held plain = InputsNow();
        const Held shown = results();
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        const std::string where = Where(EntryAt(i), kRefusedKey) + " after a success";
        const std::set<std::string> figures = FiguresFromEntries();
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(EntryAt(i), kRefusedKey));
        ASSERT_TRUE(w_);
        // Only a cut is walked: a field that takes the whole text or refuses it cuts nothing.
        if (IsKeysWord(w_->StatusText())) {
            ExpectOthersAsTheyWere(plain, field, where, {}, figures);
            for (const auto& [result, value] : results()) {
                const auto was = shown.find(result);
                if (was == shown.end() || was->second != value) {
                    EXPECT_FALSE(IsNumberText(value)) << where << ": " << result << " shows \"" << value.toStdString()
                                                      << "\", worked from the cut value";
                }
            }
            ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(EntryAt(i), old));
            ExpectOthersAsTheyWere(plain, field, where + ", then " + old.toStdString());
        }
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const std::string field = CellName(*at);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, old));
        const Held plain = InputsNow();
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        at = CellAtIndex(j);
        const std::string where = Where(*at, kRefusedKey) + " after a success";
        // Where either typed cell of a row is worked from the other, the row's other cells go with the cut.
        const std::string worked =
            w_->Declaration().figuresInTypedColumns && at->grid == w_->dxGrid1()
                ? at->grid->objectName().toStdString() + " cell (" + std::to_string(at->row) + ", "
                : std::string();
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, kRefusedKey));
        ASSERT_TRUE(w_);
        ExpectWord(IsKeysWord, "the word on the refused key", where);
        ExpectOthersAsTheyWere(plain, field, where, worked);
        ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, old));
        ExpectOthersAsTheyWere(plain, field, where + ", then " + old.toStdString());
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

// Escape is no fix: after a refused value, Escape in the entry the focus came
// back to, or on the grid, leaves the refusal's word, the field as the
// refusal left it, and no result.
TEST_P(AfterASuccess, EscapeIsNoFix) {
    const Shown before = ShownNow();
    const QString text = kMalformed.front();
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const QString old = EditingText(e);
        const std::string where = Where(e, text) + " after a success, then Escape";
        ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
        ASSERT_TRUE(w_);
        ExpectNotANumberWord(e, text, where);
        const QString word = w_->StatusText();
        // A key it does not take cuts the text, which is left as any value is.
        if (!IsKeysWord(word)) {
            EXPECT_TRUE(e->hasFocus()) << where << ": the focus did not come back";
        }
        const QString held = e->EditValue();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus) << where;
        QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(4);
        ASSERT_TRUE(w_);
        EXPECT_EQ(w_->StatusText(), word) << where;
        EXPECT_EQ(e->EditValue(), held) << where;
        ExpectNoResult(where, true);
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        const QString value = at->grid->CellValue(at->row, at->column);
        const QList<QStringList> rows = RowsOf(at->grid);
        const std::string where = Where(*at, text) + " after a success, then Escape";
        OpenCell(*at);
        ASSERT_NO_FATAL_FAILURE(test::TypeKeysIntoFocus(text, Qt::Key_Return));
        ASSERT_TRUE(w_);
        ExpectCellNotANumberWord(*at, where);
        const QString word = w_->StatusText();
        QWidget* focus = QApplication::focusWidget();
        if (!focus || (focus != at->grid && !at->grid->isAncestorOf(focus))) focus = at->grid;
        QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(4);
        ASSERT_TRUE(w_);
        EXPECT_EQ(w_->StatusText(), word) << where;
        if (!IsKeysWord(word)) {
            EXPECT_EQ(at->grid->CellValue(at->row, at->column), value) << where;
        }
        ExpectNoResultBeside(*at, rows, where);
        CloseCellEditor(*at);
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
    }
}

// Focus alone is no edit: clicking or tabbing into a field and out again
// leaves the results, Print and the status bar as they were, and every entry
// and result field its value and shown text, a solved value's full digits
// among them (Man-made Channels' flow holds 131.32686095058, shown 131.327).
// The entries are walked first, from the success as it stands, its solved
// values among them.
TEST_P(AfterASuccess, FocusAloneChangesNothing) {
    const Shown before = ShownNow();
    const QString status = w_->StatusText();
    // Each field is read while another has the focus (the one being edited
    // shows its value in its editing form): an entry that has the focus as
    // the walk begins is first read once it is left.
    std::map<std::string, QString> fields;
    const auto expectFieldsKept = [&](const std::string& where) {
        for (ValueEditor* f : w_->findChildren<ValueEditor*>()) {
            if (!f->isVisibleTo(w_) || f->hasFocus()) continue;
            const QString now = f->EditValue() + " shown as " + f->text();
            const auto [seen, first] = fields.emplace(FieldOf(f), now);
            if (!first && now != seen->second) {
                ADD_FAILURE() << where << ": " << FieldOf(f) << " held \"" << seen->second.toStdString()
                              << "\", now \"" << now.toStdString() << "\"";
                // Told once, where it changed.
                seen->second = now;
            }
        }
    };
    expectFieldsKept("as the walk begins");
    const auto expectUnchanged = [&](const std::string& field, const std::string& where) {
        if (OpenFaultIn(field, Check::FocusChangesNothing)) return;
        EXPECT_TRUE(w_->btnPrint()->isEnabled()) << where << ": Print disabled";
        EXPECT_EQ(ShownNow(), before) << where;
        EXPECT_EQ(w_->StatusText(), status) << where;
        if (!OpenFaultIn(field, Check::FocusKeepsEntries)) expectFieldsKept(where);
    };
    for (int i = 0; i < entries_; ++i) {
        ValueEditor* e = EntryAt(i);
        ASSERT_TRUE(e);
        const std::string where = e->objectName().toStdString();
        QTest::mouseClick(e, Qt::LeftButton);
        test::Settle(4);
        ASSERT_TRUE(w_);
        expectUnchanged(FieldOf(e), where + " clicked into");
        if (entries_ > 1) {
            QTest::mouseClick(EntryAt((i + 1) % entries_), Qt::LeftButton);
        } else if (cells_ > 0) {
            ClickCell(*CellAtIndex(0));
        } else {
            QTest::keyClick(e, Qt::Key_Tab);
        }
        test::Settle(4);
        expectUnchanged(FieldOf(e), where + " clicked out of");
        ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
        test::Settle(2);
        expectUnchanged(FieldOf(e), where + " tabbed into");
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(4);
        expectUnchanged(FieldOf(e), where + " tabbed out of");
        if (OpenFaultIn(FieldOf(e), Check::FocusChangesNothing)) {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            fields.clear();
            expectFieldsKept("back at the success");
        }
    }
    for (int j = 0; j < cells_; ++j) {
        const std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const std::string where = Where(*at, "nothing");
        ClickCell(*at);
        ASSERT_TRUE(w_);
        expectUnchanged(FieldOf(*at), where + ", clicked into");
        // Out by a click into another field.
        if (cells_ > 1) {
            ClickCell(*CellAtIndex((j + 1) % cells_));
        } else if (entries_ > 0) {
            QTest::mouseClick(EntryAt(0), Qt::LeftButton);
        }
        test::Settle(4);
        expectUnchanged(FieldOf(*at), where + ", clicked out of");
        // Where it is left out, the next field starts from the success again.
        if (OpenFaultIn(FieldOf(*at), Check::FocusChangesNothing)) {
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            fields.clear();
            expectFieldsKept("back at the success");
        }
    }
}

// A refused value ("4..5" typed, a number too large pasted), then a key the
// field does not take, then the value it held typed and left: the first fix
// ends both refusals and the window shows what it shows for that value,
// whatever the field's kind (station, angle, grade, a cell).
TEST_P(AfterASuccess, TheFirstFixAfterARefusedKeyEndsBothRefusals) {
    const Shown before = ShownNow();
    const bool windowCalculates = EntriesCalculateWhenLeft();
    // Where leaving the field calculates, the fix shows what that leave shows;
    // where the window calculates as its entries are left, an entry's fix
    // brings its results back.
    const auto expectFixed = [&](const QStringList& words, const Leave& leave, bool entry, const std::string& fixed) {
        for (const QString& word : words) EXPECT_NE(w_->StatusText(), word) << fixed << ": a refusal's word outlived the fix";
        EXPECT_TRUE(w_->HeldRefusal().isEmpty()) << fixed << ": a refusal is still held";
        EXPECT_FALSE(w_->ResultsWithheld()) << fixed << ": results are still withheld";
        if (leave.calculates) {
            EXPECT_EQ(ShownNow(), leave.shown) << fixed << ": the fix did not calculate as its leave does";
        } else if (entry && windowCalculates) {
            EXPECT_EQ(ShownNow(), before) << fixed << ": the results are not back as they were";
        }
    };
    for (int i = 0; i < entries_; ++i) {
        for (const bool pasted : {false, true}) {
            ValueEditor* e = EntryAt(i);
            ASSERT_TRUE(e);
            const QString old = EditingText(e);
            // An empty entry has no value to fix it with.
            if (old.isEmpty()) continue;
            const Leave leave = LookAt([&] { TypeIntoEntry(e, old); });
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
            e = EntryAt(i);
            const QString refused = pasted ? kTooLarge : kMalformed.front();
            const std::string where = Where(e, refused) + (pasted ? " pasted" : " typed") + " after a success, then x";
            if (pasted) {
                ASSERT_NO_FATAL_FAILURE(PasteIntoEntry(e, refused));
                QTest::keyClick(e, Qt::Key_Tab);
                test::Settle(6);
            } else {
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, refused));
            }
            ASSERT_TRUE(w_);
            const QString word = w_->StatusText();
            if (w_->RefusalHeldBy(e).isEmpty()) {
                // An angle's own range or a mode's lock may take the value: nothing to fix.
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
                continue;
            }
            if (!e->hasFocus()) {
                ASSERT_NO_FATAL_FAILURE(test::FocusEntry(e));
            }
            e->end(false);
            QTest::keyClick(e, Qt::Key_X);
            test::Settle(4);
            const QString keyWord = w_->StatusText();
            e->selectAll();
            QTest::keyClicks(e, old);
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle(6);
            ASSERT_TRUE(w_);
            expectFixed({word, keyWord}, leave, true, where + ", then " + old.toStdString());
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoEntry(EntryAt(i), old); }));
        }
    }
    for (int j = 0; j < cells_; ++j) {
        std::optional<CellAt> at = CellAtIndex(j);
        ASSERT_TRUE(at);
        const QString old = CellEditingText(*at);
        if (old.isEmpty()) continue;
        OpenCell(*at);
        const Leave leave = LookAt([&] { TypeIntoCell(*at, old); });
        // A text the cell shows but takes no key of (an angle's degree sign) is no fix to type.
        const bool typeable = !IsKeysWord(w_->StatusText());
        ASSERT_NO_FATAL_FAILURE(BackTo(before, [] {}));
        if (!typeable) continue;
        for (const bool pasted : {false, true}) {
            at = CellAtIndex(j);
            const QString refused = pasted ? kTooLarge : kMalformed.front();
            const std::string where = Where(*at, refused) + (pasted ? " pasted" : " typed") + " after a success, then x";
            if (pasted) {
                ASSERT_NO_FATAL_FAILURE(PasteIntoCell(*at, refused, Qt::Key_Return));
            } else {
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*at, refused));
            }
            ASSERT_TRUE(w_);
            const QString word = w_->StatusText();
            // A column that does not take a point cuts "4..5" rather than refusing it.
            if (IsKeysWord(word)) {
                ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
                continue;
            }
            // The key the cell does not take, typed first, then the value it held.
            ASSERT_NO_FATAL_FAILURE(TypeIntoCell(*CellAtIndex(j), "x" + old));
            ASSERT_TRUE(w_);
            expectFixed({word}, leave, false, where + ", then x" + old.toStdString());
            ASSERT_NO_FATAL_FAILURE(BackTo(before, [&] { TypeIntoCell(*CellAtIndex(j), old); }));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, AfterASuccess,
                         ::testing::ValuesIn(CasesWhere([](const Offers&) { return true; })), test::WalkCaseName);

// ---------------------------------------------------------------------------
// A units switch asked for after a success while a refusal stands (a number
// too large, a malformed one, a value a refused key cut; in an entry or a
// cell): it happens on the first click of its button. A text an entry
// refused stays as typed, its refusal standing, with nothing worked from it
// and every other field converted as the same switch converts it without the
// refusal; fixed with its old value in the new system, where leaving it
// calculates, the window shows what that switch showed. A cell or entry that
// keeps its old value through a refusal and a cut value is a value: either is
// converted with the rest, and where the switch calculates again, the window
// shows what it shows with those values typed whole, Print as well. No
// failure of a run the user did not ask for shows.

class ThroughAUnitsSwitch : public Walk {
protected:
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

    // What the window shows and its fields hold after a switch.
    struct Switched {
        Shown shown;
        QString status;
        Held inputs;
    };
    Switched Now() const { return {ShownNow(), w_->StatusText(), InputsNow()}; }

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
                ExpectNoResult(where, true);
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
                ExpectAsTypedWhole(*whole, field, field, where);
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
                ExpectAsTypedWhole(*whole, CellName(*at), FieldOf(*at), where);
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
}  // namespace velmora
