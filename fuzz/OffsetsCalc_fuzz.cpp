// Station and offset: whatever the baseline entries and the typed points hold,
// Lock either refuses with its own text or gives a finite baseline, and every
// row ends (within the search's passes) on one of its outcomes with plain,
// short texts; a spiral foot shown lies on the spiral.
#include "FuzzSupport.h"
#include "frame/core/SurveyGeometry.h"
#include "tools/cogo/OffsetsCalc.h"

#include <cmath>
#include <string>

// Reads one entry a line: the system (1 or 2), the baseline kind (0 to 2), the direction (1 is
// increasing), each baseline text cut to 40 characters, then northing and easting pairs.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const int system = in.Choice(1, 2);
    BaselineEntries entries;
    entries.kind = static_cast<BaselineKind>(in.Choice(0, 2));
    entries.increasing = in.Choice(0, 1) == 1;
    for (std::string& t : entries.texts) t = in.Next().substr(0, 40);

    std::string hint;
    // The hint comes from the fifth entry alone; if it throws a CalcError it stays empty, and
    // either way it must be plain and at most 60 characters.
    fuzz::OnlyCalcError([&] { hint = CurveLengthHint(entries.texts[4], system); });
    fuzz::CheckShownText(hint, "curve hint", 60);

    LockResult lock;
    // A byte of the input picks a first lock or a relock; a first lock must keep each rewritten
    // entry within the 40 characters the entries were cut to, while a relock may write up to 400.
    const bool relock = in.Choice(0, 1) == 1;
    fuzz::OnlyCalcError([&] { lock = LockBaseline(entries, !relock); });
    if (lock.outcome == LockOutcome::Refused) {
        // A refusal must name an entry from 0 to 5 and carry one of its three texts; nothing after
        // it is checked.
        if (lock.focusEntry < 0 || lock.focusEntry > 5) fuzz::Fail("refusal without an entry", lock.status);
        if (lock.status != OffsetsWaitingText && lock.status != CurveLengthRangeText &&
            lock.status != SpiralAngleTooLargeText)
            fuzz::Fail("refusal text", lock.status);
        return 0;
    }
    const Baseline& b = lock.baseline;
    // Every baseline field is checked finite, whatever the kind, including those a kind does not
    // use.
    for (double v : {b.north, b.east, b.station, b.azimuth, b.radius, b.spiralLength, b.spiralA, b.endStation,
                     b.endLength})
        fuzz::CheckFinite(v, "baseline value");
    for (const std::string& t : lock.rewritten) fuzz::CheckShownText(t, "rewritten entry", relock ? 400 : 40);

    // At most eight points are tried; a point whose computation throws a CalcError is skipped,
    // since its row would hold only defaults.
    for (int k = 0; k < 8 && !in.Empty(); ++k) {
        const std::string n = in.Next(), e = in.Next();
        OffsetRow row;
        bool answered = false;
        fuzz::OnlyCalcError([&] {
            row = ComputeStationOffset(b, n, e, system);
            answered = true;
        });
        if (!answered) continue;
        if (row.passes > 99) fuzz::Fail("search passes", std::to_string(row.passes));
        fuzz::CheckShownText(row.northText, "northing", fuzz::ShownTextLength);
        fuzz::CheckShownText(row.eastText, "easting", fuzz::ShownTextLength);
        switch (row.outcome) {
        case OffsetOutcome::OutOfRange:
            if (row.stationText != OutOfText || row.offsetText != RangeBeepText) fuzz::Fail("beeping texts", row.offsetText);
            break;
        case OffsetOutcome::BeyondEnd:
            if (row.stationText != OutOfText || row.offsetText != RangeText) fuzz::Fail("range texts", row.offsetText);
            break;
        case OffsetOutcome::Located:
            fuzz::CheckShown(row.station, "station");
            fuzz::CheckShown(row.offset, "offset");
            if (row.offset < 0) fuzz::Fail("negative offset", row.offsetText);
            fuzz::CheckShownText(row.stationText, "station text", fuzz::ShownTextLength);
            fuzz::CheckShownText(row.offsetText, "offset text", fuzz::ShownTextLength);
            if (row.sideText != "Right" && row.sideText != "Left") fuzz::Fail("side", row.sideText);
            // For a spiral baseline the foot's distance along must lie between 0 and the spiral
            // length.
            if (b.kind == BaselineKind::Spiral && (row.along < 0 || row.along > b.spiralLength))
                fuzz::Fail("spiral foot off the spiral", row.stationText);
            break;
        }
    }
    return 0;
}
