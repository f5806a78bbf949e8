// Earth volumes: whatever entries and cells come in, nothing but CalcError
// could escape (the calculation answers with an outcome instead), every
// written text is a plain number no larger than 1e12, the writes stay inside
// the rows in ascending order, a failed check writes nothing, and a run that
// succeeds gives every complete row its balance and empties every other row.
// Each balance is the typed beginning balance plus the station balances shown
// so far, exactly, as that decimal rounds.
#include "FuzzSupport.h"
#include "VerticalCurveFuzz.h"
#include "frame/core/NumberText.h"
#include "tools/earthwork/VolumesCalc.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace velmora;

// Mostly numbers as an entry or cell would hold them, sometimes any text of number characters.
std::string Field(fuzz::Input& in) {
    if (in.Byte() % 4 == 0) return in.Text(12);
    return ShortestText(in.Number());
}

void CheckWritten(const std::string& text) {
    if (text.empty()) return;
    fuzz::CheckShownText(text, "written volume", 24);
    std::string plain;
    for (char c : text)
        if (c != ',') plain.push_back(c);
    const auto v = ReadNumericText(plain);
    if (!v) fuzz::Fail("written text is not a number", text);
    if (std::fabs(*v) > LargestShownValue) fuzz::Fail("written number beyond 1e12", text);
}

void Check(const VolSolution& s, const std::vector<VolCellRow>& rows) {
    int previous = -1;
    for (const VolRowWrite& w : s.writes) {
        if (w.row <= previous || w.row >= static_cast<int>(rows.size())) fuzz::Fail("write outside the rows", "");
        previous = w.row;
        for (const auto& cell : w.cells)
            if (cell) CheckWritten(*cell);
    }
    for (const std::string& t : s.totals) CheckWritten(t);
    if (s.anyComputed == s.totals[0].empty()) fuzz::Fail("totals without a computed row", s.totals[0]);
    switch (s.outcome) {
    case VolOutcome::BelowBeginningStation:
    case VolOutcome::IncompleteRows:
        if (!s.writes.empty()) fuzz::Fail("a failed check wrote", VolumeStatusText(s.outcome));
        if (s.failingRow < 0) fuzz::Fail("failed check without its row", "");
        break;
    case VolOutcome::Computed:
        if (s.writes.size() != rows.size()) fuzz::Fail("rows left unwritten", "");
        for (size_t r = 0; r < rows.size(); ++r) {
            const bool hasBalance = s.writes[r].cells[5] && !s.writes[r].cells[5]->empty();
            if (hasBalance != IsCompleteRow(rows[r])) fuzz::Fail("balance and complete row disagree", rows[r][0]);
        }
        break;
    case VolOutcome::StationNotAbovePrevious:
    case VolOutcome::Error:
        break;
    }
}

std::string WithoutCommas(const std::string& text) {
    std::string plain;
    for (char c : text)
        if (c != ',') plain.push_back(c);
    return plain;
}

void CheckBalances(const VolSolution& s, const VolEntries& e) {
    if (s.outcome != VolOutcome::Computed) return;
    auto balance = fuzz::PlainDecimal(ParseNumber(e.beginBalance));
    if (!balance) return;
    try {
        for (const VolRowWrite& w : s.writes) {
            if (!w.cells[5] || w.cells[5]->empty()) continue;
            if (w.cells[4] && !w.cells[4]->empty()) {
                const auto station = fuzz::PlainDecimal(*ReadNumericText(WithoutCommas(*w.cells[4])));
                if (!station) return;
                *balance = *balance + *station;
            }
            fuzz::CheckShownAsExact(WithoutCommas(*w.cells[5]), test::ShownText(*balance, 1), *balance, 1, "mass balance");
        }
    } catch (const test::RatioOverflow&) {
        // Beyond what the oracle's ratios hold: nothing to say.
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Input in(data, size);
    const int system = in.Byte() % 3;
    VolEntries e;
    e.beginStation = Field(in);
    e.beginBalance = Field(in);
    e.shrinkagePercent = Field(in);
    e.swellPercent = Field(in);
    std::vector<VolCellRow> rows(in.Byte() % 101);
    for (VolCellRow& row : rows)
        for (std::string& cell : row) cell = Field(in);
    // The window hands the rows over in station order, rows without a number last.
    std::stable_sort(rows.begin(), rows.end(), [](const VolCellRow& a, const VolCellRow& b) {
        const std::optional<double> ka = ReadNumericText(a[0]), kb = ReadNumericText(b[0]);
        if (!ka) return false;
        if (!kb) return true;
        return *ka < *kb;
    });
    fuzz::OnlyCalcError([&] {
        const VolSolution s = CalculateVolumes(e, rows, system);
        Check(s, rows);
        CheckBalances(s, e);
    });
    return 0;
}
