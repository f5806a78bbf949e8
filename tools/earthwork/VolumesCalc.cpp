#include "tools/earthwork/VolumesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <cmath>

namespace velmora {

namespace {

bool IsEmptyCell(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

double CellValue(const std::string& text) { return *ReadNumericText(text); }

// The written text of a value; a value too large to carry its digits fails.
std::string Written(double value) {
    if (!(std::fabs(Finite(value)) <= LargestShownValue)) throw CalcError("shown value out of range");
    return FormatPattern(value, VolWrittenFormat);
}

double Round1(double value) { return RoundHalfEven(Finite(value), 1); }

// A volume with a percent of itself added, on the decimals: v (1 + p/100).
double Adjusted(double volume, double percent) {
    const Decimal v = Decimal::Of(volume);
    return Finite((v + v * Decimal::Of(percent) * Decimal::Exact(1, -2)).ToDouble());
}

std::optional<VolOutcome> CheckRows(double beginStation, const std::vector<VolCellRow>& rows, int& failing) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const VolCellRow& row = rows[static_cast<size_t>(r)];
        if (IsEmptyCell(row[0])) continue;
        failing = r;
        if (IsNumericText(row[0]) && beginStation > CellValue(row[0])) return VolOutcome::BelowBeginningStation;
        if (IsEmptyCell(row[1]) != IsEmptyCell(row[2])) return VolOutcome::IncompleteRows;
    }
    failing = -1;
    return std::nullopt;
}

}  // namespace

double EndAreaDivisor(int system) {
    if (system == 1) return 54;
    if (system == 2) return 2;
    return 0;
}

double FactorFromPercent(double percent) { return Finite(percent / 100.0); }

bool IsCompleteRow(const VolCellRow& row) {
    return IsNumericText(row[0]) && IsNumericText(row[1]) && IsNumericText(row[2]);
}

VolSolution CalculateVolumes(const VolEntries& entries, const std::vector<VolCellRow>& rows, int system) {
    VolSolution s;
    try {
        const double beginBalance = Finite(ParseNumber(entries.beginBalance));
        const double shrinkagePercent = Finite(ParseNumber(entries.shrinkagePercent));
        const double swellPercent = Finite(ParseNumber(entries.swellPercent));
        const double shrinkage = FactorFromPercent(shrinkagePercent);
        const double swell = FactorFromPercent(swellPercent);
        const double divisor = EndAreaDivisor(system);
        if (const auto failed = CheckRows(ParseNumber(entries.beginStation), rows, s.failingRow)) {
            s.outcome = *failed;
            return s;
        }

        bool started = false;
        double previousStation = 0, previousCut = 0, previousFill = 0;
        double balance = beginBalance;
        double cutTotal = 0, adjCutTotal = 0, fillTotal = 0, adjFillTotal = 0;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const VolCellRow& row = rows[static_cast<size_t>(r)];
            VolRowWrite write;
            write.row = r;
            if (!IsCompleteRow(row)) {
                // Its old volumes would stand beside totals that leave them out.
                write.cells.fill(std::string());
                s.writes.push_back(write);
                continue;
            }
            const double station = CellValue(row[0]);
            const double cut = CellValue(row[1]);
            const double fill = CellValue(row[2]);
            if (!started) {
                started = true;
                for (int c = 0; c < 5; ++c) write.cells[static_cast<size_t>(c)] = std::string();
                write.cells[5] = Written(beginBalance);
                s.writes.push_back(write);
                previousStation = station;
                previousCut = cut;
                previousFill = fill;
                continue;
            }
            if (!(station > previousStation)) {
                s.outcome = VolOutcome::StationNotAbovePrevious;
                s.failingRow = r;
                return s;
            }
            // The length between stations times the two end areas, on the typed
            // decimals: a station difference taken in binary carries both
            // stations' error, and a volume that is a true half of its tenth
            // went whichever way that noise said. Only the division rounds.
            const Decimal length = Decimal::Of(station) - Decimal::Of(previousStation);
            const double vc = Round1(CheckedDiv(Finite((length * (Decimal::Of(previousCut) + Decimal::Of(cut))).ToDouble()), divisor));
            const double vf = Round1(CheckedDiv(Finite((length * (Decimal::Of(previousFill) + Decimal::Of(fill))).ToDouble()), divisor));
            // A shown tenth grown or shrunk by a typed percent is a small product.
            const double ac = Round1(Adjusted(vc, swellPercent));
            const double af = Round1(Adjusted(vf, shrinkagePercent));
            const double stationBalance = Finite(vc - af);
            const double newBalance = Finite(balance + stationBalance);
            write.cells[0] = Written(vc);
            write.cells[1] = swell != 0 ? Written(ac) : std::string();
            write.cells[2] = Written(vf);
            write.cells[3] = shrinkage != 0 ? Written(af) : std::string();
            write.cells[4] = Written(stationBalance);
            write.cells[5] = Written(newBalance);
            const std::array<std::string, 5> totals = {Written(cutTotal + vc), Written(adjCutTotal + ac),
                                                       Written(fillTotal + vf), Written(adjFillTotal + af),
                                                       write.cells[5].value()};
            s.writes.push_back(write);
            balance = newBalance;
            previousStation = station;
            previousCut = cut;
            previousFill = fill;
            cutTotal += vc;
            adjCutTotal += ac;
            fillTotal += vf;
            adjFillTotal += af;
            s.totals = totals;
            s.anyComputed = true;
        }
    } catch (const CalcError&) {
        s.outcome = VolOutcome::Error;
    }
    return s;
}

const char* VolumeStatusText(VolOutcome outcome) {
    switch (outcome) {
    case VolOutcome::BelowBeginningStation: return VolBelowBeginningText;
    case VolOutcome::IncompleteRows: return VolIncompleteText;
    case VolOutcome::StationNotAbovePrevious: return VolNotAbovePreviousText;
    case VolOutcome::Computed:
    case VolOutcome::Error: return "";
    }
    return "";
}

}  // namespace velmora
