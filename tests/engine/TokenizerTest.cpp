// SPDX-License-Identifier: MIT
// NextToken on its own: token kinds and values, positions, and its failures.
#include "EngineFixture.h"
#include "Parsing.h"

#include <limits>
#include <numbers>
#include <vector>

namespace {

using namespace enginetest;
using modCalculate::CalcErr;
using modCalculate::Engine;
using modCalculate::NextToken;

// Comparison is the defaulted field-by-field ==, so a row's expected Number value must equal the
// parsed double exactly, with no tolerance.
struct Token {
    std::string Kind;
    double Value = 0;
    bool operator==(const Token&) const = default;
};

// Lets gtest print a token as {kind, value} when two token lists differ.
std::ostream& operator<<(std::ostream& os, const Token& t) {
    return os << '{' << t.Kind << ", " << t.Value << '}';
}

// Tokens up to and including the first "EOS"; at most `limit`, since the empty kind does not
// move on.
std::vector<Token> Tokens(std::u16string_view text, std::size_t limit = 20) {
    // CharPos counts from 1, as the later checks show: after "Sin" it stands at 4, on the
    // character after the name.
    Engine.ExprText = std::u16string(text);
    Engine.CharPos = 1;
    std::vector<Token> tokens;
    // A do-while makes at least one call, so an empty text still yields its single EOS token.
    do {
        NextToken();
        // The kind is copied as narrow text so it compares with the rows' plain string literals.
        tokens.push_back({Ascii(Engine.TokenKind), Engine.TokenValue});
    } while (tokens.back().Kind != "EOS" && tokens.size() < limit);
    return tokens;
}

// A text and the tokens it splits into, "EOS" included.
struct TokensRow {
    const char* What;
    std::u16string_view Text;
    // Always ends with the EOS token, because Tokens stops collecting there.
    std::vector<Token> Expected;
};

// Each row from a fresh engine.
void ExpectTokens(std::initializer_list<TokensRow> rows) {
    for (const auto& row : rows) {
        SCOPED_TRACE(Trace(row.What, row.Text));
        // Resetting the whole engine keeps the previous row's position, current character and
        // token from leaking into this row.
        Engine = {};
        // The default limit of 20 is above every row's length, the longest being the ten tokens of
        // "every operator", so a missing EOS shows up as a longer list instead of a loop that
        // never ends.
        EXPECT_EQ(Tokens(row.Text), row.Expected);
    }
}

class TokenizerTest : public EngineTest {};

// "1e5" traces as three tokens: 1, then e, which is not followed by a sign and so stays the
// constant, then 5.
TEST_F(TokenizerTest, SplitsTextsIntoKindsAndValues) {
    const double pi = std::numbers::pi;
    const double e = std::numbers::e;
    ExpectTokens({
        {"decimal", u"12.5", {{"Number", 12.5}, {"EOS", 0}}},
        {"trailing point", u"5.", {{"Number", 5}, {"EOS", 0}}},
        {"leading point", u".5", {{"Number", 0.5}, {"EOS", 0}}},
        {"leading zeros", u"007", {{"Number", 7}, {"EOS", 0}}},
        {"second point starts a new number",
         u"1.2.3",
         {{"Number", 1.2}, {"Number", 0.3}, {"EOS", 0}}},
        {"e without a sign is the constant",
         u"1e5",
         {{"Number", 1}, {"Number", e}, {"Number", 5}, {"EOS", 0}}},
        {"constant after a number", u"2pi", {{"Number", 2}, {"Number", pi}, {"EOS", 0}}},
        {"constants in any case",
         u"PI Pi pI E",
         {{"Number", pi}, {"Number", pi}, {"Number", pi}, {"Number", e}, {"EOS", 0}}},
        {"pie is a name", u"pie", {{"pie", 0}, {"EOS", 0}}},
        {"names hold letters only",
         u"pi2 log10",
         {{"Number", pi}, {"Number", 2}, {"log", 0}, {"Number", 10}, {"EOS", 0}}},
        {"names are lowercased", u"SIN Ans", {{"sin", 0}, {"ans", 0}, {"EOS", 0}}},
        {"blanks between tokens",
         u"  2  +  3 ",
         {{"Number", 2}, {"+", 0}, {"Number", 3}, {"EOS", 0}}},
        {"every operator",
         u"-+*/^()!=",
         {{"-", 0},
          {"+", 0},
          {"*", 0},
          {"/", 0},
          {"^", 0},
          {"(", 0},
          {")", 0},
          {"!", 0},
          {"=", 0},
          {"EOS", 0}}},
        {"empty text", u"", {{"EOS", 0}}},
        {"blanks only", u"   ", {{"EOS", 0}}},
    });
}

// Rounding is to the nearest double with ties to even: at 2^53 doubles are 2 apart, so
// 9007199254740995 lies halfway between ...994 and ...996 and goes to ...996, whose mantissa is
// even. The 400-zero row underflows to 0 and is still a number, unlike the overflow rows further
// down, which fail.
TEST_F(TokenizerTest, LongNumbersRoundToTheNearestDouble) {
    const struct {
        std::u16string Text;
        double Expected;
    } rows[] = {
        {u"0.1", 0.1},
        {u"9007199254740993", 9007199254740992.0}, // 2^53 + 1: a tie, to even
        {u"9007199254740995", 9007199254740996.0},
        {u"123456789012345678901234567890", 123456789012345678901234567890.0},
        {u"0.000000000000000000000000000001", 1e-30},
        {u"3.14159265358979323846264338327950288", std::numbers::pi},
        {u"0." + std::u16string(400, u'0') + u"1", 0.0}, // below the smallest double
        {u"0.30000000000000004", 0.30000000000000004},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Ascii(row.Text));
        Engine = {};
        const auto tokens = Tokens(row.Text);
        // Exactly one Number and then EOS; ASSERT stops the row before tokens[0] is compared
        // against a shorter list.
        ASSERT_EQ(tokens.size(), 2u);
        EXPECT_EQ(tokens[0], (Token{"Number", row.Expected}));
    }
}

// Exactly the form NumberText writes: "E" or "e", at once a sign, at once digits. Anything
// short of that keeps the constant e.
TEST_F(TokenizerTest, ExponentFormIsOneNumber) {
    const double e = std::numbers::e;
    const double pi = std::numbers::pi;
    ExpectTokens({
        {"as NumberText writes it", u"1E+15", {{"Number", 1e15}, {"EOS", 0}}},
        {"fifteen digits", u"1.15292150460685E+18", {{"Number", 1.15292150460685e18}, {"EOS", 0}}},
        {"negative exponent", u"9.5367431640625E-07", {{"Number", 9.5367431640625e-7}, {"EOS", 0}}},
        {"lowercase e", u"2e+1", {{"Number", 20}, {"EOS", 0}}},
        {"exponent zero", u"7E-0", {{"Number", 7}, {"EOS", 0}}},
        {"trailing point before it", u"1.E+5", {{"Number", 1e5}, {"EOS", 0}}},
        {"leading point before it", u".5E+3", {{"Number", 500}, {"EOS", 0}}},
        {"zero mantissa, huge exponent", u"0E+99999999999999999999", {{"Number", 0}, {"EOS", 0}}},
        {"too small reads as 0", u"1E-400", {{"Number", 0}, {"EOS", 0}}},
        {"leading zeros of a tiny one", u"0.000001E-320", {{"Number", 0}, {"EOS", 0}}},
        {"operand after it", u"1E+3pi", {{"Number", 1000}, {"Number", pi}, {"EOS", 0}}},
        {"the exponent holds digits only",
         u"2E+1.5",
         {{"Number", 20}, {"Number", 0.5}, {"EOS", 0}}},
        {"a second E is the constant",
         u"1E+5E+5",
         {{"Number", 1e5}, {"Number", e}, {"+", 0}, {"Number", 5}, {"EOS", 0}}},
        {"blank after e",
         u"2e +1",
         {{"Number", 2}, {"Number", e}, {"+", 0}, {"Number", 1}, {"EOS", 0}}},
        {"blank after the sign",
         u"2e+ 1",
         {{"Number", 2}, {"Number", e}, {"+", 0}, {"Number", 1}, {"EOS", 0}}},
        {"no digit after the sign",
         u"2E+pi",
         {{"Number", 2}, {"Number", e}, {"+", 0}, {"Number", pi}, {"EOS", 0}}},
        {"sign at the end", u"2e-", {{"Number", 2}, {"Number", e}, {"-", 0}, {"EOS", 0}}},
        {"E at the end", u"1.5E", {{"Number", 1.5}, {"Number", e}, {"EOS", 0}}},
        {"no number before it", u"e+1", {{"Number", e}, {"+", 0}, {"Number", 1}, {"EOS", 0}}},
        {"blank before E",
         u"2 E+1",
         {{"Number", 2}, {"Number", e}, {"+", 0}, {"Number", 1}, {"EOS", 0}}},
        {"a name that ends in e", u"xe+1", {{"xe", 0}, {"+", 0}, {"Number", 1}, {"EOS", 0}}},
        {"a name that starts with e",
         u"2ex+1",
         {{"Number", 2}, {"ex", 0}, {"+", 0}, {"Number", 1}, {"EOS", 0}}},
    });

    // A limit of 1 makes exactly one NextToken call. The six characters of "3.5e-2" are consumed,
    // so CharPos 7 is the "*" that follows them, counted from 1.
    Tokens(u"3.5e-2*2", 1);
    EXPECT_EQ(Engine.TokenText, u"3.5e-2") << "the whole number is the token's text";
    EXPECT_EQ(Engine.CurChar, u"*");
    EXPECT_EQ(Engine.CharPos, 7);
}

TEST_F(TokenizerTest, OtherCharactersGiveTheEmptyKindWithoutMoving) {
    // A tab, two ASCII punctuation marks, and non-ASCII characters that resemble a digit or a
    // letter: none of them is read as any token.
    for (const std::u16string_view text : {u"\t1", u",1", u"%1", u"\uFF11", u"\u00E9", u"\u212A"}) {
        SCOPED_TRACE(Ascii(text));
        Engine = {};
        // The limit of 3 is enough to show that the empty kind repeats without advancing.
        const auto tokens = Tokens(text, 3);
        EXPECT_EQ(tokens, (std::vector<Token>{{"", 0}, {"", 0}, {"", 0}}));
        // Nothing was consumed: the position and the current character are still those of the
        // first character.
        EXPECT_EQ(Engine.CharPos, 1);
        EXPECT_EQ(Engine.CurChar, text.substr(0, 1));
    }
}

TEST_F(TokenizerTest, KeepsPositionCharacterAndTextOfTheLastToken) {
    // TokenKind is lowercased while TokenText keeps the typed case. CharPos 4 and CurChar " " are
    // the blank right after the three letters.
    Tokens(u"Sin 25+", 1);
    EXPECT_EQ(Engine.TokenKind, u"sin");
    EXPECT_EQ(Engine.TokenText, u"Sin");
    EXPECT_EQ(Engine.CharPos, 4);
    EXPECT_EQ(Engine.CurChar, u" ");

    // The blank is skipped; "25" occupies positions 5 and 6, so the scan stops on "+" at 7.
    NextToken();
    EXPECT_EQ(Engine.TokenText, u"25");
    EXPECT_EQ(Engine.CharPos, 7);
    EXPECT_EQ(Engine.CurChar, u"+");

    // An operator leaves TokenText empty, and CharPos 8 is one past the end of the seven-character
    // text.
    NextToken();
    EXPECT_EQ(Engine.TokenKind, u"+");
    EXPECT_EQ(Engine.TokenText, u"");
    EXPECT_EQ(Engine.CharPos, 8);

    // The first call returns EOS. The second returns EOS again without moving CharPos past 8.
    NextToken();
    NextToken();
    EXPECT_EQ(Engine.TokenKind, u"EOS");
    EXPECT_EQ(Engine.CharPos, 8);
}

TEST_F(TokenizerTest, NumberAtTheEndLeavesCurCharEmpty) {
    // The number runs to the end of the text, so no character remains to be held in CurChar.
    Tokens(u"12", 1);
    EXPECT_EQ(Engine.CurChar, u"");
    EXPECT_EQ(Engine.TokenText, u"12");
}

// A failure is thrown for the caller's trap to catch.
CalcErr FailureOf(std::u16string_view text) {
    // The engine is not reset here. Only the text and the start position are set, which are the
    // inputs the scan reads.
    Engine.ExprText = std::u16string(text);
    Engine.CharPos = 1;
    try {
        // Five calls reach the failing token in every row; the longest, "2 + .", needs three.
        for (int i = 0; i < 5; ++i)
            NextToken();
    } catch (CalcErr error) {
        return error;
    }
    ADD_FAILURE() << "no failure for " << Ascii(text);
    return CalcErr::Malformed;
}

// 1 followed by 309 zeros is 1e309, above the largest double. 17976931348623159 followed by 292
// zeros is 1.7976931348623159e308, which lies past the halfway point above the largest double and
// so rounds out of range. "0.00001E+400" is 1e395 and still overflows, whereas a zero mantissa
// with a huge exponent reads as 0.
TEST_F(TokenizerTest, MalformedAndHugeNumbersFail) {
    const struct {
        std::u16string Text;
        CalcErr Expected;
    } rows[] = {
        {u".", CalcErr::BadNumberText},
        {u"..5", CalcErr::BadNumberText},
        {u"1..5", CalcErr::BadNumberText},
        {u"1..", CalcErr::BadNumberText},
        {u"2 + .", CalcErr::BadNumberText},
        {u"1" + std::u16string(309, u'0'), CalcErr::Overflow},
        {u"17976931348623159" + std::u16string(292, u'0'), CalcErr::Overflow},
        {u"1.8E+308", CalcErr::Overflow},
        {u"1E+400", CalcErr::Overflow},
        {u"0.00001E+400", CalcErr::Overflow},
        {u"1E+99999999999999999999", CalcErr::Overflow},
        {u"1..5E+3", CalcErr::BadNumberText},
        {u".E+3", CalcErr::BadNumberText},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Ascii(row.Text));
        EXPECT_EQ(FailureOf(row.Text), row.Expected);
    }
}

// The largest double, the smallest normal double and the smallest subnormal double all parse
// exactly. They sit right beside the Overflow rows above.
TEST_F(TokenizerTest, ExtremeDoublesAreStillNumbers) {
    const struct {
        std::u16string Text;
        double Expected;
    } rows[] = {
        {u"17976931348623157" + std::u16string(292, u'0'), std::numeric_limits<double>::max()},
        {u"1.7976931348623157E+308", std::numeric_limits<double>::max()},
        {u"2.2250738585072014E-308", std::numeric_limits<double>::min()},
        {u"4.9406564584124654E-324", std::numeric_limits<double>::denorm_min()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(Ascii(row.Text));
        EXPECT_EQ(Tokens(row.Text)[0].Value, row.Expected);
    }
}

// Reading the character at position 32767 would step CharPos past its 16-bit range.
TEST_F(TokenizerTest, ReadingPosition32767Overflows) {
    // In each row some character falls at position 32767: one already there, one reached
    // mid-number, one mid-exponent or one mid-name. All of them fail the same way.
    const struct {
        const char* What;
        std::u16string Text;
    } rows[] = {
        {"operator", std::u16string(32766, u' ') + u"+"},
        {"blank", std::u16string(32767, u' ')},
        {"digit", std::u16string(32766, u' ') + u"7"},
        {"number running across", std::u16string(32760, u' ') + std::u16string(10, u'1')},
        {"exponent running across", std::u16string(32760, u' ') + u"1E+12345"},
        {"name running across", std::u16string(32760, u' ') + std::u16string(10, u'x')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.What);
        EXPECT_EQ(FailureOf(row.Text), CalcErr::Overflow);
    }

    // One character less is read to the end.
    const auto tokens = Tokens(std::u16string(32765, u' ') + u"7");
    // 32765 blanks and "7" make 32766 characters. After the 7, CharPos is 32767, and EOS is
    // returned without reading that position.
    EXPECT_EQ(tokens, (std::vector<Token>{{"Number", 7}, {"EOS", 0}}));
    EXPECT_EQ(Engine.CharPos, 32767);
}

// Once the end is reached, every further call keeps giving EOS.
TEST_F(TokenizerTest, EndOfTextRepeats) {
    Tokens(u"1");
    for (int i = 0; i < 3; ++i) {
        NextToken();
        EXPECT_EQ(Engine.TokenKind, u"EOS");
    }
}

} // namespace
