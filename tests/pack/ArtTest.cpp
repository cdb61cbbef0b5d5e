/*
 * Tests the packer's art from single expressions up to whole builds. The first tests call the
 * parser and the expander directly; the others put sources into the fixture's folder, build, and
 * then probe the sheets and PNGs in the output. SourceArtTest adds real source folders and cuts
 * frames back out of the sheets, and PetArtTest adds one pet recipe on top. Sources must be in
 * place before buildError runs, because the output is read from what that build wrote.
 */
#include "tests/pack/PackFixture.h"
#include "tools/pack/Json.h"
#include "tools/pack/art/ArtSource.h"
#include "tools/pack/art/Image.h"

#include <filesystem>

namespace pack {
namespace {

using ArtTest = PackFixture;

TEST_F(ArtTest, Expressions)
{
    // Variables are held as text and become numbers where an expression needs them, so "7" can be
    // multiplied.
    const Scope scope{nullptr, {{"n", "7"}, {"kind", "fire"}}};
    // Subtraction runs from the left: 10-4-3 is 3, not 9. A doubled brace prints one brace. The
    // branch not chosen is never computed, or missing/0 would fail. pick wraps round and counts
    // from zero: 7 % 3 is 1, which gives 'b'. cos takes degrees. A mix of .2 from black to white
    // is 0.2 * 255 = 51, or hex 33.
    const std::pair<const char*, const char*> cases[] = {
        {"{2+3*-n}", "-19"},
        {"{10-4-3} {(1+2)/4}", "3 0.75"},
        {"vip{n:02} {{n}", "vip07 {n}"},
        {"{n<=7 && kind=='fire' ? 'yes' : missing/0}", "yes"},
        {"{pick(n, 'a', 'b', 'c')} {cos(90)}", "b 0"},
        {"{mix(#000, #fff, .2)} {alpha(light(#f00, 1), .2)}", "#333333 #ffffff33"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(substitute(text, scope), expected) << text;
}

TEST_F(ArtTest, TemplatesLoopsAndDefinitionsMakeSelfContainedPictures)
{
    // The first file's wide needs unit, which only the second defines, so the order of the files
    // must not matter: 5 * 2 makes the card 10 wide.
    const Definitions library = loadLibrary({
        parseXml("a", R"(<art><let wide="{unit*2}"/><defs><path id="used"/><path id="unused"/></defs>
            <template name="card" size="{wide} 4" r="1"><g r="{r}" w="{w}"><slot/></g></template></art>)"),
        parseXml("b", R"(<art><let unit="5"/></art>)"),
    });
    // Both loop variables advance together, giving two rounds. A bar separates items, so "a b"
    // stays one item with its space. The counter i starts at 0, which makes the if drop the use
    // element from the first picture and keep it in the second.
    const auto pictures = expandPictures(parseXml("c", R"(<art prefix="x/"><for r="2..3" word="a b|c">
        <picture name="{word}.png" use="card"><use href="#used" r="{r}" if="i"/></picture></for></art>)"),
                                         library);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0].name, "x/a b.png");
    EXPECT_EQ(pictures[0].width, 10);
    // The template's own r="1" wins over the loop's 2, and w comes from the picture's size.
    EXPECT_EQ(toXml(pictures[0].drawing), R"(<g><g r="1" w="10"></g></g>)");
    // The loop's r is hidden inside the slot too. Only the definition the drawing refers to is
    // carried along, so the path "unused" is left out.
    EXPECT_THAT(toXml(pictures[1].drawing),
                testing::EndsWith(R"(<use href="#used" r="1"></use></g><defs><path id="used"></path></defs></g>)"));
}

TEST_F(ArtTest, EveryFrameLiesWhereItsSheetSaysWithItsEdgeExtruded)
{
    // The remainders give frames of mixed sizes: n=1 is 10 by 8, n=5 is 15 by 11. Red is n*10, so
    // each frame has a colour of its own and a mix-up shows.
    put("bones/fx/S.sheet/a.svg", R"(<art><for n="1..20"><picture name="{n}" size="{3+n*7%23} {3+n*5%17}" slice="1 0">
        <rect width="{w}" height="{h}" fill='rgb({n*10},0,255)'/></picture></for></art>)");
    put("bones/fx/S.sheet/b.svg",
        R"(<art><picture name="veil" size="8"><rect width="8" height="8" fill="#ff000080"/></picture></art>)");
    put("images/loose.svg", R"(<art><picture name="copy.png" size="16"><reuse picture="veil"/></picture></art>)");
    ASSERT_EQ(buildError(), "");

    EXPECT_STREQ(parseJson("", output("images/index.json"))["veil"].GetString(), "bones/fx/S.plist");
    const rapidjson::Document sheet = parseJson("", output("bones/fx/S.plist"));
    const Image texture = decodePng(output(std::string("bones/fx/") + sheet["texture"].GetString()));
    for (int n = 1; n <= 20; ++n) {
        const auto& frame = sheet["frames"][std::to_string(n).c_str()];
        const auto rect = [&](unsigned index) { return frame["rect"][index].GetInt(); };
        const Image::Pixel color = {std::uint8_t(n * 10), 0, 255, 255};
        // The rect is the size the picture declared, without the extruded border: for n=5, 3 + 35
        // % 23 = 15.
        EXPECT_EQ(rect(2), 3 + n * 7 % 23);
        // Two insets are spread over four places, where the third repeats the first.
        EXPECT_EQ(frame["slice"][2].GetInt(), 1);
        // Two pixels out from the top left corner the colour must still be the frame's own.
        EXPECT_EQ(texture.at(rect(0) - 2, rect(1) - 2), color) << n;
        // x + width is already the first column outside the frame, so adding 1 reaches the second,
        // as on the other side.
        EXPECT_EQ(texture.at(rect(0) + rect(2) + 1, rect(1) + rect(3) + 1), color) << n;
    }
    // The veil's alpha 80 is 128 in decimal. Red must stay 255; colour multiplied by alpha would
    // read 128.
    EXPECT_EQ(decodePng(output("images/copy.png")).at(8, 8), (Image::Pixel{255, 0, 0, 128})) << "straight alpha";
}

/// Copies folders of the real sources into the test's own, and reads frames back from the sheets built of them.
class SourceArtTest : public ArtTest {
protected:
    // Files keep their path relative to the resources folder, so references between them still
    // hold. One that can't be read is stored empty.
    void copySources(std::initializer_list<const char*> folders)
    {
        const std::filesystem::path resources = RESOURCES_FOLDER;
        for (const char* folder : folders)
            for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / folder))
                if (entry.is_regular_file())
                    put(std::filesystem::relative(entry.path(), resources).string(),
                        loadFile(entry.path()).value_or(""));
    }

    /// A frame of the sheet `stem`.plist.
    Image frameOf(const std::string& stem, const std::string& name)
    {
        const rapidjson::Document frames = parseJson("", output(stem + ".plist"));
        // The sheet names its texture relative to its own folder, not to the pack's root.
        const std::string folder = std::filesystem::path(stem).parent_path().string();
        const Image sheet = decodePng(output(folder + '/' + frames["texture"].GetString()));
        const auto& rect = frames["frames"][name.c_str()]["rect"];
        // Only the rect is copied, so the extruded border is not part of the result.
        Image frame(rect[2].GetInt(), rect[3].GetInt());
        for (int y = 0; y < frame.height; ++y)
            for (int x = 0; x < frame.width; ++x)
                frame.at(x, y) = sheet.at(rect[0].GetInt() + x, rect[1].GetInt() + y);
        return frame;
    }
};

/// A badge not had yet shows as its bare shape, so each badge's outline must tell it from the others.
TEST_F(SourceArtTest, EveryBadgeHasAnOutlineOfItsOwn)
{
    copySources({"art"});
    // Only this one file of the sheet is taken, so the sheet built here is made from the badges'
    // source alone.
    put("images/Items.sheet/badges.svg", loadFile(RESOURCES_FOLDER "/images/Items.sheet/badges.svg").value_or(""));
    ASSERT_EQ(buildError(), "");

    std::vector<std::vector<bool>> shapes;
    for (int n = 1; n <= 8; ++n) {
        const Image badge = frameOf("images/Items", fmt::format("huizhang/badge_{:02}.png", n));
        shapes.emplace_back();
        // More than half opaque counts as solid, which leaves faint edges out of the shape.
        for (const Image::Pixel& pixel : badge.pixels)
            shapes.back().push_back(pixel[3] > 128);
    }
    // Two shapes overlap by the share of their union that both cover: one shared outline covers all of it.
    for (size_t a = 0; a < shapes.size(); ++a)
        for (size_t b = a + 1; b < shapes.size(); ++b) {
            // Pixels are compared by index, which means the same place only if both images have
            // the same size.
            ASSERT_EQ(shapes[a].size(), shapes[b].size());
            int both = 0, either = 0;
            for (size_t p = 0; p < shapes[a].size(); ++p) {
                both += shapes[a][p] && shapes[b][p];
                either += shapes[a][p] || shapes[b][p];
            }
            // With 600 shared pixels out of 700 the share is 0.86 and passes; 650 out of 700 is
            // 0.93 and fails. The max avoids dividing by zero when both shapes are blank.
            EXPECT_LT(double(both) / std::max(either, 1), 0.9) << "badges " << a + 1 << " and " << b + 1;
        }
}

/// The pets' own parts, builds and movements, and one pet of ours.
class PetArtTest : public SourceArtTest {
protected:
    void SetUp() override
    {
        copySources({"pets", "bones/pets/rigs"});
        // Written after the copy, so that it replaces a recipes.json that came with the pets
        // folder.
        put("pets/recipes.json", R"({ "p054": { "element": "fire", "build": "bun", "main": "#ffa08a" } })");
    }
};

TEST_F(PetArtTest, APictureShowsAPetAsThePetsOwnSheetsDrawIt)
{
    put("images/page.svg", R"(<art><picture name="page.png" size="100"><reuse picture="Face/p054a.png"/></picture>
        <picture name="stage.png" size="120 100"><reuse picture="Body/p054a.png"/></picture></art>)");
    ASSERT_EQ(buildError(), "");

    const Image face = frameOf("bones/pets/faces", "Face/p054a.png");
    const Image page = decodePng(output("images/page.png"));
    // Both images are read at the same coordinates, so the page must be as large as the face. The
    // tolerance of 3 allows for small differences between two separate renderings.
    for (const int at : {20, 50, 80})
        for (int channel = 0; channel < 4; ++channel)
            EXPECT_NEAR(page.at(at, at)[channel], face.at(at, at)[channel], 3) << at;
    EXPECT_NE(decodePng(output("images/stage.png")).at(60, 70)[3], 0) << "the body stands in the middle";
    // The pet's pictures stay in its own sheets.
    EXPECT_STREQ(parseJson("", output("images/index.json"))["Face/p054a.png"].GetString(), "bones/pets/faces.plist");
    // An empty string is what output gives for a file that does not exist.
    EXPECT_EQ(output("images/Face/p054a.png"), "");
}

TEST_F(PetArtTest, ASilhouetteIsThePetsOwnShapeWithoutTheGroundOfItsFace)
{
    ASSERT_EQ(buildError(), "");
    const Image face = frameOf("bones/pets/faces", "Face/p054a.png");
    const Image shape = frameOf("bones/pets/silhouettes", "Silhouette/p054a.png");
    ASSERT_EQ(shape.width, face.width);
    ASSERT_EQ(shape.height, face.height);

    // The face is a whole card; the silhouette is the pet alone, with the card's ground see-through around it.
    const auto share = [](const Image& image) {
        // The part of all pixels that are more than half opaque, from 0 to 1.
        return double(std::ranges::count_if(image.pixels, [](const Image::Pixel& pixel) { return pixel[3] > 128; })) /
               double(image.pixels.size());
    };
    EXPECT_GT(share(face), 0.95);
    // The two bounds rule out a blank picture as well as one that still has the whole card in it.
    EXPECT_GT(share(shape), 0.2);
    EXPECT_LT(share(shape), 0.8);
    EXPECT_EQ(shape.at(shape.width / 2, shape.height / 2)[3], 255) << "the pet stands in the middle";
    // Two points near the top corners, 12 pixels in from the sides: on the card, but beside the
    // pet.
    for (const auto& [x, y] : {std::pair{12, 12}, {shape.width - 12, 12}}) {
        EXPECT_EQ(face.at(x, y)[3], 255) << x;
        EXPECT_EQ(shape.at(x, y)[3], 0) << x;
    }
    // Only its shape counts, so it holds one colour and costs the pack little.
    for (const Image::Pixel& pixel : shape.pixels)
        if (pixel[3] > 0)
            ASSERT_EQ((Image::Pixel{255, 255, 255, pixel[3]}), pixel);
}

} // namespace
} // namespace pack
