// Sheet cell parsers: splitting, maps and vectors, whole-or-nothing failures, and numbers read in the C
// locale even when the process runs under a locale with a decimal comma.
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/SheetGenCommonFunc.h"

namespace {

using S = SheetGenCommonFunc;

// A cell splits into entries at the first separator and each entry into key and value at the
// second. A side that is left out becomes 0 for numbers and empty for text, so "3" gives {3, 0}
// and ":5" gives {0, 5}.
TEST(SheetCellParsers, Maps) {
    EXPECT_EQ(S::GetDictIntInt("1:10;2:20", ';', ':'), (std::map<int, int>{{1, 10}, {2, 20}}));
    EXPECT_EQ(S::GetDictIntInt(":5", ';', ':'), (std::map<int, int>{{0, 5}}));
    EXPECT_EQ(S::GetDictIntInt("3", ';', ':'), (std::map<int, int>{{3, 0}}));
    // Blanks around a number and a leading plus are accepted, and a third part such as 99 is
    // ignored.
    EXPECT_EQ(S::GetDictIntInt(" -4 :+7:99", ';', ':'), (std::map<int, int>{{-4, 7}}));
    EXPECT_EQ(S::GetDictStringString("a:x;b", ';', ':'),
              (std::map<std::string, std::string>{{"a", "x"}, {"b", ""}}));
    EXPECT_EQ(S::GetDictIntFloat("1:0.5", ';', ':'), (std::map<int, float>{{1, 0.5f}}));
    EXPECT_EQ(S::GetDictStringInt("hp:3;mp", ';', ':'), (std::map<std::string, int>{{"hp", 3}, {"mp", 0}}));
    EXPECT_EQ(S::GetDictIntString("2:two", ';', ':'), (std::map<int, std::string>{{2, "two"}}));
    EXPECT_EQ(S::GetDictStringFloat("s:1e2", ';', ':'), (std::map<std::string, float>{{"s", 100.0f}}));
}

TEST(SheetCellParsers, ListsAndVectors) {
    EXPECT_EQ(S::GetListInt("1,2,3", ','), (std::vector<int>{1, 2, 3}));
    // The marker is how a cell states an empty int list; empty text throws instead, while a text
    // list reads it as one empty element.
    EXPECT_TRUE(S::GetListInt(S::EmptyListMarker, ',').empty());
    EXPECT_EQ(S::GetListString("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(S::GetListString("a,,b,", ','), (std::vector<std::string>{"a", "", "b", ""}));
    EXPECT_EQ(S::GetListFloat("0.25,-1", ','), (std::vector<float>{0.25f, -1.0f}));

    // The empty piece between the two semicolons is skipped, which leaves two vectors rather than
    // three.
    const auto v2 = S::GetListVector2("1,2;;3,4", ';', ',');
    ASSERT_EQ(v2.size(), 2u);
    EXPECT_EQ(v2[0].x, 1);
    EXPECT_EQ(v2[1].y, 4);
    // Components past the ones the vector needs are ignored, here the 9; too few of them throw.
    const engine::Vector3 v3 = S::GetVector3("0.5,1,0,9", ',');
    EXPECT_EQ(v3.x, 0.5f);
    EXPECT_EQ(v3.y, 1.0f);
    EXPECT_EQ(v3.z, 0.0f);
    EXPECT_EQ(S::GetVector4("1,2,3,4", ',').w, 4.0f);
    EXPECT_EQ(S::GetListVector4("1,2,3,4;5,6,7,8", ';', ',').size(), 2u);
}

TEST(SheetCellParsers, FailuresGiveNoPartialResult) {
    EXPECT_THROW(S::GetDictIntInt("1:2;1:3", ';', ':'), std::invalid_argument);
    EXPECT_THROW(S::GetListVector3("1,2;;3,4", ';', ','), std::invalid_argument);
    EXPECT_THROW(S::GetListInt("", ','), std::invalid_argument);
    EXPECT_THROW(S::GetListInt("1,x", ','), std::invalid_argument);
    EXPECT_THROW(S::GetListInt("1,2.5", ','), std::invalid_argument);
    EXPECT_THROW(S::GetListInt("99999999999", ','), std::invalid_argument);
    EXPECT_THROW(S::GetVector2("1", ','), std::invalid_argument);
    EXPECT_THROW(S::GetDictIntInt("a:1", ';', ':'), std::invalid_argument);
    // Unlike a number left out of a map entry, an empty list element is not read as zero.
    EXPECT_THROW(S::GetListFloat("1,,2", ','), std::invalid_argument);
}

struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(SheetCellParsers, NumbersUseTheCLocale) {
    // A decimal comma in the C++ global locale and, when the machine has one, in the C locale too; the
    // parse must follow neither.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    const char* commaLocales[] = {"de_DE.UTF-8", "fr_FR.UTF-8", "de_DE", "ru_RU.UTF-8"};
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) break;
    // A locale built with an extra facet has no name, so making it global leaves the C locale
    // chosen above in place. The locale owns the facet and deletes it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    EXPECT_EQ(S::GetListFloat("1.5;2", ';'), (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(S::GetDictStringFloat("a:0.75", ';', ':').at("a"), 0.75f);
    // The separator is a semicolon, so "1,5" is one element; a parser that followed the comma
    // locale would accept it as 1.5.
    EXPECT_THROW(S::GetListFloat("1,5", ';'), std::invalid_argument);
    std::locale::global(previous);
    // This comes last because setting a named C++ global locale also sets the C locale.
    std::setlocale(LC_ALL, before.c_str());
}

}  // namespace
