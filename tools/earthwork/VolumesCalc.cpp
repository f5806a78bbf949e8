#include "tools/earthwork/VolumesCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/DecimalFractions.h"
#include "frame/core/DecimalQuotient.h"
#include "frame/core/NumberText.h"
#include "frame/core/TypedDecimal.h"

#include <cmath>
#include <cstdint>
#include <optional>
#include <utility>

namespace velmora {

namespace {

bool IsEmptyCell(const std::string& text) { return text.find_first_not_of(" \t") == std::string::npos; }

// A value too large to carry its digits fails before it is written.
double Writable(double value) {
    if (!(std::fabs(Finite(value)) <= LargestShownValue)) throw CalcError("shown value out of range");
    return value;
}

// The written text of a value; a value too large to carry its digits fails.
std::string Written(double value) { return FormatPattern(Writable(value), VolWrittenFormat); }

double Round1(double value) { return RoundHalfEven(Finite(value), 1); }

// A shown volume (a whole number of tenths, at most LargestShownValue) as its
// count of tenths, and such a count back as the nearest double.
std::int64_t Tenths(double shown) { return std::llround(Writable(shown) * 10); }
double TenthsValue(std::int64_t tenths) { return static_cast<double>(tenths) / 10; }

// A volume with a percent of itself added, on the decimals: v (1 + p/100),
// the percent given as p/100.
double Adjusted(double volume, const Decimal& hundredthsOfPercent) {
    const Decimal v = Decimal::Of(volume);
    return Finite((v + v * hundredthsOfPercent).ToDouble());
}

std::optional<VolOutcome> CheckRows(double beginStation, const std::vector<VolCellRow>& rows, int& failing) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const VolCellRow& row = rows[static_cast<size_t>(r)];
        if (IsEmptyCell(row[0])) continue;
        failing = r;
        if (const std::optional<double> station = ReadNumericText(row[0]); station && beginStation > *station)
            return VolOutcome::BelowBeginningStation;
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
    // The totals up to the last row computed, each checked as it was worked;
    // they are written once, whichever way the run ends.
    std::optional<std::array<double, 5>> totals;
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

        // The percents as decimals once; each row then reads its cells once
        // and carries its decimals on to the next row.
        const Decimal swellFraction = Decimal::Of(swellPercent) * ExactHundredth();
        const Decimal shrinkageFraction = Decimal::Of(shrinkagePercent) * ExactHundredth();
        bool started = false;
        double previousStation = 0;
        Decimal previousStationD, previousCutD, previousFillD;
        // The mass balance and the totals are sums of the typed beginning
        // balance and the shown tenths, kept exact: summed in binary, a
        // balance whose typed hundredths make it a true half of the shown
        // tenth carried the sum's error and went either way. The tenths are
        // counted as whole numbers, the balance on the decimals.
        const Decimal beginBalanceD = Decimal::Of(beginBalance);
        std::int64_t balanceTenths = 0, cutTotal = 0, adjCutTotal = 0, fillTotal = 0, adjFillTotal = 0;
        s.writes.reserve(rows.size());
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const VolCellRow& row = rows[static_cast<size_t>(r)];
            VolRowWrite write;
            write.row = r;
            const std::optional<double> stationCell = ReadNumericText(row[0]);
            const std::optional<double> cutCell = ReadNumericText(row[1]);
            const std::optional<double> fillCell = ReadNumericText(row[2]);
            if (!stationCell || !cutCell || !fillCell) {
                // Its old volumes would stand beside totals that leave them out.
                write.cells.fill(std::string());
                s.writes.push_back(std::move(write));
                continue;
            }
            const double station = *stationCell;
            const Decimal stationD = Decimal::Of(station);
            const Decimal cutD = Decimal::Of(*cutCell);
            const Decimal fillD = Decimal::Of(*fillCell);
            if (!started) {
                started = true;
                for (int c = 0; c < 5; ++c) write.cells[static_cast<size_t>(c)] = std::string();
                write.cells[5] = Written(beginBalance);
                s.writes.push_back(std::move(write));
                previousStation = station;
                previousStationD = stationD;
                previousCutD = cutD;
                previousFillD = fillD;
                continue;
            }
            if (!(station > previousStation)) {
                s.outcome = VolOutcome::StationNotAbovePrevious;
                s.failingRow = r;
                break;
            }
            // The length between stations times the two end areas, on the typed
            // decimals: a station difference taken in binary carries both
            // stations' error, and a volume that is a true half of its tenth
            // went whichever way that noise said. Only the division rounds.
            const Decimal length = stationD - previousStationD;
            const double vc = Round1(QuickQuotient(length * (previousCutD + cutD), divisor));
            const double vf = Round1(QuickQuotient(length * (previousFillD + fillD), divisor));
            // A shown tenth grown or shrunk by a typed percent is a small product.
            const double ac = Round1(Adjusted(vc, swellFraction));
            const double af = Round1(Adjusted(vf, shrinkageFraction));
            const std::int64_t cutTenths = Tenths(vc), adjFillTenths = Tenths(af);
            const std::int64_t stationBalanceTenths = cutTenths - adjFillTenths;
            balanceTenths += stationBalanceTenths;
            const double stationBalance = TenthsValue(stationBalanceTenths);
            const double newBalance = Finite((beginBalanceD + Decimal::Exact(balanceTenths, -1)).ToDouble());
            write.cells[0] = Written(vc);
            write.cells[1] = swell != 0 ? Written(ac) : std::string();
            write.cells[2] = Written(vf);
            write.cells[3] = shrinkage != 0 ? Written(af) : std::string();
            write.cells[4] = Written(stationBalance);
            write.cells[5] = Written(newBalance);
            cutTotal += cutTenths;
            adjCutTotal += Tenths(ac);
            fillTotal += Tenths(vf);
            adjFillTotal += adjFillTenths;
            const std::array<double, 5> rowTotals = {Writable(TenthsValue(cutTotal)), Writable(TenthsValue(adjCutTotal)),
                                                     Writable(TenthsValue(fillTotal)),
                                                     Writable(TenthsValue(adjFillTotal)), newBalance};
            s.writes.push_back(std::move(write));
            previousStation = station;
            previousStationD = stationD;
            previousCutD = cutD;
            previousFillD = fillD;
            totals = rowTotals;
            s.anyComputed = true;
        }
    } catch (const CalcError&) {
        s.outcome = VolOutcome::Error;
    }
    if (totals) {
        for (std::size_t k = 0; k < totals->size(); ++k) s.totals[k] = FormatPattern((*totals)[k], VolWrittenFormat);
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
