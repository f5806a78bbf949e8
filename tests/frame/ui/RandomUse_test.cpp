// Every calculator under a long run of careless use: wrong and extreme texts
// pasted into entries and cells, buttons and options clicked in any order,
// cell edit buttons pressed and the unit system switched back and forth. The
// window must live through it without a crash or a hang (a modal box is
// closed as a user would), and after every step nothing the program wrote
// may show an inf or nan, an exponent, a number beyond 1e12 or a number text
// longer than an entry takes. The one exception is the unknowns of the two
// simultaneous-equation windows, written as the general text of the double
// ("-1E-06", "3E-200"): they are held to that text, finite, at most fifteen
// digits and well within an entry, as the converter's fuzz target holds its
// result. The runs are seeded, so a failure repeats; VELMORA_RANDOM_USE_SEED
// and VELMORA_RANDOM_USE_STEPS give longer or other runs by hand.
#include "WindowTestSupport.h"

#include "frame/core/EntryText.h"
#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"
#include "fuzz/FuzzSupport.h"
#include "tools/math/EquationGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

namespace velmora {
namespace {

const QStringList kTexts = {"0",     "-5",   "1e308", "abc",         ".",     "99999999999", "",
                            "12.5",  "3",    "0.013", "45.3030",     "-0",    "1e-300",      "100",
                            "500",   "1",    "2",     "-1",          "10000", "0.5",         "359.5959",
                            "1+2",   "2+1",  "-",     "1E+200",      "7",     "1000000",     "0.0001"};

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

// Whether the editor is one of the unknowns an equation window solves.
bool IsUnknownField(QWidget* window, const ValueEditor* e) {
    const auto* equations = qobject_cast<EquationGrid*>(window);
    if (!equations) return false;
    for (int i = 1; i <= MaxUnknowns; ++i)
        if (equations->UnknownField(i) == e) return true;
    return false;
}

bool Skipped(const QAbstractButton* b) {
    // Print opens the printer dialog, Close ends the window, the caption
    // strip's buttons minimise it or open help; windows a button opens
    // elsewhere are the business of their own tests.
    const QString t = b->text().remove('&');
    return t == "Print" || t == "Close" || t == "?" || t.startsWith("Open") || b->objectName() == "btnPrint" ||
           b->objectName().contains("Close") || b->objectName().contains("Min") || b->objectName().contains("Help") ||
           t.size() <= 1;
}

class RandomUse : public ::testing::TestWithParam<std::string> {};

TEST_P(RandomUse, SurvivesAndShowsOnlySoundNumbers) {
    const QString key = QString::fromStdString(GetParam());
    // New Problem clears the window in place here rather than reopening it.
    const auto restart = FormServices().restartTool;
    FormServices().restartTool = nullptr;
    QPointer<ToolForm> w = test::OpenByKey<ToolForm>(key);
    ASSERT_TRUE(w);
    // A modal box (a row solver's refusal) is answered as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
    closer.start(20);

    const unsigned seed = static_cast<unsigned>(qEnvironmentVariableIntValue("VELMORA_RANDOM_USE_SEED"));
    const int steps = qEnvironmentVariableIsSet("VELMORA_RANDOM_USE_STEPS")
                          ? qEnvironmentVariableIntValue("VELMORA_RANDOM_USE_STEPS")
                          : 300;
    std::mt19937 random(static_cast<unsigned>(qHash(key)) ^ seed);
    const auto pick = [&random](auto n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // The numbers the user put in: the window may show them in any format
    // (its check rewrites "1E+200" in plain digits, a grid echoes a cell), but
    // what it computes or converts from them is judged.
    std::vector<double> typedNumbers;
    const auto typedByUser = [&typedNumbers](const QString& text) {
        bool ok = false;
        const double v = QString(text).remove(',').trimmed().toDouble(&ok);
        if (!ok) return false;
        return std::any_of(typedNumbers.begin(), typedNumbers.end(),
                           [v](double t) { return std::fabs(v - t) <= 1e-9 * std::fabs(t); });
    };
    const auto noteTyped = [&typedNumbers](const QString& text) {
        bool ok = false;
        const double v = text.toDouble(&ok);
        if (ok && std::isfinite(v)) typedNumbers.push_back(v);
    };
    for (int step = 0; step < steps && w; ++step) {
        const int action = pick(10);
        if (action < 4) {
            const auto entries = Usable<ValueEditor>(w);
            ValueEditor* e = entries.empty() ? nullptr : entries[static_cast<size_t>(pick(entries.size()))];
            if (e && !e->isReadOnly()) {
                e->setFocus(Qt::TabFocusReason);
                test::Settle(2);
                e->selectAll();
                const QString text = kTexts[pick(kTexts.size())];
                e->insert(text);
                noteTyped(text);
                QTest::keyClick(e, pick(2) ? Qt::Key_Tab : Qt::Key_Return);
            }
        } else if (action < 7) {
            const auto grids = Usable<Grid>(w);
            Grid* g = grids.empty() ? nullptr : grids[static_cast<size_t>(pick(grids.size()))];
            if (g && g->RowCount() > 0 && g->ColumnCount() > 0) {
                const int row = pick(std::min(g->RowCount(), 4));
                const int column = pick(g->ColumnCount());
                g->setFocus(Qt::OtherFocusReason);
                g->SetFocusedRow(row);
                g->SetFocusedColumn(column);
                test::Settle(2);
                if (g->Column(column).editButton && pick(3) == 0) {
                    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->EditButtonRect(row, column).center());
                } else {
                    QTest::keyClick(g, Qt::Key_F2);
                    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                    if (editor && g->isAncestorOf(editor)) {
                        editor->selectAll();
                        const QString text = kTexts[pick(kTexts.size())];
                        editor->insert(text);
                        noteTyped(text);
                        QTest::keyClick(editor, pick(2) ? Qt::Key_Tab : Qt::Key_Return);
                    }
                }
            }
        } else if (action < 9) {
            std::vector<QAbstractButton*> buttons;
            for (QAbstractButton* b : Usable<QAbstractButton>(w))
                if (!Skipped(b)) buttons.push_back(b);
            if (!buttons.empty()) QTest::mouseClick(buttons[static_cast<size_t>(pick(buttons.size()))], Qt::LeftButton);
        } else if (w->HasUnits()) {
            w->UnitsSwitch(pick(2) ? "miMetric" : "miEnglish");
        }
        test::Settle(3);
        ASSERT_TRUE(w) << "seed " << seed << " step " << step;

        const auto where = [&](const QString& what) {
            return QStringLiteral("seed %1 step %2: %3").arg(seed).arg(step).arg(what).toStdString();
        };
        static const QRegularExpression infOrNan(QStringLiteral("\\b(inf|nan)\\b"),
                                                 QRegularExpression::CaseInsensitiveOption);
        ASSERT_FALSE(w->StatusText().contains(infOrNan)) << where(w->StatusText());
        for (ValueEditor* e : w->findChildren<ValueEditor*>()) {
            const bool unknown = IsUnknownField(w, e);
            for (const QString& text : {e->text(), e->DisplayText()}) {
                if (!unknown && typedByUser(text)) continue;
                const QString fault = unknown ? UnsoundGeneralText(text) : Unsound(text);
                ASSERT_TRUE(fault.isEmpty()) << where(e->objectName() + " shows \"" + text + "\": " + fault);
            }
        }
        for (Grid* g : w->findChildren<Grid*>())
            for (int r = 0; r < std::min(g->RowCount(), 12); ++r)
                for (int c = 0; c < g->ColumnCount(); ++c) {
                    const QString text = g->CellText(r, c);
                    if (typedByUser(text)) continue;
                    const QString fault = Unsound(text);
                    ASSERT_TRUE(fault.isEmpty()) << where(QStringLiteral("%1 cell (%2, %3) shows \"%4\": %5")
                                                              .arg(g->objectName()).arg(r).arg(c).arg(text, fault));
                }
    }
    closer.stop();
    delete w.data();
    FormServices().restartTool = restart;
}

INSTANTIATE_TEST_SUITE_P(EveryCalculator, RandomUse, ::testing::ValuesIn(BuiltKeys()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace velmora
