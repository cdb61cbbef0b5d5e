#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// What the words of an animation's formula stand for.
struct FormulaScope {
    float index = 0;
    float count = 1;
    float span = 0;
    float time = 0;
    /// Each `rand` advances it.
    std::uint32_t seed = 0;
    /// Set by a formula that depends on the time.
    bool readTime = false;
};

/// Works out the expression at the front of `text`, and leaves what follows it there, without leading blanks.
/// Throws std::invalid_argument with the reason when there is none.
float readFormula(std::string_view& text, FormulaScope& scope);

} // namespace engine
