/*
 * Full-pipe Manning formulas for one measurement system, built on area πD²/4, hydraulic radius D/4
 * and conveyance k·A·R^(2/3). Flow, diameter, roughness, slope, head losses and resistances are
 * all derived from these. The constructor fixes the system's constants, and each method depends
 * only on its arguments and those constants. Every intermediate value passes through the Finite
 * and Checked helpers. Resistances are per flow squared, so head loss equals resistance times Q².
 */
#include "frame/core/FullPipeManning.h"

#include "frame/core/Checked.h"

namespace velmora {

FullPipeManning::FullPipeManning(MeasurementSystem system, double pi) : system_(system), pi_(pi) {
    // Any system other than 1 or 2 is looked up as 0. Without a Manning constant the object is
    // never built, and the gravity and length constants are read only after that check passes.
    const auto k = ManningK(static_cast<std::int16_t>(system == 1 || system == 2 ? system : 0));
    if (!k) throw CalcError("no pipe constants for this measurement system");
    k_ = *k;
    g_ = *GravityFor(static_cast<std::int16_t>(system));
    small_ = *velmora::SmallLengthPerLength(static_cast<std::int16_t>(system));
    smallFlow_ = *velmora::SmallFlowPerFlow(static_cast<std::int16_t>(system));
    Finite(pi_);
}

double FullPipeManning::PipeArea(double D) const { return Finite(Finite(D) * D * pi_ / 4); }

// For a full circular section, A/P = (πD²/4)/(πD) = D/4.
double FullPipeManning::PipeHydraulicRadius(double D) const { return Finite(D) / 4; }

double FullPipeManning::Conveyance(double D) const {
    return Finite(k_ * PipeArea(D) * CheckedPow(PipeHydraulicRadius(D), 2.0 / 3.0));
}

double FullPipeManning::PipeVelocity(double Q, double D) const { return CheckedDiv(Finite(Q), PipeArea(D)); }

double FullPipeManning::FrictionHeadLoss(double Q, double D, double L, double n) const {
    // Friction loss is (Q·n/K)²·L, with K the conveyance; ManningSlope computes the same quantity
    // without L.
    const double q = CheckedDiv(Finite(Q) * Finite(n), Conveyance(D));
    return Finite(Finite(q * q) * Finite(L));
}

double FullPipeManning::MinorHeadLoss(double V, double K) const {
    return CheckedDiv(Finite(Finite(V) * V) * Finite(K), 2 * g_);
}

// Per unit of Q², the friction loss is (n/K)²·L.
double FullPipeManning::FrictionResistance(double D, double L, double n) const {
    const double q = CheckedDiv(Finite(n), Conveyance(D));
    return Finite(q * q * Finite(L));
}

// Per unit of Q²: substituting V = Q/A turns K·V²/(2g) into K/(2g·A²).
double FullPipeManning::MinorResistance(double D, double K) const {
    const double A = PipeArea(D);
    return CheckedDiv(Finite(K), Finite(2 * g_ * Finite(A * A)));
}

double FullPipeManning::PipeResistance(double D, double L, double n, double K) const {
    return Finite(FrictionResistance(D, L, n) + MinorResistance(D, K));
}

double FullPipeManning::EquivalentPipeDiameter(double r) const {
    // Evaluated in this order so the last shown digit stays what it has always been.
    const double k2 = k_ * k_;
    const double pi2 = CheckedPow(pi_, 2);
    const double quarter = CheckedDiv(1, CheckedPow(4, 10.0 / 3.0));
    const double product = Finite(k2 * pi2 * quarter * Finite(r));
    // Solves r = 0.1·4^(10/3)/(k²·π²·D^(16/3)) for D. This follows from A²·R^(4/3) =
    // π²·D^(16/3)/4^(10/3) in the friction resistance.
    return CheckedPow(CheckedDiv(0.1, product), 3.0 / 16.0);
}

double FullPipeManning::EquivalentPipeFlow(double r, double H) const {
    const double D = EquivalentPipeDiameter(r);
    // Manning flow through the equivalent diameter, using EquivalentPipeN as the roughness and H
    // divided by EquivalentPipeLength as the slope.
    return Finite(CheckedDiv(k_, EquivalentPipeN) * PipeArea(D) * CheckedPow(PipeHydraulicRadius(D), 2.0 / 3.0) *
                  CheckedSqrt(CheckedDiv(Finite(H), EquivalentPipeLength)));
}

double FullPipeManning::ManningFlow(double D, double n, double S) const {
    return Finite(CheckedDiv(k_, Finite(n)) * PipeArea(D) * CheckedPow(PipeHydraulicRadius(D), 2.0 / 3.0) *
                  CheckedSqrt(Finite(S)));
}

double FullPipeManning::ManningDiameter(double Q, double n, double S) const {
    // Solves Q = k·π·D^(8/3)·√S/(n·4^(5/3)) for D, giving D = (4^(5/3)·n·Q/(π·k·√S))^(3/8).
    const double numerator = Finite(CheckedPow(4, 5.0 / 3.0) * Finite(Finite(n) * Finite(Q)));
    return CheckedPow(CheckedDiv(numerator, Finite(pi_ * k_ * CheckedSqrt(Finite(S)))), 3.0 / 8.0);
}

double FullPipeManning::ManningRoughness(double Q, double D, double S) const {
    // The Manning flow solved for roughness: n = K·√S/Q.
    return CheckedDiv(Finite(Conveyance(D) * CheckedSqrt(Finite(S))), Finite(Q));
}

double FullPipeManning::ManningSlope(double Q, double D, double n) const {
    const double q = CheckedDiv(Finite(Q) * Finite(n), Conveyance(D));
    return Finite(q * q);
}

double FullPipeManning::MinorLossEquivalentLength(double K, double D, double n) const {
    // The length whose friction loss equals the minor loss K·V²/(2g). The area cancels out,
    // leaving K·k²·R^(4/3)/(2g·n²).
    const double R43 = CheckedPow(PipeHydraulicRadius(D), 4.0 / 3.0);
    return CheckedDiv(Finite(Finite(K) * k_ * k_ * R43), Finite(2 * g_ * Finite(n) * n));
}

}  // namespace velmora
