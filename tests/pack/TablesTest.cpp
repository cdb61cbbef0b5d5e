/*
 * Tests how table and text sources become JSON, and whether the checker's rules catch bad rows.
 * readTables takes all sources at once, so that one may use another's names, and throws a
 * SourceError with file and line on a fault. The text test runs a build step on folders of its
 * own; the rules test breaks a copy of the real pack's tables, one place at a time.
 */
#include "engine/base/Files.h"
#include "tests/support/Sandbox.h"
#include "tools/pack/Disk.h"
#include "tools/pack/check/PackedTables.h"
#include "tools/pack/tables/TableSource.h"
#include "tools/pack/tables/TablesStep.h"
#include "tools/pack/tables/WhereToGet.h"

#include <gmock/gmock.h>

namespace pack {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::StrEq;
using testing::ThrowsMessage;

TEST(TableSource, ComputesRowsFromLoopsDefaultsAndOtherTables)
{
    // A row's name stands for its first cell, so First + 4 is 5 and replaces the default of 10 *
    // 2. Row 2 has half = 1 and hp 10, row 3 has half = 1.5 and hp 15. The constant Last comes
    // from the second source, and a backslash continues a row on the next line.
    const Tables tables = readTables({{"data/a.table", R"(
        table pets   # a comment
        columns id name _size
        with hp=10*_size  next=Last
        First: 1 "7" 2  hp=(First + 4)
        for n in 2..3
          let half=n/2
          n "pet #{n:02}" \
            half
        end
        table big
        columns pet
        each pets if _size > 1
          id
        end)"},
                                      {"data/b.table", "const Last=9"}});
    // The column _size can be used in expressions but is not written out, and the quoted "7" stays
    // a string.
    EXPECT_EQ(tableJson(tables.at("pets")), R"([
{"id":1,"name":"7","hp":5,"next":9},
{"id":2,"name":"pet #02","hp":10,"next":9},
{"id":3,"name":"pet #03","hp":15,"next":9}
]
)");
    // The sizes are 2, 1 and 1.5, so the condition _size > 1 leaves out pet 2.
    EXPECT_EQ(tableJson(tables.at("big")), "[\n{\"pet\":1},\n{\"pet\":3}\n]\n");
}

TEST(TableSource, NamesTheLineAndReasonOfAFault)
{
    // Each message starts with the line at fault. A loop without an end is reported where it
    // begins, not at the end of the file.
    const std::pair<const char*, const char*> kCases[] = {
        {"1 2", "1: a row stands before the first table"},
        {"table a\ncolumns x\n\n1 2", "4: the row has more than 1 cells"},
        {"table a\ncolumns x\nfor n in 1..2\n  Wicket\nend", "4: there is no variable \"Wicket\""},
        {"table a\ncolumns x\n1 x=2", "3: the row gives x twice"},
        {"table a\ncolumns x\n\"open", "3: a quote is not closed"},
        {"table a\ntable a", "2: there is a table a already"},
        {"const A=1\ntable a\nA: 2", "3: the name A is taken"},
        {"table a\nfor n in 1..2", "2: the loop has no end"},
        {"table a\neach a\nend", "2: there is no earlier table a"},
    };
    for (const auto& [source, fault] : kCases) {
        const std::vector<TableSource> sources{{"data/a.table", source}};
        EXPECT_THAT([&] { readTables(sources); },
                    ThrowsMessage<SourceError>(StrEq(std::string("Resources/data/a.table:") + fault)));
    }
}

TEST(TableSource, FindsWhereToGetFromTheDropsOfTheSameKind)
{
    // The item is kind 3 with id 5. Level 1001 drops id 5 of kind 4 and must not count, while 1002
    // does. Both rows of Rift_raid lead to layer 2, which is listed once.
    Tables tables = readTables({{"data/a.table", R"(
        table data_item
        id=5
        table level_list
        columns ID Drop_type_02 Drop_id_02
        1001 4 5
        1002 3 5
        table Rift_raid
        for difficulty in 1..2
          Layer_1=2 Drop_type_01=3 Drop_id_01=5
        end
        table Plant_setting
        Item01_id=5)"}});
    addWhereToGet(tables);
    // Places without a source are filled with -1.
    EXPECT_THAT(tableJson(tables.at("data_item")), HasSubstr(R"("dungeon_1":2,"dungeon_2":1002,"dungeon_3":-1,)"));
    EXPECT_EQ(tables.at("data_item")[0].number("map"), 1);
}

TEST(TextSource, MergesACategoryAndRefusesARepeatedId)
{
    // These folder names already end in a slash, so paths are appended without one.
    const Folders folders{Sandbox::current().makeFolder("source"), Sandbox::current().makeFolder("out"), {}};
    // Each call makes a new Build, so the second run reads the sources afresh.
    const auto build = [&] {
        Build run(folders);
        buildTexts(run);
    };
    storeFile(folders.source + "string/tips.json", R"({"a": "One"})");
    // Comments and a trailing comma are accepted in a source; the output is strict JSON without
    // them.
    storeFile(folders.source + "string/tips/more.json", "{ // a comment\n\"b\": \"Two\\n\",\n}");
    build();
    EXPECT_EQ(loadFile(folders.output + "string/tips.json"),
              "[\n{\"id\":\"a\",\"text\":\"One\"},\n{\"id\":\"b\",\"text\":\"Two\\n\"}\n]\n");

    // An id may stand only once in a category, whichever file holds it, and the message names both
    // places.
    storeFile(folders.source + "string/tips/other.json", "{\n\"b\": \"Again\"}");
    EXPECT_THAT(build, ThrowsMessage<SourceError>(HasSubstr("other.json:2: b is in string/tips/more.json already")));
}

TEST(TableRules, NoticeABrokenRowOfTheRealTables)
{
    // In the copied file, the text in sound is replaced by the one in broken, and the rules must
    // then report fault.
    const struct {
        std::string file, sound, broken, fault;
    } kCases[] = {
        {"data/data_pet.json", R"("skill_big":201)", R"("skill_big":299)", "skill_big 299 has no row in data_skill"},
        {"data/PVP_shop.json", R"("Item_type":4,"Id":37)", R"("Item_type":5,"Id":0)",
         "Id 0 is nothing of award kind 5"},
        {"data/data_item.json", R"({"id":30,)", R"({"id":90,)", "id must run from 1 without gaps"},
        {"data/level_list.json", R"("ID":2004)", R"("ID":2005)", "follow 2003"},
        {"data/data_pet.json", R"("p-001a_text")", R"("p-001a_text","hatch":1)", "row 0 must not come from eggs"},
        {"data/clip_tiem.json", R"("pet":1,)", R"("pet":0,)", "no soul stone may summon row 0"},
        {"data/level_list.json", R"("Num_01":300)", R"("Num_01":250)", "1001 must pay for a draw"},
        {"data/dailymission.json", R"("exp_num":40)", R"("exp_num":61)", "can skip level 5"},
        {"string/level_text.json", "level003_name", "other", "has no text \"level003_name\""},
        {"string/tips.json", "Opens at level %d", "Opens at level %s", "tips_118 must take 1 numbers"},
    };
    // The rules run on a copy, so the real pack is only read.
    const std::string folder = Sandbox::current().makeFolder("broken");
    for (const char* part : {"data/", "string/"}) {
        const std::string from = engine::files::packRoot() + part;
        const std::string to = folder + part;
        for (const std::string& file : listFiles(from))
            storeFile(to + file, loadFile(from + file).value_or(""));
    }
    for (const auto& [file, sound, broken, fault] : kCases) {
        const std::string text = loadFile(folder + file).value_or("");
        // Only the first match is replaced, in a copy of the text. If the real table no longer
        // holds the text, find gives npos and replace throws, so such a case can't pass unnoticed.
        storeFile(folder + file, std::string(text).replace(text.find(sound), sound.size(), broken));
        Checker checker(folder);
        for (const auto rule : {checkTableReferences, checkTableAssumptions, checkTableTexts})
            rule(checker);
        // One broken value may upset several rules, so other faults beside the expected one are
        // allowed.
        EXPECT_THAT(checker.faults(), Contains(HasSubstr(fault)));
        // Puts the file right again, so that the next case has a single fault.
        storeFile(folder + file, text);
    }
}

} // namespace
} // namespace pack
