/*
 * Checks the JSON functions against each other and against exact text: what is parsed must be
 * written back the same, compacting must agree with parsing and writing, and splitting must leave
 * values untouched. Bad input has to surface as ValueError in each of the readers. The last test
 * covers the conversions of Value, on which the parsed tree rests.
 */
#include "engine/base/Json.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Json, ADocumentIsWrittenBackAsItWasRead) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so integers need a type of their
    // own, and 2.0 must not shrink to 2. The key z before a shows that members are not sorted.
    const std::string json =
        R"({"z":[1,2.0,0.1,1e+100,9007199254740993,null,true,[],{}],"a":"é😀 \"q\" \\ \n\u0001","":{"k":-1}})";
    EXPECT_EQ(WriteJson(ParseJson(json)), json);
}

TEST(Json, ALargeObjectKeepsItsOrderThroughAnErase) {
    ValueMap map;
    // The keys go in from 40 down to 1, so neither a sorted nor a hashed map would pass. Erasing
    // 39 must close the gap, and assigning to 38 must leave it in its place.
    for (int number = 40; number > 0; --number) {
        map[std::to_string(number)] = number;
    }
    map.erase("39");
    map.insert_or_assign("38", "changed");

    EXPECT_TRUE(WriteJson(map).starts_with(R"({"40":40,"38":"changed","37":37,)"));
    EXPECT_EQ(map.at("1"), Value(1));
    EXPECT_FALSE(map.contains("39"));
}

TEST(Json, BadInputIsAnErrorAndNoCrash) {
    // A parser that recurses without a depth limit would run out of stack on 200,000 open
    // brackets.
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& json : std::vector<std::string>{"", "{", "[1,]", "{} x", "\"\xFF\"", "1e999", deep}) {
        EXPECT_THROW((void)ParseJson(json), ValueError) << json.substr(0, 20);
    }
}

TEST(Json, CompactingWritesWhatATreeWould) {
    const std::string json = R"( { "z" : [ 1 , 2.50, 1e2, -0, 18446744073709551615, "é\u0041", { } ] , "a" : null } )";
    EXPECT_EQ(CompactJson(json), WriteJson(ParseJson(json)));
    EXPECT_THROW((void)CompactJson(std::string(100, '[') + std::string(100, ']')), ValueError);
}

TEST(Json, AnObjectSplitsIntoItsMembersWhateverTheirValuesHold) {
    // Keys come back unescaped, but values stay raw text that is not checked: 1e999 and [} pass
    // here. Brackets and commas inside a string must not end a value.
    const auto members = SplitJsonObject(R"( {"a": 1e999 , "b\"": {"x": [1, "],}"]}, "c":"\"}", "d": [}, "e": 1.0} )");

    using Members = std::vector<std::pair<std::string, std::string_view>>;
    EXPECT_EQ(members,
              (Members{{"a", "1e999"}, {"b\"", R"({"x": [1, "],}"]})"}, {"c", R"("\"}")"}, {"d", "[}"}, {"e", "1.0"}}));
    EXPECT_TRUE(SplitJsonObject(" {} ").empty());
    for (const std::string json :
         {"", "[]", "{", R"({"a"})", R"({"a":})", R"({"a":1,})", R"({"a":1} x)", R"({"a":"1})"}) {
        EXPECT_THROW((void)SplitJsonObject(json), ValueError) << json;
    }
}

TEST(Json, ATextFromOutsideMayTakeOnlyAFewTimesItsSizeInMemory) {
    // Records and texts, as a document of content holds them, down to the shortest.
    for (const std::string_view record :
         {R"({{"Id":{},"Label":"Name it","ImageFileName":"{}.jpg","Answers":["FOX"]}},)",
          R"({{"Id":{},"ImageFileName":"{}.jpg","Answers":["OX"]}},)"}) {
        std::string records = "[";
        for (int question = 0; question < 20'000; ++question) {
            records += fmt::format(fmt::runtime(record), question, std::string(16, 'f'));
        }
        // Each record ends in a comma, and the last one is overwritten by the closing bracket.
        records.back() = ']';
        EXPECT_EQ(ParseOutsideJson(records).AsList().size(), 20'000U) << record;
    }

    // Two or three bytes of text here become a whole Value, so the tree grows far larger than its
    // source. ParseJson accepts that, ParseOutsideJson must not.
    for (const std::string_view padding : {"0,", "[],", "{},", "\"\","}) {
        std::string json = "[";
        for (int each = 0; each < 200'000; ++each) {
            json += padding;
        }
        json += "0]";
        EXPECT_NO_THROW((void)ParseJson(json));
        EXPECT_THROW((void)ParseOutsideJson(json), ValueError) << padding;
    }
}

TEST(Json, WhatJsonCannotHoldIsStillWrittenReadably) {
    const Value read = ParseJson(WriteJson(ValueList{"a\xFF", -std::numeric_limits<double>::infinity()}));

    EXPECT_EQ(read.AsList()[0].AsString(), "a\uFFFD");
    EXPECT_EQ(read.AsList()[1].AsDouble(), -std::numeric_limits<double>::infinity());
}

TEST(Value, ConvertsWhereThatMakesSense) {
    EXPECT_EQ(Value(" 42 ").AsInteger(), 42);
    EXPECT_EQ(Value(2.5).AsInteger(), 2);
    // Plain widening of 0.1F gives about 0.1000000015, which is not equal to 0.1.
    EXPECT_EQ(Value(0.1F).AsDouble(), 0.1);
    EXPECT_TRUE(Value("TRUE").AsBool());
    EXPECT_EQ(Value(false).AsString(), "False");
    // Indexing something that is no map gives null, and so does indexing null, so a chain of keys
    // needs no checks in between.
    EXPECT_TRUE(Value(3)["missing"]["deeper"].IsNull());

    for (const Value& value : ValueList{nullptr, "4x", 1e30, ValueList{}}) {
        EXPECT_THROW((void)value.AsInteger(), ValueError) << value.ToString();
    }
}

} // namespace
} // namespace Engine
