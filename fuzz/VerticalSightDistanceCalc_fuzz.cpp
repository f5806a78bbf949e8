// Vertical sight distance: any grades lock or are refused; any heights and
// angle give rows whose texts are plain and bounded, or a status.
#include "FuzzSupport.h"
#include "tools/vertical/VerticalSightDistanceCalc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    SightLockInput lockInput;
    lockInput.system = in.Choice(1, 2);
    lockInput.backGrade = in.Number();
    lockInput.aheadGrade = in.Number();
    const bool useLock = in.Choice(0, 1) == 0;
    VerticalSightInput input;
    input.system = lockInput.system;
    input.heightText = in.Next();
    input.objectOrAngleText = in.Next();
    // Without the lock, the last lock's sign and difference as they may stand.
    input.sign = in.Choice(-1, 1);
    input.difference = in.NumberOr(0);

    fuzz::OnlyCalcError([&] {
        const SightLock lock = LockSightGrades(lockInput);
        if (useLock) {
            if (!lock.locked) return;
            input.sign = lock.sign;
            input.difference = lock.difference;
            input.defaults = lock.defaults;
        } else {
            input.defaults = VerticalSightDefaults(input.sign < 0 ? SightCurveMode::Crest : SightCurveMode::Sag,
                                                   input.system);
        }
        const VerticalSightResult r = CalculateVerticalSight(input);
        for (const auto* t : {&r.heightRewrite, &r.objectOrAngleRewrite})
            if (*t) fuzz::CheckShownText(**t, "rewritten entry", fuzz::ShownTextLength);
        for (const VerticalSightRow& row : r.rows) {
            fuzz::CheckShownText(row.sightText, "sight distance", fuzz::ShownTextLength);
            fuzz::CheckShownText(row.lengthText, "curve length", fuzz::ShownTextLength);
        }
    });
    return 0;
}
