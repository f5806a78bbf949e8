#include "frame/core/DecimalQuotient.h"

#include "CalcTestSupport.h"
#include "ExactRatio.h"
#include "frame/core/Checked.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <random>
#include <string>
#include <vector>

using namespace velmora;

namespace {

Decimal D(double typed) { return Decimal::Of(typed); }

}  // namespace

// Every double is its own exact decimal, and back.
TEST(DecimalQuotient, ExactDecimalsOfDoubles) {
    EXPECT_EQ(ExactDecimalOf(0.1).Text(), "0.1000000000000000055511151231257827021181583404541015625");
    EXPECT_EQ(ExactDecimalOf(-2.5).Text(), "-2.5");
    EXPECT_EQ(ExactDecimalOf(0.0).Text(), "0");
    for (const double x : {1e300, 5000318.2875, 1e-300, 4.9e-324, -123.456})
        EXPECT_EQ(ExactDecimalOf(x).ToDouble(), x) << x;
    EXPECT_THROW(ExactDecimalOf(INFINITY), CalcError);
}

// The nearest double of the exact quotient: of two doubles it is IEEE
// division; of decimals it is what their doubles' division misses.
TEST(DecimalQuotient, NearestDoubleOfTheExactQuotient) {
    std::mt19937_64 random(7);
    std::uniform_int_distribution<std::int64_t> whole(-(std::int64_t{1} << 53), std::int64_t{1} << 53);
    for (int i = 0; i < 2000; ++i) {
        const auto a = static_cast<double>(whole(random)), b = static_cast<double>(whole(random));
        if (b == 0) continue;
        EXPECT_EQ(NearestQuotient(ExactDecimalOf(a), ExactDecimalOf(b)), a / b) << a << " / " << b;
    }
    // Doubles of any size, subnormals included: IEEE division, or a refusal where it overflows.
    std::uniform_int_distribution<std::uint64_t> bits;
    for (int i = 0; i < 500; ++i) {
        const double a = std::bit_cast<double>(bits(random)), b = std::bit_cast<double>(bits(random) >> (i % 2));
        if (!std::isfinite(a) || !std::isfinite(b) || b == 0) continue;
        if (std::isinf(a / b))
            EXPECT_THROW(NearestQuotient(ExactDecimalOf(a), ExactDecimalOf(b)), CalcError) << a << " / " << b;
        else
            EXPECT_EQ(std::bit_cast<std::uint64_t>(NearestQuotient(ExactDecimalOf(a), ExactDecimalOf(b))),
                      std::bit_cast<std::uint64_t>(a / b))
                << a << " / " << b;
    }
    // 0.3 / 0.1 is 3; their doubles give 2.9999999999999996.
    EXPECT_EQ(NearestQuotient(D(0.3), D(0.1)), 3.0);
    EXPECT_EQ(NearestQuotient(D(-0.3), D(0.1)), -3.0);
    EXPECT_EQ(NearestQuotient(D(25463), D(80)), 318.2875);
    // Exactly halfway between two doubles: the even one.
    const Decimal big = Decimal::Exact(9007199254740993);  // 2^53 + 1
    EXPECT_EQ(NearestQuotient(big, Decimal::Exact(1)), 9007199254740992.0);
    EXPECT_EQ(NearestQuotient(big + Decimal::Exact(2), Decimal::Exact(-1)), -9007199254740996.0);
    // Values beyond the doubles whose quotient is not.
    const Decimal huge = Decimal::Exact(3, 400), tiny = Decimal::Exact(1, -400);
    EXPECT_EQ(NearestQuotient(huge, Decimal::Exact(2, 400)), 1.5);
    EXPECT_EQ(NearestQuotient(tiny, Decimal::Exact(4, -400)), 0.25);
    EXPECT_EQ(NearestQuotient(tiny, huge), 0.0);
    EXPECT_THROW(NearestQuotient(huge, tiny), CalcError);
    EXPECT_THROW(NearestQuotient(D(1), Decimal()), CalcError);
    EXPECT_EQ(NearestQuotient(Decimal(), D(3)), 0.0);
}

namespace {

// The oracle: the C library's reading of the exact quotient's decimal text,
// correctly rounded with ties to even, subnormals and overflow included
// (read in the "C" locale, whatever the user's).
double LibraryReading(const Decimal& exact) {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    const std::string text = exact.Text();
    return strtod_l(text.c_str(), nullptr, c);
}

// The quotient q worked as (q x d) / d over denominators of every kind, held
// to the library's reading of q: a double, or past the largest one a refusal.
void ExpectLikeTheLibrary(const Decimal& q, const char* what) {
    const Decimal denominators[] = {Decimal::Exact(1),  Decimal::Exact(3),        Decimal::Exact(-7),
                                    Decimal::Exact(1, -5), Decimal::Exact(123456789), Decimal::Exact(-1, 300)};
    for (const Decimal& signedQ : {q, -q}) {
        const double expected = LibraryReading(signedQ);
        for (const Decimal& d : denominators) {
            SCOPED_TRACE(testing::Message() << what << (signedQ.Sign() < 0 ? ", negative," : "") << " over "
                                            << (d.Text().size() > 20 ? "-1e300" : d.Text()));
            if (std::isinf(expected)) {
                EXPECT_THROW(NearestQuotient(signedQ * d, d), CalcError);
                continue;
            }
            const double got = NearestQuotient(signedQ * d, d);
            EXPECT_EQ(got, expected);
            EXPECT_EQ(std::signbit(got), std::signbit(expected));
        }
    }
}

// A decimal of 17 random digits times 10^power.
Decimal RandomDecimal(std::mt19937_64& random, int power) {
    std::uniform_int_distribution<long long> digits(10000000000000000LL, 99999999999999999LL);
    return Decimal::Exact(digits(random), power);
}

}  // namespace

// Below the normal doubles the quotient rounds onto the subnormals' fixed
// grid of 2^-1074: a tie between two of them goes to the even one, a hair
// off a tie to the nearer, and at most half the smallest to zero.
TEST(DecimalQuotient, RoundsIntoTheSubnormalsAsTheLibraryReadsThem) {
    const Decimal smallest = ExactDecimalOf(std::numeric_limits<double>::denorm_min());
    const Decimal half = Decimal::Exact(5, -1), hair = Decimal::Exact(1, -1200);
    // Ties (2k + 1) x 2^-1075: the first ones, the last below the normal
    // doubles (between the largest subnormal and the smallest normal), and
    // random ones between.
    std::vector<long long> odd = {0, 1, 2, 3, 4, (1LL << 52) - 2, (1LL << 52) - 1, 1LL << 52};
    std::mt19937_64 random(73);
    std::uniform_int_distribution<long long> anywhere(0, (1LL << 52) - 1);
    for (int i = 0; i < 96; ++i) odd.push_back(anywhere(random));
    for (const long long k : odd) {
        const Decimal tie = Decimal::Exact(2 * k + 1) * smallest * half;
        const std::string name = "tie " + std::to_string(k);
        ExpectLikeTheLibrary(tie, name.c_str());
        ExpectLikeTheLibrary(tie + hair, (name + " and a hair").c_str());
        ExpectLikeTheLibrary(tie - hair, (name + " less a hair").c_str());
    }
    // Random quotients from the smallest normal down past half the smallest subnormal.
    for (int power = -324; power >= -345; --power) ExpectLikeTheLibrary(RandomDecimal(random, power), "random");
    ExpectLikeTheLibrary(smallest, "the smallest subnormal");
    ExpectLikeTheLibrary(ExactDecimalOf(std::numeric_limits<double>::min()), "the smallest normal");
    // Far below: zero of the quotient's sign, not a refusal.
    EXPECT_EQ(NearestQuotient(Decimal::Exact(1, -400), Decimal::Exact(-3)), 0.0);
    EXPECT_TRUE(std::signbit(NearestQuotient(Decimal::Exact(1, -400), Decimal::Exact(-3))));
}

// At the top the quotient reaches the largest double: from halfway to the
// next power of two on it rounds beyond the doubles (the tie too, its even
// neighbour being 2^1024) and is refused.
TEST(DecimalQuotient, ReachesTheLargestDoubleAndNoFurther) {
    const double largest = std::numeric_limits<double>::max();
    const Decimal top = ExactDecimalOf(largest);
    const Decimal halfUnit = ExactDecimalOf(std::ldexp(1.0, 970)), hair = Decimal::Exact(1, 250);
    const struct {
        Decimal q;
        const char* what;
    } cases[] = {
        {top, "the largest double"},
        {top + halfUnit - hair, "a hair below the tie with 2^1024"},
        {top + halfUnit, "the tie with 2^1024"},
        {top + halfUnit + hair, "a hair above it"},
        {top + halfUnit + halfUnit, "2^1024"},
        {top - halfUnit, "the tie below the largest double"},
        {top - halfUnit - hair, "a hair below that tie"},
        {Decimal::Exact(17976931348623157, 292), "the largest double's 17 digits"},
        {Decimal::Exact(17976931348623158, 292), "one unit in the 17th digit up"},
        {Decimal::Exact(1, 309), "10^309"},
    };
    for (const auto& c : cases) ExpectLikeTheLibrary(c.q, c.what);
    std::mt19937_64 random(74);
    for (int power = 270; power <= 292; ++power) ExpectLikeTheLibrary(RandomDecimal(random, power), "random");
}

// Ratios of decimals stay exact through every operation and are rounded once:
// a run of 1/3 taken back out of a crossing, a grade worked through two
// quotients, comparisons across denominators, and the errors of a zero
// denominator or divisor.
TEST(DecimalRatio, WorksExactlyAndRoundsOnce) {
    const DecimalRatio third(D(1), D(3));
    EXPECT_EQ((third + third + third).ToDouble(), 1.0);
    EXPECT_EQ(third * D(3), DecimalRatio(D(1)));
    // (0.1 + 0.2) / 3 x 3 - 0.3 is exactly 0, where binary leaves 5.6e-17.
    EXPECT_TRUE(((D(0.1) + D(0.2)) / DecimalRatio(D(3)) * D(3) - D(0.3)).IsZero());
    // A quotient on a half of the thousandth, far from the origin and near 0:
    // 5000000.0145 is 10000000.029 / 2; -0.0005 is 1 / -2000.
    EXPECT_EQ(Decimal::Of(DecimalRatio(D(10000000.029), D(2)).ToDouble()).Text(), "5000000.0145");
    EXPECT_EQ(DecimalRatio(D(1), D(-2000)).ToDouble(), -0.0005);
    EXPECT_EQ(DecimalRatio(D(1), D(-2000)).Sign(), -1);
    EXPECT_EQ(DecimalRatio(D(-3), D(-4)).Abs(), DecimalRatio(D(3), D(4)));

    // Order across denominators, signs included.
    EXPECT_LT(DecimalRatio(D(1), D(3)), DecimalRatio(D(0.3334)));
    EXPECT_GT(DecimalRatio(D(1), D(3)), DecimalRatio(D(0.3333)));
    EXPECT_LT(DecimalRatio(D(-1), D(3)), DecimalRatio(D(1), D(-4)));
    EXPECT_EQ(DecimalRatio(D(2), D(4)), DecimalRatio(D(-0.5), D(-1)));

    EXPECT_THROW(DecimalRatio(D(1), Decimal()), CalcError);
    EXPECT_THROW(third / DecimalRatio(), CalcError);
    EXPECT_THROW(DecimalRatio(D(1e300) * D(1e300), D(1e-300)).ToDouble(), CalcError);
}

namespace {

// The 15-digit reading of a double rounded to the shown decimals, as a field
// writes it.
std::string Shown(double x, int decimals) {
    return test::FixedText(test::Ratio::OfText(Decimal::Of(x).Text()).Rounded(decimals), decimals);
}

// Whether q is the double nearest the exact ratio: the ratio lies within the
// half units on either side of q (a tie to q's even significand). Compared by
// cross products, which stay within 128 bits where a difference would not.
bool IsNearest(double q, const test::Ratio& exact) {
    using test::Whole;
    int e = 0;
    const double m = std::frexp(std::fabs(q), &e);
    const auto units = static_cast<Whole>(std::ldexp(m, 53));  // |q| = units x 2^(e - 53)
    const bool negative = q < 0;
    // |exact| against (2 units + side) x 2^(e - 54).
    const auto compare = [&](Whole side) {
        const Whole n = exact.Num() < 0 ? -exact.Num() : exact.Num(), odd = 2 * units + side;
        Whole lhs = n, rhs = odd;
        const bool fits = e <= 54 ? !__builtin_mul_overflow(n, Whole{1} << (54 - e), &lhs) &&
                                        !__builtin_mul_overflow(odd, exact.Den(), &rhs)
                                  : !__builtin_mul_overflow(odd * (Whole{1} << (e - 54)), exact.Den(), &rhs);
        if (!fits) throw test::RatioOverflow();
        return lhs < rhs ? -1 : (lhs > rhs ? 1 : 0);
    };
    if (exact.Sign() != 0 && (exact.Sign() < 0) != negative) return false;
    const bool even = units % 2 == 0;
    const int low = compare(-1), high = compare(1);
    return (low > 0 || (even && low == 0)) && (high < 0 || (even && high == 0));
}

}  // namespace

// Whole counts of one power of ten are divided on machine integers: a tie
// between two doubles goes to the even one, from the first counts a double
// cannot hold (just past 2^53) to the last the integers take (near 2^63),
// whatever the signs and whichever of the two is the larger; held to the
// library's reading of the exact quotient.
// The general text of a quotient has the exact quotient's fifteen digits,
// rounded once with a half up, in the general text's two forms, of any size.
TEST(DecimalQuotient, GeneralTextOfTheExactQuotient) {
    struct Case {
        Decimal numerator, denominator;
        const char* text;
    };
    const Case cases[] = {
        {Decimal::Exact(85622), Decimal::Exact(9), "9513.55555555556"},
        {Decimal::Exact(76036), Decimal::Exact(9), "8448.44444444444"},
        {Decimal::Exact(-2), Decimal::Exact(3), "-0.666666666666667"},
        {Decimal::Exact(2), Decimal::Exact(-3), "-0.666666666666667"},
        {Decimal::Exact(1000000000032125, -3), Decimal::Exact(1), "1000000000032.13"},
        {Decimal::Exact(1000000000032125, -3), Decimal::Exact(-1), "-1000000000032.13"},
        {Decimal::Exact(1000000000032124, -3), Decimal::Exact(1), "1000000000032.12"},
        {Decimal::Exact(12), Decimal::Exact(1), "12"},
        {Decimal::Exact(0), Decimal::Exact(7), "0"},
        // Up into the next power of ten, in either form.
        {Decimal::Exact(9999999999999995, -16), Decimal::Exact(1), "1"},
        {Decimal::Exact(9999999999999995), Decimal::Exact(1), "1E+16"},
        {Decimal::Exact(9999999999999995, -19), Decimal::Exact(1), "0.001"},
        {Decimal::Exact(9999999999999995, -20), Decimal::Exact(1), "0.0001"},
        {Decimal::Exact(9999999999999995, -21), Decimal::Exact(1), "1E-05"},
        {Decimal::Exact(99999999999999949, -17), Decimal::Exact(1), "0.999999999999999"},
        {Decimal::Exact(1), Decimal::Exact(30000), "3.33333333333333E-05"},
        {Decimal::Exact(15, 19), Decimal::Exact(1), "1.5E+20"},
        {Decimal::Exact(999999999999999), Decimal::Exact(1), "999999999999999"},
        // Beyond the doubles at both ends.
        {Decimal::Exact(1, 400), Decimal::Exact(3), "3.33333333333333E+399"},
        {Decimal::Exact(2), Decimal::Exact(3, 400), "6.66666666666667E-401"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GeneralQuotientText(c.numerator, c.denominator), c.text) << c.numerator.Text() << " / " << c.denominator.Text();
    EXPECT_THROW(GeneralQuotientText(Decimal::Exact(1), Decimal()), CalcError);

    // Against the oracle's own long division, over quotients of every size.
    std::mt19937_64 random(41);
    for (int i = 0; i < 5000; ++i) {
        const auto n = static_cast<std::int64_t>(random() % 1000000000000000ULL) - 500000000000000LL;
        const auto d = static_cast<std::int64_t>(random() % 100000000ULL) + 1;
        const int pn = static_cast<int>(random() % 13) - 6, pd = static_cast<int>(random() % 13) - 6;
        const test::Ratio exact = test::Ratio::OfText(Decimal::Exact(n, pn).Text()) / test::Ratio::OfText(Decimal::Exact(d, pd).Text());
        EXPECT_EQ(GeneralQuotientText(Decimal::Exact(n, pn), Decimal::Exact(d, pd)), test::GeneralRatioText(exact))
            << n << "e" << pn << " / " << d << "e" << pd;
    }
}

TEST(DecimalQuotient, WholeCountsRoundTiesToEvenAtBothEnds) {
    const Decimal two53 = Decimal::Exact(std::int64_t{1} << 53), two62 = Decimal::Exact(std::int64_t{1} << 62);
    const struct {
        Decimal numerator, denominator;
    } cases[] = {
        {two53 + Decimal::Exact(1), Decimal::Exact(1)},          // tie: 2^53, not 2^53 + 2
        {two53 + Decimal::Exact(3), Decimal::Exact(1)},          // tie: 2^53 + 4
        {two53 + Decimal::Exact(2), Decimal::Exact(1, -2)},      // past 2^53 in hundredths
        {two53 + Decimal::Exact(3), Decimal::Exact(3)},          // 3002399751580331 exactly, not from 2^53 + 4
        {two62 + Decimal::Exact(2), Decimal::Exact(3)},          // a whole quotient of 61 bits
        {two62 + Decimal::Exact(512), Decimal::Exact(1)},        // tie near 2^62: to 2^62
        {two62 + Decimal::Exact(1536), Decimal::Exact(1)},       // tie: up to 2^62 + 2048
        {two62 + Decimal::Exact(513), Decimal::Exact(1)},        // a hair past the tie
        {Decimal::Exact(1), two53 + Decimal::Exact(1)},          // the small end: 2^-53 and less
        {two53 + Decimal::Exact(1), Decimal::Exact(std::int64_t{1} << 60)},  // a tie at 2^-7
        {Decimal::Exact(INT64_MAX), Decimal::Exact(3)},
        {Decimal::Exact(7, -3), Decimal::Exact(INT64_MAX, -3)},
        {Decimal::Exact(9007199254740993, -2), Decimal::Exact(5, -1)},
    };
    for (const auto& c : cases) {
        for (const int sn : {1, -1})
            for (const int sd : {1, -1}) {
                const Decimal n = sn > 0 ? c.numerator : -c.numerator, d = sd > 0 ? c.denominator : -c.denominator;
                SCOPED_TRACE(n.Text() + " / " + d.Text());
                const double got = NearestQuotient(n, d);
                EXPECT_TRUE(IsNearest(got, test::Ratio::OfText(n.Text()) / test::Ratio::OfText(d.Text()))) << got;
                EXPECT_EQ(std::signbit(got), sn != sd);
            }
    }
    // The ties against the library: q x 1 / 1 and q x 3 / 3 with q a tie.
    for (const Decimal& tie : {two53 + Decimal::Exact(1), two53 + Decimal::Exact(3), two62 + Decimal::Exact(512),
                               two62 + Decimal::Exact(1536), Decimal::Exact(4503599627370497, -1)}) {
        for (const Decimal& over : {Decimal::Exact(1), Decimal::Exact(-1), Decimal::Exact(2), Decimal::Exact(1, -3)}) {
            if (!(tie * over).UnitsOf(std::min((tie * over).Power(), over.Power()))) continue;
            EXPECT_EQ(NearestQuotient(tie * over, over), LibraryReading(tie)) << tie.Text() << " over " << over.Text();
        }
    }
}


// The cheap path against the exact one over the rows of a table: a vertical
// curve's elevations, ((E + g1 d) 2L + A d^2) / 2L, stepped by a typed
// interval. The exact quotient is the nearest double by an independent
// oracle; the cheap one is the same double where numerator and denominator
// are exact doubles, never more than a unit in the last place from it, and
// shows the same digits in every row, the true halves of the shown unit
// among them.
TEST(DecimalQuotient, QuickQuotientAgreesWithTheNearestOverATable) {
    struct Curve {
        const char *elevation, *g1, *g2, *length, *interval;
        int decimals;
    };
    const Curve curves[] = {
        {"2297.631", "-0.03417", "0.02883", "654.21", "0.37", 2},
        {"412.07", "0.0425", "-0.0175", "400.004", "0.137", 3},
        {"98.765", "0.005", "-0.0075", "200.01", "0.07", 2},
        {"-3.5", "0.02", "-0.02", "64", "0.25", 3},  // exact doubles throughout
        {"0.001", "-0.2", "0.2", "10", "0.01", 3},
        // Fourth decimals: halves of a shown thousandth or hundredth in many rows.
        {"100.0005", "0.02", "0.06", "50", "0.5", 3},
        {"12.345", "-0.01", "0.03", "200", "1", 2},
        {"-0.0015", "-0.031", "0.009", "100", "0.5", 3},
    };
    int equal = 0, rows = 0, halves = 0;
    for (const Curve& c : curves) {
        using test::Ratio;
        const Decimal E = Decimal::Of(test::ReadNumber(c.elevation)), g1 = Decimal::Of(test::ReadNumber(c.g1));
        const Decimal A = Decimal::Of(test::ReadNumber(c.g2)) - g1, L = Decimal::Of(test::ReadNumber(c.length));
        const Decimal twoL = L + L, interval = Decimal::Of(test::ReadNumber(c.interval));
        const double over = twoL.ToDouble();
        const Ratio rE = Ratio::OfText(c.elevation), rg1 = Ratio::OfText(c.g1), rA = Ratio::OfText(c.g2) - rg1;
        const Ratio rTwoL = Ratio::OfText(c.length) * Ratio(2), rInterval = Ratio::OfText(c.interval);
        for (std::int64_t k = 0; Decimal::Exact(k) * interval <= L; ++k) {
            SCOPED_TRACE(std::string("elevation ") + c.elevation + ", row " + std::to_string(k));
            const Decimal d = Decimal::Exact(k) * interval;
            const Decimal numerator = (E + g1 * d) * twoL + A * d * d;
            const Ratio rd = rInterval * Ratio(k);
            const Ratio exact = ((rE + rg1 * rd) * rTwoL + rA * rd * rd) / rTwoL;
            const double nearest = NearestQuotient(numerator, twoL), quick = QuickQuotient(numerator, over);
            ASSERT_TRUE(IsNearest(nearest, exact)) << nearest;
            EXPECT_LE(std::fabs(quick - nearest), std::fabs(std::nextafter(nearest, 2 * nearest + 1) - nearest));
            if (ExactDecimalOf(numerator.ToDouble()) == numerator && ExactDecimalOf(over) == twoL) {
                EXPECT_EQ(quick, nearest);
            }
            EXPECT_EQ(Shown(quick, c.decimals), Shown(nearest, c.decimals));
            EXPECT_EQ(Shown(nearest, c.decimals), test::ShownText(exact, c.decimals));
            equal += quick == nearest;
            halves += test::IsHalf(exact, c.decimals);
            ++rows;
        }
    }
    EXPECT_GT(rows, 3000);
    EXPECT_GT(halves, 30);
    EXPECT_GT(equal, rows / 2);
    // A zero denominator, and an exact denominator the cheap path divides by once.
    EXPECT_THROW(QuickQuotient(D(1), 0.0), CalcError);
    EXPECT_EQ(QuickQuotient(Decimal::Exact(-7), 2.0), -3.5);
}
