// Vertical sight distance: any grades lock or are refused; any heights and
// angle give rows whose texts are plain and bounded, or a status. Where the
// lengths are ratios of the decimals (a level beam, crest heights whose
// product is a square) each is shown as the exact one rounds.
#include "FuzzSupport.h"
#include "VerticalCurveFuzz.h"
#include "tools/vertical/VerticalSightDistanceCalc.h"

#include <cmath>

namespace {

void CheckExactLengths(const velmora::VerticalSightInput& in, const velmora::VerticalSightResult& r) {
    using namespace velmora;
    using test::Ratio;
    if (!r.solved) return;
    const auto a = fuzz::PlainDecimal(in.difference);
    const auto h1 = fuzz::PlainDecimal(r.eyeOrHeadlight);
    if (!a || !h1 || a->Sign() <= 0 || h1->Sign() <= 0) return;
    const int decimals = in.system == 1 ? 2 : 3;
    try {
        Ratio k;
        if (in.sign > 0) {
            if (r.beamDegrees != 0) return;
            k = *h1;
        } else {
            const auto h2 = fuzz::PlainDecimal(r.objectHeight);
            const auto root = fuzz::PlainDecimal(std::sqrt(r.eyeOrHeadlight * r.objectHeight));
            if (!h2 || !root || !(*root * *root == *h1 * *h2)) return;
            k = *h1 + *h2 + Ratio(2) * *root;
        }
        for (const VerticalSightRow& row : r.rows) {
            const Ratio s = Ratio(static_cast<test::Whole>(row.sightDistance));
            Ratio length = *a * s * s / (Ratio(200) * k);
            if (!(length > s)) length = Ratio(2) * s - Ratio(200) * k / *a;
            if (length.Sign() < 0) length = Ratio(0);
            fuzz::CheckShownAsExact(row.lengthText, test::ShownText(length, decimals), length, decimals, "curve length");
        }
    } catch (const test::RatioOverflow&) {
        // Beyond what the oracle's ratios hold: nothing to say.
    }
}

}  // namespace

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
        CheckExactLengths(input, r);
    });
    return 0;
}
