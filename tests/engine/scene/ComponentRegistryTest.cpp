/*
 * Registers two component types under one name and checks that the second is turned down with a
 * single logged error.
 */
#include "engine/scene/ComponentRegistry.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace {

class First : public engine::Component {};
class Second : public engine::Component {};

TEST(ComponentRegistryTest, ANameRegisteredTwiceIsRefusedAndKeepsItsFirstFactory) {
    engine::MemoryLogSink sink;
    engine::ComponentRegistry registry;
    registry.Register<First>("Thing");

    // The sink was set up before this call, so the refusal is caught; Create must then still build
    // a First.
    registry.Register<Second>("Thing");

    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error, "Component type 'Thing' is registered twice"));
    EXPECT_EQ(sink.Count(engine::LogLevel::Error), 1u);
    const std::unique_ptr<engine::Component> made = registry.Create("Thing");
    EXPECT_NE(dynamic_cast<First*>(made.get()), nullptr);
}

}  // namespace
