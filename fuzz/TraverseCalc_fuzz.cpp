// The traverse: a few runs of "2. Add && Calculate" with any mode and any
// entry texts never throw; a run either changes the traverse and gives its
// rows, or leaves it exactly as it was; every number it shows is finite,
// plain and no larger than LargestShownValue, and the direction stays within one turn.
#include "FuzzSupport.h"
#include "frame/core/Checked.h"
#include "frame/core/Constants.h"
#include "tools/cogo/TraverseCalc.h"

#include <cmath>

namespace {

constexpr const char* kTags[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9",
                                 "I", "C", "S", "R1", "R2", "R3", "R4", "R5", "X"};

double Start(velmora::fuzz::Input& in) {
    const double v = in.Number();
    return std::isfinite(v) && std::fabs(v) <= velmora::LargestShownValue ? v : 0.0;
}

void CheckRow(const velmora::TraverseRow& row) {
    using namespace velmora;
    for (const std::string& t : row.texts) fuzz::CheckShownText(t, "log text", 40);
    // A direction is shown within one turn: North is 0°00'00", never 360°00'00".
    // (A curve's own row shows its Delta there, which may be a whole turn.)
    const bool direction = row.texts[1] == "NE" || row.texts[1] == "SE" || row.texts[1] == "SW" ||
                           row.texts[1] == "NW" || row.texts[1] == "AZ";
    if (direction && row.texts[2].rfind("360", 0) == 0) fuzz::Fail("direction shown as 360 degrees", row.texts[2]);
    for (const auto& v : row.values) {
        if (!v) continue;
        fuzz::CheckFinite(*v, "log value");
        if (std::fabs(*v) > LargestShownValue) fuzz::Fail("log value beyond 1e12", TraverseValueKept(*v));
        fuzz::CheckShownText(TraverseValueText(*v, 1), "log value text", 20);
        fuzz::CheckShownText(TraverseValueText(*v, 2), "log value text", 20);
        // The kept text is never shown; a tiny value writes all its leading zeros.
        fuzz::CheckShownText(TraverseValueKept(*v), "log value kept", 400);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;
    fuzz::Input in(data, size);
    TraverseState state;
    state.bearings = in.Bool();
    state.north = Start(in);
    state.east = Start(in);
    const long long az = in.Int(-1, 359);
    state.azimuth = az < 0 ? NoDirection : static_cast<double>(az) * Pi / 180;
    const long long runs = in.Int(1, 8);
    for (long long i = 0; i < runs; ++i) {
        const char* tag = kTags[in.Int(0, 17)];
        TraverseEntries entries;
        entries.first = in.Text();
        entries.second = in.Text();
        entries.vertical = in.Text(8);
        TraverseStep step;
        try {
            step = AddCourseStep(state, tag, entries);
        } catch (...) {
            fuzz::Fail("AddCourseStep threw", tag);
        }
        fuzz::CheckShownText(step.status, "status", 120);
        if (step.Changed()) {
            fuzz::CheckFinite(step.state.north, "north");
            fuzz::CheckFinite(step.state.east, "east");
            if (step.state.azimuth < 0 || step.state.azimuth >= 2 * Pi) fuzz::Fail("azimuth outside one turn", tag);
            const std::size_t expected = step.outcome == TraverseOutcome::Reset ? 0 : tag[0] == 'C' || tag[0] == 'S' ? 2 : 1;
            if (step.rows.size() != expected) fuzz::Fail("row count", tag);
            for (const TraverseRow& row : step.rows) CheckRow(row);
            if (step.outcome == TraverseOutcome::Reset) CheckRow(DirectionRow(step.state.azimuth, step.state.bearings));
            fuzz::CheckShownText(DirectionLabel(step.state.azimuth, step.state.bearings), "label", 30);
        } else {
            if (!step.rows.empty()) fuzz::Fail("rows of a refused run", tag);
            if (step.state.north != state.north || step.state.east != state.east ||
                step.state.azimuth != state.azimuth)
                fuzz::Fail("a refused run changed the traverse", tag);
        }
        state = step.state;
    }
    return 0;
}
