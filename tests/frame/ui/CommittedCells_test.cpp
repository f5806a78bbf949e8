// A committed cell shows its column's format, whatever was refused on the
// way, and keeps the value as typed. A table of typed cells in the windows
// whose own code writes their cells formatted; then a walk over every number
// column a user types into, in every calculator and both systems: a number
// with more decimals than any column shows is kept as typed, is shown the same
// whether or not a key was refused on the way, and, where the window's own
// code shows the column formatted (a units switch there and back writes every
// cell it converts), is shown formatted from its commit on.
#include "WindowTestSupport.h"

#include "frame/core/NumberText.h"
#include "frame/core/Units.h"
#include "frame/ui/Grid.h"
#include "frame/ui/GridCellDelegate.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora {
namespace {

// A calculator opened in a system, as the user opens it, and closed at the end.
class OpenedTool {
public:
    OpenedTool() : system_(FormServices().defaultSystem) {
        // A modal box (a row solver's own refusal) is answered as a user would.
        test::AnswerModalBoxes(closer_);
    }
    ~OpenedTool() {
        closer_.stop();
        Close();
        FormServices().defaultSystem = system_;
    }

    ToolForm* Open(const std::string& key, bool metric) {
        Close();
        FormServices().defaultSystem = [metric] { return metric ? 2 : 1; };
        w_ = test::OpenByKey<ToolForm>(QString::fromStdString(key));
        return w_;
    }
    void Close() { delete w_.data(); }
    ToolForm* Window() const { return w_; }

private:
    QPointer<ToolForm> w_;
    QTimer closer_;
    std::function<int()> system_;
};

// ---------------------------------------------------------------------------
// Cells typed key by key, a refused key among them, and left with Tab or Enter.

struct TypedCell {
    const char* key;
    bool metric;
    const char* grid;
    int column;
    const char* keys;
    Qt::Key leave;
    const char* shown;
    const char* value;
};

void PrintTo(const TypedCell& c, std::ostream* os) {
    *os << c.key << (c.metric ? " Metric " : " English ") << c.grid << " column " << c.column << " given \"" << c.keys
        << "\"";
}

const TypedCell kTypedCells[] = {
    // The column's format for the system, where no calculation follows: two decimals English, three Metric.
    {"StreetsHorizontalSightDistance", false, "dxGrid1", 0, "1-2", Qt::Key_Tab, "12.00", "12"},
    {"StreetsHorizontalSightDistance", true, "dxGrid1", 1, "4e7.9", Qt::Key_Return, "47.900", "47.9"},
    // A section point as its row's format shows it, before the row is left.
    {"HydraulicsNaturalChannels", false, "dxGrid1", 1, "4e7.9", Qt::Key_Tab, "47.90", "47.9"},
    {"HydraulicsNaturalChannels", true, "dxGrid1", 1, "47.9", Qt::Key_Tab, "47.900", "47.9"},
    {"HydraulicsNaturalChannels", false, "dxGrid1", 2, "0.01-25", Qt::Key_Return, "0.013", "0.0125"},
    {"EarthworkIntersectCrossSections", false, "dxGridXSec(0)", 0, "-12.3x45", Qt::Key_Tab, "-12.35", "-12.345"},
    {"EarthworkIntersectCrossSections", true, "dxGridXSec(1)", 1, "-12.3456", Qt::Key_Return, "-12.346", "-12.3456"},
    // A bearing as the calculation writes it; a text that is no angle as typed.
    {"CogoAreaByBearings", false, "dxGrid1", 1, "45.3", Qt::Key_Tab, "45\u00B030'00\"", "45.3"},
    {"CogoAreaByBearings", false, "dxGrid1", 1, "400", Qt::Key_Tab, "400", "400"},
    {"CogoAreaByBearings", true, "dxGrid1", 2, "100.5x", Qt::Key_Tab, "100.500", "100.5"},
    // The formats a row solve writes.
    {"HydraulicsEquivalentLengths", false, "dxGrid1", 1, "0.01x3", Qt::Key_Tab, "0.01300", "0.013"},
    {"HydraulicsEquivalentLengths", true, "dxGrid1", 0, "200", Qt::Key_Return, "200.000", "200"},
    {"HydraulicsWeirs", false, "dxGrid1", 2, "3.33", Qt::Key_Tab, "3.330", "3.33"},
    {"HydraulicsWeirs", true, "dxGrid1", 0, "5e", Qt::Key_Return, "5.000", "5"},
    // The formats Add writes: the centre to three decimals in both systems.
    {"HydraulicsOrifices", false, "dxGrid1", 2, "0.6", Qt::Key_Tab, "0.600", "0.6"},
    {"HydraulicsOrifices", false, "dxGrid1", 4, "2", Qt::Key_Return, "2.000", "2"},
    {"HydraulicsOrifices", true, "dxGrid1", 3, "10x", Qt::Key_Tab, "10.000", "10"},
    // The diameter as a units switch writes it, from its commit on; the angles as typed.
    {"HydraulicsThrustForces", false, "dxGrid1", 0, "1-2", Qt::Key_Tab, "12.00", "12"},
    {"HydraulicsThrustForces", true, "dxGrid1", 0, "30x0", Qt::Key_Tab, "300.000", "300"},
    {"HydraulicsThrustForces", false, "dxGrid1", 1, "45.3", Qt::Key_Tab, "45.3", "45.3"},
};

class CommittedCell : public ::testing::TestWithParam<TypedCell> {};

TEST_P(CommittedCell, ShowsItsColumnsFormatAndKeepsTheValueTyped) {
    const TypedCell& c = GetParam();
    OpenedTool tool;
    ToolForm* w = tool.Open(c.key, c.metric);
    ASSERT_TRUE(w);
    Grid* grid = w->findChild<Grid*>(c.grid);
    ASSERT_NE(grid, nullptr);
    int row = 0;
    while (row < grid->RowCount() && !grid->CellEditable(row, c.column)) ++row;
    ASSERT_LT(row, grid->RowCount());
    ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, row, c.column, QString::fromUtf8(c.keys), c.leave));
    EXPECT_EQ(grid->CellText(row, c.column), QString::fromUtf8(c.shown));
    EXPECT_EQ(grid->CellValue(row, c.column), c.value);
}

INSTANTIATE_TEST_SUITE_P(FormattingWindows, CommittedCell, ::testing::ValuesIn(kTypedCells));

// ---------------------------------------------------------------------------
// Every number column of every calculator.

const QString kPlain = QStringLiteral("12.345678");
// The same number with a key no number column takes in its middle.
const QString kWithRefusedKey = QStringLiteral("12.34x5678");

struct Walk {
    std::string key;
    bool metric;
};

void PrintTo(const Walk& walk, std::ostream* os) { *os << walk.key << (walk.metric ? " Metric" : " English"); }

std::vector<Walk> Walks() {
    std::vector<Walk> walks;
    for (const ToolInfo& info : ToolTable())
        if (ToolHasFactory(QString::fromLatin1(info.key)))
            for (bool metric : {false, true}) walks.push_back({info.key, metric});
    return walks;
}

std::string WalkName(const ::testing::TestParamInfo<Walk>& info) {
    return info.param.key + (info.param.metric ? "_Metric" : "_English");
}

// The first of the first rows where the column takes typing; -1 none.
int TypedRow(const Grid* grid, int column) {
    for (int r = 0; r < std::min(grid->RowCount(), 6); ++r)
        if (grid->CellEditable(r, column)) return r;
    return -1;
}

// The number rounded as the text shows it: the text read back (commas
// dropped) lies within half a unit of its last decimal of the number.
bool ShowsTheNumberRounded(const QString& shown, double number) {
    const std::optional<double> v = ReadNumericText(QString(shown).remove(',').toStdString());
    if (!v) return false;
    const qsizetype point = shown.indexOf('.');
    const int decimals = point < 0 ? 0 : static_cast<int>(shown.size() - point - 1);
    return std::fabs(*v - number) <= 0.5 * std::pow(10.0, -decimals) + 1e-12;
}

class CommittedCells : public ::testing::TestWithParam<Walk> {
protected:
    // A units switch to the other system and back: the window's own code
    // writes every cell it converts in its column's format.
    void SwitchThereAndBack() {
        const bool metric = GetParam().metric;
        for (const char* key : {metric ? "miEnglish" : "miMetric", metric ? "miMetric" : "miEnglish"}) {
            QAction* action = tool_.Window() ? tool_.Window()->UnitsAction(key) : nullptr;
            if (!action) return;
            action->trigger();
            test::Settle(4);
        }
    }

    OpenedTool tool_;
};

TEST_P(CommittedCells, ATypedNumberShowsItsColumnsFormat) {
    ToolForm* w = tool_.Open(GetParam().key, GetParam().metric);
    ASSERT_TRUE(w);
    // The number columns that take typing, found in the fresh window.
    struct At {
        QString grid;
        int column;
    };
    std::vector<At> columns;
    for (Grid* g : w->findChildren<Grid*>()) {
        if (!g->isVisibleTo(w) || !g->isEnabled()) continue;
        for (int c = 0; c < g->ColumnCount(); ++c) {
            const CharFilter filter = GridCellDelegate::CellFilter(g, c);
            // A column that takes no point holds whole numbers, which no format
            // rounds; an angle column d.mmss, whose four decimals are minutes
            // and seconds (a number of more is no angle, refused there).
            if (TypedRow(g, c) >= 0 && g->Column(c).numeric && filter && filter(u'.') != 0 &&
                !IsAngleKind(ColumnKind(*g, c).toStdString()))
                columns.push_back({g->objectName(), c});
        }
    }
    for (const At& at : columns) {
        QString plainShown;
        for (const QString& typed : {kPlain, kWithRefusedKey}) {
            // Each typing in a window of its own, so no other typed cell takes part.
            w = tool_.Open(GetParam().key, GetParam().metric);
            ASSERT_TRUE(w);
            Grid* grid = w->findChild<Grid*>(at.grid);
            ASSERT_NE(grid, nullptr);
            const int row = TypedRow(grid, at.column);
            ASSERT_GE(row, 0);
            const std::string where = QStringLiteral("%1 column %2 \"%3\" given %4")
                                          .arg(at.grid)
                                          .arg(at.column)
                                          .arg(grid->ColumnCaption(at.column), typed)
                                          .toStdString();
            ASSERT_NO_FATAL_FAILURE(test::TypeIntoCell(grid, row, at.column, typed));
            ASSERT_TRUE(tool_.Window());
            EXPECT_EQ(grid->CellValue(row, at.column), kPlain) << where << ": the value is not kept as typed";
            const QString shown = grid->CellText(row, at.column);
            if (typed != kPlain) {
                EXPECT_EQ(shown, plainShown) << where << ": shown otherwise than when typed plainly";
                continue;
            }
            plainShown = shown;
            SwitchThereAndBack();
            ASSERT_TRUE(tool_.Window());
            const QString converted = grid->CellText(row, at.column);
            if (converted == kPlain) {
                EXPECT_EQ(shown, kPlain) << where << ": formatted in a column the window shows as typed";
            } else {
                // The window's own code shows the column formatted: so does the typed cell, from its commit on.
                EXPECT_NE(shown, kPlain)
                    << where << ": raw where the column shows \"" << converted.toStdString() << "\"";
                EXPECT_TRUE(ShowsTheNumberRounded(shown, kPlain.toDouble()))
                    << where << ": shows \"" << shown.toStdString() << "\"";
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, CommittedCells, ::testing::ValuesIn(Walks()), WalkName);

}  // namespace
}  // namespace velmora
