#include "tools/horizontal/CurveStakingCalc.h"

#include "frame/core/AngleText.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"
#include "frame/core/SurveyGeometry.h"
#include "frame/core/TypedDecimal.h"
#include "frame/core/Units.h"

#include <cmath>
#include <limits>
#include <optional>
#include <utility>

namespace velmora {

namespace {

struct Refusal {
    std::string status;
};

double Read(const std::string& text) { return Finite(ParseNumber(text)); }

int SignOf(double v) { return v < 0.0 ? -1 : (v > 0.0 ? 1 : 0); }

std::string SideWord(int sign) { return sign < 0 ? " Left" : " Right"; }

// A station in a message: two decimals (halves to even), shortest form.
std::string MessageNumber(double v) { return ShortestText(RoundHalfEven(v, 2)); }

}  // namespace

double CurveOffsetRadius(double signedRadius, double signedOffset) {
    const double r = std::fabs(signedRadius);
    return signedRadius > 0.0 ? std::fabs(r - signedOffset) : std::fabs(r + signedOffset);
}

CurveStakingResult CalculateCurveStaking(const CurveStakingInput& in) {
    CurveStakingResult res;
    res.status = StakingStatusAwaiting;
    for (const std::string* entry : {&in.radius, &in.delta, &in.beginningStation, &in.interval, &in.offset,
                                     &in.occupiedStation}) {
        if (IsEntryEmpty(*entry)) return res;
    }

    CurveStakingFields& f = res.fields;
    try {
        // The shown angle of an earlier run goes back to its typed form first.
        const std::string deltaText = StripDmsMarks(in.delta);
        if (deltaText != in.delta) f.deltaEntry = deltaText;
        const double signedR = Read(in.radius);
        const int radiusSign = SignOf(signedR);
        const double R = std::fabs(signedR);
        // Beyond this the stations and chords would show digits that only
        // rounding produced; no real curve comes near it.
        if (R > CurveStakingMaxRadius) throw Refusal{std::string(StakingStatusAwaiting)};

        // Degrees are not limited by the reading; 360 is refused below with
        // its own message. A text the reading refuses is no angle.
        const auto deltaDeg = DmsEntryToDegrees(deltaText, std::numeric_limits<double>::infinity());
        if (!deltaDeg) throw Refusal{std::string(StakingStatusAwaiting)};
        const double delta = *deltaDeg;
        if (delta >= 360.0) throw Refusal{"Delta cannot exceed 360 degrees"};
        f.deltaEntry = DegreesToDmsDisplay(delta);

        const double deltaRad = delta * Pi / 180.0;
        // Radius and delta are each within their bounds; the length they make,
        // and the figures worked from it, may not be: beyond what a field
        // shows they fail like an overflow.
        const double L = CheckedShown(Pi * R * delta / 180.0);

        const double pc = Read(in.beginningStation);
        if (pc < 0.0 || pc > 999999.0) throw Refusal{"Station must be between 0 and 999999"};
        const double interval = Read(in.interval);
        const double signedOffset = Read(in.offset);
        const int offsetSign = SignOf(signedOffset);
        const double o = std::fabs(signedOffset);
        // 80% of the radius on the decimals: an offset typed as exactly that is
        // refused however binary rounds the product, and the bound shown is
        // the product's whole part.
        const Decimal offsetBound = Decimal::Exact(8, -1) * Decimal::Of(R);
        if (!(offsetBound > Decimal::Of(o))) {
            throw Refusal{"Offset must be less than  " + ShortestText(std::floor(offsetBound.ToDouble())) +
                          " (80% of radius)"};
        }

        f.pcStation = FormatStation(in.system, pc);
        const double pt = CheckedShown(pc + L);
        f.ptStation = FormatStation(in.system, pt);

        double occupied = Read(in.occupiedStation);
        // How far the occupied station lies before the PT, along the curve:
        // the length less its arc from the PC, taken on the decimals, so a
        // station typed near the PT is judged on the curve, not on the
        // rounding of two survey stations.
        const Decimal pcD = Decimal::Of(pc);
        const double beforePt = L - (Decimal::Of(occupied) - pcD).ToDouble();
        if (std::fabs(beforePt) < 0.01) occupied = pt;
        if (occupied < pc || (occupied != pt && beforePt < 0.0)) {
            throw Refusal{"Occupied station must be on curve. Between " + MessageNumber(pc) + " and " +
                          MessageNumber(pt)};
        }
        // No table without a usable interval: one whose rows could not differ
        // at the shown precision, zero, negative, or so small that its
        // multiples cannot be told apart at these stations.
        if (IntervalTooSmall(interval, in.system)) throw Refusal{IntervalTooSmallText(in.system)};
        if (!(interval > 0.0) || !NextMultiple(pt, interval, std::numeric_limits<std::int64_t>::min()))
            throw Refusal{std::string(StakingStatusAwaiting)};
        if (std::fabs(beforePt) < 0.02) occupied = pt;

        f.radiusSide = SideWord(radiusSign);
        f.radius = FormatLength(in.system, R);
        f.delta = DegreesToDmsDisplay(delta);
        const double chord = CheckedShown(2.0 * R * SinOfDirection(deltaRad / 2.0));
        f.length = FormatLength(in.system, L);
        f.chord = FormatLength(in.system, chord);
        // At exactly half a turn the tangents are parallel.
        const std::optional<double> halfTangent = TanOfHalfDegrees(delta);
        f.tangent = !halfTangent ? std::string("INFINITE") : FormatLength(in.system, CheckedShown(R * *halfTangent));
        if (o == 0.0) {
            f.offset = "Centerline";
            f.offsetSide = "";
        } else {
            f.offset = FormatLength(in.system, o);
            f.offsetSide = SideWord(offsetSign);
        }
        const double offsetRadius = CurveOffsetRadius(signedR, signedOffset);

        // Read once for every row's station text.
        const std::string stationFormat = StationFormat(in.system);
        std::optional<std::pair<double, std::string>> previousChord;
        // arcO and arcP: the arcs to the occupied station and to the row
        // before (none on the first row).
        auto writeRow = [&](double x, double arcO, std::optional<double> arcP, bool occupiedRow) {
            const double thetaO = CheckedDiv(arcO, R);
            StakingRow row;
            row.station = FormatPattern(x, stationFormat);
            if (occupiedRow) {
                row.deflection = "Occupied";
                row.chordFromOccupied = "Station";
            } else {
                // Half the central angle, as its share of Delta: a share of 1 or
                // 1/2 leaves Delta's own digits.
                row.deflection = DegreesToDmsDisplay(L > 0.0 ? Finite(delta * (arcO / L) / 2.0) : 0.0);
                row.chordFromOccupied = FormatLength(in.system, CheckedShown(2.0 * offsetRadius * SinOfDirection(thetaO / 2.0)));
            }
            if (arcP) {
                // Rows an interval apart repeat the chord: its text is
                // written once.
                const double thetaP = CheckedDiv(*arcP, R);
                const double chordP = CheckedShown(2.0 * offsetRadius * SinOfDirection(thetaP / 2.0));
                if (!previousChord || chordP != previousChord->first) previousChord.emplace(chordP, FormatLength(in.system, chordP));
                row.chordFromPrevious = previousChord->second;
            }
            res.rows.push_back(std::move(row));
        };

        if (pt == pc) {
            writeRow(pc, 0.0, std::nullopt, pc == occupied);
            throw Refusal{std::string(StakingStatusAwaiting)};
        }
        const auto seq = StakeStations(pc, pt, interval, occupied, CustomStationValues(in.customStations));
        if (!seq) throw Refusal{std::string(StakingStatusAwaiting)};
        res.rows.reserve(seq->stations.size());

        // Every arc between two stations is the difference of their decimals,
        // exactly: an interval ending in 5 is that arc in every row, where
        // binary stations near 1e6 made it a hair more or less row by row and
        // a chord on a true half rounded either way. The PT is no decimal:
        // its arc from the PC is the length itself, so the deflection between
        // PC and PT is exactly half of Delta at any station. The stations are
        // taken from the occupied one, or from the PC when that is the PT.
        const bool occupiedAtPt = occupied == pt;
        const Decimal reference = occupiedAtPt ? pcD : Decimal::Of(occupied);
        const double occupiedFromPc = (reference - pcD).ToDouble();
        StationOffsets offsets(*seq, interval, reference);
        for (std::size_t i = 0; i < seq->stations.size(); ++i) {
            const double x = seq->stations[i];
            double arcO;
            std::optional<double> arcP;
            if (x == pt) {
                arcO = occupiedAtPt ? 0.0 : std::fabs(L - occupiedFromPc);
                if (i > 0) arcP = std::fabs(L - (offsets.Exact(i - 1) - pcD).ToDouble());
            } else {
                const double offset = offsets.At(i);
                arcO = std::fabs(occupiedAtPt ? L - offset : offset);
                if (i > 0) arcP = std::fabs(offsets.Between(i, i - 1));
            }
            writeRow(x, arcO, arcP, seq->occupiedRow == i);
        }
        if (seq->capped) throw Refusal{TableCapText};

        res.succeeded = true;
        res.status = StakingStatusOk;
    } catch (const Refusal& refusal) {
        res.status = refusal.status;
    } catch (const CalcError&) {
        res.status = StakingStatusAwaiting;
    }
    return res;
}

}  // namespace velmora
