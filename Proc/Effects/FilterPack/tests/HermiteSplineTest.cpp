/*
 * Checks a spline that is fitted to samples and the conjugate gradient solver, each called
 * directly with small inputs. The spline is built from sample positions and a knot count, Fit sets
 * its coefficients, and Evaluate then writes into a vector the caller has already sized. The
 * solver improves the start vector in place and returns the squared residual.
 */
#include <FilterPack/HermiteSpline.h>
#include <FilterPack/SolveConjugateGradient.h>

#include <gtest/gtest.h>

#include <cmath>

using namespace Zantro::Proc;

namespace {

std::vector<double> Positions()
{
    std::vector<double> x(256);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = double(i);
    return x;
}

TEST(HermiteSpline, KnotsAreEvenlySpacedAndEndOnTheLastSample)
{
    EXPECT_EQ(HermiteSpline(Positions(), 2).GetKnots(), (std::vector<double>{0.0, 255.0}));
    const HermiteSpline nine(Positions(), 9);
    ASSERT_EQ(nine.GetKnots().size(), 9u);
    // Nine knots leave eight intervals over 255, and 255 / 8 = 31.875.
    EXPECT_DOUBLE_EQ(nine.GetKnots()[1], 31.875);
    EXPECT_EQ(nine.GetKnots().back(), 255.0);
    // Two coefficients a knot, 2 * 9 = 18, which are zero until Fit runs.
    EXPECT_EQ(nine.GetCoefficients(), std::vector<double>(18, 0.0));
}

TEST(HermiteSpline, FitsConstantAndZeroSignals)
{
    const std::vector<double> x = Positions();
    HermiteSpline spline(x, 9);
    std::vector<double> out(x.size());

    spline.Fit(std::vector<double>(x.size(), 0.0));
    spline.Evaluate(x, out);
    EXPECT_EQ(out, std::vector<double>(x.size(), 0.0));

    spline.Fit(std::vector<double>(x.size(), 40.0));
    spline.Evaluate(x, out);
    for (std::size_t j = 0; j < x.size(); ++j)
        EXPECT_NEAR(out[j], 40.0, 1e-3) << "at " << j;
    // Coefficients are interleaved: index 2k holds the value at knot k and 2k + 1 its slope, which
    // is 0 for a constant.
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_NEAR(spline.GetCoefficients()[2 * k], 40.0, 1e-3);
        EXPECT_NEAR(spline.GetCoefficients()[2 * k + 1], 0.0, 1e-3);
    }
}

TEST(HermiteSpline, SmoothsANoisyRampTowardsTheRamp)
{
    const std::vector<double> x = Positions();
    std::vector<double> y(x.size());
    // Neighbouring errors of -5 and +5 cancel, and five knots, 63.75 samples apart, are too coarse
    // to follow them.
    for (std::size_t j = 0; j < x.size(); ++j)
        y[j] = x[j] + ((j % 2) ? 5.0 : -5.0);
    HermiteSpline spline(x, 5);
    spline.Fit(y);
    std::vector<double> out(x.size());
    spline.Evaluate(x, out);
    // The eight samples at either end are left out, so j runs from 8 to 247.
    for (std::size_t j = 8; j + 8 < x.size(); ++j)
        EXPECT_NEAR(out[j], x[j], 1.0) << "at " << j;
}

TEST(SolveConjugateGradient, StopsOrConvergesAsTheResidualSays)
{
    const std::vector<std::vector<double>> identity{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const std::vector<double> b{1, 2, 3};

    std::vector<double> x{0, 0, 0};
    EXPECT_EQ(SolveConjugateGradient(identity, b, x, 10, 1e-7), 0.0);
    EXPECT_EQ(x, b);

    // A maximum of 0 returns the initial squared residual and leaves x.
    std::vector<double> start{0, 0, 0};
    // 1 + 4 + 9 = 14.
    EXPECT_EQ(SolveConjugateGradient(identity, b, start, 0, 1e-7), 14.0);
    EXPECT_EQ(start, (std::vector<double>{0, 0, 0}));

    // A start within the tolerance returns at once.
    std::vector<double> close{1, 2, 3.0001};
    // The tolerance applies to the squared residual: 0.0001 squared is 1e-8, below 1e-6.
    EXPECT_NEAR(SolveConjugateGradient(identity, b, close, 10, 1e-6), 1e-8, 1e-12);
    EXPECT_EQ(close[2], 3.0001);

    const std::vector<std::vector<double>> spd{{4, 1}, {1, 3}};
    std::vector<double> y{0, 0};
    SolveConjugateGradient(spd, {1, 2}, y, 4, 1e-20);
    // The determinant is 4 * 3 - 1 * 1 = 11, so y = ((3 - 2) / 11, (8 - 1) / 11).
    EXPECT_NEAR(y[0], 1.0 / 11, 1e-12);
    EXPECT_NEAR(y[1], 7.0 / 11, 1e-12);
}

TEST(SolveConjugateGradient, ASingularSystemStopsInsteadOfDividingByZero)
{
    const std::vector<std::vector<double>> zero{{0, 0}, {0, 0}};
    std::vector<double> x{0, 0};
    const double residual = SolveConjugateGradient(zero, {1, 1}, x, 4, 1e-7);
    // A zero matrix makes the divisor of the first step zero, so the residual stays 1 + 1 = 2.
    EXPECT_EQ(residual, 2.0);
    EXPECT_TRUE(std::isfinite(x[0]) && std::isfinite(x[1]));
}

} // namespace
