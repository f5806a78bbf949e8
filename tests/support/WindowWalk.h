#pragma once
// A walk through every calculator window in both systems, each window and
// system its own test so that the walk runs in parallel: the window opened
// in its system (a modal box it raises answered as a user would), and its
// entries and cells typed into, pasted into and put back as a user does.
#include "WindowTestSupport.h"
#include "tests/frame/ui/EveryFieldFills.h"

#include "frame/ui/Grid.h"
#include "frame/ui/ToolForm.h"
#include "frame/ui/ToolTable.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace velmora::test {

struct WalkCase {
    std::string key;
    bool metric;
};

inline void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.key << (c.metric ? " in Metric" : " in English"); }

// Every calculator the program opens, in English and in Metric.
inline std::vector<WalkCase> WalkCases() {
    std::vector<WalkCase> cases;
    for (const ToolInfo& info : ToolTable())
        if (ToolHasFactory(QString::fromLatin1(info.key)))
            for (bool metric : {false, true}) cases.push_back({info.key, metric});
    return cases;
}

inline std::string WalkCaseName(const ::testing::TestParamInfo<WalkCase>& info) {
    return info.param.key + (info.param.metric ? "_Metric" : "_English");
}

struct CellAt {
    Grid* grid;
    int row;
    int column;
};

class WindowWalk : public ::testing::TestWithParam<WalkCase> {
protected:
    void SetUp() override {
        system_ = FormServices().defaultSystem;
        restart_ = FormServices().restartTool;
        FormServices().restartTool = nullptr;
        const bool metric = GetParam().metric;
        FormServices().defaultSystem = [metric] { return metric ? 2 : 1; };
        w_ = OpenByKey<ToolForm>(QString::fromStdString(GetParam().key));
        AnswerModalBoxes(closer_);
    }
    void TearDown() override {
        closer_.stop();
        delete w_.data();
        FormServices().defaultSystem = system_;
        FormServices().restartTool = restart_;
    }

    int System() const { return GetParam().metric ? 2 : 1; }

    std::string Where(const ValueEditor* e, const QString& given) const {
        return QStringLiteral("%1 (%2) given %3").arg(e->objectName(), e->Tag(), given).toStdString();
    }
    std::string Where(const CellAt& at, const QString& given) const {
        return QStringLiteral("%1 cell (%2, %3) \"%4\" given %5")
            .arg(at.grid->objectName())
            .arg(at.row)
            .arg(at.column)
            .arg(at.grid->ColumnCaption(at.column), given)
            .toStdString();
    }

    // Tabs in, types over the whole text and leaves with Tab.
    void TypeIntoEntry(ValueEditor* e, const QString& text) {
        ASSERT_NO_FATAL_FAILURE(FocusEntry(e));
        e->selectAll();
        QTest::keyClicks(e, text);
        QTest::keyClick(e, Qt::Key_Tab);
        Settle(6);
    }

    // Tabs in and pastes over the whole text with Ctrl+V; the entry is not left.
    void PasteIntoEntry(ValueEditor* e, const QString& text) {
        QApplication::clipboard()->setText(text);
        ASSERT_NO_FATAL_FAILURE(FocusEntry(e));
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
        Settle(4);
    }

    // Puts an entry back as it was before a probe, the refusal gone with it.
    void Restore(ValueEditor* e, const QString& old) {
        if (e->EditValue() != old) e->SetEditValue(old);
        Settle(2);
    }

    void OpenCell(const CellAt& at) {
        at.grid->setFocus(Qt::OtherFocusReason);
        at.grid->SetFocusedRow(at.row);
        at.grid->SetFocusedColumn(at.column);
        Settle(2);
    }

    // Types key by key over the cell (the first key opens its editor) and leaves it with Enter.
    void TypeIntoCell(const CellAt& at, const QString& text) {
        OpenCell(at);
        for (QChar ch : text)
            if (QWidget* focus = QApplication::focusWidget()) QTest::keyClicks(focus, QString(ch));
        if (QWidget* focus = QApplication::focusWidget()) QTest::keyClick(focus, Qt::Key_Return);
        Settle(6);
        CloseCellEditor(at);
    }

    // Opens the cell's editor with F2, pastes with Ctrl+V and leaves it with Enter.
    void PasteIntoCell(const CellAt& at, const QString& text) {
        QApplication::clipboard()->setText(text);
        OpenCell(at);
        QTest::keyClick(at.grid, Qt::Key_F2);
        Settle(2);
        QWidget* editor = QApplication::focusWidget();
        ASSERT_TRUE(editor && at.grid->isAncestorOf(editor)) << Where(at, "F2");
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(editor, Qt::Key_Return);
        Settle(6);
        CloseCellEditor(at);
    }

    // An editor still open is left with Escape, so the next probe starts closed.
    void CloseCellEditor(const CellAt& at) {
        if (!w_) return;
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus != at.grid && at.grid->isAncestorOf(focus)) QTest::keyClick(focus, Qt::Key_Escape);
        Settle(2);
    }

    void RestoreCell(const CellAt& at, const QString& old) {
        if (at.grid->CellValue(at.row, at.column) != old) at.grid->SetCellValue(at.row, at.column, old);
    }

    // Runs a window's fill step by step as a user would: its entries typed
    // and left with Tab, its cells typed and left with Enter, its buttons
    // clicked, its list boxes picked from.
    void RunFill(const Fill& fill) {
        for (const FillStep& step : fill.steps) {
            if (!w_) return;
            const QString name = QString::fromStdString(step.name);
            const QString text = QString::fromStdString(step.text);
            switch (step.kind) {
            case FillStep::Kind::Type: {
                auto* e = w_->findChild<ValueEditor*>(name);
                ASSERT_TRUE(e) << "the fill's entry " << step.name;
                ASSERT_NO_FATAL_FAILURE(TypeIntoEntry(e, text));
                break;
            }
            case FillStep::Kind::Click: {
                auto* b = w_->findChild<QAbstractButton*>(name);
                ASSERT_TRUE(b && b->isEnabled()) << "the fill's button " << step.name << " is missing or disabled";
                // Where its caption or indicator is, as the mouse would.
                QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2));
                Settle(6);
                break;
            }
            case FillStep::Kind::Cell: {
                auto* g = w_->findChild<Grid*>(name);
                ASSERT_TRUE(g) << "the fill's grid " << step.name;
                ASSERT_NO_FATAL_FAILURE(TypeIntoCell({g, step.row, step.column}, text));
                break;
            }
            case FillStep::Kind::Pick: {
                auto* box = w_->findChild<QComboBox*>(name);
                ASSERT_TRUE(box && step.row < box->count()) << "the fill's list box " << step.name;
                box->setCurrentIndex(step.row);
                Settle(4);
                break;
            }
            }
        }
    }

    QPointer<ToolForm> w_;

private:
    QTimer closer_;
    std::function<int()> system_;
    std::function<void(QWidget*)> restart_;
};

}  // namespace velmora::test
