#pragma once

#include "engine/base/Files.h"
#include "engine/gfx/Image.h"
#include "engine/gfx/Pictures.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

inline void PrintTo(const Color& color, std::ostream* out)
{
    *out << +color.r << ' ' << +color.g << ' ' << +color.b << ' ' << +color.a;
}

/// Starts with an empty pack, into which a test puts its own pictures.
class PictureTest : public testing::Test {
protected:
    static constexpr Color kRed{255, 0, 0, 255};
    static constexpr Color kGreen{0, 255, 0, 255};
    static constexpr Color kBlue{0, 0, 255, 255};
    static constexpr Color kClear{0, 0, 0, 0};

    PictureTest()
    {
        Sandbox::current().useEmptyPack();
        pictures::clear();
    }
    ~PictureTest() override { pictures::clear(); }

    static void put(const std::string& path, const Image& image)
    {
        Sandbox::current().put(path, "");
        ASSERT_TRUE(image.savePng(files::fullPath(path)));
    }

    /// A square of 30 with a middle of 10 in another colour.
    static Image framed(Color border, Color middle)
    {
        Image image(30, 30, border);
        for (int y = 10; y < 20; ++y)
            for (int x = 10; x < 20; ++x)
                image.at(x, y) = middle;
        return image;
    }
};

} // namespace engine
