/*
 * Works out a formula while reading it, without building a tree. Sums call products, products call
 * factors and factors call operands, which gives the usual precedence; brackets and function
 * arguments start again at a sum. All of them shorten the same text, so what remains at the end is
 * what the formula did not use. The scope supplies the values of words, and carries back the
 * advanced random seed and whether the time was read.
 */
#include "engine/anim/format/Formula.h"

#include "engine/base/Geometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace engine {
namespace {

float sine(float degrees)
{
    return std::sin(radians(degrees));
}

float quotient(float dividend, float divisor)
{
    // A zero divisor gives 0, so `wave` stays defined when the span is 0, and `mod` by 0 returns
    // its first value.
    return divisor == 0 ? 0 : dividend / divisor;
}

/// Evaluates while it parses, by recursive descent.
class FormulaReader {
public:
    FormulaReader(std::string_view& text, FormulaScope& scope) : text_(text), scope_(scope) {}

    float sum()
    {
        // Works from left to right: 10-2-3 is 8 and then 5. The first sign that fits neither case
        // ends the sum and stays in the text for the caller.
        for (float value = product();;) {
            if (take('+'))
                value += product();
            else if (take('-'))
                value -= product();
            else
                return value;
        }
    }

private:
    float product()
    {
        for (float value = factor();;) {
            if (take('*'))
                value *= factor();
            else if (take('/'))
                value = quotient(value, factor());
            else
                return value;
        }
    }

    float factor()
    {
        // The minus covers the percent sign too: with a span of 2, -50% is -(50 / 100 * 2), or -1.
        if (take('-'))
            return -factor();
        const float value = operand();
        return take('%') ? value / 100 * scope_.span : value;
    }

    float operand()
    {
        if (take('(')) {
            const float value = sum();
            expect(')');
            return value;
        }
        // The failed take above has already skipped the blanks, so a word or a number starts right
        // here.
        const auto letters = std::ranges::find_if_not(text_, [](unsigned char c) { return std::isalpha(c); });
        const std::string_view word(text_.begin(), letters);
        text_.remove_prefix(word.size());
        if (word.empty())
            return number();
        // The bracket alone tells a function from a variable, and blanks may stand before it.
        return take('(') ? call(word) : variable(word);
    }

    float number()
    {
        float value = 0;
        // Signs were taken by factor and letters by operand, so neither a sign nor a word such as
        // "inf" gets this far. A number out of range is refused as well.
        const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
        if (error != std::errc())
            throw std::invalid_argument("a number is missing");
        text_.remove_prefix(end - text_.data());
        return value;
    }

    float variable(std::string_view word)
    {
        if (word == "i")
            return scope_.index;
        if (word == "n")
            return scope_.count;
        if (word == "span")
            return scope_.span;
        if (word == "t")
            return time();
        throw std::invalid_argument(fmt::format("unknown word '{}'", word));
    }

    float call(std::string_view name)
    {
        const float first = sum();
        const bool two = take(',');
        const float second = two ? sum() : 0;
        expect(')');
        // The first value counts waves per span and the second shifts them, 0 if left out. wave(1,
        // 0.25) at half the span is the sine of 360 * (0.5 - 0.25) = 90 degrees, or 1.
        if (name == "wave")
            return sine(360 * (first * quotient(time(), scope_.span) - second));
        return two ? call(name, first, second) : call(name, first);
    }

    static float call(std::string_view name, float value)
    {
        if (name == "sin")
            return sine(value);
        if (name == "cos")
            return sine(value + 90);
        if (name == "abs")
            return std::abs(value);
        if (name == "floor")
            return std::floor(value);
        throw std::invalid_argument(fmt::format("no function '{}' takes one value", name));
    }

    float call(std::string_view name, float first, float second)
    {
        if (name == "min")
            return std::min(first, second);
        if (name == "max")
            return std::max(first, second);
        // Rounding down keeps the result on the divisor's side of zero: mod(-1, 4) is -1 - 4 * -1
        // = 3.
        if (name == "mod")
            return first - second * std::floor(quotient(first, second));
        if (name == "rand")
            return std::lerp(first, second, random());
        throw std::invalid_argument(fmt::format("no function '{}' takes two values", name));
    }

    float time()
    {
        // Every reading of the time, by `t` or by `wave`, must come through here, or the caller
        // would take the value for a constant.
        scope_.readTime = true;
        return scope_.time;
    }

    // A hash of a counter: an effect is part of the art, and looks the same on every run.
    float random()
    {
        // The seed advances before it is used, so two `rand` in one formula draw different values.
        std::uint32_t bits = ++scope_.seed * 0x9e3779b9u;
        bits = (bits ^ bits >> 16) * 0x85ebca6bu;
        bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
        // 24 bits fit a float exactly, so the result can be 0 but stays below 1.
        return static_cast<float>(bits >> 8) / 0x1p24f;
    }

    bool take(char sign)
    {
        // Blanks go even when the sign does not match; operand and the callers of readFormula rely
        // on that. Tabs are not skipped.
        while (text_.starts_with(' '))
            text_.remove_prefix(1);
        if (!text_.starts_with(sign))
            return false;
        text_.remove_prefix(1);
        return true;
    }

    void expect(char sign)
    {
        if (!take(sign))
            throw std::invalid_argument(fmt::format("'{}' is missing", sign));
    }

    std::string_view& text_;
    FormulaScope& scope_;
};

} // namespace

float readFormula(std::string_view& text, FormulaScope& scope)
{
    const float value = FormulaReader(text, scope).sum();
    // Division by zero gives 0, so a value that is not finite comes from an overflow on the way.
    if (!std::isfinite(value))
        throw std::invalid_argument("the value is too large");
    return value;
}

} // namespace engine
