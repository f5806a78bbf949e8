#pragma once
// RefusalRules: what a refusal in a calculator window holds back, and which
// step of the user ends it. The whole rule, in plain words:
//
// - Every path to a refusal ends here: a refused value (an entry's check, the
//   frame's), a refused key, a paste refused whole (into an entry, a cell's
//   open editor or a selected cell), a cell's refused value. One record a
//   field; the newest refusal in a field replaces what it said before.
// - Its word stands in the status bar until the user's next step (Step): an
//   edit of its own field once left, a button of the window pressed, or a
//   real change of another field (left with another value than it held, a
//   choice from a list, a check box or an option). Focus alone, Escape, a
//   field typed over with the value it held, a paste refused whole and the
//   window's caption buttons (help, minimise) are no steps.
// - A refused value its entry still holds is no input: a step only takes its
//   word, and it ends once the entry no longer holds it.
// - A value a refused key cut (the user did not type it whole) is held back:
//   no run reads it (in a window that works row by row, no run of its row),
//   no rule of the window reads it, and Print stays off. It is held back
//   until one of three steps, and no other (EndsHold): its own field's fix,
//   a button that takes the fields as the user's input (Calculate, Solve,
//   Add, Add and Calculate, Lock), or New Problem. Every other step (another
//   field's change, Delete Row, a check box, an option, a units switch, which
//   converts it) only takes its word. A key refused over a field left as it
//   was cut nothing.
// - A cell that refuses a value keeps the value it held, which the user
//   typed: while the refusal's word stands, nothing worked from that cell is
//   shown (no run reads it, Print stays off); the next change elsewhere, or
//   any other step that takes the word, ends it, and what follows works from
//   the value the cell shows.
// - The first accepted fix of a field ends every refusal of that field, the
//   keys refused on the way too, even a fix to the value a cell held before.
//   Before the field is left, an edit over what stood before a refused key
//   (its whole text selected and typed or pasted over, erased) or one that
//   brings back the value it held (an undo) is such a fix; a key typed on is
//   not. A field holding a cut value, edited again once left, is fixed as
//   that edit is left with another value (or typed over, or brought back):
//   Escape in it, or an undo that changes nothing, leaves it cut.
// - A refusal in a field that feeds only the next Add (or in an entry of a
//   window that prints records) takes Print alone, and owes it back once it
//   ends; a refusal that takes figures too, a failed run, or Print coming on
//   by any path settles what is owed.
// - A window's own rules read a held-back value as nothing (the form's
//   InputOf and CellInput), so a window need not ask.
// - What the user changed while a cut stood (a cell's commit, a row copied
//   into the entries) reaches the window once nothing holds it back, in order.
//
// The class holds no widget: fields are keys (const QObject*), values are
// QString. What it must know of the window it asks through Window; what each
// step did to the records it reports as Changes, in order, for the form to
// apply (the status bar, Print, what follows the refusals).
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace velmora {

class RefusalRules {
public:
    // A cell of one of the window's grids.
    struct Cell {
        const QObject* grid = nullptr;
        int row = -1;
        int column = -1;
        bool Is(const QObject* g, int r, int c) const { return grid == g && row == r && column == c; }
    };
    enum class Refused { Key, Paste, Value };
    // The record of a refusal: what was refused where, its word, and what it
    // left in the field. The form tells the first five; the rest is the
    // rule's own account of the field.
    struct Refusal {
        QString word;
        Refused what = Refused::Value;
        // The entry, or a cell's open editor; the grid for a paste on a
        // selected cell; none for a cell's refused value (its editor closed).
        const QObject* field = nullptr;
        // A refusal in a cell of any grid: that cell, which a later editor of
        // it edits as the same field.
        Cell cell = {};
        // A refused value in an entry: the text it holds, which nothing reads.
        QString heldText = {};
        // A key the field takes, refused only where it was typed (a station's
        // "+"): part of the value being typed, which it cuts like any key.
        bool placeOnly = false;

        bool left = true;   // the field has been left since the refusal
        // The field's value is held back: one a refused key cut (until one of
        // the steps EndsHold names), or a cell's that kept its value for one
        // it refused (while the refusal's word stands).
        bool cut = false;
        bool speaks = true; // its word stands in the status bar over anything else
        // A key or a paste refused while the entry still held the value it
        // had refused, or in the editor of the cell whose value was just
        // refused, over the value the cell kept: it cut nothing, and the
        // field's first accepted fix ends it with the value's refusal.
        bool fixing = false;
        // The units button whose mouse press took the focus from the field
        // and so raised this refusal: the press and the switch it asks for
        // are the step that raised it, so neither has read its word.
        const QObject* raisedByPressOf = nullptr;
        // A key refused in a field being typed: what the field held before
        // it (typedBefore), and whether the user has since typed over that (a
        // new value, no longer the one the key cut), so that leaving with it
        // is a fix.
        QString typedBefore = {};
        bool retyped = false;
        // The same: the value the field held before it was typed into, and
        // the text it showed at the last edit seen, so that an edit that
        // brings that value back (an undo, from the keyboard or the box's
        // menu) is a fix and a key typed on after the cut is not.
        QString heldBefore = {};
        QString lastText = {};
        // A field holding a cut value, edited again once left: what it held
        // as that edit began was no value the user typed whole, so leaving
        // it as it was leaves it cut. Until a key is refused in it again, a
        // leave with another value than `reopenedFrom` is the fix.
        bool reopened = false;
        std::optional<QString> reopenedFrom = {};
        // A cell's value a refused key cut, once the cell holds it: the cut
        // lasts while the cell does (the window writing another value there,
        // or clearing the rows, ends it).
        std::optional<QString> cutCellValue = {};
        // An entry's cut value as a units switch left it (converted, or
        // emptied by the window's own rule): a write of that same value
        // afterwards changes nothing of what it holds back.
        std::optional<QString> switchedTo = {};
    };

    // What a field being typed showed as a key was refused in it.
    struct Typing {
        QString text;      // the field's text
        int editFrom = -1; // where the key goes: its selection's start, or its cursor
        // A cell's editor: the value the cell holds until the editor is left.
        std::optional<QString> cellValue = {};
    };

    // The user's steps, as the form tells them (an edit of a field is told
    // by TypingIn and FieldLeaving, which judge whether it is the fix).
    enum class Step {
        Fix,              // an accepted edit of the field's own value
        WorksTheProblem,  // a button that takes the fields as the user's input: Calculate, Solve, Add, Lock
        NewProblem,
        // Another field changed: its edit left with another value, a choice
        // from a list, a check box or an option, Delete Row, any other
        // button of the window's own.
        ChangeElsewhere,
        UnitsSwitch,      // converts every number shown, a cut value too
        NoStep            // the window's caption buttons, its help: nothing of the problem
    };
    // The three steps that end a value a refused key cut, and no other.
    static constexpr bool EndsHold(Step step) {
        return step == Step::Fix || step == Step::WorksTheProblem || step == Step::NewProblem;
    }

    // What the rules ask of the window.
    struct Window {
        // The value an entry holds now; none for a field that is no entry.
        std::function<std::optional<QString>(const QObject* field)> entryValue;
        // The field feeds only the next Add: no run reads it.
        std::function<bool(const QObject* field)> feedsAddOnly;
        // The cell of `grid` that `field` edits (its open editor, or the grid
        // itself with that cell chosen); none.
        std::function<std::optional<std::pair<int, int>>(const QObject* grid, const QObject* field)> cellEdited;
        // Whether two texts are the same value in the refusal's field (the
        // same number written otherwise); unset: the same text.
        std::function<bool(const Refusal& refusal, const QString& a, const QString& b)> sameValue;
        // The grid whose rows the runs work, and whether each run works one row.
        const QObject* mainGrid = nullptr;
        bool worksRowByRow = false;
    };

    // What a step did to a record.
    struct Change {
        enum class Kind {
            Ended,     // the record is gone: its word leaves the status bar
            Silenced,  // its word has been read and leaves the status bar; the record stays
            Altered    // the record changed (new, or what it holds back)
        };
        Kind kind = Kind::Altered;
        const QObject* field = nullptr;
        QString word;
        bool addOnly = false;  // the field feeds only the next Add
    };
    using Listener = std::function<void(const Change&)>;

    // A change of a cell withheld from the window's rules while a cut stood.
    struct HeldCommit {
        QPointer<QObject> grid;
        int row = -1;
        int column = -1;
    };
    // A row copied into the entries without its cut cells, to be copied whole
    // once its cut is fixed.
    struct HeldRowCopy {
        QPointer<QObject> grid;
        int row = -1;
        std::vector<QPointer<QObject>> entries;
    };

    explicit RefusalRules(Window window, Listener listener = {});
    void SetMainGrid(const QObject* grid) { window_.mainGrid = grid; }

    // --- The records ---------------------------------------------------------
    // Keeps the record, in place of what the field's last refusal said, with
    // what the rule makes of it (a key refused in a field being typed comes
    // with `typing`). `statusNow`: what the status bar says before its word.
    // Gives whether it takes what was worked from the field: a value held
    // back, newly in a field a run reads (a paste refused over a cut value
    // changes nothing, its word aside).
    bool Record(Refusal refusal, const QString& statusNow, const std::optional<Typing>& typing = std::nullopt);
    const Refusal* Of(const QObject* field) const;
    const std::vector<Refusal>& All() const { return refusals_; }
    // The newest refusal whose word still stands; none.
    const Refusal* Speaking() const;
    // A refused value its entry still holds.
    bool StillHeld(const Refusal& refusal) const;
    bool AnyStillHeld() const;
    bool FeedsAddOnly(const QObject* field) const;
    bool AddOnlyStands() const;
    // What the status bar says under the word of a field that feeds only the
    // next Add, while that word stands (the window's text, kept to be said
    // again once the word goes), and taking it as the word ends.
    void KeepStatusUnderWord(const QString& text);
    const QString& StatusUnderWord() const { return statusUnderAddOnly_; }
    QString TakeStatusUnderWord();

    // --- What a step of the user ends ----------------------------------------
    // An edit of a field (a key typed, a text put in): once the field has been
    // left it ends the field's own refusal (a refused value the entry still
    // holds only loses its word, a value a refused key cut is being edited
    // again); before, it tells whether the value a refused key cut is being
    // typed over (`entryText`: what the field shows; `editFrom`: the first
    // place the edit may change, its selection's start or its cursor, -1
    // unknown). Typed over is an edit that reaches into what stood before the
    // refused key, and one that brings back the value the field held before,
    // other than by a key typed on.
    void TypingIn(const QObject* field, const std::optional<QString>& entryText = std::nullopt, int editFrom = -1);
    // A step of the user's: a field changed (`where`), a button pressed
    // (`where`), and what kind of step it is. Every record is judged by it
    // (see Judge): the press that raised a refusal and its own field's change
    // are no step over it.
    void Took(Step step, const QObject* where = nullptr);
    // The field is being left; `changed`: the user changed its text while
    // editing it (else a refused key cut nothing). `isEntry`: it is an entry,
    // not a cell's editor. `refused`: the cell refuses the value it is left
    // with, so the leave fixes nothing of it.
    void FieldLeaving(const QObject* field, bool changed, bool isEntry, bool refused = false);
    // The field's refusal ends.
    void End(const QObject* field);
    // The word of the field's refusal has been read: it leaves the status
    // bar; the record stays.
    void Silence(const QObject* field);
    // The word of the field's refusal is said again.
    void Speak(const QObject* field);
    // The field's refusal was raised under a word said before it (`said`,
    // another word): that word speaks first.
    void RaisedUnder(const QObject* field, const QString& said);
    // A run that reads the refused texts its entries still hold says its
    // own failure on them: their words have been read.
    void RunReadsRefusedTexts();
    // A units switch has converted the window: the refused values the
    // entries still hold speak again, in the words `wordNow` gives (empty:
    // the word as it was), and the press that asked for it is over.
    void UnitsSwitched(const std::function<QString(const Refusal&)>& wordNow);
    // The entry's value changed. A refused value it no longer holds ends; a
    // refused key's or paste's ends once `windowStep` (the window wrote
    // another value into the entry the user has left: no leave, check, run or
    // units switch of its own). A row copied into it without its cut cells
    // is no longer what the entry holds, but for the copy itself and the
    // conversion of a units `switching`.
    void EntryWritten(const QObject* entry, bool windowStep, bool switching);
    // The window rewrote cells of a grid: the cells a refused key cut that no
    // longer hold the value it left end, save a units `switching`, which
    // converts the same value. `cellValue` reads the grid.
    void CellsRewritten(const QObject* grid, const std::function<QString(int, int)>& cellValue, bool switching);
    // Rows of a grid removed, put in (`count` at `first`), or one moved:
    // what stands in a cell of a row that moves moves with it; a cut cell's
    // row removed takes the cut with it.
    void RowsRemoved(const QObject* grid, int first, int count);
    void RowsInserted(const QObject* grid, int first, int count);
    void RowMoved(const QObject* grid, int from, int to);
    // A cell's editor left with another value: the cell being changed.
    void CellChanging(const Cell& cell) { changingCell_ = cell; }
    void CellLeft() { changingCell_ = {}; }
    // A cell's commit withheld from the window's rules (see RowHeldBack): a
    // cut value in it keeps `value`; another cell changed beside the cut is
    // held to be told once nothing holds it back.
    void CommitWithheld(const QObject* grid, int row, int column, const QString& value);
    // The cell whose value was refused last, until its next editor is left.
    const Cell& LastRefusedCell() const { return refusedCell_; }

    // --- What is held back ---------------------------------------------------
    // The message of the refused value this field still holds; "" for none.
    QString HeldWord(const QObject* field) const;
    // Whether the field holds a value a refused key cut.
    bool HoldsCut(const QObject* field) const;
    // Whether the cell's value is held back (a refused key cut it, or it
    // refused a value and the word stands).
    bool CellHoldsCut(const QObject* grid, int row, int column) const;
    // A cut value stands that runs read: nothing is worked, Print stays off.
    bool ResultsWithheld() const;
    // Whether a run of this row of the main grid would read a cut value (-1:
    // a run over the entries and every row).
    bool RowHeldBack(int row) const;
    // Whether a refusal stands in a cell of this row of the main grid: its
    // word, or a value it holds back.
    bool RefusalInRow(int row) const;
    // The first refusal whose cut value holds back the run of `row`; none.
    const Refusal* HoldingRun(int row) const;
    // The refused cell where it is one of the main grid; row and column -1 otherwise.
    Cell MainGridCell(const Refusal& refusal) const;
    // The cells of the main grid a cut holds back in a window that works row
    // by row: a run over every row works none of their rows.
    std::vector<Cell> CutRowsOfMainGrid() const;
    // Whether an edit of `field` is one of the refusal's own field.
    bool OwnField(const Refusal& refusal, const QObject* field) const;

    // --- Print ----------------------------------------------------------------
    // A refusal turns Print off; `onlyPrint`: what the window shows stands
    // beside it, so Print (on when `printOn`) is owed back.
    void TakePrint(bool onlyPrint, bool printOn) { printOwed_ = onlyPrint && (printOwed_ || printOn); }
    bool PrintOwed() const { return printOwed_; }
    void SetPrintOwed(bool owed) { printOwed_ = owed; }
    // A refusal standing keeps Print off: one in a field that feeds only the
    // next Add, a refused value its field still holds, or a cut value.
    bool PrintHeld() const;
    // Whether the Print owed comes back now (and is no longer owed).
    bool GivePrintBack(bool busy);
    // What Print may be set to when the window asks for `on`: a refusal in a
    // field that feeds only the next Add owes it instead.
    bool PrintAllowed(bool on);

    // --- What waits for the fix ----------------------------------------------
    bool HasHeldWork() const { return !heldCommits_.empty() || heldRowCopy_.has_value(); }
    bool HasHeldCommits() const { return !heldCommits_.empty(); }
    std::vector<HeldCommit> TakeHeldCommits() { return std::exchange(heldCommits_, {}); }
    void KeepHeldCommit(const HeldCommit& commit) { heldCommits_.push_back(commit); }
    const std::optional<HeldRowCopy>& RowCopy() const { return heldRowCopy_; }
    void KeepRowCopy(HeldRowCopy copy) { heldRowCopy_ = std::move(copy); }
    void DropRowCopy() { heldRowCopy_.reset(); }
    // Set while a row is being copied into the entries.
    bool copyingRow = false;

    // --- The focus -------------------------------------------------------------
    // The value an entry held as the focus came into it, and whether the user
    // changed it since.
    void FocusCameIn(const QObject* entry, const QString& value);
    void Edited(const QObject* entry) { edited_.insert(entry); }
    void ForgetEdit(const QObject* entry);
    bool EditedSinceFocus(const QObject* entry) const;
    std::optional<QString> ValueAtFocus(const QObject* entry) const;

private:
    void Tell(Change::Kind kind, const Refusal& refusal);
    Refusal* Find(const QObject* field);
    // What a step makes of a record: the one place that decides which steps
    // end what.
    enum class Verdict { Stands, Silenced, Ends };
    Verdict Judge(const Refusal& record, Step step, const QObject* where) const;
    // A value a refused key cut: held back until one of the steps EndsHold names.
    static bool HoldsBack(const Refusal& record) { return record.cut && record.what == Refused::Key; }
    void Apply(const Refusal& record, Verdict verdict);
    // Each record judged in turn, as it is when the step comes to it.
    void Settle(const std::function<Verdict(Refusal&)>& verdict);
    // What the rule makes of a key refused in a field being typed.
    void ReadTyping(Refusal& refusal, const Typing& typing, const Refusal* before) const;
    // What the field held as an edit of it began, once it was left holding a cut value.
    QString ReopenedFrom(const Refusal& record, const std::optional<QString>& entryText, int editFrom) const;
    bool CutHolds(const Refusal& refusal, int row) const;
    bool SameValue(const Refusal& refusal, const QString& a, const QString& b) const;
    // Every cell the rules remember of `grid`, its row moved by `move` (-1: the row is gone).
    void MoveRows(const QObject* grid, const std::function<int(int)>& move);

    Window window_;
    Listener listener_;
    // The refusals standing, oldest first; one a field.
    std::vector<Refusal> refusals_;
    QString statusUnderAddOnly_;
    Cell refusedCell_;
    Cell changingCell_;
    std::vector<HeldCommit> heldCommits_;
    std::optional<HeldRowCopy> heldRowCopy_;
    bool printOwed_ = false;
    std::map<const QObject*, QString> focusValue_;
    std::set<const QObject*> edited_;
};

}  // namespace velmora
