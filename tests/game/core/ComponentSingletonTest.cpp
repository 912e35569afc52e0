/*
 * Checks that ComponentSingleton looks up its component in the scene, logs an error when there is
 * none, and drops the stored pointer when a component of that type is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/core/ComponentSingleton.h"
#include "support/TestRuntime.h"

namespace {

class Lonely : public canopy::ComponentSingleton<Lonely> {};

TEST(ComponentSingletonTest, FindsTheSceneComponentAndForgetsItWhenAnyIsDestroyed) {
    testing_support::TestRuntime t;
    t.runtime->Scenes().CreateScene("Main");
    engine::MemoryLogSink sink;
    EXPECT_EQ(Lonely::Instance(), nullptr);
    EXPECT_TRUE(sink.Contains(engine::LogLevel::Error,
                              "An instance of Lonely is needed in the scene, but there is none."));

    Lonely* first = engine::SceneObject::Create("A")->AddComponent<Lonely>();
    Lonely* second = engine::SceneObject::Create("B")->AddComponent<Lonely>();
    EXPECT_EQ(Lonely::Instance(), first);
    EXPECT_TRUE(Lonely::Exists());

    // Destroying the one that is not stored still clears the stored one.
    engine::SceneObject::Destroy(&second->GetSceneObject());
    t.Frames(1);
    // "A" is still in the scene, so Exists() reports only the stored pointer and doesn't search.
    // The Instance() call after it searches again.
    EXPECT_FALSE(Lonely::Exists());
    EXPECT_EQ(Lonely::Instance(), first);
}

}  // namespace
