// Angle texts: a valid d.mmss text reads to degrees, is shown as d°mm'ss" and
// reads back to the same whole second; a shown angle (minutes and seconds in
// one digit or two), typed or pasted into an angle field, is read and checked
// as its d.mmss; every other text is refused, never read as 0 nor as another
// angle; the shown form keeps its sign when it goes back to entry form, and
// an angle that rounds to zero shows none; half of such an angle shows its
// half second rounded up; a direction's bearing and its azimuth each name it
// to the nearest second.
#include "FuzzSupport.h"
#include "frame/core/AngleText.h"
#include "frame/core/Constants.h"
#include "frame/core/EntryRules.h"
#include "frame/core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The d.mmss a text in the shown form names, read part by part: an optional
// "-", the degrees' digits, the degree sign, one or two digits of minutes,
// "'", one or two of seconds and the double-quote mark, nothing else; none
// where minutes or seconds are 60 or more.
std::optional<std::string> NamedEntry(const std::string& text) {
    std::size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
    const auto digits = [&] {
        std::string run;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') run += text[i++];
        return run;
    };
    const std::string degrees = digits();
    if (degrees.empty() || text.compare(i, velmora::DegreeSign.size(), velmora::DegreeSign) != 0) return std::nullopt;
    i += velmora::DegreeSign.size();
    const std::string minutes = digits();
    if (minutes.empty() || minutes.size() > 2 || i >= text.size() || text[i] != '\'') return std::nullopt;
    ++i;
    const std::string seconds = digits();
    if (seconds.empty() || seconds.size() > 2 || i + 1 != text.size() || text[i] != '"') return std::nullopt;
    const auto two = [](const std::string& part) { return part.size() == 1 ? "0" + part : part; };
    // No angle has 60 minutes or seconds.
    if (two(minutes) >= "60" || two(seconds) >= "60") return std::nullopt;
    return text.substr(0, text[0] == '-' ? 1 : 0) + degrees + "." + two(minutes) + two(seconds);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Lines in(data, size);
    const std::string typed = in.Next();
    const double bound = in.Choice(0, 1) ? 180.0 : 360.0;

    const auto degrees = DmsEntryToDegrees(typed, bound);
    const std::vector<std::string> faults = ValidateDmsText(typed);
    // (Without a point, five digits or more count as fractions of seconds however they read.)
    if (degrees && *degrees < 360.0 && typed.find('.') != std::string::npos && !faults.empty()) fuzz::Fail("a valid angle has faults", typed);
    if (degrees) {
        fuzz::CheckFinite(*degrees, "DmsEntryToDegrees");
        if (std::fabs(*degrees) > bound) fuzz::Fail("an angle above its bound was read", typed);
        const std::string shown = DegreesToDmsDisplay(*degrees);
        fuzz::CheckPlainText(shown, "DegreesToDmsDisplay", fuzz::ShownTextLength);
        const std::string entry = StripDmsMarks(shown);
        const auto again = DmsEntryToDegrees(entry[0] == '-' ? entry.substr(1) : entry, 1e9);
        if (!again) fuzz::Fail("a shown angle does not read back", shown);
        const double size = std::fabs(*degrees);
        if (std::fabs(*again - size) > 0.5 / 3600 + 1e-9) fuzz::Fail("a shown angle reads back to another angle", shown);
        if (*degrees < 0 && shown[0] != '-') fuzz::Fail("a negative angle lost its sign", shown);
        // Half of a whole-second angle (a curve's deflection to its PT) is a
        // true half second when the seconds are odd: it shows the second above.
        if (*degrees <= 360) {
            const auto total = static_cast<long long>(std::llround(*degrees * 3600));
            const long long half = (total + 1) / 2;
            char expected[48];
            std::snprintf(expected, sizeof expected, "%lld%s%02lld'%02lld\"", half / 3600, DegreeSign.data(),
                          half % 3600 / 60, half % 60);
            if (DegreesToDmsDisplay(*degrees / 2) != expected) fuzz::Fail("half an angle shows another second", typed);
        }
    }

    // Any number of degrees is shown plainly, within the shown range.
    const double any = in.NumberOr(0.0);
    const std::string shownAny = DegreesToDmsDisplay(any);
    if (std::fabs(any) <= 1e9) fuzz::CheckPlainText(shownAny, "DegreesToDmsDisplay of any value", fuzz::ShownTextLength);
    // An angle that rounds to zero seconds is zero, and a zero shows no sign.
    if (shownAny == "-" + DegreesToDmsDisplay(0.0)) fuzz::Fail("a zero angle shows a sign", shownAny);

    // A direction's bearing and its azimuth each name the direction to the
    // nearest second, each rounded on its own value (at a half second in the
    // SE and NW quadrants the two are a second apart), axes and 360 included.
    if (std::isfinite(any) && std::fabs(any) <= 1e9) {
        const QuadrantBearingText bearing = DirectionToBearingDisplay(any);
        const auto azimuth = ShownAngleAsEntry(DirectionToDmsDisplay(any));
        const auto angle = ShownAngleAsEntry(bearing.angle);
        if (!azimuth || !angle) fuzz::Fail("a direction's azimuth or bearing is no shown angle", bearing.angle);
        const auto secondsOf = [](const std::string& e) {
            const std::size_t dot = e.find('.');
            return std::stoll(e.substr(0, dot)) * 3600 + std::stoll(e.substr(dot + 1, 2)) * 60 + std::stoll(e.substr(dot + 3, 2));
        };
        const long long a = secondsOf(*angle), half = SecondsPerTurn / 2;
        if (a > half / 2) fuzz::Fail("a bearing's angle beyond 90 degrees", bearing.angle);
        const long long fromBearing = bearing.code == "NE"   ? a
                                      : bearing.code == "SE" ? half - a
                                      : bearing.code == "SW" ? half + a
                                                             : SecondsPerTurn - a;
        const double seconds = WithinOneTurn(any) * 3600;
        const auto off = [&](long long named) {
            const double d = std::fabs(static_cast<double>(named) - seconds);
            return std::min(d, SecondsPerTurn - d);
        };
        if (off(fromBearing) > 0.5 + 1e-6) fuzz::Fail("a bearing names another second than its direction's nearest", bearing.code + " " + bearing.angle);
        if (off(secondsOf(*azimuth)) > 0.5 + 1e-6) fuzz::Fail("an azimuth names another second than its direction's nearest", *azimuth);
    }

    // The entry check and the editing text of an angle entry.
    for (const char* kind : {"Angle", "PositiveAngle", "Bearing"}) {
        const EntryCheck check = CheckEntry(kind, typed);
        if (check.outcome == EntryCheck::Accepted && !typed.empty()) {
            fuzz::CheckPlainText(check.newValue, "accepted angle", fuzz::ShownTextLength);
            const std::string editing = TextForEditing(kind, check.newValue);
            fuzz::CheckPlainText(editing, "TextForEditing", fuzz::ShownTextLength);
        }
    }
    // A shown angle goes in as it comes out: every angle shown reads back as
    // its d.mmss text, its marks fit as typed up to each of them, and an angle
    // kind checks it as that text; any other text with the marks is refused.
    if (std::isfinite(any) && std::fabs(any) <= 1e9) {
        const auto entry = ShownAngleAsEntry(shownAny);
        if (!entry || *entry != StripDmsMarks(shownAny) || DmsEntryToDisplay(*entry) != shownAny)
            fuzz::Fail("a shown angle does not read as its d.mmss", shownAny);
        // Each prefix that ends in a mark (the degree sign is two bytes) is what the field holds as it is typed.
        for (std::size_t i = 1; i <= shownAny.size(); ++i) {
            const bool mark = shownAny[i - 1] == '\'' || shownAny[i - 1] == '"' ||
                              (i >= DegreeSign.size() && shownAny.compare(i - DegreeSign.size(), DegreeSign.size(), DegreeSign) == 0);
            if (mark && !AngleMarksFit(shownAny.substr(0, i)))
                fuzz::Fail("a shown angle's mark does not fit as typed", shownAny.substr(0, i));
        }
    }
    // A shown angle, its minutes and seconds in one digit or two, reads as
    // the angle its parts name, read here on their own; no other text does.
    const std::optional<std::string> named = NamedEntry(typed);
    if (ShownAngleAsEntry(typed) != named) fuzz::Fail("a shown angle read as another angle, or a text read as one", typed);
    if (const auto entry = ShownAngleAsEntry(typed)) {
        if (!AngleMarksFit(typed)) fuzz::Fail("a shown angle whose marks do not fit", typed);
        for (const char* kind : {"Angle", "PositiveAngle", "Bearing"}) {
            const EntryCheck shown = CheckEntry(kind, typed);
            const EntryCheck plain = CheckEntry(kind, *entry);
            if (shown.outcome != plain.outcome || shown.newValue != plain.newValue || shown.message != plain.message)
                fuzz::Fail("a shown angle checked otherwise than its d.mmss", typed);
        }
    } else if (HasAngleMark(typed)) {
        for (const char* kind : {"Angle", "PositiveAngle", "Bearing"}) {
            const EntryCheck c = CheckEntry(kind, typed);
            if (c.outcome != EntryCheck::Refused || c.message != ShownAngleRefusal(typed) || c.message.empty())
                fuzz::Fail("a text with an angle's marks that is no shown angle was not refused as no angle", typed);
        }
    }
    // A mark that does not fit makes no shown angle, whatever digits follow.
    if (HasAngleMark(typed) && !AngleMarksFit(typed))
        for (const char* more : {"", "0", "00", "00'", "0'00\"", "'00\"", "\""})
            if (ShownAngleAsEntry(typed + more)) fuzz::Fail("a mark refused at the key makes a shown angle", typed);

    // A numeric text is shown as an angle; any other text only gets the marks.
    if (IsNumericText(typed)) fuzz::CheckPlainText(DmsEntryToDisplay(typed), "DmsEntryToDisplay", 400);
    // Every way back to d.mmss gives a shown angle's own d.mmss (the sign
    // dropped or kept) and leaves any other text as it was: none turns a cut
    // or refused text into another angle ("30°5" into 30.5, which is 30°50').
    if (named) {
        const std::string plain = (*named)[0] == '-' ? named->substr(1) : *named;
        if (DmsDisplayToEntry(typed) != plain || NormalizeAngleText(typed) != plain || StripDmsMarks(typed) != *named)
            fuzz::Fail("a shown angle went back to another d.mmss", typed);
        fuzz::CheckPlainText(DmsDisplayToEntry(typed), "DmsDisplayToEntry", typed.size() + 1);
    } else if (DmsDisplayToEntry(typed) != typed || StripDmsMarks(typed) != typed ||
               TextForEditing("Angle", typed) != typed) {
        fuzz::Fail("a text that is no shown angle was turned into d.mmss", typed);
    }
    return 0;
}
