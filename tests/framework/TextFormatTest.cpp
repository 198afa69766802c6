// The shared text helpers: placeholder filling, replacing, list splitting and whole-number parsing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "common/TextFormat.h"
#include "rewards/MMORequestBase.h"

namespace {

TEST(TextFormatTest, FillReplacesNumberedMarksInOnePass) {
    struct Case {
        const char* format;
        std::vector<std::string> args;
        const char* filled;
    };
    const Case cases[] = {
        {"{0}_{1}", {"a", "b"}, "a_b"},
        {"{1}{0}{1}", {"x", "y"}, "yxy"},  // any order, every occurrence
        {"no marks", {"x"}, "no marks"},   // a format without the mark is left whole, never an error
        {"{0} and {1}", {"x"}, "x and {1}"},  // a mark without an argument stays
        {"{0}", {}, "{0}"},
        {"{{0}}", {"x"}, "{x}"},            // other braces stay around a mark
        {"{a}{}{-1}{ 0}{0", {"x"}, "{a}{}{-1}{ 0}{0"},
        {"{00}{10}", {"x"}, "x{10}"},
        {"{99999999999999999999}", {"x"}, "{99999999999999999999}"},
        {"{0}", {"{0}{1}"}, "{0}{1}"},     // a filled-in value is not read for marks
        {"", {"x"}, ""},
        {"100%", {"x"}, "100%"},
    };
    for (const Case& c : cases) {
        std::string got;
        switch (c.args.size()) {
            case 0: got = text::Fill(c.format, {}); break;
            case 1: got = text::Fill(c.format, {c.args[0]}); break;
            default: got = text::Fill(c.format, {c.args[0], c.args[1]}); break;
        }
        EXPECT_EQ(got, c.filled) << c.format;
    }
    // The reward service's keys fill their parts the same way, whatever the parts hold.
    EXPECT_EQ(MMORequestBase::TwoPartKey("{1}", "b"), "{1}_b");
    EXPECT_EQ(MMORequestBase::TwoPartKey("", ""), "_");
}

TEST(TextFormatTest, ReplaceAllReplacesEveryPieceLeftToRight) {
    EXPECT_EQ(text::ReplaceAll("Skin(Clone)(Clone)", "(Clone)", ""), "Skin");
    EXPECT_EQ(text::ReplaceAll("aaa", "a", "aa"), "aaaaaa");  // what was put in is not searched again
    EXPECT_EQ(text::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_EQ(text::ReplaceAll("abc", "d", "x"), "abc");
}

TEST(TextFormatTest, SplitCutsAtTheSeparatorAndTrimsEachPiece) {
    using List = std::vector<std::string>;
    EXPECT_EQ(text::Split(""), List{});
    EXPECT_EQ(text::Split("1"), List{"1"});
    EXPECT_EQ(text::Split(" 1 ,\t2\r\n, 3"), (List{"1", "2", "3"}));
    EXPECT_EQ(text::Split(",,"), (List{"", "", ""}));
    EXPECT_EQ(text::Split("a b;c", ';'), (List{"a b", "c"}));
}

TEST(TextFormatTest, ParseIntReadsOnlyAWholeDecimalNumber) {
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"0", 0},           {"42", 42},         {"-7", -7},         {"+12", 12},
        {" \t12\r\n", 12},  {"\v-0\f", 0},      {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},       {"2147483648", {}}, {"-2147483649", {}},
        {"", {}},           {"   ", {}},        {"+", {}},          {"-", {}},
        {"+-3", {}},        {"--1", {}},        {"++1", {}},        {"1.5", {}},
        {"2e3", {}},        {"0x10", {}},       {"1,000", {}},      {"1 2", {}},
        {"12abc", {}},      {"abc", {}},
    };
    for (const auto& [textValue, expected] : cases) EXPECT_EQ(text::ParseInt(textValue), expected) << '"' << textValue << '"';
}

}  // namespace
