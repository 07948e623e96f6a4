/*
 * Checks small helpers for texts, queries, numbers, dates, enumerations, lists and scene objects,
 * mostly by comparing one call with one literal result. Many inputs sit on an edge: accented
 * letters, repeated keys, empty lists or amounts that a double cannot hold exactly. The last tests
 * spawn components to check binding and which singleton is the current one.
 */
#include "framework/core/extensions/ComponentExtension.h"
#include "framework/core/extensions/DateExtension.h"
#include "framework/core/extensions/EngineObjectExtension.h"
#include "framework/core/extensions/IEnumerableExtension.h"
#include "framework/core/extensions/NumberExtension.h"
#include "framework/core/extensions/StringExtension.h"
#include "framework/core/extensions/UriExtension.h"
#include "framework/core/utilities/CircularList.h"
#include "framework/core/utilities/ComponentSingleton.h"
#include "tests/support/Fixtures.h"

namespace Talvek::Utilities::Misc::ClassExtention {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Pair;
using ExtensionsTest = Testing::EngineTest;

// The values start at 1 and leave a gap, so a lookup by position cannot pass for one by value.
enum class Suit { Hearts = 1, Spades = 4 };

// The parameter only selects the overload, and its value is ignored.
constexpr auto EnumNames(Suit /*suit*/) {
    return std::array{EnumName{"Hearts", Suit::Hearts}, EnumName{"Spades", Suit::Spades}};
}

class Marker : public ComponentSingleton<Marker> {};

TEST_F(ExtensionsTest, ShapesTexts) {
    using namespace StringExtension;
    EXPECT_EQ(ConvertStringToHash("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Each pair of hexadecimal digits, in either case, becomes one byte: C3 A9 is "é" in UTF-8 and
    // 21 is "!".
    EXPECT_EQ(ConvertHashFromString("c3A921"), "é!");
    EXPECT_THROW(std::ignore = ConvertHashFromString("4g"), std::invalid_argument);
    EXPECT_EQ(FirstLetterUpper("été"), "Été");
    EXPECT_EQ(FirstLetterUpper(""), "");
    EXPECT_EQ(RemoveSpecialCharacters("é a-b_c.1"), "ab_c.1");
    EXPECT_EQ(ToAlphaNumeric("Crème brûlée!"), "Creme_brulee");
    // By default accents are folded and the space becomes an underscore. With both options off,
    // accented letters and the space are dropped instead.
    EXPECT_EQ(ToAlphaNumeric("Crème brûlée!", false, false), "Crmebrle");
    // Pieces are counted in characters and not in bytes, so the two bytes of "é" stay together.
    EXPECT_THAT(Split("éabcd", 2), ElementsAre("éa", "bc", "d"));
    // Braces mark the format letters and disappear. Each character outside them gets a backslash,
    // so the plain "m" and "s" are not read as minutes and seconds.
    EXPECT_EQ(FormatAccoladeToDisplayTsOrDt("{mm}m{ss}s"), R"(mm\mss\s)");
    EXPECT_EQ(Engine::FormatDuration(65s, FormatAccoladeToDisplayTsOrDt("dès {mm}:{ss}")), "dès 01:05");
}

TEST_F(ExtensionsTest, ReadsAndBuildsQueries) {
    // Leading question marks are skipped, and the values of a repeated key are decoded and joined
    // with a comma. A part with two equals signs, such as "c=1=2", is left out.
    EXPECT_THAT(StringExtension::ParseQueryString("??a=1&b&c=1=2&a=%C3%A9"),
                ElementsAre(Pair("a", "1,é"), Pair("b", "")));
    // This reader also splits at semicolons, leaves "%20" encoded, stops at the fragment and
    // reduces the doubled equals sign in "1==2" to one.
    EXPECT_THAT(UriExtension::DecodeQueryParameters("http://h/p?a=1;b&&c=1==2&a=%20#x=1"),
                ElementsAre(Pair("a", "1,%20"), Pair("b", ""), Pair("c", "1=2")));
    // The new value takes the place of the first "a" and the second "a" goes. New keys are added
    // at the end, before the fragment, and "b" keeps its encoding.
    EXPECT_EQ(UriExtension::BuildUrl("http://h/p?a=1&b=%2F&a=2#top", {{"a", "x y"}, {"c&", "3"}}),
              "http://h/p?a=x%20y&b=%2F&c%26=3#top");
    EXPECT_EQ(UriExtension::BuildUrl("http://h/p"), "http://h/p");
}

TEST_F(ExtensionsTest, FormatsNumbersAndDates) {
    // Counts below 10,000, negative ones included, are written out. Larger ones are cut and not
    // rounded: 10,999 gives "10K", and millions begin only at 10,000,000.
    const std::pair<std::int64_t, const char*> counts[] = {
        {-20'000, "-20,000"},  {9'999, "9,999"},    {10'999, "10K"},
        {9'999'999, "9,999K"}, {12'345'678, "12M"}, {1'234'567'890, "1,234M"},
    };
    for (const auto& [count, text] : counts) {
        EXPECT_EQ(NumberExtension::KiloFormat(count), text);
    }
    EXPECT_EQ(NumberExtension::FormatCurrency(1.159), "1.15");
    // The nearest double lies just below 1.15, so cutting its exact value after two digits would
    // give 1.14.
    EXPECT_EQ(NumberExtension::FormatCurrency(1.15), "1.15");
    EXPECT_EQ(NumberExtension::FormatCurrency(3.004, Engine::Culture("en-US")), "$3");
    EXPECT_EQ(NumberExtension::FormatCurrency(3.5, Engine::Culture("fr-FR")), "3,50\u00A0€");
    EXPECT_EQ(NumberExtension::FormatCurrencyLong(1.5), "1.5000");

    EXPECT_EQ(DateExtension::ToUnixTimestamp(Engine::DateTime::UnixEpoch() + 2500ms), 2);
    // Rounds 3.5 s up to 4, whereas the line before turns 2.5 s into 2. Cutting in both directions
    // would give 3 here.
    EXPECT_EQ(DateExtension::ToUnixTimestamp(DateExtension::FromUnixTimestamp(3.5)), 4);
}

TEST_F(ExtensionsTest, ReadsEnumerations) {
    EXPECT_EQ(StringExtension::ToEnum<Suit>("sPADES"), Suit::Spades);
    EXPECT_EQ(StringExtension::ToEnum<Suit>("4"), Suit::Spades);
    EXPECT_EQ(StringExtension::ToEnum("clubs", Suit::Hearts), Suit::Hearts);
    // No suit has the value 2, so the fallback is returned.
    EXPECT_EQ(NumberExtension::ToEnum(2, Suit::Spades), Suit::Spades);
    EXPECT_EQ(MiscExtension::Count(Suit::Hearts), 2U);
}

TEST_F(ExtensionsTest, ShufflesJoinsAndRotatesLists) {
    std::vector list{1, 2, 3, 4};
    FakeRandomProvider alwaysFirst;
    IEnumerableExtension::Shuffle(list, alwaysFirst);
    // This is the order that a shuffle from the end gives when it draws the first place each time:
    // 4,2,3,1, then 3,2,4,1, then 2,3,4,1.
    EXPECT_EQ(IEnumerableExtension::ExtendedToString(list), "2,3,4,1");
    EXPECT_EQ(IEnumerableExtension::ExtendedToString(std::optional<std::vector<int>>()), "empty");
    EXPECT_THAT((MiscExtension::ToDictionary<int, double>({{"1", 2}})), ElementsAre(Pair(1, 2.0)));

    CircularList<bool> turns{true, false};
    // The braces guarantee that the three calls run from left to right.
    EXPECT_THAT((std::array{turns.Next(), turns.Next(), turns.Next()}), ElementsAre(true, false, true));
    EXPECT_EQ(CircularList<int>().Next(), 0);
}

TEST_F(ExtensionsTest, RemovesARangeOfChildren) {
    auto& parent = Engine::Instantiate([](Engine::SceneObject& root) {
        for (const char* name : {"a", "b", "c", "d"}) {
            root.AddChild(name);
        }
    });
    // The end of the range is not part of it: places 1 and 2 go, and "d" at place 3 stays.
    EngineObjectExtension::RemoveChildren(parent, 1, 3);
    EXPECT_THAT(parent.Children(), ElementsAre(parent.Find("a"), parent.Find("d")));
}

TEST_F(ExtensionsTest, BindsWarnsOrAdds) {
    auto& owner = Spawn<Engine::Component>();
    Engine::Ref<Marker> marker;
    // With false, a missing component is only reported. Without that argument, the second call
    // adds one to the owner's object.
    ComponentExtension::Bind(owner, marker, false);
    EXPECT_EQ(log.Take("No component of type Marker where found."), 1);
    ComponentExtension::Bind(owner, marker);
    EXPECT_EQ(marker.Get(), &owner.Object().Require<Marker>());
}

TEST_F(ExtensionsTest, ThePersistentSingletonIsTheFirstAndAnyOtherTheLatest) {
    const auto persist = [](Marker& marker) { marker.isPersistant = true; };
    const Engine::Ref<Marker> first = Spawn<Marker>(persist);
    Engine::Scene::Current().Load([] {});
    // The first persistent marker survives the scene change, so a second persistent one is
    // destroyed as it appears.
    EXPECT_TRUE(Spawn<Marker>(persist).IsDestroyed());
    EXPECT_EQ(Marker::Instance(), first);

    // A marker that is not persistent becomes the current instance, even though a persistent one
    // came before it.
    const Engine::Ref<Marker> latest = Spawn<Marker>();
    EXPECT_EQ(Marker::Instance(), latest);
}

} // namespace
} // namespace Talvek::Utilities::Misc::ClassExtention
