/*
 * Reads, checks and solves the sewer-pipe entries and converts a table row between systems. The
 * window reads each entry through SewerEntryNumber, asks SewerPipeRefusal before SolveSewerPipe,
 * and calls SewerPipeVelocity and SewerVelocityText when writing a row. The Manning formulas come
 * from FullPipeManning in the chosen system. A diameter is divided by its small-per-length factor
 * before them, and a solved diameter is multiplied back.
 */
#include "tools/channels/SewerPipeCalc.h"

#include "frame/core/Checked.h"
#include "frame/core/FullPipeManning.h"
#include "frame/core/NumberText.h"

namespace velmora {

double SewerEntryNumber(std::string_view text) { return ReadNumericText(text).value_or(0.0); }

std::optional<std::string> SewerPipeRefusal(int quantity, const RowNumbers& values) {
    // Only n is checked: an n of 0 refuses a flow solve but not an n solve, whose own slot is
    // ignored, and zeros elsewhere go on to the solver.
    if (quantity != SpRoughness && !(values[SpRoughness] > 0)) return std::string(SewerRoughnessRefusal);
    return std::nullopt;
}

double SolveSewerPipe(int quantity, const RowNumbers& known, MeasurementSystem system) {
    if (quantity < 0 || quantity >= RowSolverColumns) throw CalcError("no such quantity");
    RowNumbers values = known;
    // The sought slot is set to 0 so whatever its entry held is not read into the formulas.
    values[static_cast<size_t>(quantity)] = 0.0;
    const FullPipeManning pipe(system);
    const double s = pipe.SmallLengthPerLength();
    const double Q = Finite(values[SpFlow]);
    const double D = CheckedDiv(Finite(values[SpDiameter]), s);
    const double n = Finite(values[SpRoughness]);
    // Percent to a fraction: 0.5 gives 0.005; a solved slope is scaled back by 100.
    const double S = Finite(values[SpSlope]) / 100;
    double result = 0.0;
    switch (quantity) {
    case SpFlow: result = pipe.ManningFlow(D, n, S); break;
    case SpDiameter: result = pipe.ManningDiameter(Q, n, S) * s; break;
    case SpRoughness: result = pipe.ManningRoughness(Q, D, S); break;
    case SpSlope: result = 100 * pipe.ManningSlope(Q, D, n); break;
    default: throw CalcError("no such quantity");
    }
    return CheckedShown(result);
}

double SewerPipeVelocity(double flow, double diameter, MeasurementSystem system) {
    const FullPipeManning pipe(system);
    return CheckedShown(pipe.PipeVelocity(flow, CheckedDiv(Finite(diameter), pipe.SmallLengthPerLength())));
}

std::string SewerVelocityText(double velocity) { return FormatPattern(velocity, "###0.00"); }

std::string SewerCellFormat(int column, MeasurementSystem system) {
    switch (column) {
    case SpFlow:
    case SpDiameter: return DisplayFormatFor(system, "Length");
    case SpRoughness: return "0.000";
    case SpSlope: return "0.00";
    default: return {};
    }
}

std::optional<SewerRowConversion> ConvertSewerRow(std::string_view flow, std::string_view diameter,
                                                  std::string_view velocity, MeasurementSystem towards) {
    if (towards != EnglishSystem && towards != MetricSystem) return std::nullopt;
    // Only spaces and tabs count as blank, so an empty row is left as it is.
    if (flow.find_first_not_of(" \t") == std::string_view::npos) return std::nullopt;
    // For example, 10 cfs towards Metric is 10 / 35.3146667215 = 0.28317, written "0.283".
    const char* format = towards == MetricSystem ? "###0.000" : "###0.00";
    const auto convert = [&](std::string_view text, double factor, std::string_view pattern) {
        return ConvertNumber(ParseNumber(text), factor, towards, pattern);
    };
    // The velocity in the one format Add writes it in, in both systems.
    return SewerRowConversion{convert(flow, FlowFactor, format), convert(diameter, SmallLengthFactor, format),
                              convert(velocity, LengthFactor, "###0.00")};
}

}  // namespace velmora
