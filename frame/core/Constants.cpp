/*
 * Unit factors are looked up by measurement system, 1 English and 2 Metric, through one chooser
 * that gives nothing for any other system.
 */
#include "frame/core/Constants.h"

namespace velmora {

namespace {
std::optional<double> Pick(std::int32_t system, double english, double metric) {
    if (system == 1) return english;
    if (system == 2) return metric;
    return std::nullopt;
}
}  // namespace

std::optional<double> GravityFor(std::int16_t system) { return Pick(system, 32.2, 9.81); }
std::optional<double> ManningK(std::int16_t system) { return Pick(system, 1.486, 1.0); }
// Unlike ManningK, every system but 1 gets the metric factor 1.0.
double ManningKOrOne(std::int32_t system) { return system == 1 ? 1.486 : 1.0; }
std::optional<double> SmallLengthPerLength(std::int16_t system) { return Pick(system, 12.0, 1000.0); }
std::optional<double> SmallFlowPerFlow(std::int16_t system) { return Pick(system, 448.8, 60000.0); }

}  // namespace velmora
