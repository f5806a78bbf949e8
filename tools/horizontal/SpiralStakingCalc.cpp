#include "tools/horizontal/SpiralStakingCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace velmora {

namespace {

constexpr std::string_view Awaiting = "Awaiting valid data entry...";

struct Refusal {
    std::string_view status;
};

double Read(const std::string& text) { return Finite(ParseNumber(text)); }

// Beyond the shared bound a value has no meaningful digit left at the shown
// precision: such a run fails rather than show a number only rounding made.
double Shown(double v) { return CheckedShown(v); }

}  // namespace

SpiralStakingResult CalculateSpiralStaking(const SpiralStakingInput& in, bool elementsOnly) {
    SpiralStakingResult res;
    const std::int32_t sys = in.system;

    if (!IsEntryEmpty(in.interval)) {
        const auto typed = ReadNumericText(in.interval);
        if (typed && *typed < 1.0) {
            res.status = SpiralStakingIntervalAtLeastOne;
            res.printEnabled = false;
            return res;
        }
    }
    res.rowsCleared = true;
    for (const std::string* entry : {&in.spiralLength, &in.radius, &in.beginningStation, &in.interval, &in.offset,
                                     &in.occupiedStation}) {
        if (IsEntryEmpty(*entry)) {
            res.status = Awaiting;
            res.printEnabled = false;
            return res;
        }
    }

    SpiralStakingFields& f = res.fields;
    try {
        const double signedLength = Read(in.spiralLength);
        const double direction = signedLength < 0.0 ? -1.0 : (signedLength > 0.0 ? 1.0 : 0.0);
        const double ls = std::fabs(signedLength);
        const double R = Read(in.radius);

        const double D = CheckedDiv(18000.0, Pi * R);
        const double a = CheckedDiv(100.0 * D, ls);
        const double spiralAngle = Finite(a * ls * ls / 20000.0);
        if (!SpiralAngleInRange(spiralAngle)) throw Refusal{SpiralAngleTooLargeText};
        const ClothoidOffsets end = ClothoidSeries(ls, spiralAngle * Pi / 180.0, R);

        const double bs = Read(in.beginningStation);
        if (bs < 0.0 || bs > 999999.0 || bs + direction * ls < 0.0) throw Refusal{Awaiting};
        // The other end is the typed station and length summed on their
        // decimals: staked backwards the two cancel, and a binary difference
        // would decide a true half of the shown thousandth by noise.
        const Decimal bsD = Decimal::Of(bs);
        const Decimal esD = bsD + Decimal::Of(direction * ls);
        const double es = Finite(esD.ToDouble());

        const double interval = Read(in.interval);
        if (interval < 1.0) throw Refusal{"Interval too small"};
        const double o = Read(in.offset);
        // 80% of the radius on the decimals: an offset typed as exactly that is
        // too large however binary rounds the product.
        if (Decimal::Of(std::fabs(o)) >= Decimal::Exact(8, -1) * Decimal::Of(R)) throw Refusal{"Offset too large"};

        const bool forwards = es > bs;
        f.firstEndCaption = forwards ? "P.S. Station" : "P.T. Station";
        f.secondEndCaption = forwards ? "P.S.C. Station" : "P.C.S. Station";
        f.firstEnd = FormatPattern(Shown(bs), "#####0.000");
        f.secondEnd = FormatPattern(Shown(es), "#####0.000");
        if (elementsOnly) return res;

        // An occupied station typed a hundredth or two from the end is that
        // end; the distance is judged on the decimals, so one exactly at the
        // bound is not, wherever the curve lies.
        double occupied = Read(in.occupiedStation);
        const auto nearEnd = [&](long long hundredths) {
            return (Decimal::Of(occupied) - Decimal::Of(es)).Abs() < Decimal::Exact(hundredths, -2);
        };
        if (nearEnd(1)) occupied = es;
        const double start = std::min(bs, es);
        const double last = std::max(bs, es);
        if (occupied < start || occupied > last) throw Refusal{Awaiting};
        if (nearEnd(2)) occupied = es;

        f.length = FormatLength(sys, Shown(ls));
        f.parameter = FormatLength(sys, Shown(a));
        f.spiralAngle = DegreesToDmsDisplay(Shown(spiralAngle));
        f.x = FormatLength(sys, Shown(end.X));
        f.y = FormatLength(sys, Shown(end.Y));
        f.direction = forwards ? "From PS to PSC" : "From PCS to PT";
        if (o == 0.0) f.offset = "CENTERLINE DATA";
        else f.offset = FormatLength(sys, Shown(std::fabs(o))) + (o < 0.0 ? " outside" : " inside");

        // A length along the spiral is a station's decimal less the tangent
        // end's, exactly (the other end's is the spiral's length), and so is
        // the length between two stations: a binary difference of survey
        // stations carries their rounding, and an interval ending in 5 came
        // out a hair more or less row by row. The chords and deflections are
        // worked from steps between two points of the spiral, never from two
        // far points taken apart (SpiralStepLocal).
        const Decimal occD = occupied == es ? esD : Decimal::Of(occupied);
        const double occupiedAlong = std::fabs((occD - bsD).ToDouble());
        const double occAngle = SpiralPointLocal(a, occupiedAlong, o).T;

        const auto seq = StakeStations(start, last, interval, occupied, CustomStationValues(in.customStations));
        if (!seq) throw Refusal{Awaiting};
        res.rows.reserve(seq->stations.size());

        // Read once for every row's station text.
        const std::string stationFormat = StationFormat(sys);
        StationOffsets fromBs(*seq, interval, bsD);
        StationOffsets fromOccupied(*seq, interval, occD);
        fromBs.Known(es, esD);
        fromOccupied.Known(es, esD);
        double previousAlong = 0;
        std::optional<std::pair<double, std::string>> previousChord;
        for (std::size_t i = 0; i < seq->stations.size(); ++i) {
            const double x = seq->stations[i];
            // Lengths grow from the tangent end: staked backwards they are
            // the stations' differences negated.
            const double along = std::fabs(fromBs.At(i));
            StakingRow row;
            row.station = FormatPattern(x, stationFormat);
            if (seq->occupiedRow == i) {
                row.deflection = "Occupied";
                row.chordFromOccupied = "Station";
            } else {
                const PlaneStep step = SpiralStepLocal(a, occupiedAlong, along, direction * fromOccupied.At(i), o);
                const double deflection = std::fabs(std::atan(CheckedDiv(step.East, step.North)) - occAngle) * 180.0 / Pi;
                row.deflection = DegreesToDmsDisplay(Shown(deflection));
                row.chordFromOccupied = FormatLength(sys, Shown(std::sqrt(step.North * step.North + step.East * step.East)));
            }
            if (i > 0) {
                const PlaneStep step = SpiralStepLocal(a, previousAlong, along, direction * fromBs.Between(i, i - 1), o);
                // Rows an interval apart often repeat the chord: its text is
                // written once.
                const double chordP = Shown(std::sqrt(step.North * step.North + step.East * step.East));
                if (!previousChord || chordP != previousChord->first) previousChord.emplace(chordP, FormatLength(sys, chordP));
                row.chordFromPrevious = previousChord->second;
            }
            res.rows.push_back(std::move(row));
            previousAlong = along;
        }
        if (seq->capped) throw Refusal{TableCapText};

        res.succeeded = true;
        res.printEnabled = true;
        res.status = "Data entry okay";
    } catch (const Refusal& refusal) {
        res.status = refusal.status;
        res.printEnabled = false;
    } catch (const CalcError&) {
        res.status = Awaiting;
        res.printEnabled = false;
    }
    return res;
}

}  // namespace velmora
