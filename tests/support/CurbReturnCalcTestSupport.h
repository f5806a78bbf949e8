#pragma once
// The vertical curves of a curb return worked from the entries as the layout
// is described (the PI of the two grade lines, one curve or a pair, the high
// or low point, the curb at each eighth) on exact ratios, each figure rounded
// once to the shown digits. Free of the test framework, so the fuzz target
// uses it too.
#include "ExactRatio.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace velmora::test {

// The entries as exact ratios; grades in percent.
struct CurbReturnFigures {
    Ratio pc, pcElevation, beginGrade, length, ptElevation, endGrade;
    bool allowShort = false;
    int system = 1;
};

class CurbReturnOracle {
public:
    enum Layout { Single = 1, EndPair = 2, QuarterPair = 3 };

    struct Curve {
        Ratio centre, elevation, back, ahead, length, middleOrdinate;  // centre from the PC
        bool hasHighLow = false;
        Ratio highLow;  // from the PC
    };

    // Throws RatioOverflow where the ratios outgrow 128 bits, and
    // std::domain_error where the layout divides by zero (a return of no
    // length, a curve of no length with a high or low point).
    explicit CurbReturnOracle(const CurbReturnFigures& f) : f_(f) {
        const bool english = f.system == 1;
        const Ratio nearEnd = english ? Ratio(5) : Ratio(3, 2);
        minLength_ = english ? Ratio(10) : Ratio(3);
        g1_ = f.beginGrade / Ratio(100);
        g2_ = f.endGrade / Ratio(100);
        const Ratio& L = f.length;
        if (L.Sign() <= 0) throw std::domain_error("a return of no length");
        const Ratio rise = f.ptElevation - f.pcElevation;
        // Where the grade lines cross: the beginning point on the ahead line,
        // the end point on the back line, or strictly between the grades.
        std::optional<std::array<Ratio, 2>> pi;
        const int ahead = (rise - g2_ * L).Sign(), back = (rise - g1_ * L).Sign();
        if (ahead == 0) pi = std::array<Ratio, 2>{Ratio(0), L};
        else if (back == 0) pi = std::array<Ratio, 2>{L, Ratio(0)};
        else if (ahead != back) pi = std::array<Ratio, 2>{(rise - g2_ * L) / (g1_ - g2_), (g1_ * L - rise) / (g1_ - g2_)};

        layout_ = QuarterPair;
        Ratio c1, c2, l1, l2;
        if (pi) {
            const Ratio& run = (*pi)[0];
            const Ratio& toEnd = (*pi)[1];
            if (!(run < nearEnd || toEnd < nearEnd) || f.allowShort) {
                layout_ = Single;
                c1 = run;
                l1 = Ratio(2) * (run > toEnd ? toEnd : run);
            } else if (L >= Ratio(2) * minLength_) {
                layout_ = EndPair;
                c1 = nearEnd;
                c2 = L - nearEnd;
                l1 = l2 = minLength_;
            }
        }
        if (layout_ == QuarterPair) {
            c1 = L / Ratio(4);
            c2 = L - L / Ratio(4);
            l1 = l2 = L / Ratio(2);
        }
        const Ratio e1 = c1 * g1_ + f.pcElevation;
        if (layout_ == Single) {
            curves_.push_back(MakeCurve(c1, e1, g1_, g2_, l1));
        } else {
            const Ratio e2 = f.ptElevation - (L - c2) * g2_;
            const Ratio gm = (e2 - e1) / (c2 - c1);
            curves_.push_back(MakeCurve(c1, e1, g1_, gm, l1));
            curves_.push_back(MakeCurve(c2, e2, gm, g2_, l2));
        }
        for (Curve& k : curves_) {
            if (k.back.Sign() != 0 && k.ahead.Sign() != 0 && k.back.Sign() != k.ahead.Sign()) {
                k.hasHighLow = true;
                k.highLow = k.centre - k.length / Ratio(2) + k.back.Abs() / ((k.ahead - k.back).Abs() / k.length);
            }
        }
    }

    Layout LayoutOf() const { return layout_; }
    const std::vector<Curve>& Curves() const { return curves_; }
    // A curve shorter than the minimum that the box does not allow.
    bool Refused() const {
        for (const Curve& k : curves_)
            if (k.length.Sign() > 0 && k.length < minLength_ && !f_.allowShort) return true;
        return false;
    }

    // The curb's elevation t from the PC: in the first curve that holds it,
    // else on the grade line or middle tangent there.
    Ratio ElevationAt(const Ratio& t) const {
        for (const Curve& k : curves_) {
            const Ratio half = k.length / Ratio(2);
            if (k.centre - half <= t && t <= k.centre + half) {
                const Ratio b = t - (k.centre - half);
                const Ratio q = b / half;
                return k.elevation - half * k.back + b * k.back + q * q * k.middleOrdinate;
            }
        }
        if (t <= curves_[0].centre) return f_.pcElevation + t * g1_;
        if (curves_.size() > 1 && t <= curves_[1].centre)
            return curves_[1].elevation + (t - curves_[1].centre) * curves_[1].back;
        return f_.ptElevation - (f_.length - t) * g2_;
    }

    // The thirteen cells of a curve's column as values: stations absolute,
    // grades in percent; none for "None".
    std::array<std::optional<Ratio>, 13> Column(const Curve& k) const {
        const Ratio half = k.length / Ratio(2);
        std::array<std::optional<Ratio>, 13> v;
        v[0] = f_.pc + k.centre - half;
        v[1] = k.elevation - half * k.back;
        v[2] = k.length;
        v[3] = k.middleOrdinate;
        v[4] = k.back * Ratio(100);
        v[5] = k.ahead * Ratio(100);
        v[6] = f_.pc + k.centre;
        v[7] = k.elevation;
        v[8] = k.elevation + k.middleOrdinate;
        if (k.hasHighLow) {
            v[9] = f_.pc + k.highLow;
            v[10] = ElevationAt(k.highLow);
        }
        v[11] = f_.pc + k.centre + half;
        v[12] = k.elevation + half * k.ahead;
        return v;
    }
    // The curb's elevation at the PC, each eighth and the PT.
    std::array<Ratio, 9> Profile() const {
        std::array<Ratio, 9> v;
        v[0] = f_.pcElevation;
        for (int k = 1; k < 8; ++k) v[static_cast<std::size_t>(k)] = ElevationAt(f_.length * Ratio(k, 8));
        v[8] = f_.ptElevation;
        return v;
    }

    // A cell's text as the window writes it: a station, a length or a grade
    // with its percent sign.
    static bool IsStationCell(int row) { return row == 0 || row == 6 || row == 9 || row == 11; }
    std::string CellText(int row, const std::optional<Ratio>& value) const {
        if (!value) return "None";
        const int decimals = f_.system == 1 ? 2 : 3;
        if (IsStationCell(row)) return ShownStation(*value, f_.system);
        return ShownText(*value, decimals) + (row == 4 || row == 5 ? " %" : "");
    }

private:
    static Curve MakeCurve(const Ratio& centre, const Ratio& elevation, const Ratio& back, const Ratio& ahead,
                           const Ratio& length) {
        Curve k;
        k.centre = centre;
        k.elevation = elevation;
        k.back = back;
        k.ahead = ahead;
        k.length = length;
        k.middleOrdinate = length / Ratio(8) * (ahead - back);
        return k;
    }

    CurbReturnFigures f_;
    Ratio g1_, g2_, minLength_;
    Layout layout_ = QuarterPair;
    std::vector<Curve> curves_;
};

}  // namespace velmora::test
