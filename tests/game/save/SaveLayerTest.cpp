// The save layer on toy classes of a registry of the test's own: identity,
// the closed list of classes, tolerant and strict reading, recovery.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/SaveClassBuilder.h"
#include "game/save/SaveEnum.h"
#include "game/save/SaveFormatError.h"
#include "game/save/SaveReader.h"
#include "game/save/SaveTypeRegistry.h"
#include "game/save/SaveWriter.h"

namespace toy {

// The numbers are spelled out because a save may hold a number instead of a name: 2 has to read as
// Blue.
enum class Colour { Red = 0, Green = 1, Blue = 2 };

// The virtual destructor makes the type polymorphic, which the tests' dynamic_cast needs to tell a
// Circle from a Square behind a Shape pointer.
struct Shape {
    virtual ~Shape() = default;
    std::string Name = "shape";
};
struct Circle : Shape {
    float Radius = 1.0f;
};
struct Square : Shape {
    int Side = 2;
};
// Lives by value inside Holder, so no shared pointer can be handed out for it and a reference to
// its id has to fail.
struct Gear {
    int Size = 3;
};
// Has no tie to Shape, which makes it the class to name where a field has to refuse what the text
// offers.
struct Unrelated {
    int X = 0;
};
// Brings together shared pointers, a list, a value object, a number and an enumeration. Count and
// Tint start away from zero, so a member left alone can be told from one that was cleared.
struct Holder {
    std::shared_ptr<Shape> First;
    std::shared_ptr<Shape> Second;
    std::vector<std::shared_ptr<Shape>> All;
    Gear Cog;
    int Count = 7;
    Colour Tint = Colour::Green;
    std::shared_ptr<Unrelated> Other;
};
// Reads its members one by one: a bad value skips only that member.
struct Tolerant {
    // The starting values differ from what the tests write, so 1, b or a lone 9 afterwards means
    // that the member was skipped.
    int A = 1;
    std::string B = "b";
    std::vector<int> C{9};
    std::shared_ptr<Shape> D;
    std::shared_ptr<Shape> E;
};
// Made by its constructor from the member "Id".
struct Built {
    // With this constructor there is no default one, so the reader cannot make the object first
    // and fill it later; it needs the factory given to Construct.
    explicit Built(int id) : Id(id) {}
    int Id;
    std::string Label = "none";
};

}  // namespace toy

namespace canopy {
// A specialization has to be declared before its first use, so this stands ahead of the test class
// that registers Tint.
template <> struct SaveEnum<toy::Colour> {
    static constexpr const char* TYPE_NAME = "Toy.Colour, Toy";
    static std::string_view Name(toy::Colour value) {
        switch (value) {
            case toy::Colour::Red: return "Red";
            case toy::Colour::Green: return "Green";
            case toy::Colour::Blue: return "Blue";
        }
        // Reached for a value that is no enumerator, such as a cast 5; the name is then empty.
        return {};
    }
    // Compares against the result of Name, so the spellings stay in one place. bLuE gives Blue,
    // while Purple matches none of the three and gives nullopt, and the read then ends in a
    // SaveFormatError.
    static std::optional<toy::Colour> FromName(std::string_view name) {
        for (auto value : {toy::Colour::Red, toy::Colour::Green, toy::Colour::Blue})
            if (EqualsIgnoringCase(Name(value), name)) return value;
        return std::nullopt;
    }
};
}  // namespace canopy

namespace {

using namespace canopy;
using namespace toy;

class SaveLayerTest : public ::testing::Test {
protected:
    // The registry is a member, so each test starts with a list of just these classes. One that is
    // absent, such as Toy.Triangle, is refused when a text names it.
    SaveLayerTest() {
        // Being abstract, Toy.Shape may be the type of a field but not the class of an object in
        // the text.
        SaveClassBuilder<Shape>(registry, "Toy.Shape", "Toy").Abstract().Field("Name", &Shape::Name);
        SaveClassBuilder<Circle>(registry, "Toy.Circle", "Toy").Base<Shape>().Field("Radius", &Circle::Radius);
        SaveClassBuilder<Square>(registry, "Toy.Square", "Toy").Base<Shape>().Field("Side", &Square::Side);
        SaveClassBuilder<Gear>(registry, "Toy.Gear", "Toy").Field("Size", &Gear::Size);
        SaveClassBuilder<Unrelated>(registry, "Toy.Unrelated", "Toy").Field("X", &Unrelated::X);
        // Members are written in the order of these calls, and tests compare whole pieces of text,
        // so moving First or Second would break a literal.
        SaveClassBuilder<Holder>(registry, "Toy.Holder", "Toy")
            .Field("First", &Holder::First)
            .Field("Second", &Holder::Second)
            .Field("All", &Holder::All)
            .Field("Cog", &Holder::Cog)
            .Field("Count", &Holder::Count)
            .Field("Tint", &Holder::Tint)
            .Field("Other", &Holder::Other);
        // An error in one member is logged and that member skipped. The classes registered without
        // RecoverMemberErrors fail the read instead.
        SaveClassBuilder<Tolerant>(registry, "Toy.Tolerant", "Toy")
            .RecoverMemberErrors()
            .Field("A", &Tolerant::A)
            .Field("B", &Tolerant::B)
            .Field("C", &Tolerant::C)
            .Field("D", &Tolerant::D)
            .Field("E", &Tolerant::E);
        // Id is named twice: Construct takes it as an argument, with -1 if the text lacks it, and
        // Field makes the writer put it out. Without the Field a written copy would come back with
        // -1.
        SaveClassBuilder<Built>(registry, "Toy.Built", "Toy")
            .Construct({"Id"}, [](ConstructorArguments& arguments) { return std::make_shared<Built>(arguments.Get<int>("Id", -1)); })
            .Field("Id", &Built::Id)
            .Field("Label", &Built::Label);
    }

    // Writes through a plain pointer, so a test can keep its object on the stack. Take hands over
    // the text and therefore comes last.
    template <class T> std::string Write(const T& object) {
        SaveWriter writer(registry, false);
        writer.WritePointer(&object);
        return writer.Take();
    }
    // T is the class expected at the root, so the text may leave out the root's $type; naming
    // another class there is refused.
    template <class T> std::shared_ptr<T> Read(const std::string& text) {
        SaveReader reader(registry, text, nullptr);
        return reader.ReadRoot<T>();
    }

    SaveTypeRegistry registry;
};

// The search moves on by one character after a hit, so overlapping hits count too: aa occurs twice
// in aaa.
std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// Ids are handed out in the order of writing, 1 for the holder and 2 for the circle. The circle
// sits in three places, so one full object and two references are expected, from Second and from
// the list.
TEST_F(SaveLayerTest, ASharedObjectIsWrittenOnceAndReadBackAsOneObject) {
    Holder holder;
    auto circle = std::make_shared<Circle>();
    circle->Radius = 4.5f;
    circle->Name = "ring";
    holder.First = circle;
    holder.Second = circle;
    holder.All = {std::make_shared<Square>(), circle};

    const std::string text = Write(holder);
    EXPECT_EQ(Occurrences(text, R"("$type":"Toy.Circle, Toy")"), 1u) << text;
    EXPECT_EQ(Occurrences(text, R"("$ref")"), 2u) << text;
    EXPECT_NE(text.find(R"({"$id":"1","$type":"Toy.Holder, Toy","First":{"$id":"2","$type":"Toy.Circle, Toy","Name":"ring","Radius":4.5},"Second":{"$ref":"2"})"),
              std::string::npos)
        << text;

    const auto back = Read<Holder>(text);
    ASSERT_TRUE(back && back->First);
    // Compares addresses, since two separate circles with equal members would mean that the
    // sharing was lost.
    EXPECT_EQ(back->First.get(), back->Second.get());
    ASSERT_EQ(back->All.size(), 2u);
    EXPECT_EQ(back->All[1].get(), back->First.get());
    ASSERT_NE(dynamic_cast<Square*>(back->All[0].get()), nullptr);
    auto* ring = dynamic_cast<Circle*>(back->First.get());
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->Radius, 4.5f);
    EXPECT_EQ(ring->Name, "ring") << "members of the base class come along";
}

// First and Second are null and use up no id, so the empty list gets 2 and the gear 3. An empty
// list is still written in full, with its type and $values.
TEST_F(SaveLayerTest, CollectionsAndValuesHaveTheirForms) {
    Holder holder;
    holder.Tint = Colour::Blue;
    holder.Cog.Size = 11;
    const std::string text = Write(holder);
    EXPECT_NE(text.find(R"("All":{"$id":"2","$type":"System.Collections.Generic.List`1[[Toy.Shape, Toy]], System.Private.CoreLib","$values":[]})"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(R"("Cog":{"$id":"3","$type":"Toy.Gear, Toy","Size":11})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Tint":"Blue")"), std::string::npos) << text;
    EXPECT_EQ(Read<Holder>(text)->Cog.Size, 11);
}

TEST_F(SaveLayerTest, EnumerationsReadByNameWithoutCaseOrByNumber) {
    const struct {
        const char* value;
        Colour expected;
    } cases[] = {{R"("Blue")", Colour::Blue}, {R"("bLuE")", Colour::Blue}, {"0", Colour::Red}, {"2", Colour::Blue}};
    // Strings bring their own quotes and numbers stand bare, so the value can be pasted in as it
    // is.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const auto back = Read<Holder>(std::string(R"({"$type":"Toy.Holder, Toy","Tint":)") + c.value + "}");
        EXPECT_EQ(back->Tint, c.expected);
    }
    EXPECT_THROW(Read<Holder>(R"({"Tint":"Purple"})"), SaveFormatError);
}

TEST_F(SaveLayerTest, AbsentMembersKeepConstructorValuesAndUnknownOnesAreSkipped) {
    // The unknown member holds nested data and stands before Count, so Count reads as 3 only if
    // all of it was skipped.
    const auto back = Read<Holder>(R"({"$id":"1","$type":"Toy.Holder, Toy","Unknown":{"deep":[1,{"x":2}]},"Count":3})");
    EXPECT_EQ(back->Count, 3);
    EXPECT_EQ(back->Tint, Colour::Green);
    EXPECT_EQ(back->Cog.Size, 3);
    EXPECT_EQ(back->First, nullptr);
    // Metadata only counts at the start of an object.
    EXPECT_EQ(Read<Holder>(R"({"Count":4,"$type":"Toy.Nothing, Toy"})")->Count, 4);
    // Names are found also in another case, and a plain array serves as a list.
    const auto loose = Read<Holder>(R"({"count":5,"all":[{"$type":"Toy.Square, Toy","Side":6}]})");
    EXPECT_EQ(loose->Count, 5);
    ASSERT_EQ(loose->All.size(), 1u);
    EXPECT_EQ(static_cast<Square&>(*loose->All[0]).Side, 6);
}

TEST_F(SaveLayerTest, UnknownOrUnfittingClassesFailTheRead) {
    // The texts are valid JSON; what fails is the class that is named or referred to. The type of
    // the error matters, because a recovering class lets a SaveTypeError through.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"unknown class", R"({"$type":"Toy.Holder, Toy","First":{"$type":"Toy.Triangle, Toy"}})"},
        {"class of the wrong module", R"({"$type":"Toy.Holder, Toy","First":{"$type":"Toy.Circle, Other"}})"},
        {"class that does not derive from the field's", R"({"First":{"$type":"Toy.Unrelated, Toy","X":1}})"},
        {"a container put in a field", R"({"First":{"$type":"Toy.Holder, Toy"}})"},
        {"a root of another class", R"({"$type":"Toy.Circle, Toy"})"},
        {"a reference to an object of another class", R"({"Other":{"$id":"5","$type":"Toy.Unrelated, Toy"},"First":{"$ref":"5"}})"},
        {"a value object of another class", R"({"Cog":{"$type":"Toy.Unrelated, Toy"}})"},
        {"a collection of another type", R"({"All":{"$type":"System.Collections.Generic.List`1[[Toy.Unrelated, Toy]], System.Private.CoreLib","$values":[]}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Read<Holder>(c.text), SaveTypeError);
    }
}

TEST_F(SaveLayerTest, MalformedSavesFail) {
    // Mixes broken syntax with valid JSON that breaks the format. In the case of the shared value,
    // id 9 belongs to the gear inside the holder, so Other cannot point to it.
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"broken text", R"({"Count":)"},
        {"a value of the wrong kind", R"({"Count":"seven"})"},
        {"a fraction for a whole number", R"({"Count":2.5})"},
        {"a reference to an unknown id", R"({"First":{"$ref":"77"}})"},
        {"a reference with members", R"({"Other":{"$id":"5","$type":"Toy.Unrelated, Toy"},"First":{"$ref":"5","X":1}})"},
        {"an abstract class", R"({"First":{"$type":"Toy.Shape, Toy"}})"},
        {"a shared reference to a value", R"({"Cog":{"$id":"9","Size":1},"Other":{"$ref":"9"}})"},
        {"a collection without values", R"({"All":{"$id":"3"}})"},
        {"text after the root", R"({"Count":1} {})"},
        {"a string for an object", R"({"First":"circle"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_THROW(Read<Holder>(c.text), SaveFormatError);
    }
}

TEST_F(SaveLayerTest, IdsOfAnyFormReferToTheirObjects) {
    // Ids are labels, not positions: 4000000000 does not fit a signed 32-bit number, 007 has
    // leading zeros, first is no number at all, and 12 comes without quotes.
    for (const char* id : {"\"4000000000\"", "\"16777215\"", "\"first\"", "\"007\"", "12"}) {
        SCOPED_TRACE(id);
        const std::string text = std::string(R"({"First":{"$id":)") + id + R"(,"$type":"Toy.Square, Toy","Side":9},"Second":{"$ref":)" +
                                 id + "}}";
        const auto back = Read<Holder>(text);
        ASSERT_TRUE(back->First);
        EXPECT_EQ(back->First.get(), back->Second.get());
    }
}

TEST_F(SaveLayerTest, ConstructorArgumentsComeFromMembersOfTheSameName) {
    // Label stands before ID, yet the constructor needs the id, so the reader has to look ahead
    // before it makes the object and must not lose Label on the way.
    const auto back = Read<Built>(R"({"$id":"1","$type":"Toy.Built, Toy","Label":"first","ID":42})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Id, 42) << "found after other members, case ignored";
    EXPECT_EQ(back->Label, "first");
    EXPECT_EQ(Read<Built>(R"({"Label":"x"})")->Id, -1) << "an absent argument takes the factory's fallback";

    Built built(8);
    built.Label = "again";
    const auto copy = Read<Built>(Write(built));
    EXPECT_EQ(copy->Id, 8);
    EXPECT_EQ(copy->Label, "again");
}

TEST_F(SaveLayerTest, ARecoveringClassSkipsOnlyTheMemberWithTheError) {
    // Has to exist before the read, as the errors logged during it are counted below.
    engine::MemoryLogSink sink;
    const auto back = Read<Tolerant>(
        R"({"$type":"Toy.Tolerant, Toy","A":"not a number","B":"kept","C":[1,"two",3],)"
        R"("D":{"$id":"7","$type":"Toy.Square, Toy","Side":"wide"},"E":{"$type":"Toy.Circle, Toy","Radius":2}})");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->A, 1) << "keeps what the constructor gave";
    EXPECT_EQ(back->B, "kept");
    EXPECT_EQ(back->C, std::vector<int>{9}) << "a half-read list is not stored";
    // The error sits in Side, but Square does not recover, so it rises to D, a member of a
    // recovering class, and the whole square is dropped.
    EXPECT_EQ(back->D, nullptr);
    ASSERT_TRUE(back->E);
    EXPECT_EQ(static_cast<Circle&>(*back->E).Radius, 2.0f);
    // One entry each for A, C and D; the list counts once, as a member, and not by its elements.
    EXPECT_EQ(std::count_if(sink.Entries().begin(), sink.Entries().end(),
                            [](const engine::LogEntry& e) { return e.level == engine::LogLevel::Error && e.message == "OnError!"; }),
              3);

    // The skipped member's ids are gone: a later reference to them fails
    // (and, in a recovering member, skips that member too).
    sink.Clear();
    // The square with id 7 was given up halfway, so E finds nothing under that id and is skipped
    // in turn.
    const auto dangling = Read<Tolerant>(R"({"D":{"$id":"7","$type":"Toy.Square, Toy","Side":"wide"},"E":{"$ref":"7"}})");
    EXPECT_EQ(dangling->D, nullptr);
    EXPECT_EQ(dangling->E, nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Warning, "unknown id '7'"));
    // Broken text and classes outside the list are never recovered.
    EXPECT_THROW(Read<Tolerant>(R"({"A":[1,,2],"B":"x"})"), JsonSyntaxError);
    // The error is inside D, a member that would recover from a bad value, and still ends the
    // read.
    EXPECT_THROW(Read<Tolerant>(R"({"D":{"$type":"Toy.Triangle, Toy"}})"), SaveTypeError);
    // Classes that do not opt in stay strict.
    EXPECT_THROW(Read<Holder>(R"({"Count":"x"})"), SaveFormatError);
}

}  // namespace
