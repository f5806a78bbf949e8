#pragma once
// The careless-use test's own account of what a refusal holds back. From the
// steps the user took, never from the window, it knows which values a refused
// key cut ("1e3" typed, 13 left) and holds each until one of three steps: an
// accepted edit of its own field (the fix), a button that takes the fields as
// the user's input (Calculate, Solve, Add, Add and Calculate, Lock, a row's
// own solve button) or New Problem. No other step ends a hold. Where the steps
// alone cannot tell (a field typed over with the very value it held, an undo
// that gave back an older text, rows Delete Row moved so that a held cell is
// not to be found) the account is unsure of that field until its next edit
// that tells or the next of those buttons, and nothing is judged that it
// would decide.
//
// Beside it, the readings the test judges the window by: what it shows worked
// out from its fields, and the records the user added to its tables.
#include "EveryFieldWalk.h"

#include "frame/core/AngleText.h"

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include <QSet>

namespace velmora::heldvalues {

// A field the user types into: an entry, or a cell of a grid.
struct Field {
    QPointer<ValueEditor> entry;
    QPointer<Grid> grid;
    int row = -1;
    int column = -1;

    bool IsCell() const { return !grid.isNull(); }
    bool Exists() const {
        return entry || (grid && row >= 0 && row < grid->RowCount() && column >= 0 && column < grid->ColumnCount());
    }
    bool operator==(const Field& other) const {
        return entry == other.entry && grid == other.grid && row == other.row && column == other.column;
    }
    // The value it holds (a cell's value, not its shown text).
    QString Value() const {
        if (entry) return entry->EditValue();
        if (Exists()) return grid->CellValue(row, column);
        return {};
    }
    QString Kind() const { return entry ? entry->Tag() : grid ? ColumnKind(*grid, column) : QString(); }
    QString Name() const {
        if (entry) return entry->objectName();
        if (grid) return QStringLiteral("%1 cell (%2, %3)").arg(grid->objectName()).arg(row).arg(column);
        return QStringLiteral("(gone)");
    }
};

// The same value in the field's kind, however written ("101.2" and "101.20").
inline bool SameValue(const Field& field, const QString& a, const QString& b, int system) {
    return a == b || SameEnteredValue(field.Kind().toStdString(), a.toStdString(), b.toStdString(), system);
}

class HeldValues {
public:
    struct Hold {
        Field field;
        QString value;          // what it holds, as the field holds it
        bool addOnly = false;   // it feeds only the next Add: it holds back only Print
        int since = 0;          // the step that cut it
        QStringList rowBefore;  // a cut cell's row as it showed before the cut
    };

    const std::vector<Hold>& Holds() const { return holds_; }
    bool Sure() const { return unsure_.empty(); }
    const Hold* Of(const Field& field) const {
        const auto it = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.field == field; });
        return it == holds_.end() ? nullptr : &*it;
    }
    bool IsUnsure(const Field& field) const {
        return std::find(unsure_.begin(), unsure_.end(), field) != unsure_.end();
    }

    void Cut(const Hold& hold) {
        End(hold.field);
        std::erase(unsure_, hold.field);
        holds_.push_back(hold);
    }
    // The field's hold ends: true where it held one.
    bool End(const Field& field) {
        return std::erase_if(holds_, [&](const Hold& h) { return h.field == field; }) > 0;
    }
    void Unsure(const Field& field) {
        End(field);
        if (!IsUnsure(field)) unsure_.push_back(field);
    }
    // An edit that tells: the field holds nothing back. True where it held a value.
    bool Settle(const Field& field) {
        std::erase(unsure_, field);
        return End(field);
    }
    void Clear() {
        holds_.clear();
        unsure_.clear();
    }
    // A row of the grid went: what it held goes with it, the rows below move up.
    void RowRemoved(const Grid* grid, int row) {
        std::erase_if(holds_, [&](const Hold& h) { return h.field.grid == grid && h.field.row == row; });
        std::erase_if(unsure_, [&](const Field& f) { return f.grid == grid && f.row == row; });
        for (Hold& h : holds_)
            if (h.field.grid == grid && h.field.row > row) --h.field.row;
        for (Field& f : unsure_)
            if (f.grid == grid && f.row > row) --f.row;
    }
    // What the field and its row show now stand for what they held (a units
    // switch converted them, a record's figures with the rest).
    void Converted(const Field& field, const QString& value, const QStringList& row) {
        for (Hold& h : holds_)
            if (h.field == field) {
                h.value = value;
                if (!h.rowBefore.isEmpty()) h.rowBefore = row;
            }
    }

private:
    std::vector<Hold> holds_;
    std::vector<Field> unsure_;
};

// The records the user added to the window's tables, grid by grid and row by
// row: what the columns that take typing hold, and what an Add wrote. A
// figure a calculation worked into a typed column is no part of it (it reads
// empty), nor is a row the window proposes (a next station). In a table an
// Add writes to, the records are the rows it wrote.
struct Records {
    std::map<QString, std::vector<QStringList>> grids;
    std::map<QString, QStringList> lists;
};

// A number written as its value to the fifteen digits a field shows ("50.5"
// and "50.50000" alike, an angle's shown form and its d.mmss); any other text
// as it is.
inline QString CanonicalValue(const QString& text) {
    std::string number = text.toStdString();
    if (HasAngleMark(number))
        if (const std::optional<std::string> entry = ShownAngleAsEntry(number)) number = *entry;
    const std::optional<double> v = ReadNumericText(number);
    return v ? QString::number(*v, 'g', 15) : text;
}

// A course along an axis is one direction whichever of its two quadrants
// names it ("SW" 0 and "SE" 0 run due south, "SE" 90 and "NE" 90 due east; an
// empty bearing reads 0): a run that writes it in its own quadrant writes the
// same course. Each such pair is written here in the quadrant a run writes.
inline void CourseOnAxisAsRunsWriteIt(QStringList& row) {
    static const QStringList quadrants{"NE", "SE", "SW", "NW"};
    for (qsizetype c = 0; c + 1 < row.size(); ++c) {
        if (!quadrants.contains(row[c])) continue;
        const std::optional<double> angle = row[c + 1].isEmpty() ? 0.0 : ReadNumericText(row[c + 1].toStdString());
        if (angle && *angle == 0) row[c] = row[c].startsWith('N') ? "NE" : "SE";
        if (angle && *angle == 90) row[c] = row[c].endsWith('E') ? "NE" : "SW";
    }
}

// Whether a cell of a column the user types into may hold what the user
// typed: in a window whose calculations work figures into such columns, not
// one a calculation wrote. (A run rewrites what the user typed under its own
// mark too, closing up the rows or writing a typed value in its format: the
// mark alone tells nothing.)
inline bool HoldsTyping(const ToolForm* w, const Grid* g, int row, int column) {
    return !g->Column(column).readOnly &&
           !(w->Declaration().figuresInTypedColumns && Grid::WorkedOut(g->CellMark(row, column)));
}

// The values the user has put into each column of each grid, as
// CanonicalValue writes them (by ColumnKey).
using UserValues = std::map<QString, QSet<QString>>;
inline QString ColumnKey(const Grid* g, int column) { return g->objectName() + "#" + QString::number(column); }

inline Records RecordsIn(ToolForm* w, const UserValues& userValues) {
    Records records;
    const bool adds = !everyfield::AddActions(w).empty();
    for (Grid* g : w->findChildren<Grid*>()) {
        std::vector<QStringList>& rows = records.grids[g->objectName()];
        // A table an Add writes to holds the records it wrote; what else it
        // shows (a row being typed for the next Add, a closing course) is not
        // told apart here.
        const bool addedTable = adds && !w->Declaration().calculatedTables.contains(g->objectName());
        for (int r = 0; r < g->RowCount(); ++r) {
            QStringList row;
            bool added = false;
            int values = 0;
            bool given = false;
            for (int c = 0; c < g->ColumnCount(); ++c) {
                const std::uint64_t mark = g->CellMark(r, c);
                const QString value = CanonicalValue(g->CellValue(r, c));
                const bool record = mark == Grid::RecordMark;
                const bool typed = HoldsTyping(w, g, r, c);
                added = added || record;
                if ((typed || record) && !value.isEmpty()) {
                    ++values;
                    const auto it = userValues.find(ColumnKey(g, c));
                    given = given || (it != userValues.end() && it->second.contains(value));
                }
                row << (typed || record ? value : QString());
            }
            // A lone value the user never gave is the window's proposal (the
            // next station).
            const bool user = addedTable ? added : values >= 2 || given;
            CourseOnAxisAsRunsWriteIt(row);
            rows.push_back(user ? row : QStringList(row.size(), QString()));
        }
    }
    for (QListWidget* list : w->findChildren<QListWidget*>()) records.lists[list->objectName()] = test::ItemTexts(list);
    return records;
}

inline bool IsEmptyRecord(const QStringList& row) {
    return std::all_of(row.begin(), row.end(), [](const QString& cell) { return cell.isEmpty(); });
}

// What a step may change of the records: the row of a cell the user edited
// (its window's rules may rewrite that row, and a sorted table moves it) and
// the rows its rules start beside it, the row Delete Row took, every row of a
// table an option clears, items of a list its own buttons take.
struct RecordChanges {
    QString editedGrid;
    int editedRow = -1;
    // Delete Row: the row each grid had chosen (-1: none), one of which goes.
    std::map<QString, int> chosenRows;
    // The records as the press found them, whose chosen row may go too (choosing it may have sorted the rows).
    const Records* chosenFrom = nullptr;
    bool tablesCleared = false;
    bool listItemsRemoved = false;
};

// The rows of a grid's records that hold anything, with their numbers.
inline QString RowsSaid(const Records& records, const QString& name) {
    QStringList said;
    const auto it = records.grids.find(name);
    if (it == records.grids.end()) return {};
    for (std::size_t r = 0; r < it->second.size(); ++r)
        if (!IsEmptyRecord(it->second[r])) said << QStringLiteral("%1: (%2)").arg(r).arg(it->second[r].join(" | "));
    return said.join("; ");
}

// The records that changed against what the step allows, said one a line; "" when none.
inline QString UnallowedRecordChanges(const Records& before, const Records& after, const RecordChanges& allowed) {
    QStringList said;
    std::map<QString, bool> names;
    for (const auto& [name, rows] : before.grids) names[name] = true;
    for (const auto& [name, rows] : after.grids) names[name] = true;
    const auto tuples = [](const Records& records, const QString& name) {
        QStringList all;
        const auto it = records.grids.find(name);
        if (it != records.grids.end())
            for (const QStringList& row : it->second)
                if (!IsEmptyRecord(row)) all << row.join(QChar(0x1f));
        return all;
    };
    for (const auto& [name, unused] : names) {
        QStringList gone = tuples(before, name);
        QStringList come = tuples(after, name);
        for (qsizetype i = gone.size() - 1; i >= 0; --i)
            if (const qsizetype j = come.indexOf(gone[i]); j >= 0) {
                come.removeAt(j);
                gone.removeAt(i);
            }
        // A record the window filled a blank of (a station it numbers) is the same record.
        for (qsizetype i = gone.size() - 1; i >= 0; --i) {
            const QStringList was = gone[i].split(QChar(0x1f));
            for (qsizetype j = 0; j < come.size(); ++j) {
                const QStringList is = come[j].split(QChar(0x1f));
                bool kept = is.size() == was.size();
                for (qsizetype k = 0; kept && k < was.size(); ++k) kept = was[k].isEmpty() || was[k] == is[k];
                if (!kept) continue;
                gone.removeAt(i);
                come.removeAt(j);
                break;
            }
        }
        const auto rowIn = [&](const Records& records, int row) {
            const auto it = records.grids.find(name);
            return it != records.grids.end() && row >= 0 && row < static_cast<int>(it->second.size())
                       ? it->second[static_cast<size_t>(row)].join(QChar(0x1f))
                       : QString();
        };
        const auto rowOf = [&](int row) { return rowIn(before, row); };
        if (name == allowed.editedGrid) {
            gone.removeOne(rowOf(allowed.editedRow));
            come.clear();
        }
        // With no row chosen, Delete Row takes the last.
        if (const auto chosen = allowed.chosenRows.find(name); chosen != allowed.chosenRows.end()) {
            for (const Records* at : {&before, allowed.chosenFrom}) {
                if (!at) continue;
                int row = chosen->second;
                const auto it = at->grids.find(name);
                if (row < 0 && it != at->grids.end())
                    for (row = static_cast<int>(it->second.size()) - 1;
                         row >= 0 && IsEmptyRecord(it->second[static_cast<size_t>(row)]);)
                        --row;
                if (gone.removeOne(rowIn(*at, row))) break;
            }
        }
        if (allowed.tablesCleared) {
            come.clear();
            gone.clear();
        }
        for (const QString& row : gone)
            said << QStringLiteral("%1: the record (%2) changed or went")
                        .arg(name, QString(row).replace(QChar(0x1f), " | "));
        for (const QString& row : come)
            said << QStringLiteral("%1: a record (%2) came").arg(name, QString(row).replace(QChar(0x1f), " | "));
        if (!gone.isEmpty() || !come.isEmpty())
            said << "    its rows were " + RowsSaid(before, name) << "    and are " + RowsSaid(after, name);
    }
    for (const auto& [name, items] : before.lists) {
        const auto it = after.lists.find(name);
        const QStringList now = it == after.lists.end() ? QStringList() : it->second;
        QStringList rest = items;
        bool only = true;
        for (const QString& item : now) only = rest.removeOne(item) && only;
        if (now == items || (allowed.listItemsRemoved && only)) continue;
        said << QStringLiteral("%1: the list (%2) is now (%3)").arg(name, items.join(", "), now.join(", "));
    }
    return said.join('\n');
}

}  // namespace velmora::heldvalues
