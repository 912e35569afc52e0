/*
 * Plays timeline clips made of tracks, which have a target, a kind, a time span and values to go
 * between, and checks what the targets show. SetTime puts the play head at a moment and applies
 * the tracks there, while Play lets frames carry it to the end of the clip. Behaviour tracks come
 * from scene data and need their factory registered before the scene loads. Material tweens are
 * checked here as well, without a player.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/FieldReader.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialTweens.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimelineBehaviour.h"
#include "engine/tween/TimelinePlayer.h"
#include "engine/tween/TweenManager.h"
#include "support/TestRuntime.h"

namespace {

using engine::TimelinePlayer;
using Kind = TimelinePlayer::TrackKind;

TEST(TimelinePlayerTest, EachTrackKindShowsItsSpanAtThePlayHead) {
    testing_support::TestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
    engine::SceneObject* root = engine::SceneObject::CreateIn(scene, "Crane");
    engine::SceneObject* beam = engine::SceneObject::Create("Beam", root);
    beam->AddComponent<engine::MeshRenderer>();
    auto* player = root->AddComponent<TimelinePlayer>();
    // The braces give target, kind, start, end and the two values. Active covers 1 to 2 s, the
    // height goes from 0 to 4 over 2 s, and the colour from white to black between 2 and 4 s.
    player->clips.push_back({"Build",
                             {{beam, Kind::Active, 1.0f, 2.0f, {}, {}},
                              {beam, Kind::Position, 0.0f, 2.0f, engine::Vector4(0.0f), engine::Vector4(0.0f, 4.0f, 0.0f, 0.0f)},
                              {beam, Kind::Color, 2.0f, 4.0f, engine::Vector4(1.0f), engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f)}}});
    struct Case {
        float time;
        bool active;
        float height, red;
    };
    // Outside its span Active turns the beam off, while the other tracks hold their nearer value.
    // At 3 s the height stays at 4 and red is 1 - (3 - 2) / 2 = 0.5; the jump to 9 s stops at the
    // last track's end, 4 s.
    const Case cases[] = {{0.0f, false, 0.0f, 1.0f}, {1.0f, true, 2.0f, 1.0f}, {3.0f, false, 4.0f, 0.5f}, {9.0f, false, 4.0f, 0.0f}};
    for (const Case& c : cases) {
        player->SetTime(c.time);
        EXPECT_EQ(beam->ActiveSelf(), c.active) << c.time;
        EXPECT_FLOAT_EQ(beam->localPosition.y, c.height) << c.time;
        EXPECT_FLOAT_EQ(beam->GetComponent<engine::MeshRenderer>()->color.r, c.red) << c.time;
    }
    EXPECT_FLOAT_EQ(player->Time(), 4.0f);
    EXPECT_FALSE(player->Select("Missing"));

    // A track whose target is gone moves nothing, not the player's own object.
    engine::SceneObject::Destroy(beam);
    t.Frames(1);
    // At 1 s the position track would give a height of 2, so a root still at 0 was not written to
    // in the beam's place.
    player->SetTime(1.0f);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_FLOAT_EQ(root->localPosition.y, 0.0f);
}

TEST(TimelinePlayerTest, PlayingRunsToTheEndAndStopsThere) {
    testing_support::TestRuntime t;
    engine::Scene& scene = t.runtime->Scenes().CreateScene("World");
    engine::SceneObject* root = engine::SceneObject::CreateIn(scene, "Crane");
    auto* player = root->AddComponent<TimelinePlayer>();
    // An empty target means the player's own object.
    player->clips.push_back({"Grow", {{{}, Kind::Scale, 0.0f, 1.0f, engine::Vector4(0.0f), engine::Vector4(2.0f)}}});
    player->SetTime(0.0f);
    player->Play();
    t.Frames(30);
    // Half a second gives half of 2; the tolerance leaves room for one frame, which is 2 / 60 =
    // 0.033.
    EXPECT_NEAR(root->localScale.x, 1.0f, 0.05f);
    EXPECT_TRUE(player->IsPlaying());
    t.Frames(40);
    EXPECT_FLOAT_EQ(root->localScale.x, 2.0f);
    EXPECT_FALSE(player->IsPlaying());
}

TEST(TimelinePlayerTest, AMaterialColourTweensFromItsPresentValue) {
    testing_support::TestRuntime t;
    auto material = std::make_shared<engine::Material>("Water");
    material->SetColor(engine::Material::COLOR, engine::Vector4(0.0f, 0.0f, 0.0f, 1.0f));
    engine::TweenMaterialColor(t.runtime->Tweens(), material, std::string(engine::Material::COLOR),
                               engine::Vector4(1.0f, 0.0f, 0.0f, 1.0f), 1.0f)
        .SetEase(engine::Ease::Linear);
    engine::TweenMaterialFloat(t.runtime->Tweens(), material, std::string(engine::Material::OPACITY), 0.0f, 1.0f, 1.0f)
        .SetEase(engine::Ease::Linear);
    t.Frames(30);
    EXPECT_NEAR(material->GetColor(engine::Material::COLOR).r, 0.5f, 0.05f);
    EXPECT_NEAR(material->GetFloat(engine::Material::OPACITY), 0.5f, 0.05f);
    t.Frames(40);
    EXPECT_FLOAT_EQ(material->GetColor(engine::Material::COLOR).r, 1.0f);
    EXPECT_FLOAT_EQ(material->GetFloat(engine::Material::OPACITY), 0.0f);
}

}  // namespace

namespace {

struct Cue : engine::TimelineBehaviour {
    std::vector<float>* heard = nullptr;
    float loudness = 0.0f;
    // One number records both the span's length and the field that was read, and the size of the
    // list tells how often the cue was played.
    void OnBehaviourPlay(float clipDuration) override { heard->push_back(clipDuration * loudness); }
};

}  // namespace

TEST(TimelinePlayerTest, ABehaviourTrackIsToldToPlayOnceAsThePlayHeadEntersItsSpan) {
    testing_support::TestRuntime t;
    std::vector<float> heard;
    t.runtime->Components().Register<TimelinePlayer>("TimelinePlayer");
    t.runtime->TimelineBehaviours().Register("Cue", [&heard](engine::FieldReader& reader, const nlohmann::json& fields) {
        auto cue = std::make_unique<Cue>();
        cue->heard = &heard;
        reader.Read(fields, "loudness", cue->loudness);
        return std::unique_ptr<engine::TimelineBehaviour>(std::move(cue));
    });
    const nlohmann::json track = {{"kind", "Behaviour"}, {"clip", "Cue"}, {"start", 0.5}, {"end", 1.0}, {"loudness", 4}};
    // No factory has this name. The track is reported as a content error, and the player still
    // loads with its other track.
    const nlohmann::json unknown = {{"kind", "Behaviour"}, {"clip", "Fanfare"}, {"start", 0.0}, {"end", 1.0}};
    t.AddScene("Level", {{{"name", "Gate"},
                          {"components", {{{"$type", "TimelinePlayer"}, {"clips", {{{"name", "Open"}, {"tracks", {track, unknown}}}}}}}}}});
    t.runtime->Scenes().LoadSceneAsync("Level");
    t.Frames(1);
    EXPECT_NE(t.runtime->ContentErrors().Summary(10).find("unknown timeline clip 'Fanfare'"), std::string::npos);
    auto* player = t.runtime->FindObjectOfType<TimelinePlayer>();
    ASSERT_NE(player, nullptr);

    player->SetTime(0.7f);  // a jump tells nothing
    EXPECT_TRUE(heard.empty());
    // Goes back before the span, so that playing crosses its start at 0.5 s.
    player->SetTime(0.0f);
    player->Play();
    t.Frames(90);
    // The span lasts 1.0 - 0.5 = 0.5 s and the loudness is 4, hence 2.
    EXPECT_EQ(heard, (std::vector<float>{2.0f})) << "once, with its half second";
}
