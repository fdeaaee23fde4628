// SPDX-License-Identifier: MIT
// The functions the engine computes with: the double nearest to the exact value, on every
// system, where the systems' own maths libraries miss it.
#include "RoundedMath.h"
#include "EngineFixture.h"
#include "NumberText.h"

#include <cmath>
#include <string>

namespace {

using namespace enginetest;
namespace rounded = modCalculate::rounded;

class RoundedMathTest : public EngineTest {};

std::string Shown(std::u16string_view text) {
    const Outcome out = Evaluate(text);
    return out.Ok ? Ascii(modNumberText::NumberText(out.Value)) : "error: " + out.Error;
}

// Inputs where a platform's function is one unit in the last place off and the error shows in
// the 15 digits: glibc's for the first group, mingw-w64's runtime (Windows) for the second.
TEST_F(RoundedMathTest, ShownDigitsAreThoseOfTheCorrectlyRoundedFunctions) {
    struct Row {
        std::u16string_view Text;
        const char* Expected;
        const char* PlatformGave;
    };
    const Row rows[] = {
        {u"sin 1823", "0.390731128489273", "glibc 0.390731128489272"},
        {u"sin 2548", "0.469471562785887", "glibc 0.469471562785888"},
        {u"cos 6533", "0.601815023152049", "glibc 0.60181502315205"},
        {u"cos 7300", "-0.17364817766693", "glibc -0.173648177666931"},
        {u"tan 4883", "0.424474816209597", "glibc 0.424474816209596"},
        {u"tan 9604", "2.05030384157921", "glibc 2.05030384157922"},
        {u"hsin 41.695", "6.41030106944197E+17", "glibc 6.41030106944196E+17"},

        {u"sin 180", "1.22464679914735E-16", "mingw-w64 1.22460635382238E-16"},
        {u"cos 90", "6.12323399573677E-17", "mingw-w64 6.12303176911189E-17"},
        {u"tan 145", "-0.70020753820971", "mingw-w64 -0.700207538209709"},
        {u"itan 2.287", "1.15859234509548", "mingw-w64 1.15859234509547"},
        {u"ln 7285", "8.89357271862931", "mingw-w64 8.8935727186293"},
        {u"hsin 4.992", "73.6118991723904", "mingw-w64 73.6118991723905"},
        {u"18^2.04", "363.710559861008", "mingw-w64 363.710559861007"},
        {u"23^7.06", "4109590249.33816", "mingw-w64 4109590249.33815"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(Shown(row.Text), row.Expected)
            << Ascii(row.Text) << ", where " << row.PlatformGave;
}

// Bit for bit, where a careless wrapper would go wrong: a power that is exact (computed with
// integers) against one that is not, a halfway case, results among the subnormals (which must
// be rounded once, not to 53 bits first), and the ends of the range.
TEST_F(RoundedMathTest, PrimitivesGiveTheNearestDouble) {
    struct Row {
        const char* What;
        double Value;
        double Expected;
    };
    const Row rows[] = {
        {"3^33, exact in 53 bits", rounded::Pow(3, 33), 5559060566555523.0},
        {"3^34, halfway between two doubles: to even", rounded::Pow(3, 34), 0x1.d9fe779881944p+53},
        {"10^22, exact", rounded::Pow(10, 22), 1e22},
        {"10^23, rounded", rounded::Pow(10, 23), 0x1.52d02c7e14af6p+76},
        {"0.1^3, the double 0.1", rounded::Pow(0.1, 3), 0x1.0624dd2f1a9fdp-10},
        {"0.1^2", rounded::Pow(0.1, 2), 0x1.47ae147ae147cp-7},
        {"(1e-200)^2 underflows to 0", rounded::Pow(1e-200, 2), 0},
        {"1.1^-5", rounded::Pow(1.1, -5), 0x1.3de9664fdb32bp-1},
        {"(-2)^-3", rounded::Pow(-2, -3), -0.125},
        {"(-1.5)^3", rounded::Pow(-1.5, 3), -3.375},
        {"7^0.5", rounded::Pow(7, 0.5), 0x1.52a7fa9d2f8eap+1},
        {"2^-1074, the least subnormal", rounded::Pow(2, -1074), 0x0.0000000000001p-1022},
        {"2^1023", rounded::Pow(2, 1023), 0x1p+1023},
        {"2^1024 overflows", rounded::Pow(2, 1024), INFINITY},
        {"exp into the subnormals", rounded::Exp(-716.9693), 0x0.000c65b12886dp-1022},
        {"exp into the subnormals, rounding down", rounded::Exp(-716.3763),
         0x0.00166e815e6cfp-1022},
        {"exp just below the normal range", rounded::Exp(-708.5), 0x0.e6cf6d08897acp-1022},
        {"exp near the top", rounded::Exp(709.7), 0x1.d75ae7a50ee14p+1023},
        {"exp overflows", rounded::Exp(710), INFINITY},
        {"log of the least subnormal", rounded::Log(0x1p-1074), -0x1.74385446d71c3p+9},
        {"log 10", rounded::Log(10), 0x1.26bb1bbb55516p+1},
        {"sin of a negative zero keeps the sign", 1 / rounded::Sin(-0.0), -INFINITY},
        {"atan 1", rounded::Atan(1), 0x1.921fb54442d18p-1},
    };
    for (const Row& row : rows)
        EXPECT_EQ(row.Value, row.Expected) << row.What << ": " << std::hexfloat << row.Value;
}

// The checks around the functions are unchanged: the same errors for the same inputs.
TEST_F(RoundedMathTest, ErrorsStayAsTheyWere) {
    ExpectErrors({
        {"0 to a negative power", u"0^-1", DivByZero},
        {"negative base, fractional exponent", u"(-8)^0.5", CalcError},
        {"power overflows", u"10^309", Overflow},
        {"exponential overflows", u"hsin 710", Overflow},
        {"logarithm of 0", u"ln 0", CalcError},
        {"logarithm of a negative", u"lg -1", CalcError},
        {"cotangent of 0", u"cot 0", DivByZero},
    });
}

} // namespace
