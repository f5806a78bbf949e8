// Every calculator under a long run of careless use: wrong and extreme texts
// typed and pasted into entries and cells, keys the fields refuse typed in
// between, pastes refused whole, cell editors opened and left with Escape,
// undo, buttons, options, check boxes and list choices clicked in any order,
// rows deleted, the caption strip's Help and Minimize pressed, cell edit
// buttons pressed and the unit system switched back and forth. The window
// must live through it without a crash or a hang (a modal box is closed as a
// user would), and after every step nothing the program wrote may show an inf
// or nan, an exponent, a number beyond 1e12 or a number text longer than an
// entry takes. The one exception is the unknowns of the two
// simultaneous-equation windows, written as the general text of the double
// ("-1E-06", "3E-200"): they are held to that text, finite, at most fifteen
// digits and well within an entry, as the converter's fuzz target holds its
// result.
//
// Beside that, the test keeps its own account of the values a refused key cut
// (HeldValues.h), from its own steps only, and after every step holds the
// window to it: while a value is held back nothing worked from it is shown
// and Print is off; no record the user added changes but by the user's own
// edit of it, Delete Row or a units switch; and after a fix, with nothing
// held, the window shows what a fresh window of the calculator shows given
// the same fields. The runs are seeded, so a failure repeats;
// VELMORA_RANDOM_USE_SEED and VELMORA_RANDOM_USE_STEPS give longer or other
// runs by hand, and a failure says the seed, the step and the steps since the
// cut.
#include "HeldValues.h"
#include "WindowTestSupport.h"

#include "frame/core/EntryText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"
#include "fuzz/FuzzSupport.h"
#include "tools/math/EquationGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace velmora::random_use_test {
namespace {

using heldvalues::Field;
using heldvalues::HeldValues;

const QStringList kTexts = {"0",     "-5",   "1e308", "abc",         ".",     "99999999999", "",
                            "12.5",  "3",    "0.013", "45.3030",     "-0",    "1e-300",      "100",
                            "500",   "1",    "2",     "-1",          "10000", "0.5",         "359.5959",
                            "1+2",   "2+1",  "-",     "1E+200",      "7",     "1000000",     "0.0001"};

// Typed key by key: numbers whose every key a number field takes, and numbers
// with a key no number field takes between or after keys it takes, which cut
// the value ("1e3" leaves 13). Each starts with a digit, so the first key
// always replaces the text selected.
const QStringList kKeyedNumbers = {"12", "100", "0.5", "45.3030", "2", "7", "500", "10", "0.013", "1000", "25.5"};
const QStringList kCuttingTexts = {"1e3", "4q5", "2q07", "9q1", "3e5", "6q6", "7q25", "8q", "5q0.5"};
// Pastes no number field takes whole.
const QStringList kRefusedPastes = {"$8000", QString(41, QChar('7')), "abc", "1q5"};

std::vector<std::string> BuiltKeys() {
    std::vector<std::string> keys;
    for (const ToolInfo& info : ToolTable())
        if (ToolHasFactory(QString::fromLatin1(info.key))) keys.emplace_back(info.key);
    return keys;
}

template <class T>
std::vector<T*> Usable(QWidget* window) {
    std::vector<T*> found;
    for (T* w : window->findChildren<T*>())
        if (w->isVisibleTo(window) && w->isEnabled()) found.push_back(w);
    return found;
}

// What is wrong with a text the program wrote into a field; "" when nothing.
QString Unsound(const QString& text) {
    static const QRegularExpression infOrNan(QStringLiteral("\\b(inf|nan)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression exponent(QStringLiteral("\\d\\.?[eE][-+]?\\d"));
    static const QRegularExpression numberText(QStringLiteral("^[-+0-9.,]*[0-9][-+0-9.,]*$"));
    if (text.contains(infOrNan)) return "inf or nan";
    if (text.contains(exponent)) return "exponent";
    const QString trimmed = text.trimmed();
    if (!trimmed.contains(numberText)) return {};
    if (trimmed.size() > MaxEntryChars) return "longer than an entry takes";
    bool ok = false;
    const double v = QString(trimmed).remove(',').toDouble(&ok);
    if (ok && std::fabs(v) > 1e12) return "beyond 1e12";
    return {};
}

// What is wrong with the text of an unknown the equation windows solved:
// anything but the general text of a finite double ("" when empty).
QString UnsoundGeneralText(const QString& text) {
    if (text.isEmpty()) return {};
    const std::string s = text.toStdString();
    const auto value = ReadNumericText(s);
    return value && fuzz::IsGeneralText(s, *value) ? QString() : QStringLiteral("not the general text of a number");
}

// What is wrong with a converter's result: anything but a general text
// ("1E-05", "9513.55555555556"): its digits are the exact quotient's, so they
// may differ from the nearest double's general text in the last place.
QString UnsoundConvertedText(const QString& text) {
    static const QRegularExpression general(QStringLiteral("^-?(\\d+(\\.\\d+)?|\\.\\d+)(E[-+]\\d{2,3})?$"));
    if (text.isEmpty()) return {};
    if (!text.contains(general)) return QStringLiteral("not a general text");
    const QString mantissa = text.section('E', 0, 0);
    const QString digits = QString(mantissa).remove('-').remove('.').remove(QRegularExpression(QStringLiteral("^0+")));
    if (digits.size() > 15) return QStringLiteral("more than fifteen significant digits");
    return ReadNumericText(text.toStdString()) ? QString() : QStringLiteral("not a finite number");
}

// Whether the window is the converter, whose result and list are written as
// general texts.
bool IsConverter(const QWidget* window) { return window->objectName() == QStringLiteral("Conversions2"); }

// Whether the editor is one of the unknowns an equation window solves.
bool IsUnknownField(QWidget* window, const ValueEditor* e) {
    const auto* equations = qobject_cast<EquationGrid*>(window);
    if (!equations) return false;
    for (int i = 1; i <= MaxUnknowns; ++i)
        if (equations->UnknownField(i) == e) return true;
    return false;
}

QString Caption(const QAbstractButton* b) { return QString(b->text()).remove('&').trimmed(); }

bool Skipped(const QAbstractButton* b) {
    // Print opens the printer dialog, Close ends the window, the caption
    // strip's buttons have a step of their own; windows a button opens
    // elsewhere are the business of their own tests.
    const QString t = Caption(b);
    return t == "Print" || t == "Close" || t.startsWith("Open") || b->objectName() == "btnPrint" ||
           b->objectName().contains("Close") || b->objectName().startsWith("btnCaption");
}

// The kinds of step the account tells apart.
enum class StepKind {
    Edit,         // a field typed, pasted or undone into, or only focused, then left (or Escape)
    DeleteRow,    // Delete Row
    Choice,       // an option, a check box, a choice from a list, a period button
    Caption,      // the caption strip's Help or Minimize
    Units,        // a units switch
    TakesFields,  // Calculate, Solve, Add, Add and Calculate, Lock, a cell's edit button
    NewProblem,
    ListButton,  // a station list's remove or clear
    Other
};

// The buttons that take the fields as the user's input: their words, and "+" (a station's Add).
bool TakesTheFields(const QAbstractButton* b) {
    const QString caption = Caption(b);
    if (caption == "+") return true;
    const QStringList words = caption.split(' ', Qt::SkipEmptyParts);
    return std::any_of(words.begin(), words.end(), [](const QString& word) {
        return word == "Calculate" || word == "Recalculate" || word == "Solve" || word == "Add" || word == "Lock";
    });
}

// A push button that chooses a period ("Day", "Month", "Year"): a choice, as an option is.
bool IsPeriodChoice(const QAbstractButton* b) {
    const QString caption = Caption(b);
    return caption == "Day" || caption == "Month" || caption == "Year";
}

StepKind KindOfButton(const ToolForm* w, const QAbstractButton* b) {
    if (w->tbarUnits() && w->tbarUnits()->isAncestorOf(b)) return StepKind::Units;
    if (b == w->btnNewProblem()) return StepKind::NewProblem;
    if (qobject_cast<const QRadioButton*>(b) || qobject_cast<const QCheckBox*>(b) || IsPeriodChoice(b))
        return StepKind::Choice;
    if (Caption(b) == "Delete Row") return StepKind::DeleteRow;
    if (TakesTheFields(b)) return StepKind::TakesFields;
    if (b->objectName().startsWith("btnCaption")) return StepKind::Caption;
    if (b->objectName() == "btnDel" || b->objectName() == "btnDelete" || b->objectName() == "btnClear")
        return StepKind::ListButton;
    return StepKind::Other;
}

// One step of the user, as the account reads it.
struct Step {
    StepKind kind = StepKind::Other;
    QString said;
    // An edit: the field, its value and the text its box showed as the focus
    // came in, what was typed and whether a key of it was not taken, what the
    // box showed as it was left, and whether it was left with Tab or Enter.
    Field field;
    QString valueAtFocus;
    QString textAtFocus;
    bool typed = false;       // keys typed, a paste taken or an undo pressed
    bool keyRefused = false;  // a key typed was not taken
    bool undone = false;      // Ctrl+Z pressed
    QString textLeft;
    bool left = false;
    QStringList rowBefore;  // an edited cell's row as it showed before the step
    // Delete Row: the grids' rows and focused rows before the press.
    std::map<QString, std::pair<std::vector<QStringList>, int>> gridsBefore;
    // Delete Row: the records as the press found them (choosing the row may
    // have sorted them since the step began).
    std::optional<heldvalues::Records> recordsAtPress;
    QString optionCaption;  // a choice's caption
};

// What the user typed into a grid, row by row (a figure worked into a typed column reads empty).
std::vector<QStringList> TypedRows(const ToolForm* w, const Grid* g) {
    std::vector<QStringList> rows;
    for (int r = 0; r < g->RowCount(); ++r) {
        QStringList row;
        for (int c = 0; c < g->ColumnCount(); ++c)
            row << (heldvalues::HoldsTyping(w, g, r, c) ? g->CellValue(r, c) : QString());
        rows.push_back(row);
    }
    return rows;
}

// Rows without their trailing empty ones.
std::vector<QStringList> Trimmed(std::vector<QStringList> rows) {
    while (!rows.empty() && heldvalues::IsEmptyRecord(rows.back())) rows.pop_back();
    return rows;
}

class CarelessUse {
public:
    CarelessUse(QString key, unsigned seed)
        : key_(std::move(key)), seed_(seed), random_(static_cast<unsigned>(qHash(key_)) ^ seed) {}

    void Run(int steps) {
        // New Problem opens the calculator again, as the program does.
        const ToolFormServices services = FormServices();
        FormServices().restartTool = [this](QWidget*) { restartAsked_ = true; };
        // The caption strip's Help asks for the page; no browser is opened here.
        FormServices().showHelpPage = [](QWidget*, const QString&) {};
        // A modal box (a row solver's refusal) is answered as soon as it shows.
        QTimer closer;
        test::AnswerModalBoxes(closer);
        Walk(steps);
        closer.stop();
        delete w_.data();
        FormServices() = services;
    }

private:
    void Walk(int steps) {
        w_ = test::OpenByKey<ToolForm>(key_);
        ASSERT_TRUE(w_);
        for (step_ = 0; step_ < steps && w_ && !::testing::Test::HasFatalFailure(); ++step_) {
            const heldvalues::Records before = heldvalues::RecordsIn(w_, userValues_);
            focusedBefore_.clear();
            for (Grid* g : w_->findChildren<Grid*>()) focusedBefore_[g->objectName()] = g->FocusedRow();
            entriesBefore_.clear();
            for (ValueEditor* e : w_->findChildren<ValueEditor*>())
                if (!e->IsResult()) entriesBefore_.emplace_back(e, e->EditValue());
            Step step = TakeStep();
            test::Settle(8);
            ASSERT_TRUE(w_) << Where() << ": the window closed itself after " << step.said.toStdString();
            log_ << QStringLiteral("%1: %2").arg(step_).arg(step.said);
            if (restartAsked_) {
                restartAsked_ = false;
                delete w_.data();
                w_ = test::OpenByKey<ToolForm>(key_);
                ASSERT_TRUE(w_);
            }
            ExpectSoundNumbers();
            Account(step, before);
            if (trace_) Trace();
        }
    }

    // --- The steps -----------------------------------------------------------
    Step ChooseAndTake() {
        const int action = Pick(24);
        if (action < 3) return InsertIntoEntry();
        if (action < 5) return InsertIntoCell();
        if (action < 7) return TypeIntoEntry(Pick(2) == 0);
        if (action < 9) return TypeIntoCell(Pick(2) == 0);
        if (action < 10) return EscapeInACell();
        if (action < 12) return RefusedPaste();
        if (action < 13) return Undo();
        if (action < 14) return FocusOnly();
        if (action < 17) return PressAButton();
        if (action < 19) return Choose();
        if (action < 20) return DeleteRow();
        if (action < 21) return PressACaptionButton();
        if (action < 22) return SwitchUnits();
        return InsertIntoEntry();
    }
    // A step that finds nothing to act on (no cell in the window, no held
    // field to pick) is chosen again. Now and then the user fills the window
    // as it succeeds (its fill, see EveryFieldFills.h, else a plain number in
    // every entry), one step at a time, so that fixes meet windows that show
    // figures.
    Step TakeStep() {
        if (pending_.empty() && Pick(30) == 0) PlanAFill();
        if (!pending_.empty()) {
            const std::function<Step()> next = pending_.front();
            pending_.pop_front();
            if (Step s = next(); !s.said.isEmpty()) return s;
        }
        for (int tries = 0; tries < 8; ++tries)
            if (Step s = ChooseAndTake(); !s.said.isEmpty()) return s;
        Step s;
        s.said = "nothing to do";
        return s;
    }

    void PlanAFill() {
        const auto own = test::OwnFills().find(key_.toStdString());
        if (own == test::OwnFills().end()) {
            const QString value = PickOf(QStringList{"10", "100", "2", "1000", "0.5", "5"});
            for (ValueEditor* e : Entries())
                pending_.push_back([this, name = e->objectName(), value] { return GiveEntry(name, value); });
            return;
        }
        for (const test::FillStep& step : own->second.steps) {
            const QString name = QString::fromStdString(step.name);
            const QString text = QString::fromStdString(step.text);
            switch (step.kind) {
                case test::FillStep::Kind::Type:
                    pending_.push_back([this, name, text] { return GiveEntry(name, text); });
                    break;
                case test::FillStep::Kind::Cell:
                    pending_.push_back([this, name, text, row = step.row, column = step.column] {
                        return GiveCell(name, row, column, text);
                    });
                    break;
                case test::FillStep::Kind::Click:
                    pending_.push_back([this, name]() -> Step {
                        auto* b = w_->findChild<QAbstractButton*>(name);
                        return b && b->isVisibleTo(w_) && b->isEnabled() ? Press(b) : Step{};
                    });
                    break;
                case test::FillStep::Kind::Pick:
                    pending_.push_back([this, name, item = step.row]() -> Step {
                        auto* box = w_->findChild<QComboBox*>(name);
                        if (!box || item >= box->count()) return {};
                        box->setCurrentIndex(item);
                        choices_.push_back(name + "=" + QString::number(item));
                        Step s;
                        s.kind = StepKind::Choice;
                        s.said = QStringLiteral("%1 given \"%2\" from its list (a fill)").arg(name, box->currentText());
                        return s;
                    });
                    break;
            }
        }
    }

    // A fill's entry: its text put in whole, then Tab.
    Step GiveEntry(const QString& name, const QString& text) {
        auto* e = w_->findChild<ValueEditor*>(name);
        if (!e || !e->isVisibleTo(w_) || !e->isEnabled() || e->isReadOnly()) return {};
        Step s = EditOf({e});
        if (!FocusEntry(e)) return {};
        s.textAtFocus = e->text();
        e->selectAll();
        e->insert(text);
        NoteTyped(text);
        s.typed = true;
        s.textLeft = e->text();
        QTest::keyClick(e, Qt::Key_Tab);
        test::Settle(4);
        s.left = true;
        s.said = QStringLiteral("%1 given \"%2\" whole, Tab (a fill)").arg(name, text);
        return s;
    }

    // A fill's cell: its editor opened, the text put in whole, then Enter.
    Step GiveCell(const QString& name, int row, int column, const QString& text) {
        auto* g = w_->findChild<Grid*>(name);
        if (!g || row >= g->RowCount() || !g->CellEditable(row, column)) return {};
        const Field f{nullptr, g, row, column};
        Step s = EditOf(f);
        QLineEdit* editor = OpenEditor(f);
        if (!editor) return {};
        s.textAtFocus = editor->text();
        editor->selectAll();
        editor->insert(text);
        NoteTyped(text);
        s.typed = true;
        s.textLeft = editor->text();
        QTest::keyClick(editor, Qt::Key_Return);
        test::Settle(6);
        const QModelIndex at = g->EditedCell(QApplication::focusWidget());
        s.left = !(at.isValid() && at.row() == row && at.column() == column);
        CloseEditor(f);
        s.said = QStringLiteral("%1 given \"%2\" whole, Enter (a fill)").arg(f.Name(), text);
        return s;
    }

    int Pick(std::size_t n) { return n == 0 ? 0 : static_cast<int>(random_() % static_cast<unsigned>(n)); }
    template <class C>
    typename C::value_type PickOf(const C& items) {
        return items[static_cast<std::size_t>(Pick(static_cast<std::size_t>(items.size())))];
    }

    std::vector<ValueEditor*> Entries() {
        std::vector<ValueEditor*> found;
        for (ValueEditor* e : Usable<ValueEditor>(w_))
            if (!e->IsResult() && !e->isReadOnly()) found.push_back(e);
        return found;
    }
    std::vector<Field> Cells(int rows = 4) {
        std::vector<Field> found;
        for (Grid* g : Usable<Grid>(w_))
            for (int r = 0; r < std::min(g->RowCount(), rows); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c)
                    if (g->CellEditable(r, c)) found.push_back({nullptr, g, r, c});
        return found;
    }
    // A held field half the time there is one that takes the step.
    std::optional<Field> PickField(bool entries, bool cells) {
        std::vector<Field> fields;
        if (entries)
            for (ValueEditor* e : Entries()) fields.push_back({e});
        if (cells)
            for (const Field& f : Cells()) fields.push_back(f);
        if (fields.empty()) return std::nullopt;
        std::vector<Field> held;
        for (const Field& f : fields)
            if (model_.Of(f)) held.push_back(f);
        if (!held.empty() && Pick(2) == 0) return PickOf(held);
        return PickOf(fields);
    }

    Step EditOf(const Field& f) {
        Step s;
        s.kind = StepKind::Edit;
        s.field = f;
        s.valueAtFocus = f.Value();
        if (f.IsCell() && w_->Declaration().worksRowByRow && f.grid == w_->dxGrid1())
            s.rowBefore = f.grid->RowTexts(f.row);
        return s;
    }

    // The focus put in the field as Tab or a click puts it. An entry that
    // refused a value takes the focus back once as it is left: the user
    // clicks again. False where the field does not take the focus.
    [[nodiscard]] bool FocusEntry(ValueEditor* e, Qt::FocusReason reason = Qt::TabFocusReason) {
        for (int tries = 0; tries < 3 && e && !e->hasFocus(); ++tries) {
            e->setFocus(reason);
            test::Settle(3);
        }
        return e && e->hasFocus();
    }
    [[nodiscard]] bool FocusCell(const Field& f) {
        for (int tries = 0; tries < 3 && f.grid && !f.grid->hasFocus(); ++tries) {
            f.grid->setFocus(Qt::OtherFocusReason);
            test::Settle(3);
        }
        if (!f.grid || !f.grid->hasFocus()) return false;
        f.grid->SetFocusedRow(f.row);
        f.grid->SetFocusedColumn(f.column);
        test::Settle(2);
        return f.grid->hasFocus();
    }
    QLineEdit* OpenEditor(const Field& f) {
        if (!FocusCell(f)) return nullptr;
        QTest::keyClick(f.grid, Qt::Key_F2);
        test::Settle(2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return editor && f.grid && f.grid->isAncestorOf(editor) ? editor : nullptr;
    }
    // An editor still open after its step is closed with Escape.
    bool CloseEditor(const Field& f) {
        QWidget* focus = QApplication::focusWidget();
        if (!w_ || !f.grid || !focus || focus == f.grid || !f.grid->isAncestorOf(focus)) return false;
        QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(2);
        return true;
    }
    // Leaves the entry with Tab or Enter; where Enter kept the focus, Tab.
    QString LeaveEntry(ValueEditor* e) {
        const bool enter = Pick(2) == 0;
        QTest::keyClick(e, enter ? Qt::Key_Return : Qt::Key_Tab);
        test::Settle(4);
        if (w_ && enter && e && e->hasFocus()) {
            QTest::keyClick(e, Qt::Key_Tab);
            test::Settle(4);
            return "Enter, Tab";
        }
        return enter ? "Enter" : "Tab";
    }
    // Leaves the cell's editor with Tab or Enter. An editor the move opened
    // on the next cell is closed again untyped; one still open on the cell
    // itself did not take the edit.
    QString LeaveCell(Step& s) {
        const bool enter = Pick(2) == 0;
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, enter ? Qt::Key_Return : Qt::Key_Tab);
        test::Settle(6);
        const QModelIndex at = s.field.grid ? s.field.grid->EditedCell(QApplication::focusWidget()) : QModelIndex();
        s.left = !(at.isValid() && at.row() == s.field.row && at.column() == s.field.column);
        CloseEditor(s.field);
        return enter ? "Enter" : "Tab";
    }

    void NoteTyped(const QString& text) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (ok && std::isfinite(v)) typedNumbers_.push_back(v);
    }

    // A text pasted over the whole of an entry (a drop takes the same way):
    // what the field cannot hold whole is refused whole, the rest goes in
    // past its keys.
    Step InsertIntoEntry() {
        const std::vector<ValueEditor*> entries = Entries();
        if (entries.empty()) return {};
        ValueEditor* e = PickOf(entries);
        Step s = EditOf({e});
        if (!FocusEntry(e)) return {};
        s.textAtFocus = e->text();
        const QString text = PickOf(kTexts);
        PasteOverAll(e, text);
        NoteTyped(text);
        s.textLeft = e->text();
        s.typed = s.textLeft != s.textAtFocus;
        const QString leave = LeaveEntry(e);
        s.left = true;
        s.said = QStringLiteral("%1 given \"%2\" whole (pasted), %3").arg(s.field.Name(), text, leave);
        return s;
    }

    // A text put into a cell's editor whole, or the cell's edit button pressed.
    Step InsertIntoCell() {
        const std::vector<Field> cells = Cells();
        if (cells.empty()) return {};
        const Field f = PickOf(cells);
        if (f.grid->Column(f.column).editButton && Pick(3) == 0) {
            if (!FocusCell(f)) return {};
            Step s;
            s.kind = StepKind::TakesFields;
            s.said = QStringLiteral("the edit button of %1").arg(f.Name());
            fieldsTaken_ = true;
            QTest::mouseClick(f.grid->viewport(), Qt::LeftButton, {}, f.grid->EditButtonRect(f.row, f.column).center());
            return s;
        }
        Step s = EditOf(f);
        QLineEdit* editor = OpenEditor(f);
        if (!editor) return {};
        s.textAtFocus = editor->text();
        const QString text = PickOf(kTexts);
        PasteOverAll(editor, text);
        NoteTyped(text);
        s.textLeft = editor->text();
        s.typed = s.textLeft != s.textAtFocus;
        const QString leave = LeaveCell(s);
        s.said = QStringLiteral("%1 given \"%2\" whole (pasted), %3").arg(f.Name(), text, leave);
        return s;
    }

    // A text typed key by key over the whole of what the field holds.
    QString KeyedText(bool cutting, const QString& held) {
        const QStringList& texts = cutting ? kCuttingTexts : kKeyedNumbers;
        static const QRegularExpression notDigits(QStringLiteral("[^0-9]"));
        for (int tries = 0; tries < 8; ++tries) {
            const QString text = PickOf(texts);
            if (QString(text).remove(notDigits) != QString(held).remove(notDigits)) return text;
        }
        return texts.front();
    }

    Step TypeIntoEntry(bool cutting) {
        const std::optional<Field> f = PickField(true, false);
        if (!f) return {};
        ValueEditor* e = f->entry;
        Step s = EditOf(*f);
        if (!FocusEntry(e)) return {};
        s.textAtFocus = e->text();
        e->selectAll();
        const QString text = KeyedText(cutting, s.valueAtFocus);
        QTest::keyClicks(e, text);
        test::Settle(2);
        s.typed = true;
        s.textLeft = e->text();
        s.keyRefused = s.textLeft != text;
        const QString leave = LeaveEntry(e);
        s.left = true;
        s.said = QStringLiteral("%1 typed \"%2\" over \"%3\" (it showed \"%4\"), %5")
                     .arg(s.field.Name(), text, s.valueAtFocus, s.textLeft, leave);
        return s;
    }

    Step TypeIntoCell(bool cutting) {
        const std::optional<Field> f = PickField(false, true);
        if (!f) return {};
        Step s = EditOf(*f);
        if (!FocusCell(*f)) return {};
        s.textAtFocus = s.valueAtFocus;
        const QString text = KeyedText(cutting, s.valueAtFocus);
        // The first key opens the cell's editor with it.
        for (QChar ch : text)
            if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(ch));
        test::Settle(2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor || !f->grid->isAncestorOf(editor)) return {};
        s.typed = true;
        s.textLeft = editor->text();
        s.keyRefused = s.textLeft != text;
        const QString leave = LeaveCell(s);
        s.said = QStringLiteral("%1 typed \"%2\" over \"%3\" (its editor showed \"%4\"), %5")
                     .arg(f->Name(), text, s.valueAtFocus, s.textLeft, leave);
        return s;
    }

    // A cell's editor opened again (F2 or a key), typed into, and closed with Escape.
    Step EscapeInACell() {
        const std::optional<Field> f = PickField(false, true);
        if (!f) return {};
        Step s = EditOf(*f);
        const QString text = Pick(2) == 0 ? QStringLiteral("9") : PickOf(kCuttingTexts);
        QString opened;
        if (Pick(2) == 0) {
            if (!OpenEditor(*f)) return {};
            opened = "F2";
        } else {
            if (!FocusCell(*f)) return {};
            opened = "a key";
        }
        for (QChar ch : text)
            if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(ch));
        test::Settle(2);
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Escape);
        test::Settle(4);
        CloseEditor(*f);
        s.said = QStringLiteral("%1 opened with %2, \"%3\" typed, Escape").arg(f->Name(), opened, text);
        return s;
    }

    static void PasteOverAll(QLineEdit* editor, const QString& text) {
        QApplication::clipboard()->setText(text);
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        test::Settle(2);
    }

    // A paste no field takes whole: into an entry, into a cell's open editor,
    // or onto a chosen cell; then the field left, or the editor closed.
    Step RefusedPaste() {
        const QString text = PickOf(kRefusedPastes);
        QApplication::clipboard()->setText(text);
        const QString shown = text.size() > 12 ? text.left(6) + "..." : text;
        const int where = Pick(3);
        if (where == 0) {
            const std::optional<Field> f = PickField(true, false);
            if (!f) return {};
            ValueEditor* e = f->entry;
            Step s = EditOf(*f);
            if (!FocusEntry(e)) return {};
            s.textAtFocus = e->text();
            const bool whole = Pick(2) == 0;
            if (whole) e->selectAll();
            QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
            test::Settle(2);
            s.textLeft = e->text();
            s.typed = s.textLeft != s.textAtFocus;
            const QString leave = LeaveEntry(e);
            s.left = true;
            s.said = QStringLiteral("\"%1\" pasted into %2%3, %4")
                         .arg(shown, f->Name(), whole ? " over its text" : "", leave);
            return s;
        }
        const std::optional<Field> f = PickField(false, true);
        if (!f) return {};
        Step s = EditOf(*f);
        if (where == 1) {
            QLineEdit* editor = OpenEditor(*f);
            if (!editor) return {};
            s.textAtFocus = editor->text();
            QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
            test::Settle(2);
            s.textLeft = editor->text();
            s.typed = s.textLeft != s.textAtFocus;
            QString leave = "Escape";
            if (Pick(3) == 0) {
                QTest::keyClick(editor, Qt::Key_Escape);
                test::Settle(4);
                CloseEditor(*f);
            } else {
                leave = LeaveCell(s);
            }
            s.said = QStringLiteral("\"%1\" pasted into the open editor of %2, %3").arg(shown, f->Name(), leave);
            return s;
        }
        if (!FocusCell(*f)) return {};
        s.textAtFocus = s.valueAtFocus;
        QTest::keyClick(f->grid, Qt::Key_V, Qt::ControlModifier);
        test::Settle(4);
        CloseEditor(*f);
        s.textLeft = f->Value();
        s.typed = s.textLeft != s.textAtFocus;
        s.left = true;
        s.said = QStringLiteral("\"%1\" pasted onto the chosen %2").arg(shown, f->Name());
        return s;
    }

    // Ctrl+Z: in a field only focused (nothing to undo), or after a text typed
    // over it; then the field left.
    Step Undo() {
        const std::optional<Field> f = PickField(true, true);
        if (!f) return {};
        Step s = EditOf(*f);
        QLineEdit* box = nullptr;
        if (f->entry) {
            if (!FocusEntry(f->entry, Qt::BacktabFocusReason)) return {};
            box = f->entry;
        } else {
            box = OpenEditor(*f);
            if (!box) return {};
        }
        s.textAtFocus = box->text();
        QString typed;
        if (Pick(2) == 0) {
            box->selectAll();
            typed = KeyedText(Pick(2) == 0, s.valueAtFocus);
            QTest::keyClicks(box, typed);
            test::Settle(2);
            s.keyRefused = box->text() != typed;
        }
        const int undos = 1 + Pick(2);
        for (int k = 0; k < undos; ++k) QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        test::Settle(2);
        s.undone = true;
        s.typed = !typed.isEmpty() || box->text() != s.textAtFocus;
        s.textLeft = box->text();
        QString leave;
        if (f->entry) {
            leave = LeaveEntry(f->entry);
            s.left = true;
        } else {
            leave = LeaveCell(s);
        }
        s.said = QStringLiteral("%1%2, Ctrl+Z x%3 (it showed \"%4\"), %5")
                     .arg(f->Name(), typed.isEmpty() ? QString(" focused") : " typed \"" + typed + "\"")
                     .arg(undos)
                     .arg(s.textLeft, leave);
        return s;
    }

    // A field focused (a click, Tab, a cell's editor opened) and left without typing.
    Step FocusOnly() {
        const std::optional<Field> f = PickField(true, true);
        if (!f) return {};
        Step s = EditOf(*f);
        if (f->entry) {
            if (Pick(2) == 0) {
                QTest::mouseClick(f->entry, Qt::LeftButton);
                test::Settle(2);
                if (!f->entry->hasFocus()) return {};
            } else {
                if (!FocusEntry(f->entry)) return {};
            }
            s.textAtFocus = s.textLeft = f->entry->text();
            const QString leave = LeaveEntry(f->entry);
            s.left = true;
            s.said = QStringLiteral("%1 focused, %2").arg(f->Name(), leave);
            return s;
        }
        QLineEdit* editor = OpenEditor(*f);
        if (!editor) return {};
        s.textAtFocus = s.textLeft = editor->text();
        const QString leave = LeaveCell(s);
        s.said = QStringLiteral("%1 opened with F2, %2").arg(f->Name(), leave);
        return s;
    }

    // A click at a person's pace: pressed, what the moment queues run (a
    // refused entry taking the focus back), let go.
    static void Click(QAbstractButton* button) {
        QPointer<QAbstractButton> b(button);
        const QPoint at(6, b->height() / 2);
        QTest::mousePress(b, Qt::LeftButton, {}, at);
        test::Settle(3);
        if (b) QTest::mouseRelease(b, Qt::LeftButton, {}, at);
    }

    Step Press(QAbstractButton* b) {
        Step s;
        s.kind = KindOfButton(w_, b);
        s.said = QStringLiteral("%1 \"%2\" pressed").arg(b->objectName(), Caption(b));
        if (s.kind == StepKind::DeleteRow) NoteGridsBefore(s);
        if (s.kind == StepKind::Choice) {
            s.optionCaption = Caption(b);
            choices_.push_back(b->objectName());
        }
        if (s.kind == StepKind::TakesFields) fieldsTaken_ = true;
        // New Problem opens the calculator again: a new window, a new run of choices.
        if (s.kind == StepKind::NewProblem) {
            choices_.clear();
            fieldsTaken_ = false;
        }
        Click(b);
        return s;
    }

    Step PressAButton() {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : Usable<QAbstractButton>(w_))
            if (!Skipped(b)) buttons.push_back(b);
        if (buttons.empty()) return {};
        QAbstractButton* b = PickOf(buttons);
        // New Problem starts over: one press in three.
        if (b == w_->btnNewProblem() && Pick(3) != 0) return {};
        return Press(b);
    }

    // An option, a check box, a period button or a choice from a list.
    Step Choose() {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : Usable<QAbstractButton>(w_))
            if (KindOfButton(w_, b) == StepKind::Choice) buttons.push_back(b);
        std::vector<QComboBox*> lists;
        for (QComboBox* box : Usable<QComboBox>(w_))
            if (box->count() > 1) lists.push_back(box);
        if (!lists.empty() && (buttons.empty() || Pick(3) == 0)) {
            QComboBox* box = PickOf(lists);
            box->setFocus(Qt::TabFocusReason);
            test::Settle(2);
            const bool down = box->currentIndex() + 1 < box->count() && (box->currentIndex() == 0 || Pick(2) == 0);
            QTest::keyClick(box, down ? Qt::Key_Down : Qt::Key_Up);
            Step s;
            s.kind = StepKind::Choice;
            s.said = QStringLiteral("%1 given \"%2\" from its list").arg(box->objectName(), box->currentText());
            choices_.push_back(box->objectName() + "=" + QString::number(box->currentIndex()));
            return s;
        }
        if (buttons.empty()) return {};
        return Press(PickOf(buttons));
    }

    void NoteGridsBefore(Step& s) {
        for (Grid* g : w_->findChildren<Grid*>()) s.gridsBefore[g->objectName()] = {TypedRows(w_, g), g->FocusedRow()};
        s.recordsAtPress = heldvalues::RecordsIn(w_, userValues_);
    }

    // A row chosen in a table and Delete Row pressed.
    Step DeleteRow() {
        std::vector<QAbstractButton*> buttons;
        for (QAbstractButton* b : Usable<QAbstractButton>(w_))
            if (KindOfButton(w_, b) == StepKind::DeleteRow) buttons.push_back(b);
        const std::vector<Field> cells = Cells(6);
        if (buttons.empty() || cells.empty()) return {};
        // A held cell's row, or another.
        std::vector<Field> held;
        for (const Field& f : cells)
            if (model_.Of(f)) held.push_back(f);
        const Field f = !held.empty() && Pick(3) == 0 ? PickOf(held) : PickOf(cells);
        if (!FocusCell(f)) return {};
        Step s = Press(PickOf(buttons));
        s.said = QStringLiteral("%1 chosen, %2").arg(f.Name(), s.said);
        return s;
    }

    // The caption strip's Help or Minimize; a minimized window is shown again.
    Step PressACaptionButton() {
        Step s;
        s.kind = StepKind::Caption;
        QAbstractButton* b = Pick(2) == 0 ? static_cast<QAbstractButton*>(w_->btnCaptionMin())
                                          : static_cast<QAbstractButton*>(w_->btnCaptionHelpAll());
        if (!b || !b->isVisible() || !b->isEnabled()) return {};
        s.said = QStringLiteral("the caption's %1 pressed").arg(b->toolTip());
        QTest::mouseClick(b, Qt::LeftButton);
        test::Settle(3);
        if (w_ && w_->isMinimized()) {
            w_->showNormal();
            w_->raise();
            w_->activateWindow();
            (void)QTest::qWaitForWindowActive(w_);
            s.said += ", the window shown again";
        }
        return s;
    }

    // The units toolbar's other system clicked (now and then the one in force).
    Step SwitchUnits() {
        if (!w_->HasUnits() || !w_->tbarUnits() || !w_->tbarUnits()->isVisible()) return {};
        const bool other = Pick(4) != 0;
        const char* to = (w_->IsEnglish() == other) ? "miMetric" : "miEnglish";
        auto* b = qobject_cast<QAbstractButton*>(w_->tbarUnits()->widgetForAction(w_->UnitsAction(to)));
        if (!b || !b->isEnabled()) return {};
        Step s;
        s.kind = StepKind::Units;
        s.said = QStringLiteral("%1 clicked").arg(Caption(b));
        Click(b);
        return s;
    }

    // --- What the program wrote ------------------------------------------------
    // The numbers the user put in: the window may show them in any format (its
    // check rewrites "1E+200" in plain digits, a grid echoes a cell), but what
    // it computes or converts from them is judged.
    bool TypedByUser(const QString& text) const {
        bool ok = false;
        const double v = QString(text).remove(',').trimmed().toDouble(&ok);
        if (!ok) return false;
        return std::any_of(typedNumbers_.begin(), typedNumbers_.end(),
                           [v](double t) { return std::fabs(v - t) <= 1e-9 * std::fabs(t); });
    }

    void ExpectSoundNumbers() {
        static const QRegularExpression infOrNan(QStringLiteral("\\b(inf|nan)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        ASSERT_FALSE(w_->StatusText().contains(infOrNan)) << Where() << ": " << w_->StatusText().toStdString();
        for (ValueEditor* e : w_->findChildren<ValueEditor*>()) {
            const bool unknown = IsUnknownField(w_, e);
            const bool converted = IsConverter(w_) && e->objectName() == QStringLiteral("dxSpinTo");
            for (const QString& text : {e->text(), e->DisplayText()}) {
                if (!unknown && TypedByUser(text)) continue;
                const QString fault = unknown     ? UnsoundGeneralText(text)
                                      : converted ? UnsoundConvertedText(text)
                                                  : Unsound(text);
                ASSERT_TRUE(fault.isEmpty()) << Where() << ": " << e->objectName().toStdString() << " shows \""
                                             << text.toStdString() << "\": " << fault.toStdString();
            }
        }
        for (Grid* g : w_->findChildren<Grid*>())
            for (int r = 0; r < std::min(g->RowCount(), 12); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c) {
                    const QString text = g->CellText(r, c);
                    if (TypedByUser(text)) continue;
                    // The converter's list: a number and its unit.
                    const QString fault = IsConverter(w_) ? UnsoundConvertedText(text.section(' ', 0, 0))
                                                          : Unsound(text);
                    ASSERT_TRUE(fault.isEmpty()) << Where()
                                                 << QStringLiteral(": %1 cell (%2, %3) shows \"%4\": %5")
                                                        .arg(g->objectName())
                                                        .arg(r)
                                                        .arg(c)
                                                        .arg(text, fault)
                                                        .toStdString();
                }
    }

    // --- The account -------------------------------------------------------------
    void Account(const Step& step, const heldvalues::Records& before) {
        NoteUserValues(step);
        std::optional<Field> fixed;
        switch (step.kind) {
            case StepKind::TakesFields:
            case StepKind::NewProblem:
                model_.Clear();
                suspended_ = false;
                return;
            case StepKind::Edit:
                fixed = ApplyEdit(step);
                break;
            case StepKind::DeleteRow:
                ApplyDeleteRow(step);
                break;
            default:
                break;
        }
        // What a units switch did to a held value is its conversion. In a
        // window that shows the row chosen in its entries, the row's copy
        // takes the place of a value held there: nothing holds it any more.
        // Rows Delete Row moved the account could not follow leave it unsure.
        // Any other step changes nothing of a held value: no rule of the
        // window reads it, to sort its rows by it or to copy it elsewhere.
        // An option that writes the fields for its mode (empties them for a
        // new problem of another kind, marks one "n/a"), and a table cleared
        // in its mode, leave nothing to hold.
        QString moved;
        const int system = w_->IsEnglish() ? 1 : 2;
        std::vector<HeldValues::Hold> holds = model_.Holds();
        for (const HeldValues::Hold& h : holds) {
            if (step.kind == StepKind::Units && h.field.Exists()) {
                model_.Converted(h.field, h.field.Value(),
                                 h.field.IsCell() ? h.field.grid->RowTexts(h.field.row) : QStringList());
                continue;
            }
            // The copy of the row chosen takes the place of the held value
            // even where it copies the same figure.
            if (h.field.entry && ShowsChosenRow() && CopiedChosenRow(step, h.field.entry, h.field.Value())) {
                model_.End(h.field);
                continue;
            }
            if (h.field.Exists() && heldvalues::SameValue(h.field, h.field.Value(), h.value, system)) continue;
            if ((h.field.entry && ShowsChosenRow()) || (step.kind == StepKind::Choice && h.field.Exists()) ||
                (h.field.IsCell() && TableClearedByEntry(step))) {
                model_.End(h.field);
            } else if (step.kind == StepKind::DeleteRow || !h.field.Exists()) {
                model_.Unsure(h.field);
            } else if (moved.isEmpty()) {
                moved =
                    QStringLiteral("%1 held \"%2\" back (cut at step %3), and a step not its own changed it to \"%4\"")
                        .arg(h.field.Name(), h.value)
                        .arg(h.since)
                        .arg(h.field.Value());
                fixedSince_ = h.since;
            }
        }
        if (!suspended_ && !moved.isEmpty()) return Fail(moved, fixedSince_);
        if (suspended_) return;
        for (const HeldValues::Hold& h : model_.Holds())
            if (const QString shown = ShownBeside(h); !shown.isEmpty())
                return Fail(QStringLiteral("%1 holds back \"%2\" (cut at step %3), but %4")
                                .arg(h.field.Name(), h.value)
                                .arg(h.since)
                                .arg(shown),
                            h.since);
        // The fix lets the commits withheld beside the cut reach the window's
        // rules: the rows the user changed meanwhile may change now, as those
        // edits would have changed them.
        if (step.kind != StepKind::Units && !fixed) {
            heldvalues::RecordChanges allowed;
            if (step.kind == StepKind::Edit && step.field.IsCell()) {
                allowed.editedGrid = step.field.grid->objectName();
                allowed.editedRow = step.field.row;
            }
            if (step.kind == StepKind::DeleteRow) {
                for (const auto& [name, rows] : step.gridsBefore) allowed.chosenRows[name] = rows.second;
                if (step.recordsAtPress) allowed.chosenFrom = &*step.recordsAtPress;
            }
            // An option that clears the table, and a change of the entries a
            // table's rows are worked from (a line's points): its mode clears
            // the table or works again the side of each row it does not hold.
            allowed.tablesCleared =
                step.optionCaption.contains("Clears") ||
                (step.kind == StepKind::Edit && step.field.entry && w_->Declaration().gridFiguresFromEntries);
            allowed.listItemsRemoved = step.kind == StepKind::ListButton;
            const QString changed =
                heldvalues::UnallowedRecordChanges(before, heldvalues::RecordsIn(w_, userValues_), allowed);
            if (!changed.isEmpty())
                return Fail(QStringLiteral("a record changed that no step of the user's changed:\n%1").arg(changed),
                            step_ - 4);
        }
        if (fixed && model_.Holds().empty() && model_.Sure()) CompareWithAFreshWindow(*fixed);
    }

    // The values the user put into each column, by which the records are told
    // from rows the window proposes (a next station) or works out (a closing
    // course): what an edit left in its cell. (A units switch converts them:
    // until they are typed again or switched back, the account reads no
    // records there.)
    void NoteUserValues(const Step& step) {
        // An entry left with what the user typed, and the value its check
        // left there: a check that rounds only what it shows (0.0001 shown
        // "0") keeps the typed value, which a fresh window is given as typed.
        if (step.kind == StepKind::Edit && step.left && step.typed && step.field.entry)
            leftWith_[step.field.entry.data()] = {step.textLeft, step.field.entry->EditValue()};
        // What the box held as it was left: a table that sorts or closes up
        // its rows may have moved the value away from the cell.
        if (step.kind == StepKind::Edit && step.left && step.typed && step.field.IsCell() && step.field.Exists() &&
            step.textLeft != step.textAtFocus)
            userValues_[heldvalues::ColumnKey(step.field.grid, step.field.column)].insert(
                heldvalues::CanonicalValue(step.textLeft));
    }

    // What an edit ends or begins; gives the field where it was a fix.
    std::optional<Field> ApplyEdit(const Step& s) {
        const Field& f = s.field;
        if (!s.left || !f.Exists()) return std::nullopt;
        const bool held = model_.Of(f) != nullptr;
        const int system = w_->IsEnglish() ? 1 : 2;
        const QString after = f.Value();
        // Nothing changed in the box: focus alone, a paste refused whole, an
        // undo with nothing to undo. Typed over with the very text it showed,
        // a held field may count as fixed or not: unsure.
        if (s.textLeft == s.textAtFocus) {
            if (s.typed && held) model_.Unsure(f);
            return std::nullopt;
        }
        if (s.keyRefused) {
            // An undo after a cut, or a cut the field would not take: unsure.
            if (s.undone || (f.IsCell() && after == s.valueAtFocus)) {
                model_.Unsure(f);
                return std::nullopt;
            }
            if (heldvalues::SameValue(f, after, s.valueAtFocus, system)) {
                if (held) model_.Unsure(f);
                return std::nullopt;
            }
            HeldValues::Hold hold;
            hold.field = f;
            hold.value = after;
            hold.addOnly =
                f.entry && everyfield::FeedsOnlyTheNextAdd(key_.toStdString(), f.entry->objectName().toStdString());
            hold.since = step_;
            hold.rowBefore = s.rowBefore;
            model_.Cut(hold);
            RowsOtherCellIsAFigure(f);
            return std::nullopt;
        }
        // Every key taken. A cell that kept its value refused the new one: no
        // fix. The same value written otherwise may count as a fix or not.
        if (heldvalues::SameValue(f, after, s.valueAtFocus, system)) {
            if (held && (!f.IsCell() || heldvalues::SameValue(f, s.textLeft, s.valueAtFocus, system))) model_.Unsure(f);
            // A value the cell refused was typed all the same: its row's other cell is worked from it.
            if (f.IsCell() && !heldvalues::SameValue(f, s.textLeft, s.valueAtFocus, system)) RowsOtherCellIsAFigure(f);
            return std::nullopt;
        }
        if (s.undone && held) {
            // An undo that gave back a text of an earlier edit.
            model_.Unsure(f);
            return std::nullopt;
        }
        RowsOtherCellIsAFigure(f);
        if (const HeldValues::Hold* h = model_.Of(f)) fixedSince_ = h->since;
        if (model_.Settle(f)) return f;
        return std::nullopt;
    }

    // In a window where a value typed into either cell of a row works out
    // the other, the user's new value in one cell makes the other a figure
    // worked from it: a value held there is no longer the user's, and goes.
    void RowsOtherCellIsAFigure(const Field& f) {
        if (!f.IsCell() || !w_->Declaration().typedCellWorksItsRow || f.grid != w_->dxGrid1()) return;
        for (int c = 0; c < f.grid->ColumnCount(); ++c)
            if (c != f.column && !f.grid->Column(c).readOnly) model_.End({nullptr, f.grid, f.row, c});
    }

    // A change of the entries a table is worked from, in the mode that clears
    // the table for it ("None (Clears Table)"): the user's own clearing.
    bool TableClearedByEntry(const Step& step) const {
        if (step.kind != StepKind::Edit || !step.field.entry || !w_->Declaration().gridFiguresFromEntries) return false;
        const QList<QRadioButton*> options = w_->findChildren<QRadioButton*>();
        return std::any_of(options.begin(), options.end(),
                           [](const QRadioButton* o) { return o->isChecked() && o->text().contains("Clears"); });
    }

    // A window whose entries show the row of its table the user chose (a
    // click into a row copies it there): its own rule.
    // A step that chose another row (or Delete Row, which shows the row moved
    // into place) and left the entry showing a figure of the row chosen.
    // Or a step in a table (an edit of a cell, a choice of a row) after which
    // another entry the user did not edit shows another value: the window
    // copied a row into the entries, the held one too, whatever it copied
    // there (the same figure, or nothing).
    bool CopiedChosenRow(const Step& step, const ValueEditor* held, const QString& entryValue) const {
        const bool inTable = step.kind == StepKind::DeleteRow || (step.kind == StepKind::Edit && step.field.IsCell());
        for (const auto& [e, before] : entriesBefore_)
            if (inTable && e && e != held && e->EditValue() != before) return true;
        if (entryValue.isEmpty()) return false;
        for (Grid* g : w_->findChildren<Grid*>()) {
            const int row = g->FocusedRow();
            const auto it = focusedBefore_.find(g->objectName());
            if (row < 0 || row >= g->RowCount() || it == focusedBefore_.end()) continue;
            if (it->second == row && step.kind != StepKind::DeleteRow) continue;
            for (int c = 0; c < g->ColumnCount(); ++c)
                if (g->CellValue(row, c) == entryValue) return true;
        }
        return false;
    }

    bool ShowsChosenRow() const {
        return std::any_of(std::begin(everyfield::kOpenFaults), std::end(everyfield::kOpenFaults),
                           [this](const everyfield::OpenFault& f) { return key_ == QLatin1String(f.key); });
    }

    // Which grid lost which row: the one whose typed rows are what they were
    // but for its chosen row (or with that row emptied).
    void ApplyDeleteRow(const Step& s) {
        for (Grid* g : w_->findChildren<Grid*>()) {
            const auto it = s.gridsBefore.find(g->objectName());
            if (it == s.gridsBefore.end()) continue;
            const auto& [rows, focused] = it->second;
            const std::vector<QStringList> now = TypedRows(w_, g);
            if (Trimmed(now) == Trimmed(rows)) continue;
            if (focused < 0 || focused >= static_cast<int>(rows.size())) {
                UnsureOfGrid(g);
                continue;
            }
            std::vector<QStringList> removed = rows;
            removed.erase(removed.begin() + focused);
            std::vector<QStringList> emptied = rows;
            emptied[static_cast<size_t>(focused)] = QStringList(rows[static_cast<size_t>(focused)].size(), QString());
            if (trace_) {
                QStringList b, a;
                for (const QStringList& r : Trimmed(rows)) b << r.join(",");
                for (const QStringList& r : Trimmed(now)) a << r.join(",");
                log_ << QStringLiteral("   (Delete Row: %1 had row %2 chosen; rows [%3] now [%4])")
                            .arg(g->objectName())
                            .arg(focused)
                            .arg(b.join(" ; "), a.join(" ; "));
            }
            if (Trimmed(now) == Trimmed(removed)) {
                model_.RowRemoved(g, focused);
            } else if (Trimmed(now) == Trimmed(emptied)) {
                for (int c = 0; c < g->ColumnCount(); ++c) model_.End({nullptr, g, focused, c});
            } else {
                // Rows closed up or sorted after the press: where each went is not told.
                UnsureOfGrid(g);
            }
        }
    }
    void UnsureOfGrid(Grid* g) {
        std::vector<HeldValues::Hold> holds = model_.Holds();
        for (const HeldValues::Hold& h : holds)
            if (h.field.grid == g) model_.Unsure(h.field);
    }

    // What the window shows beside a held value that it may not: Print, and a
    // figure worked from it (in a window that works row by row, one of its
    // row's); "" for nothing.
    QString ShownBeside(const HeldValues::Hold& h) {
        if (w_->btnPrint()->isEnabled()) return QStringLiteral("Print is enabled");
        if (h.addOnly) return {};
        const Field& f = h.field;
        if (f.IsCell() && w_->Declaration().worksRowByRow && f.grid == w_->dxGrid1()) {
            Grid* g = f.grid;
            const std::vector<int>& results = w_->Declaration().gridResultColumns;
            const bool records =
                !everyfield::AddActions(w_).empty() && !w_->Declaration().calculatedTables.contains(g->objectName());
            QStringList shown;
            // A record the user added keeps its figures; another row's go.
            for (int c : results) {
                const QString now = g->CellText(f.row, c);
                if (!now.isEmpty() && !(records && now == h.rowBefore.value(c)))
                    shown << QStringLiteral("its row's cell (%1, %2) shows \"%3\"").arg(f.row).arg(c).arg(now);
            }
            for (int c = 0; c < g->ColumnCount(); ++c)
                if (everyfield::IsWorkedColumn(g, c) && std::find(results.begin(), results.end(), c) == results.end() &&
                    everyfield::IsFigureText(g->CellText(f.row, c)))
                    shown << everyfield::FigureInCell(g, f.row, c);
            return shown.join("; ");
        }
        // A result field may show a copy of what an entry holds, whichever
        // entry (a mirror of one a mode solves for too), but none held.
        QStringList entered;
        for (ValueEditor* e : w_->findChildren<ValueEditor*>())
            if (!e->IsResult() && !model_.Of({e})) entered << e->EditValue();
        QStringList shown = everyfield::WorkedFiguresShown(w_, entered);
        // A result label's figure too; in a window whose report is its
        // records, what a label says of them (the direction the last course
        // left off in) stands beside an entry for the next.
        static const QRegularExpression digit(QStringLiteral("\\d"));
        for (ResultLabel* label : w_->findChildren<ResultLabel*>())
            if (label->isVisibleTo(w_) && label->text().contains(digit) &&
                !(f.entry && w_->Declaration().printsRecords))
                shown << QStringLiteral("%1 shows \"%2\"").arg(label->objectName(), label->text());
        if (shown.size() > 3) shown = shown.mid(0, 3) << QStringLiteral("%1 more").arg(shown.size() - 3);
        return shown.join("; ");
    }

    // After a fix, with nothing held: a fresh window of the calculator, given
    // what this one's fields hold (its choices made again, its entries and
    // cells typed, the fixed field last) shows what this one shows. Not where
    // the window shows records an Add or a lock made, which no typing gives.
    void CompareWithAFreshWindow(const Field& fixed) {
        if (fieldsTaken_ || !fixed.Exists()) return;
        for (Grid* g : w_->findChildren<Grid*>()) {
            const bool records = !everyfield::AddActions(w_).empty() &&
                                 !w_->Declaration().calculatedTables.contains(g->objectName()) &&
                                 !g->HasEditableColumn();
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c)
                    if (g->CellMark(r, c) == Grid::RecordMark || (records && !g->CellValue(r, c).isEmpty())) {
                        if (trace_) log_ << "   (skip c: records)";
                        return;
                    }
        }
        for (QListWidget* list : w_->findChildren<QListWidget*>())
            if (list->count() > 0) {
                if (trace_) log_ << "   (skip c: list)";
                return;
            }
        const everyfield::Shown shown = everyfield::ShownIn(w_);

        const auto system = FormServices().defaultSystem;
        const int units = w_->IsEnglish() ? 1 : 2;
        FormServices().defaultSystem = [units] { return units; };
        QPointer<ToolForm> fresh = test::OpenByKey<ToolForm>(key_);
        FormServices().defaultSystem = system;
        if (!fresh) return Fail("no second window of the calculator opened", step_);
        const QString mismatch = FillLike(fresh, fixed);
        const everyfield::Shown again = fresh ? everyfield::ShownIn(fresh) : everyfield::Shown{};
        delete fresh.data();
        w_->activateWindow();
        (void)QTest::qWaitForWindowActive(w_);
        if (!mismatch.isEmpty()) {
            log_ << "   (no fresh window compared: " + mismatch + ")";
            return;
        }
        // Figures only: what holds a digit, each result with its field's name
        // and each row's figures together. A table the user lengthened has
        // more empty rows, and words (a mode, an equation grid's letters)
        // follow the window's history as much as its fields.
        const auto figures = [](everyfield::Shown shown) {
            static const QRegularExpression digit(QStringLiteral("\\d"));
            QStringList kept;
            for (const QString& text : std::as_const(shown.texts)) {
                if (text.contains('=') && !text.contains('|')) {
                    kept << (text.section('=', 1).contains(digit) ? text : text.section('=', 0, 0) + "=");
                    continue;
                }
                QStringList parts = text.split('|');
                parts.removeIf([](const QString& part) { return !part.contains(digit); });
                if (!parts.isEmpty()) kept << parts.join('|');
            }
            shown.texts = kept;
            return shown;
        };
        // A fixed row that still waits for its other inputs works nothing out:
        // in a window that works row by row, Print then stays what the last row
        // worked left it, which no order of typing tells a fresh window.
        const auto waits = [&] {
            return w_->Declaration().worksRowByRow && fixed.IsCell() && w_->StatusText() == w_->Declaration().guardText;
        };
        if (figures(again).texts == figures(shown).texts && waits()) {
            log_ << "   (a fresh window given the same fields shows the same figures; the fixed row waits)";
            return;
        }
        if (figures(again) == figures(shown)) {
            log_ << "   (a fresh window given the same fields shows the same)";
            return;
        }
        std::ostringstream out;
        out << "after the fix of " << fixed.Name().toStdString() << " it shows\n      ";
        everyfield::PrintTo(figures(shown), &out);
        out << "\n    where a fresh window given the same fields shows\n      ";
        everyfield::PrintTo(figures(again), &out);
        out << "\n    the entries holding";
        for (ValueEditor* e : w_->findChildren<ValueEditor*>())
            if (!e->IsResult()) out << " " << e->objectName().toStdString() << "=" << e->EditValue().toStdString();
        Fail(QString::fromStdString(out.str()), fixedSince_);
    }

    // Gives the fresh window this one's choices and fields; says what it could not give.
    QString FillLike(QPointer<ToolForm>& fresh, const Field& fixed) {
        for (const QString& choice : choices_) {
            if (!fresh) return "the window closed";
            if (choice.contains('=')) {
                if (auto* box = fresh->findChild<QComboBox*>(choice.section('=', 0, 0))) {
                    box->setCurrentIndex(choice.section('=', 1).toInt());
                    test::Settle(2);
                }
                continue;
            }
            auto* b = fresh->findChild<QAbstractButton*>(choice);
            if (b && b->isVisibleTo(fresh) && b->isEnabled()) {
                Click(b);
                test::Settle(3);
            }
        }
        for (QAbstractButton* b : w_->findChildren<QAbstractButton*>()) {
            if (!qobject_cast<QRadioButton*>(b) && !qobject_cast<QCheckBox*>(b)) continue;
            auto* other = fresh->findChild<QAbstractButton*>(b->objectName());
            if (!other || other->isChecked() == b->isChecked()) continue;
            if (!other->isVisibleTo(fresh) || !other->isEnabled())
                return "the choice " + b->objectName() + " is not to be made";
            Click(other);
            test::Settle(3);
            if (other->isChecked() != b->isChecked()) return "the choice " + b->objectName() + " does not take";
        }
        for (QComboBox* box : w_->findChildren<QComboBox*>())
            if (auto* other = fresh->findChild<QComboBox*>(box->objectName());
                other && other->currentIndex() != box->currentIndex()) {
                other->setCurrentIndex(box->currentIndex());
                test::Settle(2);
            }
        // An entry the fresh window shows otherwise and takes no typing in
        // (a mode solves for it) cannot be given.
        const auto giveEntry = [&](ValueEditor* e) {
            auto* other = fresh ? fresh->findChild<ValueEditor*>(e->objectName()) : nullptr;
            if (!other) return false;
            if (!other->isVisibleTo(fresh) || !other->isEnabled() || other->isReadOnly())
                return other->EditValue() == e->EditValue();
            for (int tries = 0; tries < 3 && !other->hasFocus(); ++tries) {
                other->setFocus(Qt::TabFocusReason);
                test::Settle(3);
            }
            if (!other->hasFocus()) return false;
            other->selectAll();
            const auto left = leftWith_.find(e);
            other->insert(left != leftWith_.end() && left->second.second == e->EditValue() ? left->second.first
                                                                                          : e->EditValue());
            QTest::keyClick(other, Qt::Key_Tab);
            test::Settle(4);
            return true;
        };
        const auto giveCell = [&](Grid* g, int r, int c) -> bool {
            auto* other = fresh ? fresh->findChild<Grid*>(g->objectName()) : nullptr;
            if (!other || r >= other->RowCount() || !other->CellEditable(r, c)) return false;
            if (other->CellValue(r, c) == g->CellValue(r, c)) return true;
            for (int tries = 0; tries < 3 && !other->hasFocus(); ++tries) {
                other->setFocus(Qt::OtherFocusReason);
                test::Settle(3);
            }
            if (!other->hasFocus()) return false;
            other->SetFocusedRow(r);
            other->SetFocusedColumn(c);
            test::Settle(2);
            QTest::keyClick(other, Qt::Key_F2);
            test::Settle(2);
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            if (!editor || !other->isAncestorOf(editor)) return false;
            editor->selectAll();
            editor->insert(g->CellValue(r, c));
            QTest::keyClick(editor, Qt::Key_Return);
            test::Settle(4);
            if (QWidget* focus = QApplication::focusWidget(); focus && focus != other && other->isAncestorOf(focus))
                QTest::keyClick(focus, Qt::Key_Escape);
            test::Settle(2);
            return true;
        };
        for (ValueEditor* e : w_->findChildren<ValueEditor*>())
            if (!e->IsResult() && e != fixed.entry && !giveEntry(e)) return e->objectName() + " cannot be typed";
        for (Grid* g : w_->findChildren<Grid*>()) {
            if (!g->isVisibleTo(w_)) continue;
            for (int r = 0; r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c) {
                    if (!heldvalues::HoldsTyping(w_, g, r, c) || g->CellValue(r, c).isEmpty()) continue;
                    if (fixed.grid == g && fixed.row == r && fixed.column == c) continue;
                    if (!giveCell(g, r, c))
                        return QStringLiteral("%1 cell (%2, %3) cannot be typed").arg(g->objectName()).arg(r).arg(c);
                }
        }
        // A fix to what the fresh window holds already (a cell emptied) is no
        // edit there: nothing gives it the run the fix made.
        if (auto* other = fresh ? fresh->findChild<Grid*>(fixed.grid ? fixed.grid->objectName() : QString()) : nullptr;
            other && fixed.row < other->RowCount() && other->CellValue(fixed.row, fixed.column) == fixed.Value())
            return "the fixed cell holds there what it holds here";
        // What the fresh window shows worked out, beside its input grids.
        const auto worked = [&fresh] {
            everyfield::Shown shown = everyfield::ShownIn(fresh);
            shown.texts.clear();
            for (ValueEditor* e : fresh->findChildren<ValueEditor*>())
                if (e->IsResult()) shown.texts << e->EditValue();
            for (Grid* g : fresh->findChildren<Grid*>())
                if (!g->HasEditableColumn())
                    for (int r = 0; r < g->RowCount(); ++r) shown.texts << g->RowTexts(r).join('|');
            return shown;
        };
        const everyfield::Shown beforeFix = fresh ? worked() : everyfield::Shown{};
        if (fixed.entry) {
            if (!giveEntry(fixed.entry)) return "the fixed entry cannot be typed";
        } else if (!giveCell(fixed.grid, fixed.row, fixed.column)) {
            return "the fixed cell cannot be typed";
        }
        // A cell whose edit only takes Print there (its row is worked once it
        // is left) leaves the figures of the fields before it: they tell
        // nothing of what the fixed value works out.
        if (fresh && fixed.IsCell()) {
            const everyfield::Shown afterFix = worked();
            if (beforeFix.print && !afterFix.print && beforeFix.texts == afterFix.texts)
                return "its edit of the fixed cell works nothing there until the cell's row is left";
        }
        if (!fresh) return "the window closed";
        // The same values, or no comparison: a value a units switch converted
        // keeps digits that typing it again may not (a check rounds it).
        const int system = w_->IsEnglish() ? 1 : 2;
        for (ValueEditor* e : w_->findChildren<ValueEditor*>()) {
            auto* other = fresh->findChild<ValueEditor*>(e->objectName());
            if (!e->IsResult() && other && !heldvalues::SameValue({e}, e->EditValue(), other->EditValue(), system))
                return QStringLiteral("%1 holds \"%2\" there").arg(e->objectName(), other->EditValue());
        }
        for (Grid* g : w_->findChildren<Grid*>()) {
            auto* other = fresh->findChild<Grid*>(g->objectName());
            for (int r = 0; other && r < g->RowCount(); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c)
                    if (heldvalues::HoldsTyping(w_, g, r, c) && !g->CellValue(r, c).isEmpty() &&
                        !heldvalues::SameValue({nullptr, g, r, c}, g->CellValue(r, c), other->CellValue(r, c), system))
                        return QStringLiteral("%1 cell (%2, %3) holds \"%4\" there")
                            .arg(g->objectName())
                            .arg(r)
                            .arg(c)
                            .arg(other->CellValue(r, c));
        }
        return {};
    }

    void Fail(const QString& what, int since) {
        QStringList steps;
        for (const QString& line : log_) {
            bool ok = false;
            const int n = line.section(':', 0, 0).trimmed().toInt(&ok);
            if ((ok && n >= since) || (!ok && !steps.isEmpty())) steps << "    " + line;
        }
        std::ostringstream finding;
        finding << Where() << ": " << what.toStdString() << "\n  the steps since step " << since << ":\n"
                << steps.join('\n').toStdString() << "\n  to repeat: VELMORA_RANDOM_USE_SEED="
                << seed_ << " VELMORA_RANDOM_USE_STEPS=" << step_ + 1
                << " build/test_frame_ui --gtest_filter='EveryCalculator/RandomUse.*/" << key_.toStdString() << "'";
        ADD_FAILURE() << finding.str();
        // The account no longer knows what the window holds: it waits for the
        // next step that ends every hold.
        suspended_ = true;
        model_.Clear();
    }

    // With VELMORA_RANDOM_USE_TRACE set: each step, and the window after it.
    void Trace() {
        for (; traced_ < log_.size(); ++traced_) std::cout << log_[traced_].toStdString() << "\n";
        std::cout << "   Print " << w_->btnPrint()->isEnabled() << ", status \"" << w_->StatusText().toStdString()
                  << "\"\n   entries:";
        for (ValueEditor* e : w_->findChildren<ValueEditor*>())
            if (!e->IsResult())
                std::cout << " " << e->objectName().toStdString() << "=" << e->EditValue().toStdString();
        std::cout << "\n   results:";
        for (ValueEditor* e : w_->findChildren<ValueEditor*>())
            if (e->IsResult() && !e->EditValue().isEmpty())
                std::cout << " " << e->objectName().toStdString() << "=" << e->EditValue().toStdString();
        const heldvalues::Records records = heldvalues::RecordsIn(w_, userValues_);
        for (const auto& [name, rows] : records.grids)
            if (const QString said = heldvalues::RowsSaid(records, name); !said.isEmpty())
                std::cout << "\n   " << name.toStdString() << ": " << said.toStdString();
        for (Grid* g : w_->findChildren<Grid*>())
            for (int r = 0; r < g->RowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < g->ColumnCount(); ++c)
                    cells << g->CellValue(r, c) + "@" +
                                 QString::number(g->CellMark(r, c) > 1000000 ? -1
                                                                             : static_cast<qint64>(g->CellMark(r, c)));
                if (!QString(cells.join("")).remove(QRegularExpression("@-?\\d+")).isEmpty())
                    std::cout << "\n   raw " << g->objectName().toStdString() << "[" << r << "] "
                              << cells.join(" | ").toStdString();
            }

        std::cout << "\n   held:";
        for (const HeldValues::Hold& h : model_.Holds())
            std::cout << " " << h.field.Name().toStdString() << "=" << h.value.toStdString();
        std::cout << (model_.Sure() ? "" : " (unsure of some)") << (suspended_ ? " (suspended)" : "") << std::endl;
    }

    std::string Where() const {
        return QStringLiteral("seed %1 step %2 in %3 (%4)")
            .arg(seed_)
            .arg(step_)
            .arg(key_, w_ && !w_->IsEnglish() ? "Metric" : "English")
            .toStdString();
    }

    QString key_;
    unsigned seed_;
    std::mt19937 random_;
    QPointer<ToolForm> w_;
    int step_ = 0;
    bool restartAsked_ = false;
    HeldValues model_;
    bool suspended_ = false;
    std::map<QString, int> focusedBefore_;  // each grid's focused row before the step
    std::vector<std::pair<QPointer<ValueEditor>, QString>> entriesBefore_;  // each entry's value before the step
    QStringList log_;
    std::vector<double> typedNumbers_;
    heldvalues::UserValues userValues_;
    // Each entry's text as the user last left it, with the value it held after (see NoteUserValues).
    std::map<const ValueEditor*, std::pair<QString, QString>> leftWith_;
    // The choices made since the window opened, in order ("name" of a button,
    // "name=index" of a list), for a fresh window to be given them again.
    QStringList choices_;
    // The steps of a fill still to take.
    std::deque<std::function<Step()>> pending_;
    // A button took the fields since the window opened: what it made (a
    // record, a solve, a lock) no typing gives a fresh window.
    bool fieldsTaken_ = false;
    int fixedSince_ = 0;  // the step that cut the value the last fix ended
    const bool trace_ = qEnvironmentVariableIsSet("VELMORA_RANDOM_USE_TRACE");
    qsizetype traced_ = 0;
};

class RandomUse : public ::testing::TestWithParam<std::string> {};

TEST_P(RandomUse, SurvivesAndShowsOnlySoundNumbers) {
    const unsigned seed = static_cast<unsigned>(qEnvironmentVariableIntValue("VELMORA_RANDOM_USE_SEED"));
    const int steps = qEnvironmentVariableIsSet("VELMORA_RANDOM_USE_STEPS")
                          ? qEnvironmentVariableIntValue("VELMORA_RANDOM_USE_STEPS")
                          : 300;
    CarelessUse(QString::fromStdString(GetParam()), seed).Run(steps);
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, RandomUse, ::testing::ValuesIn(BuiltKeys()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace velmora::random_use_test
