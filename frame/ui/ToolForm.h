#pragma once
// ToolForm: the one base class of every calculator window. A calculator
// declares its entries, results, unit labels and grid columns as data; the
// base builds the standard window around them (caption strip, entry and
// result panels, grid, command strip with the units toolbar, status bar),
// runs the shared handler families (load, entry events, units switch, close,
// minimise, help, New Problem, Print) and the calculation skeleton, and the
// calculator overrides only its own steps.
#include "frame/core/EntryRules.h"
#include "frame/ui/Grid.h"
#include "frame/ui/RefusalRules.h"
#include "frame/ui/ValueEditor.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QAction;
class QFrame;
class QGridLayout;
class QListWidget;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace velmora {

class ToolForm;

// How an entry's events are handled (the entry families' variants).
enum class GotFocusRule { EditorGotFocus, SelectAllOnly };
enum class LeaveRule {
    CheckThenCalculate,   // the check, then the calculation whatever it gave
    CalculateThenCheck,   // the calculation, then the check
    CheckOnly,            // the check only: no input of the calculation, so its refusal stops none
    CalculateIfAccepted,
    CalculateOnly,        // no check
    Nothing,
    RefuseKeepsFocus      // the check cancels the leaving; no calculation
};

// The event handling of one entry editor.
struct EntryHandling {
    GotFocusRule gotFocus = GotFocusRule::EditorGotFocus;
    LeaveRule leave = LeaveRule::CheckThenCalculate;
    // A key filter of the window's own in place of the kind's (applied after
    // Enter has been handled); empty for the kind's key set.
    std::function<char16_t(char16_t)> keyFilter = {};
    // False: Enter is swallowed without moving on.
    bool enterMovesOn = true;
    // What it holds feeds only the window's next Add (a course to add): no
    // calculation reads it, so its refusal takes nothing the window shows.
    bool feedsAddOnly = false;
};

// One result field: its description label, the kind of value it holds and
// the tag of the unit label beside it ("" for no unit label).
struct ResultDecl {
    QString description;
    QString kind;
    QString unitTag;
    // The description label's name when it is not the next What(i) ("Label3").
    QString labelName = {};
    // The unit label's caption for a tag that is never relabelled ("Misc").
    QString unitCaption = {};
};

// One entry field: laid out as a result field is, and handled by the rules
// it names, the others left as they are by default:
// {"Speed", "Speed", "Speed", {}, {}, {.leave = LeaveRule::CalculateOnly}}.
struct EntryDecl {
    QString description;
    QString kind;
    QString unitTag;
    QString labelName = {};
    QString unitCaption = {};
    EntryHandling handling = {};
};

// One grid column. With a unit kind the caption is "<caption> (<unit label>)"
// and follows the window's system.
struct GridColumnDecl {
    QString caption;
    QString unitKind = {};
    int width = 100;
    bool readOnly = true;
    // On a real change of system every numeric cell is converted by the unit
    // kind's factor and written in the kind's display format.
    bool convertCells = false;
};

// The units switch's variants.
enum class UnitsOrder { Standard, FormSystemFirst, NoSetToolUnits };
enum class Recalculation { WhenCalculated, Always, Never };

struct ToolDeclaration {
    QString caption;     // "Vertical Curves"
    QString toolKey;     // "StreetsVerticalCurves"
    QString helpPage;    // "verticalcurves.html"
    QSize designSize;    // in pixels (twips / 15)
    bool hasUnits = true;                    // a units toolbar and `mese`
    bool clearsEditorsAtLoad = true;         // ClearTextAndSpinEdits at the end of the load
    bool unitsToolbarTied = true;            // visible as the main window's hidden tick says
    bool hasCalculateButton = true;
    bool printShiftCapture = true;           // Shift on the Print button forces a preview
    bool recalculateCaption = true;          // "Recalculate" after a success
    // While an entry holds a text its check refused, no calculation runs and
    // the refusal stands. A window whose own calculation reads such a text and
    // fails on it with a text of its own lets it run; a success on it is still
    // turned into the refusal. A malformed number or one too large to show is
    // never read: its refusal stands in every window.
    bool refusedEntriesReachCalculation = false;
    // Each run works one row of dxGrid1 (the edited one): a cell's refusal
    // empties that row's results and leaves the other rows theirs.
    bool worksRowByRow = false;
    // Either typed cell of a row of dxGrid1 may be worked out from the other
    // (a coordinate from its partner): what a calculation wrote into a column
    // the user types into is a figure of its row, emptied with the row's
    // results by a refusal in another cell of that row. What the user typed,
    // rewritten in the column's format, carries no run's mark.
    bool figuresInTypedColumns = false;
    // With figuresInTypedColumns: a value typed into a cell of dxGrid1 works
    // out every other typed cell of its row, whoever wrote them (either
    // coordinate of a point from the other). While a value typed there is cut
    // or refused they are empty, so no pair stands that the value does not
    // give, and its fix solves them.
    bool typedCellWorksItsRow = false;
    // The figures worked into dxGrid1's typed columns are worked from the
    // entries too (a line's points): what empties the shown results for an
    // entry's refusal or cut value empties them in every row, and leaves
    // what the user typed there.
    bool gridFiguresFromEntries = false;
    QString entryHeading = "Data Entry";
    QString resultHeading = "Results";
    std::vector<EntryDecl> entries;
    std::vector<ResultDecl> results;
    std::vector<GridColumnDecl> gridColumns;  // none: no grid
    bool hasGrid = false;
    // What of the grids the calculation shows, emptied with the result fields:
    // the grids (by object name) that are tables it rebuilds whole, not
    // records it adds to; and the columns of dxGrid1 whose cells it fills in
    // on rows it does not make (the user's rows, fixed rows).
    QStringList calculatedTables;
    std::vector<int> gridResultColumns;
    // A failed run empties every figure an earlier run showed and it did not
    // write again, unless the window's own rules keep what is shown after
    // its failures (each run works one row and the other rows keep theirs,
    // or every failure leaves the results as they were).
    bool failuresKeepShownFigures = false;
    // What Print prints is what the user added (a list, a log, a table of
    // rows) and what was fixed before it, never the entries typed for the
    // next Add: a refusal in an entry takes Print only while it stands, and
    // its fix gives back the Print it took.
    bool printsRecords = false;
    bool gridStretchColumns = true;          // columns share the grid's width
    UnitsOrder unitsOrder = UnitsOrder::Standard;
    Recalculation unitsRecalculation = Recalculation::WhenCalculated;
    // The switch's recalculation enables no Print that was off before the
    // switch (a typed change not yet left turned it off), save where a
    // refusal turned it off: the switch ends that refusal, and a success on
    // the values the fields hold again is a report like any other.
    bool unitsSwitchKeepsPrintOff = false;
    // An accepted edit of dxGrid1 runs the calculation, where its rules let it
    // (a cash-flow row once it is complete): as where an entry's leave
    // calculates, a fix gives back what a refusal took even where its own
    // commit runs nothing.
    bool gridEditsCalculate = false;
    // The texts of the calculation skeleton.
    QString guardText = "Awaiting valid data entry...";
    QString successText = "Data entry okay";
    QString trapText = "Awaiting valid data entry...";
};

// The status bar: simple text only; the text is also its accessible name.
class SimpleStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit SimpleStatusBar(QWidget* parent = nullptr);
    QString SimpleText() const { return text_; }
    void SetSimpleText(const QString& text);

private:
    QLabel* label_;
    QString text_;
};

// The shared window services a calculator window calls (placement, restart,
// help, print). They default to the frame's own; tests and the printing
// chain may replace them.
struct ToolFormServices {
    std::function<int()> defaultSystem;
    std::function<bool()> showUnitsToolbar;
    std::function<void(QWidget*)> placeToolForm;
    std::function<void(QWidget*)> restartTool;
    std::function<void(QWidget*, const QString&)> showHelpPage;
    // The Print button's report chain; nothing happens while it is empty.
    std::function<void(ToolForm&)> printReport;
    // Records whether Shift was held at the mouse press on a Print button.
    std::function<void(bool)> printShiftCaptured;
};
ToolFormServices& FormServices();

// Program-wide busy flags of the entry handling: a nested key filter
// swallows its key, a nested check accepts.
bool& KeyPressBusy();
bool& ValidationBusy();

class ToolForm : public QWidget {
    Q_OBJECT
public:
    explicit ToolForm(ToolDeclaration declaration, QWidget* parent = nullptr);
    ~ToolForm() override;

    const ToolDeclaration& Declaration() const { return decl_; }

    // Public variables of the contract.
    std::int32_t mese = 1;
    std::int16_t PrintPageWidth = 600;
    QString Tag() const;
    bool HasUnits() const { return decl_.hasUnits; }
    bool IsEnglish() const { return isEnglish_; }
    bool Calculated() const { return calculated_; }

    // Standard controls, by their names.
    ValueEditor* dxSpinEdit1(int i) const;
    ValueEditor* dxTextEdit1(int i) const;
    QLabel* What(int i) const;
    QLabel* Units(int i) const;
    int EntryCount() const { return static_cast<int>(entries_.size()); }
    int ResultCount() const { return static_cast<int>(results_.size()); }
    int UnitsCount() const { return static_cast<int>(units_.size()); }
    QLabel* DescriptionOfEntry(int i) const;
    QLabel* DescriptionOfResult(int i) const;
    QLabel* UnitsOfEntry(int i) const;
    QLabel* UnitsOfResult(int i) const;
    // Controls by the index in their names ("dxSpinEdit1(7)" or "dxTextEdit1(7)",
    // "What(7)", "Units(14)"), for windows whose entries and results share one
    // numbering (see NumberControls); nullptr when there is none.
    ValueEditor* FieldAt(int index) const;
    QLabel* WhatAt(int index) const;
    QLabel* UnitLabelAt(int index) const;
    Grid* dxGrid1() const { return grid_; }
    SimpleStatusBar* status() const { return status_; }
    QPushButton* btnPrint() const { return btnPrint_; }
    QPushButton* btnCalculate() const { return btnCalculate_; }
    QPushButton* btnClose() const { return btnClose_; }
    QPushButton* btnNewProblem() const { return btnNewProblem_; }
    QToolBar* tbarUnits() const { return tbarUnits_; }
    QAction* UnitsAction(const QString& key) const;
    QToolButton* btnCaptionHelpAll() const { return btnCaptionHelp_; }
    QToolButton* btnCaptionMin() const { return btnCaptionMin_; }
    QToolButton* btnCaptionClose() const { return btnCaptionClose_; }
    QListWidget* lstCustomStations() const { return customStations_; }

    QString StatusText() const;
    void SetStatusText(const QString& text);
    // Sets a description label's caption and the accessible name of the field beside it.
    void SetDescription(QLabel* label, const QString& caption);

    // Load: runs once, at the first show (or when a test asks).
    void EnsureLoaded();

    // Units (measurement systems and value kinds).
    void SetToolUnits(const QString& key);
    void ConvertCustomStations(const QString& key);
    void SetFormSystem(const QString& key);
    void UnitsSwitch(const QString& key);
    // The switch asked for by the user (the units buttons, their actions):
    // the entry being typed in is checked first, as leaving it checks it, so
    // a text it refuses is never converted as an accepted value.
    void AskUnitsSwitch(const QString& key);
    // Grid captions of the declared unit columns for a unit key.
    void SetGridCaptions(const QString& key);
    // Converts the cells of the columns declared with convertCells (the
    // window was English when wasEnglish is set).
    void ConvertGridColumns(const QString& key, bool wasEnglish);
    // A window's own conversion met a value it cannot show in the new system:
    // the switch ends on the failure path.
    void NoteUnshowableConversion();
    // Writes an entry's value as the window's own conversion gave it; an
    // empty conversion of a number (too large for the new system) empties
    // the entry and fails the switch.
    void WriteSwitchedEntry(ValueEditor* entry, const QString& converted);

    // Entry handling.
    void EditorGotFocus(ValueEditor* editor);
    // Gives the character to type for a key of an entry; 0 swallows it.
    char16_t FilterKeyPress(ValueEditor* editor, char16_t key);
    // Queues the move to the next field for Enter; false for Backspace.
    bool HandleEnterKey(ValueEditor* editor, char16_t key);
    bool ValidateEntry(ValueEditor* editor);
    // An angle entry's text with an angle's marks that is no shown angle
    // ("30°°", "3000°") is refused with the angle kind's word before any
    // range of the window's own reads it as a number: true when refused.
    bool RefuseUnreadAngle(ValueEditor* editor);
    // An entry whose window reads some texts its kind's check would refuse
    // (and reads them as the user means them) checks with its own rule.
    using EntryCheckRule = std::function<EntryCheck(std::string_view kind, std::string_view text)>;
    void SetEntryCheck(ValueEditor* editor, EntryCheckRule rule);
    // The refusal steps: beep, the message in the status bar, Print disabled,
    // the focus back in the entry with its text selected. Windows' own checks
    // use it too. While the entry holds the refused text, every calculation
    // ends on its failure path with this message; once the entry no longer
    // holds it, the message leaves the status bar.
    void RefuseEntry(ValueEditor* editor, const QString& message);
    // The message of a refused value an input entry still holds; "" for none.
    QString HeldRefusal() const;
    // The message of the refused value this entry still holds; "" for none.
    QString RefusalHeldBy(const ValueEditor* editor) const;
    // The refusal standing over the fields holds back a value: one a refused
    // key cut (the user did not type it whole), or a cell's that refused a
    // value while the word stands: nothing is worked from the fields while it
    // stands, and Print stays disabled.
    // Where the refusal left the field as the user typed it (a refused paste),
    // the window calculates as usual beside its word.
    bool ResultsWithheld() const;
    // Whether the entry holds a value a refused key cut, which no rule of the
    // window works from (a bound shown beside it); see InputOf.
    bool HoldsCutValue(const ValueEditor* editor) const;
    // The same for a cell of any of the window's grids.
    bool HoldsCutValue(const Grid& grid, int row, int column) const;
    // Whether a run of this row of dxGrid1 would read a value the user did
    // not type whole: one cut in an entry (or any other field every row
    // reads), or in a cell of that row. In a window that does not work row
    // by row every run reads every field. Row -1 asks for a run over the
    // entries and every row, which leaves the rows holding a cut value as
    // they are (their figures empty) and works the rest.
    bool RowHeldBack(int row) const;
    // A row of a grid shown in the entries (a newly focused row, the row
    // Delete Row moves into place): the cell of column i goes to entries[i]
    // (none: not copied), as the grid holds it. A cell holding a value the
    // user did not type whole is no value: its entry is emptied, so the
    // entries show that row and nothing of it the user did not type. Once
    // nothing holds the row back, while it is still the focused row and
    // nothing else has written those entries, it is copied whole.
    void CopyRowToEntries(Grid& grid, int row, const std::vector<ValueEditor*>& entries);
    // Print follows `on`, but never while results are withheld: nothing worked
    // from a value the user did not type whole is to report.
    void EnablePrint(bool on = true);
    // Whether an action that copies or calculates from these entries (an Add,
    // an Add to List) may take what they hold: each is checked as leaving it
    // would check it; false, with the refusal steps, when one holds a value
    // its check refuses.
    bool EntriesAccepted(const std::vector<ValueEditor*>& entries);
    bool AnyEntryEmpty(int first, int last) const;
    bool AnyEntryInvalid(int first, int last) const;
    // A grid of the window tells its refusals and its edits to the window,
    // and takes the window's unit system and withheld commits from it.
    void WatchGrid(Grid* grid);
    // An editor outside the two arrays that the units and clearing walks reach.
    void RegisterEditor(ValueEditor* editor);
    // A named entry outside the array: registered, and handled like the array's entries.
    void AddEntryHandling(ValueEditor* editor, EntryHandling handling = {});

    // The calculation skeleton: never runs inside itself; catches CalcError.
    void RunCalculation();
    // The same for a run that works one row of dxGrid1 (the edited one) in a
    // window that works row by row: a value cut in another row holds nothing
    // of it back.
    void RunRowCalculation(int row);
    // An Add of the user's (Add to Table, Add to List): what `write` puts into
    // the window's tables, and whatever it works out there on the way, is a
    // record the user added. No refusal, failed run or units switch takes a
    // record or any figure of it; a switch converts its figures as values.
    void AddRecord(const std::function<void()>& write);
    bool CalculationBusy() const { return calculating_; }
    // Empties every result field.
    void ClearTextAndSpinEdits();

    // Custom stations (windows that have the list): kept in ascending station
    // order; gives false when an equal text is already there.
    bool AddCustomStation(const QString& stationText);
    void DeleteSelectedCustomStations();
    std::vector<double> CustomStationValues() const;

    // Sets the Tab order to the reading order of the window's layouts (done
    // at the load; a window that rearranges its controls later calls it again).
    void OrderTabsByLayout();

    // Runs a change that may make the window grow or shrink (a mode change
    // showing or hiding controls): the window keeps its top-left corner and
    // stays on its screen.
    void KeepPlaceWhileResizing(const std::function<void()>& change);
    // Grows the window, and its smallest size, to what its body asks for now
    // (wider unit words, captions or formats of the other system), as far as
    // the screen allows, so nothing is cut at its right edge or scrolls.
    void FitToBody();

    // Moves the grid from under the entries to their right, past a divider,
    // under a bold "Results" heading named headingName; only the grid's side
    // takes the window's growth. Gives the heading.
    QLabel* PlaceGridBesideEntries(const QString& headingName);

    // Lifecycle families.
    void CloseForm();
    void MinimizeForm();
    void ShowHelp();
    // Virtual for the windows whose New Problem rebuilds instead of reopening.
    virtual void NewProblem();
    void Print();

signals:
    // Emitted first thing in ~ToolForm: what holds this window must stop
    // reaching into it, since ~QWidget then destroys the children.
    void Destroying();
    // A refusal began or ended: what follows the entries' values (a copy
    // among the results) looks again at which values it may show.
    void RefusalChanged();

protected:
    // Renames the entries and results, with their description and unit labels,
    // to the window's own numbers, given in declaration order.
    void NumberControls(const std::vector<int>& entryNumbers, const std::vector<int>& resultNumbers);
    // The frame's readings for a window's own rules outside what the run
    // reads: nothing that a refusal holds back.
    // The frame's reading of an entry for a rule of the window (a copy of
    // it among the results): nothing while it holds a value its check
    // refused or one a refused key cut, else its value.
    QString InputOf(const ValueEditor* entry) const;
    // The frame's reading of a cell: nothing for a value held back (a
    // refused key cut it, or the cell refused a value and the word stands),
    // and, inside a run or a units switch, for every cell of a row
    // of dxGrid1 that a cut value holds back (see RowHeldBack), so nothing
    // works that row: the switch converts it and confirms nothing.
    QString CellInput(const Grid& grid, int row, int column) const;

    // The calculator's own steps.
    virtual void Calculate() = 0;
    virtual void OnLoad() {}                             // own load steps (step 9)
    virtual void OnUnitsSwitched(const QString& /*key*/) {}  // own work for the new system
    virtual void OnUnitsSwitching(const QString& /*key*/) {}  // own work before anything is converted
    virtual void ConvertGrid(const QString& /*key*/) {}

    // The skeleton's endings.
    // What a failure does with the figures earlier runs left on show.
    enum class EarlierFigures {
        Emptied,    // every figure this run did not write goes: none stands beside its own
        StayShown   // the window's own rule for this failure keeps what is shown
    };
    // Status, Print disabled; a solved value shown in an entry the user
    // cannot edit goes with the failure. Inside a run, what earlier runs
    // showed and this one did not write again is emptied when the run ends
    // on it (see EarlierFigures).
    void CalculationFailed(const QString& text, EarlierFigures earlier = EarlierFigures::Emptied);
    // Empties what a calculation showed: the result fields it wrote, the
    // values it wrote into entries the user cannot edit, and the tables and
    // result cells the declaration names. A window that shows results its
    // own way empties them too.
    virtual void ClearShownResults();
    // The same for a refusal in a cell of dxGrid1's row (in `column`, -1 for
    // none known): in a window that works row by row only that row's result
    // cells go, and the figures a calculation wrote into its other cells.
    void ClearResultsOfRefusal(int row, int column = -1);
    // The shared failure: CalculationErrorText in the status bar, Print disabled.
    void ShowCalculationError();
    // Print enabled, `Calculated` set, "Recalculate"; the text (the declared
    // success text when empty) goes to the status bar.
    void CalculationSucceeded(const QString& text = {});
    // Every change of an entry's value outside a calculation disables Print:
    // the shown results no longer belong to the entries. With exceptChecks, a
    // rewrite by the entry check (a rounding) does not count.
    void DisablePrintOnEntryChanges(bool exceptChecks = false);

    // Layout areas the calculator may add to.
    QVBoxLayout* EntryExtras() const { return entryExtras_; }
    QVBoxLayout* ResultExtras() const { return resultExtras_; }
    QListWidget* CreateCustomStationList(QVBoxLayout* into, const QString& addTip, const QString& delTip);
    QToolButton* btnAdd() const { return btnAdd_; }
    QToolButton* btnDel() const { return btnDel_; }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void Build();
    void BuildCaptionStrip(QVBoxLayout* root);
    void BuildBody(QVBoxLayout* root);
    void BuildCommandStrip(QVBoxLayout* root);
    void EntryLeft(ValueEditor* editor, Qt::FocusReason reason);
    // Puts back the shown form of a value the focus turned into its editing
    // form, while the user has not changed it.
    void RestoreShownForm(ValueEditor* editor);
    // The refusal of a number beyond the largest shown, in the entry's own form.
    QString TooLargeText(const ValueEditor* editor) const;
    // The entry's check (the window's own, else its kind's) on what it holds; nothing is rewritten.
    EntryCheck CheckOf(const ValueEditor* editor) const;
    // The frame's refusal of what an entry holds, whatever its leaving runs:
    // a number beyond the largest shown, or a malformed number; "" when neither.
    QString FrameRefusal(const ValueEditor* editor) const;
    // The entry's check as its leave runs it. Where the user left it without
    // an edit, an accepted value is not written back: focus alone changes
    // nothing, not even the digits the entry holds.
    bool CheckLeftEntry(ValueEditor* editor, bool edited);

    // The rules of refusals (RefusalRules.h): the records, what each step of
    // the user ends and what is held back. The form applies their answers.
    using Refusal = RefusalRules::Refusal;
    using Refused = RefusalRules::Refused;
    std::unique_ptr<RefusalRules> rules_;
    // Makes the rules, with what they ask of the window (at construction).
    void SetUpRefusalRules();
    // A refusal emptied what the window showed, and no calculation has run since.
    bool resultsEmptied_ = false;
    // The row of dxGrid1 the run under way works; -1 for every row.
    int runRow_ = -1;
    // Applies what a step did to a record: the word leaves the status bar,
    // Print comes back, what follows the refusals looks again.
    void ApplyRefusalChange(const RefusalRules::Change& change);
    // Copies the held row whole once nothing holds it back; drops it once
    // another row has the focus.
    void GiveHeldRowCopy();
    // Announces the held commits nothing holds back any longer, once no
    // field is being typed into and no run is under way (queued: after
    // whatever the step that may have freed them runs).
    void GiveHeldCommitsLater();
    void GiveHeldCommits();
    // A refusal of a key, a paste or a cell's value: the record, its word in
    // the status bar and, unless it left the field as the user typed it (a
    // paste refused whole, which changes nothing), no result beside it. A key
    // refused in a cell's editor comes with what the editor shows.
    void Hold(const Refusal& refusal, std::optional<RefusalRules::Typing> typing = std::nullopt);
    // Keeps the record (with the units button whose press raised it); gives
    // whether it takes what was worked from the field (RefusalRules::Record).
    bool Record(Refusal refusal, const std::optional<RefusalRules::Typing>& typing = std::nullopt);
    // The first input entry that still holds a value it refused.
    const ValueEditor* EntryHoldingRefusal() const;
    // The refused entry takes the focus back once the move that left it has
    // finished; a button pressed meanwhile acts on its click first.
    void TakeFocusBack(ValueEditor* editor);
    // A button pressed (none: a cell's edit button): a step over every
    // refusal, of the kind StepOfPress tells.
    void Pressed(const QObject* pressed);
    // What kind of step the press of a button is: the one place that tells
    // the window's buttons apart.
    RefusalRules::Step StepOfPress(const QObject* pressed) const;
    // Whether a cell's editor being left holds another value than its cell.
    bool CellEditChangesValue(const Grid& grid, const QObject* editor) const;
    // A cell left with another value: a change of that field. Its commit is
    // withheld while a cut value its row reads stands, and then, in a window
    // that works row by row, no figure of its row stays beside the new value.
    void CellChanged(const Grid& grid, const QObject* editor);
    // Whether an entry now holds another value than the focus found in it.
    bool EntryValueChanged(const ValueEditor* editor) const;
    // An entry's value changed: what it ends of its refusal.
    void EntryChanged(const ValueEditor* editor);
    // Where a refusal emptied what a calculation showed and nothing refused
    // stands any longer, a window that calculates as its entries are left
    // calculates again: its fields hold what the user typed.
    void ShowResultsAgain();
    // A field whose value feeds only the next Add: its refusals stop no run
    // and take no result, their word stands beside what the window shows.
    bool FeedsAddOnly(const QObject* field) const;
    // Whether leaving this entry runs the calculation; whether leaving any entry does.
    bool EntryLeaveCalculates(const ValueEditor* editor) const;
    bool AnyEntryLeaveCalculates() const;
    // Follows every button's and pick list's part in a refusal (at the load).
    void WatchForSteps();
    // The refusal's part in the window's event filter: a cell's refusal, a
    // key that opens a cell's editor.
    bool RefusalEvent(QObject* watched, QEvent* event);
    // Which cells of a grid's column are figures a calculation worked out:
    // all of a result column of dxGrid1; those a calculation wrote of a
    // column the user cannot type into in a grid whose other columns take
    // typing; else none.
    enum class ResultCells { None, All, Written };
    ResultCells ResultCellsOf(const Grid& grid, int column) const;
    // A figure a calculation wrote into the cell, not a record's the user added.
    bool IsResultCell(const Grid& grid, int row, int column) const;
    // A units action's checked state changed.
    void UnitsToggled(QAction* action, bool on);
    // The action whose toggle switched, until the trigger of the same press (if any) has passed.
    QAction* unitsToggled_ = nullptr;
    // Enter on a focused button presses it, as Space does (see WatchForSteps).
    bool ButtonKeyEvent(QObject* watched, QEvent* event);
    // Empties every field, cell and custom station too large to show; true when there was one.
    bool ClearUnshowableValues();
    void Load();
    // Follows which fields hold what a calculation wrote.
    void TrackComputed(ValueEditor* editor);
    // Empties the result fields a calculation wrote and the values it wrote
    // into entries the user cannot edit.
    void ClearComputedFields();
    // The field shows what a calculation wrote: a result, or a value in an
    // entry the user cannot edit.
    bool ShowsComputed(const ValueEditor* editor) const;

    // What kind of run the calculation skeleton makes, decided from what the
    // entries and cells hold before the calculation is called.
    enum class RunMode {
        Plain,            // nothing refused stands over the fields: the calculation decides
        Withheld,         // a refused value or a cut one is in the fields: no calculation, the refusal ends the run
        RefusedTextRead   // the window reads a text its check refused itself: its own failure stands, a
                          // success on it is turned into the refusal
    };
    struct RunPlan {
        RunMode mode = RunMode::Plain;
        QString refusal;  // the message that ends the run in every mode but Plain
        int row = -1;     // Withheld by a cell's word: the row it empties in a window that works row by row
        // An entry holding what the frame refuses, not refused yet: the run refuses it.
        ValueEditor* refuse = nullptr;
        int column = -1;  // Withheld by a cell's word: its column
    };
    RunPlan PlanRun() const;
    // How the run under way has ended so far (the last ending it reached).
    enum class RunOutcome { None, Succeeded, Failed, FailedKeepingShown };
    // After a failed run: empties every figure an earlier run showed that this
    // one did not write again (fields, the declared tables, result cells).
    void ClearEarlierFigures();

    ToolDeclaration decl_;
    bool loaded_ = false;
    bool isEnglish_ = true;
    bool calculated_ = false;
    bool calculating_ = false;
    // A run worked the fields while cells changed beside a cut still waited to
    // reach the window's rules: once they have, it is worked again after them.
    bool runBeforeHeldCommits_ = false;
    // A value of the units switch under way could not be shown in the new system.
    bool switchOutOfRange_ = false;
    bool switchingUnits_ = false;
    // The result fields and entries whose value a calculation wrote (a
    // conversion of such a value by the units switch still is one).
    std::set<const ValueEditor*> computed_;
    // Set while a refused entry takes the focus back, so the field that loses
    // the focus to it is not checked for it.
    bool refocusing_ = false;

    std::vector<ValueEditor*> entries_;
    std::vector<ValueEditor*> results_;
    std::vector<ValueEditor*> editors_;  // every editor, in control order
    std::vector<QLabel*> what_;
    std::vector<QLabel*> units_;
    std::vector<QLabel*> entryDescriptions_;
    std::vector<QLabel*> resultDescriptions_;
    std::vector<QLabel*> entryUnits_;
    std::vector<QLabel*> resultUnits_;
    std::map<const ValueEditor*, EntryHandling> handling_;
    RunOutcome runOutcome_ = RunOutcome::None;
    // Each run's own mark, carried by the grid cells it writes.
    std::uint64_t runMark_ = 0;
    // The fields the run under way has written.
    std::set<const ValueEditor*> writtenThisRun_;
    std::map<const ValueEditor*, EntryCheckRule> entryChecks_;
    // A refusal turns Print off; `onlyPrint`: what the window shows stands
    // beside it, so Print is owed back.
    void TakePrint(bool onlyPrint);
    // The refusal's own failure (its word, Print off): what it owes stays owed.
    void SayRefusal(const QString& word);
    // Nothing refused holds Print any longer: the Print owed comes back.
    void GivePrintBack();
    // The shown text and editing text of each entry the focus rewrote for editing.
    struct EditingForm {
        QString shown;
        QString editing;
    };
    std::map<const ValueEditor*, EditingForm> editingForm_;

    QWidget* captionStrip_ = nullptr;
    QToolButton* btnCaptionHelp_ = nullptr;
    QToolButton* btnCaptionMin_ = nullptr;
    QToolButton* btnCaptionClose_ = nullptr;
    QVBoxLayout* entryExtras_ = nullptr;
    QVBoxLayout* resultExtras_ = nullptr;
    Grid* grid_ = nullptr;
    QFrame* commandStrip_ = nullptr;
    QPushButton* btnNewProblem_ = nullptr;
    QToolBar* tbarUnits_ = nullptr;
    QAction* miEnglish_ = nullptr;
    QAction* miMetric_ = nullptr;
    QPushButton* btnCalculate_ = nullptr;
    QPushButton* btnPrint_ = nullptr;
    QPushButton* btnClose_ = nullptr;
    SimpleStatusBar* status_ = nullptr;
    QListWidget* customStations_ = nullptr;
    QToolButton* btnAdd_ = nullptr;
    QToolButton* btnDel_ = nullptr;
};

}  // namespace velmora
