/*
 * Builds the custom-station group of a staking window around the list the window already made. It
 * inserts a label and a station entry above the list, finds the add and delete buttons by name,
 * and in curve staking adds a clear button under delete. Each button's handler edits the
 * QListWidget and then runs the `calculate` callback the window passed in. The list widget is the
 * only store of stations: Items and Values read it back in list order, and SetItems rewrites it.
 * The file also declares the staking table's four columns and fills grid rows from StakingRow
 * texts.
 */
#include "tools/horizontal/StakingStationList.h"

#include "frame/core/CustomStations.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/QtText.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/UiHooks.h"
#include "frame/ui/ValueEditor.h"

#include <QBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <algorithm>

namespace velmora {

// Parenting to the form makes the form own this object, so the connections below live as long as
// the window.
StakingStationList::StakingStationList(ToolForm& form, QVBoxLayout* into, StationListVariant variant,
                                       std::function<void()> calculate)
    : QObject(&form), form_(form), variant_(variant), calculate_(std::move(calculate)) {
    list_ = form.lstCustomStations();
    add_ = form.findChild<QToolButton*>("btnAdd");
    delete_ = form.findChild<QToolButton*>("btnDel");
    // The variant decides both the entry's handling and how the buttons are named, tipped and
    // extended.
    const bool curve = variant == StationListVariant::CurveStaking;

    label_ = new QLabel("Additional Stations", &form);
    label_->setObjectName("Label1");
    entry_ = new ValueEditor(ValueEditor::Role::Entry, &form);
    entry_->setObjectName("edtAdditionalStations");
    entry_->setAccessibleName("Additional Stations");
    label_->setBuddy(entry_);
    // Above the list's row, which the window has just added last.
    const int at = into ? into->count() - 1 : 0;
    // With no layout the label and entry stay parented to the form but unplaced. With a layout of
    // 3 rows, at is 2: the label goes to 2, the entry to 3, and the list moves to 4. An empty
    // layout gives at = -1, clamped to 0.
    if (into) {
        into->insertWidget(std::max(at, 0), label_);
        into->insertWidget(std::max(at, 0) + 1, entry_);
    }

    // A station in both forms: the frame shows it in the station format and
    // a units switch converts it, so the station typed is the one added.
    entry_->SetTag("Station");
    // It makes only the next station added to the list.
    form.AddEntryHandling(entry_, curve ? EntryHandling{.gotFocus = GotFocusRule::SelectAllOnly,
                                                        .leave = LeaveRule::Nothing,
                                                        .keyFilter = [](char16_t key) { return AllowStationKey(key); },
                                                        .enterMovesOn = false,
                                                        .feedsAddOnly = true}
                                        : EntryHandling{.gotFocus = GotFocusRule::EditorGotFocus,
                                                        .leave = LeaveRule::CheckOnly,
                                                        .feedsAddOnly = true});

    if (curve) {
        if (delete_) delete_->setObjectName("btnDelete");
        // A button the form lacks is skipped here and below; it then gets no handler either.
        for (QToolButton* b : {add_, delete_}) {
            if (!b) continue;
            b->setToolTip(QString());
        }
        if (add_) add_->setAccessibleName("Add station");
        if (delete_) delete_->setAccessibleName("Delete station");
        clear_ = new QToolButton(&form);
        clear_->setObjectName("btnClear");
        clear_->setText("C");
        clear_->setAccessibleName("Clear stations");
        clear_->setFixedSize(26, 24);
        // Under the delete button, in the buttons' column beside the list.
        if (delete_ && delete_->parentWidget()) {
            // The first box layout holding the delete button receives btnClear. If none does, the
            // clear button is owned by the form but sits in no layout.
            for (QBoxLayout* column : form.findChildren<QBoxLayout*>()) {
                const int index = column->indexOf(delete_);
                if (index >= 0) {
                    column->insertWidget(index + 1, clear_);
                    break;
                }
            }
        }
        connect(clear_, &QToolButton::clicked, this, &StakingStationList::ClearClicked);
    } else {
        if (add_) add_->setToolTip("Add custom station");
        if (delete_) delete_->setToolTip("Delete custom station");
    }
    if (add_) connect(add_, &QToolButton::clicked, this, &StakingStationList::AddClicked);
    if (delete_) connect(delete_, &QToolButton::clicked, this, &StakingStationList::DeleteClicked);
}

// With no list this returns an empty vector, so Values and AddClicked work on no stations.
std::vector<std::string> StakingStationList::Items() const {
    std::vector<std::string> items;
    if (!list_) return items;
    items.reserve(static_cast<std::size_t>(list_->count()));
    for (int i = 0; i < list_->count(); ++i) items.push_back(list_->item(i)->text().toStdString());
    return items;
}

std::vector<double> StakingStationList::Values() const { return CustomStationValues(Items()); }

// The whole list is replaced, so it shows exactly the vector AddCustomStation left.
void StakingStationList::SetItems(const std::vector<std::string>& items) {
    if (!list_) return;
    list_->clear();
    for (const std::string& item : items) list_->addItem(Qs(item));
}

void StakingStationList::AddClicked() {
    // A value the entry refused, now or before, is never listed.
    if (!entry_->EditValue().isEmpty() && !form_.EntriesAccepted({entry_})) return;
    std::vector<std::string> items = Items();
    // AddCustomStation edits a copy of the current texts, and SetItems writes that copy back
    // afterwards.
    const StationAddOutcome outcome = AddCustomStation(items, entry_->EditValue().toStdString(), form_.mese);
    // Only NotANumber stops here; any other outcome rewrites the list and empties the entry.
    if (outcome == StationAddOutcome::NotANumber) {
        // Nothing added; the text stays for the user to mend.
        Beep();
        entry_->setFocus(Qt::OtherFocusReason);
        entry_->SelectAll();
        return;
    }
    SetItems(items);
    entry_->SetEditValue(QString());
    entry_->setFocus(Qt::OtherFocusReason);
    // Adding recalculates only once the window has calculated, while delete and clear always run
    // the callback.
    if (form_.Calculated() && calculate_) calculate_();
}

void StakingStationList::DeleteClicked() {
    if (list_) {
        // Walking from the end keeps indices valid. With rows 1 and 2 selected, taking 2 first
        // leaves 1 where it was, whereas a forward pass would shift row 2 down into index 1 after
        // row 1 is taken and skip it.
        for (int i = list_->count() - 1; i >= 0; --i) {
            // takeItem hands the item over to the caller, so it is deleted here.
            if (list_->item(i)->isSelected()) delete list_->takeItem(i);
        }
    }
    if (calculate_) calculate_();
}

void StakingStationList::ClearClicked() {
    if (list_) list_->clear();
    if (calculate_) calculate_();
}

// The order must match the column switch in AppendStakingRows.
std::vector<GridColumnDecl> StakingGridColumns() {
    return {{"Station", "Station"},
            {"Angle of Deflection"},
            {"Chord from occupied pt", "Station"},
            {"Chord from previous pt", "Station"}};
}

void AppendStakingRows(Grid& grid, const std::vector<StakingRow>& rows) {
    // The callback is asked for each cell by row and column, and any column past 3 gets an empty
    // text.
    grid.AppendTextRows(static_cast<int>(rows.size()), [&rows](int r, int c) {
        const StakingRow& row = rows[static_cast<std::size_t>(r)];
        switch (c) {
        case 0: return Qs(row.station);
        case 1: return Qs(row.deflection);
        case 2: return Qs(row.chordFromOccupied);
        case 3: return Qs(row.chordFromPrevious);
        default: return QString();
        }
    });
}

}  // namespace velmora
