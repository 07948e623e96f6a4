#include "engine/base/Json.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(Json, ADocumentIsWrittenBackAsItWasRead) {
    const std::string json =
        R"({"z":[1,2.0,0.1,1e+100,9007199254740993,null,true,[],{}],"a":"é😀 \"q\" \\ \n\u0001","":{"k":-1}})";
    EXPECT_EQ(WriteJson(ParseJson(json)), json);
}

TEST(Json, ALargeObjectKeepsItsOrderThroughAnErase) {
    ValueMap map;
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
    const std::string deep = std::string(200'000, '[') + std::string(200'000, ']');
    for (const std::string& json : std::vector<std::string>{"", "{", "[1,]", "{} x", "\"\xFF\"", "1e999", deep}) {
        EXPECT_THROW((void)ParseJson(json), ValueError) << json.substr(0, 20);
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
    EXPECT_EQ(Value(0.1F).AsDouble(), 0.1);
    EXPECT_TRUE(Value("TRUE").AsBool());
    EXPECT_EQ(Value(false).AsString(), "False");
    EXPECT_TRUE(Value(3)["missing"]["deeper"].IsNull());

    for (const Value& value : ValueList{nullptr, "4x", 1e30, ValueList{}}) {
        EXPECT_THROW((void)value.AsInteger(), ValueError) << value.ToString();
    }
}

} // namespace
} // namespace Engine
