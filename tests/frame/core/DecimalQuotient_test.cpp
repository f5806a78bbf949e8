#include "frame/core/DecimalQuotient.h"

#include "frame/core/Checked.h"

#include <gtest/gtest.h>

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
