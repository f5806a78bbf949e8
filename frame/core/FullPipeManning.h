#pragma once
// A circular pipe flowing full under Manning's formula, and the equivalent
// pipe: the one pipe 1000 ft (or m) long with N 0.010 and no minor loss that
// loses as much head as a given pipe or series of pipes. Every pipe and
// channel calculator computes its friction through these relations.
//
// Quantities are in the base units of the measurement system: ft, sq ft, cfs,
// ft/s (English) or m, sq m, cms, m/s (Metric). Every operation throws
// CalcError instead of giving an infinity or a NaN: a zero diameter or zero
// resistance divides by zero, a negative base under a fractional power or a
// negative slope under a root is out of domain, and a result beyond the range
// of a double overflows.
#include "frame/core/Constants.h"
#include "frame/core/Units.h"

namespace velmora {

// The length and N of the equivalent pipe (n²·L is the constant 0.1).
inline constexpr double EquivalentPipeLength = 1000.0;
inline constexpr double EquivalentPipeN = 0.010;

class FullPipeManning {
public:
    // The system's constants (1 English, 2 Metric; any other system throws
    // CalcError). The culvert passes its own shorter pi.
    explicit FullPipeManning(MeasurementSystem system, double pi = Pi);

    MeasurementSystem System() const { return system_; }
    double K() const { return k_; }                          // Manning factor: 1.486 or 1
    double Gravity() const { return g_; }                    // 32.2 or 9.81
    double SmallLengthPerLength() const { return small_; }   // in per ft or mm per m
    double SmallFlowPerFlow() const { return smallFlow_; }   // gpm per cfs or L/m per cms

    double PipeArea(double D) const;             // pi·D²/4
    double PipeHydraulicRadius(double D) const;  // D/4
    double PipeVelocity(double Q, double D) const;
    double FrictionHeadLoss(double Q, double D, double L, double n) const;
    double MinorHeadLoss(double V, double K) const;
    // Head loss per unit Q² of a pipe with its minor losses; resistances of pipes in series add.
    double PipeResistance(double D, double L, double n, double K) const;
    // The friction part of PipeResistance alone, and the minor-loss part alone.
    double FrictionResistance(double D, double L, double n) const;
    double MinorResistance(double D, double K) const;
    double EquivalentPipeDiameter(double r) const;
    double EquivalentPipeFlow(double r, double H) const;
    double ManningFlow(double D, double n, double S) const;
    double ManningDiameter(double Q, double n, double S) const;
    double ManningRoughness(double Q, double D, double S) const;
    double ManningSlope(double Q, double D, double n) const;
    double MinorLossEquivalentLength(double K, double D, double n) const;

private:
    // k·A·R^(2/3), formed first wherever Manning's conveyance appears.
    double Conveyance(double D) const;

    MeasurementSystem system_;
    double pi_;
    double k_;
    double g_;
    double small_;
    double smallFlow_;
};

}  // namespace velmora
