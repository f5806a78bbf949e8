#include "frame/ui/RefusalRules.h"

#include <algorithm>
#include <utility>

namespace velmora {

RefusalRules::RefusalRules(Window window, Listener listener)
    : window_(std::move(window)), listener_(std::move(listener)) {}

void RefusalRules::Tell(Change::Kind kind, const Refusal& refusal) {
    if (listener_) listener_({kind, refusal.field, refusal.word, FeedsAddOnly(refusal.field)});
}

RefusalRules::Refusal* RefusalRules::Find(const QObject* field) {
    const auto found =
        std::find_if(refusals_.begin(), refusals_.end(), [field](const Refusal& r) { return r.field == field; });
    return found != refusals_.end() ? &*found : nullptr;
}

const RefusalRules::Refusal* RefusalRules::Of(const QObject* field) const {
    return const_cast<RefusalRules*>(this)->Find(field);
}

const RefusalRules::Refusal* RefusalRules::Speaking() const {
    const auto found = std::find_if(refusals_.rbegin(), refusals_.rend(), [](const Refusal& r) { return r.speaks; });
    return found != refusals_.rend() ? &*found : nullptr;
}

bool RefusalRules::StillHeld(const Refusal& refusal) const {
    // A key refused over a refused value leaves that value standing.
    if (refusal.what != Refused::Value && !refusal.fixing) return false;
    const std::optional<QString> value = window_.entryValue ? window_.entryValue(refusal.field) : std::nullopt;
    return value && *value == refusal.heldText;
}

bool RefusalRules::AnyStillHeld() const {
    return std::any_of(refusals_.begin(), refusals_.end(), [this](const Refusal& r) { return StillHeld(r); });
}

bool RefusalRules::SameValue(const Refusal& refusal, const QString& a, const QString& b) const {
    return a == b || (window_.sameValue && window_.sameValue(refusal, a, b));
}

bool RefusalRules::FeedsAddOnly(const QObject* field) const {
    return field && window_.feedsAddOnly && window_.feedsAddOnly(field);
}

bool RefusalRules::AddOnlyStands() const {
    return std::any_of(refusals_.begin(), refusals_.end(), [this](const Refusal& r) { return FeedsAddOnly(r.field); });
}

void RefusalRules::KeepStatusUnderWord(const QString& text) {
    const Refusal* speaking = Speaking();
    if (speaking && text != speaking->word && FeedsAddOnly(speaking->field)) statusUnderAddOnly_ = text;
}

void RefusalRules::ReadTyping(Refusal& refusal, const Typing& typing, const Refusal* before) const {
    // What the value being typed starts with: the text before the cursor, or
    // before the selection the key would have typed over.
    refusal.typedBefore = typing.text.left(std::max(typing.editFrom, 0));
    refusal.lastText = typing.text;
    if (typing.cellValue) {
        // The value the cell holds until its editor is left.
        refusal.heldBefore = *typing.cellValue;
        // In the editor of the cell whose value was just refused, over the
        // value the cell kept, before anything is typed there, it cuts
        // nothing: what is typed over that value is the fix.
        if (refusedCell_.Is(refusal.cell.grid, refusal.cell.row, refusal.cell.column) && !refusal.placeOnly &&
            !typing.text.isEmpty() && typing.text == *typing.cellValue) {
            refusal.fixing = true;
            refusal.cut = false;
        }
    } else {
        // The value the entry held as the focus came into it.
        refusal.heldBefore = ValueAtFocus(refusal.field).value_or(typing.text);
    }
    // A key refused again in a field edited once left holding a cut value:
    // what it held as that edit began was cut already, and the value it held
    // before the cut is still the one an undo brings back.
    if (before && before->reopened && HoldsBack(*before)) {
        refusal.reopened = true;
        refusal.heldBefore = before->heldBefore;
        // The cell still holds the value cut before until this editor commits
        // another (Escape commits nothing): what the next edit is told from.
        refusal.cutCellValue = before->cutCellValue;
    }
}

bool RefusalRules::Record(Refusal refusal, const QString& statusNow, const std::optional<Typing>& typing) {
    // What each kind of refusal leaves in its field: a refused key cut the
    // value being typed; a paste refused whole left the field as the user
    // typed it (on a chosen cell, which is no field being typed); a value
    // the check refused stands in its entry, and a cell keeps the value it
    // held for the one it refused, its editor gone.
    const bool cellsValue = refusal.what == Refused::Value && !refusal.field && refusal.cell.grid;
    refusal.left = refusal.what == Refused::Value || (refusal.what == Refused::Paste && refusal.field &&
                                                      refusal.field == refusal.cell.grid);
    refusal.cut = refusal.what == Refused::Key || cellsValue;
    if (cellsValue) refusedCell_ = refusal.cell;
    Refusal* before = Find(refusal.field);
    if (refusal.what == Refused::Key && typing) ReadTyping(refusal, *typing, before);
    // The word of a field that feeds only the next Add covers what the window
    // says of its figures, which that word leaves standing: kept to be said again.
    if (FeedsAddOnly(refusal.field)) {
        const Refusal* speaking = Speaking();
        if (!speaking)
            statusUnderAddOnly_ = statusNow;
        else if (!FeedsAddOnly(speaking->field))
            statusUnderAddOnly_.clear();
    }
    bool takes = refusal.cut && !FeedsAddOnly(refusal.field);
    // One record a field: the newest refusal in it replaces what it said before.
    if (before) {
        // A paste refused whole changed nothing: the value a refused key cut
        // is still cut, however long ago the field was left, and ends only
        // as it would have without the paste.
        if (refusal.what == Refused::Paste && before->cut) {
            Refusal kept = *before;
            kept.word = refusal.word;
            kept.speaks = true;
            kept.raisedByPressOf = refusal.raisedByPressOf;
            refusal = std::move(kept);
            takes = false;
        }
        // A key or paste refused while the entry still holds the value it
        // refused changed nothing: the value's refusal goes on under the
        // newer word, and the entry's first accepted fix ends both.
        else if (refusal.what != Refused::Value && !refusal.placeOnly && StillHeld(*before)) {
            refusal.fixing = true;
            refusal.cut = false;
            refusal.heldText = before->heldText;
            takes = false;
        }
        refusals_.erase(refusals_.begin() + (before - refusals_.data()));
    }
    refusals_.push_back(std::move(refusal));
    Tell(Change::Kind::Altered, refusals_.back());
    return takes;
}

void RefusalRules::Silence(const QObject* field) {
    Refusal* refusal = Find(field);
    if (!refusal || !refusal->speaks) return;
    refusal->speaks = false;
    Tell(Change::Kind::Silenced, *refusal);
}

void RefusalRules::Speak(const QObject* field) {
    if (Refusal* refusal = Find(field)) refusal->speaks = true;
}

void RefusalRules::RaisedUnder(const QObject* field, const QString& said) {
    const Refusal* refusal = Of(field);
    if (refusal && !said.isEmpty() && refusal->word != said) Silence(field);
}

void RefusalRules::RunReadsRefusedTexts() {
    Settle([this](const Refusal& record) { return StillHeld(record) ? Verdict::Silenced : Verdict::Stands; });
}

void RefusalRules::UnitsSwitched(const std::function<QString(const Refusal&)>& wordNow) {
    for (Refusal& refusal : refusals_) {
        // The switch was the step the press of its button asked for.
        refusal.raisedByPressOf = nullptr;
        // A refused value is still no value of either system: its word comes
        // back, the refusal standing.
        if (!StillHeld(refusal)) continue;
        refusal.speaks = true;
        if (const QString word = wordNow(refusal); !word.isEmpty()) refusal.word = word;
    }
}

void RefusalRules::End(const QObject* field) {
    Refusal* refusal = Find(field);
    if (!refusal) return;
    const Refusal ended = *refusal;
    refusals_.erase(refusals_.begin() + (refusal - refusals_.data()));
    Tell(Change::Kind::Ended, ended);
}

QString RefusalRules::TakeStatusUnderWord() { return std::exchange(statusUnderAddOnly_, {}); }

bool RefusalRules::OwnField(const Refusal& refusal, const QObject* field) const {
    if (!field) return false;
    if (field == refusal.field) return true;
    // A later editor of the refused cell, or its grid with that cell chosen
    // (a key that opens its editor), edits the same field.
    if (!refusal.cell.grid || !window_.cellEdited) return false;
    const std::optional<std::pair<int, int>> at = window_.cellEdited(refusal.cell.grid, field);
    return at && at->first == refusal.cell.row && at->second == refusal.cell.column;
}

RefusalRules::Verdict RefusalRules::Judge(const Refusal& record, Step step, const QObject* where) const {
    // Nothing of the problem: no word read, nothing ended.
    if (step == Step::NoStep) return Verdict::Stands;
    // The press that raised a refusal, and a change of its own field, are no step over it.
    if (where && (record.raisedByPressOf == where || (step != Step::Fix && OwnField(record, where))))
        return Verdict::Stands;
    // Its word has been read. A refused value is still no input for as long
    // as its entry holds it.
    if (StillHeld(record)) return Verdict::Silenced;
    // A value a refused key cut is held back until its field's fix, a button
    // that works the problem, or New Problem; any other step only reads its
    // word. (A cell that kept its value for one it refused holds what the
    // user typed: that refusal ends with its word, and what follows works
    // from the value the cell shows.)
    if (HoldsBack(record)) return EndsHold(step) ? Verdict::Ends : Verdict::Silenced;
    return Verdict::Ends;
}

void RefusalRules::Apply(const Refusal& record, Verdict verdict) {
    const QObject* field = record.field;
    switch (verdict) {
    case Verdict::Stands: break;
    case Verdict::Silenced: Silence(field); break;
    case Verdict::Ends: End(field); break;
    }
}

void RefusalRules::Settle(const std::function<Verdict(Refusal&)>& verdict) {
    // Each record is judged as it is when the step comes to it: what the step
    // ended on the way (and whatever that ending set off) may have ended others.
    std::vector<const QObject*> fields;
    for (const Refusal& refusal : refusals_) fields.push_back(refusal.field);
    for (const QObject* field : fields)
        if (Refusal* record = Find(field)) Apply(*record, verdict(*record));
}

void RefusalRules::Took(Step step, const QObject* where) {
    Settle([&](const Refusal& record) { return Judge(record, step, where); });
}

namespace {

// `after` is `before` with one character put in and none taken out: a key typed on.
bool OneKeyTyped(const QString& before, const QString& after) {
    if (after.size() != before.size() + 1) return false;
    qsizetype head = 0;
    while (head < before.size() && before[head] == after[head]) ++head;
    return QStringView(after).mid(head + 1) == QStringView(before).mid(head);
}

}  // namespace

QString RefusalRules::ReopenedFrom(const Refusal& record, const std::optional<QString>& entryText,
                                   int editFrom) const {
    // A cell holds the value the cut left (converted by a switch since); an
    // entry shows it as a key is about to go in, and held it as the focus
    // came in (the text an edit already made, from the box's menu, is no
    // longer what it held).
    if (record.cutCellValue) return *record.cutCellValue;
    if (entryText && editFrom >= 0) return *entryText;
    if (const std::optional<QString> atFocus = ValueAtFocus(record.field)) return *atFocus;
    return entryText.value_or(record.lastText);
}

void RefusalRules::TypingIn(const QObject* field, const std::optional<QString>& entryText, int editFrom) {
    Settle([&](Refusal& record) {
        if (!OwnField(record, field)) return Verdict::Stands;
        Verdict verdict = Verdict::Stands;
        if (record.left) {
            // Its own field edited once left: its word has been read, and what
            // the field holds is being typed by the user. A refused value is
            // still no input for as long as its entry holds it.
            if (StillHeld(record)) return Verdict::Silenced;
            if (!HoldsBack(record)) return Verdict::Ends;
            // A value a refused key cut, being edited again: the edit is its
            // fix once it is left with another value (or over what it held);
            // Escape, or an undo that changes nothing, leaves it cut.
            record.left = false;
            record.reopened = true;
            record.retyped = false;
            record.reopenedFrom = ReopenedFrom(record, entryText, editFrom);
            record.typedBefore = *record.reopenedFrom;
            record.lastText = *record.reopenedFrom;
            // The cell's editor now open is the field being typed.
            if (record.cell.grid && field != record.cell.grid) record.field = field;
            verdict = Verdict::Silenced;
        } else if (record.reopened && record.cell.grid && field != record.cell.grid) {
            record.field = field;
        }
        // The value the key cut typed over, not carried on: what is left
        // then is a fix. So is the value the field held brought back whole
        // (an undo), which no key typed on after the cut makes.
        if (record.what == Refused::Key && record.cut) {
            const qsizetype before = record.typedBefore.size();
            if (editFrom >= 0 && editFrom < before) record.retyped = true;
            if (entryText) {
                if (!entryText->startsWith(record.typedBefore)) record.retyped = true;
                if (*entryText != record.lastText && !OneKeyTyped(record.lastText, *entryText) &&
                    SameValue(record, *entryText, record.heldBefore))
                    record.retyped = true;
                record.lastText = *entryText;
            }
        }
        return verdict;
    });
}

void RefusalRules::FieldLeaving(const QObject* field, bool changed, bool isEntry, bool refused) {
    // A cell's editor left with an edit: the next refusal of a value says again which cell it was.
    if (changed && !isEntry) refusedCell_ = {};
    Refusal* refusal = Find(field);
    if (!refusal || refusal->left) return;
    refusal->left = true;
    // The first fix of a refused value ends every refusal of its field, the
    // keys refused on the way too: whatever the leave's check makes of the
    // new value is said afresh, and an accepted one calculates as any does.
    // So does a value typed over the one a refused key cut, and an edit of a
    // cut value left with another value.
    const bool editedAway = refusal->reopenedFrom && !SameValue(*refusal, refusal->lastText, *refusal->reopenedFrom);
    // A value the cell refuses is no fix: it keeps the value it held, cut or not.
    if (changed && !refused && ((refusal->fixing && !StillHeld(*refusal)) || refusal->retyped || editedAway)) {
        Apply(*refusal, Judge(*refusal, Step::Fix, nullptr));
        return;
    }
    refusal->retyped = false;
    refusal->reopenedFrom.reset();
    // A refused key that left the value as it was cut nothing, unless what
    // the field held was cut already.
    if (!changed && refusal->what == Refused::Key && refusal->cut && !refusal->reopened) {
        refusal->cut = false;
        Tell(Change::Kind::Altered, *refusal);
    }
}

void RefusalRules::EntryWritten(const QObject* entry, bool windowStep, bool switching) {
    // An entry written since a row was copied into it without its cut cells
    // (typed, solved) holds no longer what that row gave it: the fix copies
    // nothing over it. A units switch converts what it holds.
    if (heldRowCopy_ && !copyingRow && !switching &&
        std::any_of(heldRowCopy_->entries.begin(), heldRowCopy_->entries.end(),
                    [entry](const QPointer<QObject>& e) { return e.data() == entry; }))
        heldRowCopy_.reset();
    const Refusal* refusal = Of(entry);
    if (!refusal) return;
    if (refusal->what == Refused::Value) {
        if (!StillHeld(*refusal)) End(entry);
        return;
    }
    // A refused key's or paste's word is about the value the user left in the
    // entry. Once the window puts another there (the row the focus moved to,
    // copied into the entries), that was the user's next step, and the word
    // goes with the value it was about.
    // A units switch ends no hold, also where the window's own rule empties
    // the entry: Print stays off until the fix, a working button or New Problem.
    const std::optional<QString> now = window_.entryValue ? window_.entryValue(entry) : std::nullopt;
    if (switching && HoldsBack(*refusal)) {
        if (Refusal* record = Find(entry)) record->switchedTo = now;
        return;
    }
    if (refusal->left && windowStep && !(refusal->switchedTo && now && *now == *refusal->switchedTo)) End(entry);
}

void RefusalRules::CellsRewritten(const QObject* grid, const std::function<QString(int, int)>& cellValue,
                                  bool switching) {
    const std::vector<Refusal> before = refusals_;
    for (const Refusal& refusal : before) {
        if (!refusal.cut || refusal.cell.grid != grid || !refusal.cutCellValue) continue;
        // The user's own commit of the cell, cut again on the way: no window's
        // writing, and the cut goes on with the value committed. A units
        // switch converts it all the same.
        if (!switching && changingCell_.Is(grid, refusal.cell.row, refusal.cell.column)) continue;
        const QString now = cellValue(refusal.cell.row, refusal.cell.column);
        if (now == *refusal.cutCellValue) continue;
        // A units switch converts it: the same value, in the other system.
        if (switching) {
            if (Refusal* record = Find(refusal.field)) record->cutCellValue = now;
            continue;
        }
        End(refusal.field);
    }
}

void RefusalRules::MoveRows(const QObject* grid, const std::function<int(int)>& move) {
    const auto moved = [&](Cell& cell) {
        if (cell.grid != grid || cell.row < 0) return true;
        cell.row = move(cell.row);
        return cell.row >= 0;
    };
    std::vector<const QObject*> gone;
    for (Refusal& refusal : refusals_)
        if (!moved(refusal.cell)) gone.push_back(refusal.field);
    if (!moved(refusedCell_)) refusedCell_ = {};
    if (!moved(changingCell_)) changingCell_ = {};
    std::erase_if(heldCommits_, [&](HeldCommit& commit) {
        if (commit.grid != grid) return false;
        commit.row = move(commit.row);
        return commit.row < 0;
    });
    if (heldRowCopy_ && heldRowCopy_->grid == grid && (heldRowCopy_->row = move(heldRowCopy_->row)) < 0)
        heldRowCopy_.reset();
    // A refused cell whose row is gone is gone with it.
    for (const QObject* field : gone) End(field);
}

void RefusalRules::RowsRemoved(const QObject* grid, int first, int count) {
    MoveRows(grid, [first, count](int row) { return row < first ? row : row < first + count ? -1 : row - count; });
}

void RefusalRules::RowsInserted(const QObject* grid, int first, int count) {
    MoveRows(grid, [first, count](int row) { return row < first ? row : row + count; });
}

void RefusalRules::RowMoved(const QObject* grid, int from, int to) {
    MoveRows(grid, [from, to](int row) {
        if (row == from) return to;
        if (from < to && row > from && row <= to) return row - 1;
        if (to < from && row >= to && row < from) return row + 1;
        return row;
    });
}

void RefusalRules::CommitWithheld(const QObject* grid, int row, int column, const QString& value) {
    const Cell changed = std::exchange(changingCell_, {});
    const bool changing = changed.Is(grid, row, column);
    bool cut = false;
    for (Refusal& refusal : refusals_)
        if (refusal.cut && refusal.cell.Is(grid, row, column)) {
            refusal.cutCellValue = value;
            cut = true;
        }
    if (!changing || cut) return;
    // Another cell changed beside the cut value: its rules wait for the fix.
    std::erase_if(heldCommits_, [&](const HeldCommit& c) { return c.grid == grid && c.row == row && c.column == column; });
    heldCommits_.push_back({const_cast<QObject*>(grid), row, column});
}

QString RefusalRules::HeldWord(const QObject* field) const {
    const Refusal* refusal = Of(field);
    return refusal && field && StillHeld(*refusal) ? refusal->word : QString();
}

bool RefusalRules::HoldsCut(const QObject* field) const {
    const Refusal* refusal = Of(field);
    return field && refusal && refusal->cut;
}

bool RefusalRules::CellHoldsCut(const QObject* grid, int row, int column) const {
    return std::any_of(refusals_.begin(), refusals_.end(),
                       [&](const Refusal& r) { return r.cut && r.cell.Is(grid, row, column); });
}

bool RefusalRules::ResultsWithheld() const {
    // A value cut in a field that feeds only the next Add holds back that Add alone.
    return std::any_of(refusals_.begin(), refusals_.end(),
                       [this](const Refusal& r) { return r.cut && !FeedsAddOnly(r.field); });
}

RefusalRules::Cell RefusalRules::MainGridCell(const Refusal& refusal) const {
    return refusal.cell.grid && refusal.cell.grid == window_.mainGrid ? refusal.cell : Cell{};
}

bool RefusalRules::CutHolds(const Refusal& refusal, int row) const {
    if (!refusal.cut || FeedsAddOnly(refusal.field)) return false;
    // A cell of a window that works row by row is read by its own row's runs
    // alone; a run over every row leaves that row as it is.
    const int cellRow = MainGridCell(refusal).row;
    const bool rowsCell = window_.worksRowByRow && cellRow >= 0;
    return !rowsCell || cellRow == row;
}

bool RefusalRules::RowHeldBack(int row) const { return HoldingRun(row) != nullptr; }

bool RefusalRules::RefusalInRow(int row) const {
    return row >= 0 && std::any_of(refusals_.begin(), refusals_.end(),
                                   [this, row](const Refusal& r) { return MainGridCell(r).row == row; });
}

const RefusalRules::Refusal* RefusalRules::HoldingRun(int row) const {
    const auto found =
        std::find_if(refusals_.begin(), refusals_.end(), [this, row](const Refusal& r) { return CutHolds(r, row); });
    return found != refusals_.end() ? &*found : nullptr;
}

std::vector<RefusalRules::Cell> RefusalRules::CutRowsOfMainGrid() const {
    std::vector<Cell> cells;
    if (!window_.worksRowByRow) return cells;
    for (const Refusal& refusal : refusals_)
        if (const Cell cell = MainGridCell(refusal); refusal.cut && cell.row >= 0 && !FeedsAddOnly(refusal.field))
            cells.push_back(cell);
    return cells;
}

bool RefusalRules::PrintHeld() const {
    if (ResultsWithheld()) return true;
    return std::any_of(refusals_.begin(), refusals_.end(),
                       [this](const Refusal& r) { return FeedsAddOnly(r.field) || StillHeld(r); });
}

bool RefusalRules::GivePrintBack(bool busy) {
    if (!printOwed_ || busy || PrintHeld()) return false;
    printOwed_ = false;
    return true;
}

bool RefusalRules::PrintAllowed(bool on) {
    // A success while a refusal of a field that feeds only the next Add
    // stands gives Print back once that refusal ends.
    if (on && AddOnlyStands()) {
        printOwed_ = !ResultsWithheld();
        on = false;
    }
    return on && !ResultsWithheld();
}

void RefusalRules::FocusCameIn(const QObject* entry, const QString& value) {
    edited_.erase(entry);
    focusValue_[entry] = value;
}

void RefusalRules::ForgetEdit(const QObject* entry) { edited_.erase(entry); }

bool RefusalRules::EditedSinceFocus(const QObject* entry) const { return edited_.count(entry) > 0; }

std::optional<QString> RefusalRules::ValueAtFocus(const QObject* entry) const {
    const auto found = focusValue_.find(entry);
    return found != focusValue_.end() ? std::optional<QString>(found->second) : std::nullopt;
}

}  // namespace velmora
