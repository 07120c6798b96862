/*
 * Checks the engine's value type and its text reader: how values print, compare, hash and share
 * what they hold, and how source text is cut into tokens or turned into a single atom. Values come
 * from static factories such as Integer, Symbol and List and are mostly judged by their own
 * equality operator, so a change to that operator also moves the reader's number checks. Each test
 * builds its own objects, so the tests can run in any order.
 */
#include <TFact.h>
#include <TFactTemplate.h>
#include <TIEReader.h>
#include <TIEValue.h>

#include <gtest/gtest.h>

#include <limits>

namespace lx {
namespace {

TEST(TIEValue, PrintsFloatsLikeTheEngine)
{
    // Whole numbers keep a trailing ".0" so that they still look like floats. 2.0 / 3 stops at
    // fifteen significant digits, and 1e15, which would need sixteen, takes the exponent form.
    const std::pair<double, const char *> cases[] = {
        {1.0, "1.0"}, {0.1, "0.1"}, {1e15, "1e+15"}, {1e-5, "1e-05"}, {2.0 / 3, "0.666666666666667"},
        {-0.5, "-0.5"}, {123456789.0, "123456789.0"}};
    for (const auto &[value, text] : cases) {
        EXPECT_EQ(TIEValue::Float(value).ToString(), QString::fromLatin1(text)) << value;
    }
}

TEST(TIEValue, EqualityKeepsIntegersAndFloatsApart)
{
    EXPECT_EQ(TIEValue::Integer(1), TIEValue::Integer(1));
    // The kind takes part in the comparison, so equal numbers or equal texts of different kinds
    // stay unequal.
    EXPECT_NE(TIEValue::Integer(1), TIEValue::Float(1.0));
    EXPECT_NE(TIEValue::Symbol(QStringLiteral("a")), TIEValue::String(QStringLiteral("a")));
    EXPECT_EQ(TIEValue::List({TIEValue::Symbol(QStringLiteral("a"))}),
              TIEValue::List({TIEValue::Symbol(QStringLiteral("a"))}));
    // Equal values have to hash alike, or lookups in a hashed container would miss them.
    EXPECT_EQ(TIEValue::Symbol(QStringLiteral("x")).Hash(), TIEValue::Symbol(QStringLiteral("x")).Hash());
}

TEST(TIEValue, QuotesStringsAndLists)
{
    // The stored text is a "b" with plain quotes; ToString adds the outer quotes and the
    // backslashes, while ToDisplayString gives the bare text.
    TIEValue list = TIEValue::List({TIEValue::String(QStringLiteral("a \"b\"")), TIEValue::Integer(3)});
    EXPECT_EQ(list.ToString(), QStringLiteral("(\"a \\\"b\\\"\" 3)"));
    EXPECT_EQ(TIEValue::String(QStringLiteral("x")).ToDisplayString(), QStringLiteral("x"));
}

TEST(TIEValue, TextsSurviveTheirCopiesInAnyNumber)
{
    // Below and above the count at which a text stops being counted.
    for (int copies : {1, 5, 500}) {
        QString text = QStringLiteral("text-%1").arg(copies);
        std::vector<TIEValue> values(size_t(copies), TIEValue::String(text));
        // The move leaves its source void, and clearing the vector then drops the other copies, so
        // the text must live on through this value alone.
        TIEValue moved = std::move(values.back());
        EXPECT_TRUE(values.back().IsVoid());
        values.clear();
        EXPECT_EQ(moved.Text(), text);
        EXPECT_EQ(moved, TIEValue::String(text));
        EXPECT_EQ(moved.Hash(), TIEValue::String(text).Hash());
    }
    TIEValue value = TIEValue::Symbol(QStringLiteral("self"));
    // The alias makes the next line a self-assignment, which would lose the text if the old
    // content were released before the new one was taken.
    const TIEValue &same = value;
    value = same;
    EXPECT_EQ(value.Text(), QStringLiteral("self"));
}

TEST(TIEValue, CopiesCompareLikeTheirValues)
{
    double nan = std::numeric_limits<double>::quiet_NaN();
    TIEValue notANumber = TIEValue::Float(nan);
    TIEValue copy = notANumber;
    // A copy of NaN holds the same content, yet must differ, so equality can't take a shortcut on
    // identical bits.
    EXPECT_NE(copy, notANumber);
    // The reverse case: the bits differ in the sign, but the numbers are equal.
    EXPECT_EQ(TIEValue::Float(0.0), TIEValue::Float(-0.0));
    TIEValue list = TIEValue::List({TIEValue::Integer(1), TIEValue::Symbol(QStringLiteral("b"))});
    TIEValue listCopy = list;
    EXPECT_EQ(listCopy, list);
    EXPECT_NE(list, TIEValue::List({TIEValue::Integer(1)}));
    EXPECT_EQ(TIEValue::Symbol(QStringLiteral("FALSE")).IsFalse(), true);
    // Only the symbol counts as false; a string with the same letters doesn't.
    EXPECT_EQ(TIEValue::String(QStringLiteral("FALSE")).IsFalse(), false);
    EXPECT_EQ(TIEValue::Boolean(true), TIEValue::Symbol(QStringLiteral("TRUE")));
}

TEST(TIEValue, AddressesOfAFactShareItAndKeepItAlive)
{
    auto factTemplate = std::make_shared<TFactTemplate>(QStringLiteral("point"), true);
    auto fact = std::make_shared<TFact>(factTemplate, TIEValueList{TIEValue::List({TIEValue::Integer(1)})});
    // The weak pointer observes the fact's lifetime without extending it.
    std::weak_ptr<TFact> watch = fact;
    // One address is made from a reference and one from the shared pointer; both must lead to the
    // same fact and share its ownership.
    TIEValue first = TIEValue::FactAddress(*fact);
    TIEValue second = TIEValue::FactAddress(fact);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first.Hash(), second.Hash());
    EXPECT_EQ(first.FactPointer(), fact.get());
    fact.reset();
    EXPECT_FALSE(watch.expired()) << "the addresses hold the fact";
    first = TIEValue();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(second.Fact()->Values().size(), 1u);
    second = TIEValue();
    EXPECT_TRUE(watch.expired()) << "the last address lets the fact go";
    // A fact addressed again after its addresses went gets a new shared address.
    auto again = std::make_shared<TFact>(factTemplate, TIEValueList{TIEValue::List({})});
    { TIEValue once = TIEValue::FactAddress(*again); }
    TIEValue later = TIEValue::FactAddress(*again);
    EXPECT_EQ(later.FactPointer(), again.get());
}

TEST(TIEReader, SplitsTokensWithPositions)
{
    TIEReader reader(QStringLiteral("(a ?x $?y ?*g* \"s\" 12 1.5 ~b|c)\n; note\nend"));
    // "~b|c" splits into four tokens, and the text from ";" to the line's end yields none, so
    // "end" follows the right parenthesis directly.
    const TIETokenKind kinds[] = {tkLeftParen, tkSymbol, tkVariable, tkMultiVariable, tkGlobal, tkString,
                                  tkInteger, tkFloat, tkNot, tkSymbol, tkOr, tkSymbol, tkRightParen, tkSymbol,
                                  tkEndOfInput};
    TIEStreamToken last;
    for (TIETokenKind kind : kinds) {
        last = reader.Next();
        EXPECT_EQ(last.Kind, kind) << last.Text.toStdString();
    }
    TIEReader again(QStringLiteral("(a)\n  end"));
    again.Next(); again.Next(); again.Next();
    TIEStreamToken end = again.Next();
    EXPECT_EQ(end.Line, 2);
    EXPECT_EQ(end.Column, 3);
}

TEST(TIEReader, ReadsNumbersAndSymbols)
{
    EXPECT_EQ(TIEReader::ParseAtom(QStringLiteral("007")), TIEValue::Integer(7));
    EXPECT_EQ(TIEReader::ParseAtom(QStringLiteral(".5")), TIEValue::Float(0.5));
    EXPECT_EQ(TIEReader::ParseAtom(QStringLiteral("1e3")), TIEValue::Float(1000));
    // An exponent without digits, like a sign on its own, makes no number, so the whole text falls
    // back to a symbol.
    EXPECT_EQ(TIEReader::ParseAtom(QStringLiteral("1e")), TIEValue::Symbol(QStringLiteral("1e")));
    EXPECT_EQ(TIEReader::ParseAtom(QStringLiteral("-")), TIEValue::Symbol(QStringLiteral("-")));
}

} // namespace
} // namespace lx
