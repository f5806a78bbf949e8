#pragma once
// The cash flow a Costs fuzz target reads: a row count byte (0 to 15), then
// each row's Amount, Begin and End cells as raw texts, as they may be typed
// or pasted into the grid.
#include "FuzzSupport.h"
#include "tools/costs/CashFlowCalc.h"

#include <vector>

namespace velmora::fuzz {

inline std::vector<CashFlowCells> CashFlowCellsFrom(Input& in) {
    std::vector<CashFlowCells> cells(in.Byte() % 16);
    for (CashFlowCells& row : cells)
        for (std::string& cell : row) cell = RawText(in, 24);
    return cells;
}

// A money text as the windows show it: plain, at most 1e12.
inline void CheckMoneyText(const std::string& text, const char* what) {
    CheckShownText(text, what);
    if (text.empty()) Fail(what, "empty");
}

}  // namespace velmora::fuzz
