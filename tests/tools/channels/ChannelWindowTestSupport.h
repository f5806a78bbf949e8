#pragma once
// What the channel window tests share: the hostile entries every window is
// tried with, and putting one of them into an entry as a user would.
#include "tests/tools/pipes/PipeWindowTestSupport.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace velmora::test {

inline const QStringList& HostileTexts() {
    static const QStringList texts = {"1e308", "-5", "abc", ".", "0", "99999999999", ""};
    return texts;
}

// Every entry gets its value and the window calculates, which must succeed.
inline void EnterAndCalculate(ToolForm& w, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i) w.dxSpinEdit1(i)->SetEditValue(values[i]);
    w.RunCalculation();
    ASSERT_TRUE(w.btnPrint()->isEnabled());
}

// The text pasted over the entry, which is left with Tab; an empty text is
// set and the window calculates, as erasing the entry and leaving it does.
inline void EnterHostile(ToolForm& w, int entry, const QString& text) {
    if (text.isEmpty()) {
        w.dxSpinEdit1(entry)->SetEditValue(text);
        w.RunCalculation();
    } else {
        PasteInto(w.dxSpinEdit1(entry), text);
    }
}

// No cell of the grid shows inf, nan, an exponent or a number beyond 1e12.
inline void ExpectSoundCells(const Grid* grid) {
    for (int r = 0; r < grid->RowCount(); ++r)
        for (int c = 0; c < grid->ColumnCount(); ++c)
            EXPECT_FALSE(ShowsUnsoundNumber(grid->CellText(r, c))) << grid->CellText(r, c).toStdString();
}

// A print test of a channel window whose report lists its entries under
// "Data Entered" and then its grid under "Results".
template <class Window>
class ChannelReportTest : public PipeReportTest<Window> {
protected:
    using PipeReportTest<Window>::PipeReportTest;

    // Types the values into the entries, prints, and checks the lines under
    // "Data Entered"; gives the report's lines from "Results" on.
    QStringList PrintEntriesAndResults(const QStringList& values, const QStringList& dataLines, const QString& name) {
        for (int i = 0; i < values.size(); ++i) TypeInto(this->Entry(i), values[i], Qt::Key_Tab);
        EXPECT_TRUE(this->w->btnPrint()->isEnabled());
        const QStringList lines = this->PrintedLines(name);
        const qsizetype data = lines.indexOf("Data Entered");
        EXPECT_GE(data, 0) << lines.join("\n").toStdString();
        if (data < 0) return {};
        EXPECT_EQ(lines.mid(data + 1, dataLines.size()), dataLines);
        const qsizetype results = data + 1 + dataLines.size();
        EXPECT_EQ(lines.value(results), "Results") << lines.join("\n").toStdString();
        return lines.mid(results);
    }
};

}  // namespace velmora::test
