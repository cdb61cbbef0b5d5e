#pragma once

#include <cstdint>
#include <random>

namespace devserver {

/// The chances of one fight. A seed gives the same throws with every standard library.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}

    /// From 0 to count - 1; the count must be above 0.
    int below(int count) { return static_cast<int>(engine_() % static_cast<unsigned>(count)); }
    bool chance(int percent) { return below(100) < percent; }

    template <class List>
    auto oneOf(const List& list)
    {
        return list[engine_() % list.size()];
    }

private:
    std::mt19937 engine_;
};

} // namespace devserver
