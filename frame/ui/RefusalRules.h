#pragma once
// RefusalRules: what a refusal in a calculator window holds back, and which
// step of the user ends it. The whole rule, in plain words:
//
// - Every path to a refusal ends here: a refused value (an entry's check, the
//   frame's), a refused key, a paste refused whole (into an entry, a cell's
//   open editor or a selected cell), a cell's refused value. One record a
//   field; the newest refusal in a field replaces what it said before.
// - Its word stands in the status bar until the user's next step: an edit of
//   its own field once left, a button pressed, or a real change of another
//   field (left with another value than it held, or a choice from a list).
//   Focus alone, Escape, a field typed over with the value it held and a
//   paste refused whole are no steps.
// - A refused value its entry still holds is no input: a step only takes its
//   word, and it ends once the entry no longer holds it.
// - A value the user did not type whole (a refused key cut it, or a cell kept
//   its value for one it refused) is held back: no run reads it (in a window
//   that works row by row, no run of its row), Print stays off, and another
//   field's change or a units switch (which converts it) only takes its word.
//   Its own field's edit or a button that works the problem ends it. A key
//   refused over a field left as it was cut nothing.
// - The first accepted fix of a field ends every refusal of that field, the
//   keys refused on the way too, even a fix to the value a cell held before.
//   Before the field is left, an edit over what stood before a refused key
//   (its whole text selected and typed or pasted over, erased) or one that
//   brings back the value it held (an undo) is such a fix; a key typed on is
//   not.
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
    // left in the field.
    struct Refusal {
        QString word;
        Refused what = Refused::Value;
        // The entry, or a cell's open editor; the grid for a paste on a
        // selected cell; none for a cell's refused value (its editor closed).
        const QObject* field = nullptr;
        // A refused value in an entry: the text it holds, which nothing reads.
        QString heldText;
        bool left = true;   // the field has been left since the refusal
        bool cut = false;   // the field holds a value the user did not type whole
        bool speaks = true; // its word stands in the status bar over anything else
        // A key or a paste refused while the entry still held the value it
        // had refused, or in the editor of the cell whose value was just
        // refused, over the value the cell kept: it cut nothing, and the
        // field's first accepted fix ends it with the value's refusal.
        bool fixing = false;
        // A key the field takes, refused only where it was typed (a station's
        // "+"): part of the value being typed, which it cuts like any key.
        bool placeOnly = false;
        // The units button whose mouse press took the focus from the field
        // and so raised this refusal: the press and the switch it asks for
        // are the step that raised it, so neither has read its word.
        const QObject* raisedByPressOf = nullptr;
        // A key refused in an entry: what the entry held before it, and
        // whether the user has since typed over that (a new value, no longer
        // the one the key cut), so that leaving with it is a fix.
        QString typedBefore = {};
        bool retyped = false;
        // A key refused in a field not yet left (an entry, a cell's editor):
        // the value the field held before it was typed into, and the text it
        // showed at the last edit seen, so that an edit that brings that
        // value back (an undo, from the keyboard or the box's menu) is a fix
        // and a key typed on after the cut is not.
        QString heldBefore = {};
        QString lastText = {};
        // A refusal in a cell of any grid: that cell, which a later editor of
        // it edits as the same field.
        Cell cell = {};
        // A cell's value a refused key cut, once the cell holds it: the cut
        // lasts while the cell does (the window writing another value there,
        // or clearing the rows, ends it).
        std::optional<QString> cutCellValue = {};
    };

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
    // Keeps the record, in place of what the field's last refusal said.
    // `statusNow`: what the status bar says before its word.
    void Record(Refusal refusal, const QString& statusNow);
    Refusal* Of(const QObject* field);
    const Refusal* Of(const QObject* field) const;
    const std::vector<Refusal>& All() const { return refusals_; }
    // The records to amend in place (their word, whether it speaks); none added or removed.
    std::vector<Refusal>& Records() { return refusals_; }
    // The newest refusal whose word still stands; none.
    const Refusal* Speaking() const;
    // A refused value its entry still holds.
    bool StillHeld(const Refusal& refusal) const;
    bool AnyStillHeld() const;
    bool FeedsAddOnly(const QObject* field) const;
    bool AddOnlyStands() const;
    // What the status bar said under the word of a field that feeds only the next Add.
    QString& StatusUnderAddOnly() { return statusUnderAddOnly_; }

    // --- What a step of the user ends ----------------------------------------
    // An edit of a field (a key typed, a text put in): once the field has been
    // left it ends the field's own refusal (a refused value the entry still
    // holds only loses its word); before, it tells whether the value a
    // refused key cut is being typed over (`entryText`: what the field shows;
    // `editFrom`: the first place the edit may change, its selection's start
    // or its cursor, -1 unknown). Typed over is an edit that reaches into
    // what stood before the refused key, and one that brings back the value
    // the field held before, other than by a key typed on.
    void TypingIn(const QObject* field, const std::optional<QString>& entryText = std::nullopt, int editFrom = -1);
    // A field left holding another value than it held, or a choice from a
    // list: the other fields' refusals lose their word. A refused value its
    // entry still holds, and a value a refused key cut, stay held back; every
    // other refusal ends.
    void ChangedElsewhere(const QObject* field);
    // A button pressed: every refusal ends, but for a refused value its entry
    // still holds, which only loses its word. The press that raised a
    // refusal is no step over it. A `unitsSwitch` works nothing out: a value
    // a refused key cut only loses its word, and stays held back.
    void Step(const QObject* pressed, bool unitsSwitch = false);
    // The field is being left; `changed`: the user changed its text while
    // editing it (else a refused key cut nothing). `isEntry`: it is an entry,
    // not a cell's editor.
    void FieldLeaving(const QObject* field, bool changed, bool isEntry);
    // The field's refusal ends.
    void End(const QObject* field);
    // Its word has been read: it leaves the status bar; the record stays.
    void Silence(Refusal& refusal);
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
    // A cell's editor left with another value: the cell being changed.
    void CellChanging(const Cell& cell) { changingCell_ = cell; }
    void CellLeft() { changingCell_ = {}; }
    // A cell's commit withheld from the window's rules (see RowHeldBack): a
    // cut value in it keeps `value`; another cell changed beside the cut is
    // held to be told once nothing holds it back.
    void CommitWithheld(const QObject* grid, int row, int column, const QString& value);
    // The cell whose value was refused last, until its next editor is left.
    void NoteRefusedCell(const Cell& cell) { refusedCell_ = cell; }
    const Cell& LastRefusedCell() const { return refusedCell_; }

    // --- What is held back ---------------------------------------------------
    // The message of the refused value this field still holds; "" for none.
    QString HeldWord(const QObject* field) const;
    // Whether the field holds a value a refused key cut.
    bool HoldsCut(const QObject* field) const;
    // Whether the cell holds a value the user did not type whole.
    bool CellHoldsCut(const QObject* grid, int row, int column) const;
    // A cut value stands that runs read: nothing is worked, Print stays off.
    bool ResultsWithheld() const;
    // Whether a run of this row of the main grid would read a cut value (-1:
    // a run over the entries and every row).
    bool RowHeldBack(int row) const;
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
    // A refusal emptied what the window showed, and no calculation has run since.
    bool resultsEmptied = false;

    // --- What waits for the fix ----------------------------------------------
    bool HasHeldWork() const { return !heldCommits_.empty() || heldRowCopy_.has_value(); }
    bool HasHeldCommits() const { return !heldCommits_.empty(); }
    std::vector<HeldCommit> TakeHeldCommits() { return std::exchange(heldCommits_, {}); }
    void KeepHeldCommit(const HeldCommit& commit) { heldCommits_.push_back(commit); }
    std::optional<HeldRowCopy>& RowCopy() { return heldRowCopy_; }
    // Set while a row is being copied into the entries.
    bool copyingRow = false;

    // --- The focus and the run ------------------------------------------------
    // The value an entry held as the focus came into it, and whether the user
    // changed it since.
    void FocusCameIn(const QObject* entry, const QString& value);
    void Edited(const QObject* entry) { edited_.insert(entry); }
    void ForgetEdit(const QObject* entry);
    bool EditedSinceFocus(const QObject* entry) const;
    std::optional<QString> ValueAtFocus(const QObject* entry) const;
    // The row of the main grid the run under way works; -1 for every row.
    int runRow = -1;

private:
    void Tell(Change::Kind kind, const Refusal& refusal);
    // What a step makes of each record, judged one by one.
    enum class Verdict { Stands, Silenced, Ends };
    void Settle(const std::function<Verdict(Refusal&)>& verdict);
    bool CutHolds(const Refusal& refusal, int row) const;
    bool SameValue(const Refusal& refusal, const QString& a, const QString& b) const;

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
