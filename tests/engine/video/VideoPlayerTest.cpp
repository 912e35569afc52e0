/*
 * Plays a clip of three pictures on the test runtime's clock of 60 frames a second and checks
 * which child object is active. The children are the pictures, and frameSeconds gives the time of
 * each in the same order. The end event is counted to show when and how often it comes.
 */
#include "engine/video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "support/TestRuntime.h"

namespace {

using engine::SceneObject;
using engine::VideoPlayer;

class VideoPlayerTest : public ::testing::Test {
protected:
    VideoPlayerTest() {
        t.runtime->Scenes().CreateScene("Intro");
        SceneObject* clip = SceneObject::Create("Clip");
        for (const char* name : {"First", "Second", "Third"}) pictures.push_back(SceneObject::Create(name, clip));
        player = clip->AddComponent<VideoPlayer>();
        player->frameSeconds = {1.0f, 0.5f, 1.0f};
        ends = player->EndReached.Connect([this](VideoPlayer&) { ++endsReached; });
    }
    int Shown() const {
        int shown = -1;
        for (std::size_t i = 0; i < pictures.size(); ++i)
            if (pictures[i]->ActiveSelf()) shown = shown == -1 ? static_cast<int>(i) : -2;
        return shown;  // -2: more than one
    }

    testing_support::TestRuntime t;
    std::vector<SceneObject*> pictures;
    VideoPlayer* player = nullptr;
    // Declared after the runtime, so the handler is cut off before the player goes.
    engine::ScopedConnection ends;
    int endsReached = 0;
};

TEST_F(VideoPlayerTest, ShowsEachPictureForItsSecondsAndEndsOnceOnTheLast) {
    EXPECT_DOUBLE_EQ(player->Length(), 2.5);
    player->Play();
    EXPECT_EQ(Shown(), 0);
    // The counts add up: 54 frames are 0.9 s, 66 are 1.1 s, 96 are 1.6 s and 156 are 2.6 s, set
    // around the changes at 1.0 and 1.5 and the end at 2.5.
    const std::pair<int, int> steps[] = {{54, 0}, {12, 1}, {30, 2}, {60, 2}};
    for (const auto& [frames, picture] : steps) {
        t.Frames(frames);
        EXPECT_EQ(Shown(), picture) << "after " << frames << " more frames";
    }
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(endsReached, 1);
    t.Frames(60);
    EXPECT_EQ(endsReached, 1) << "the end is reached once";
}

TEST_F(VideoPlayerTest, PlaybackSpeedScalesTheClockAndStopHolds) {
    player->playbackSpeed = 2.0f;
    player->Play();
    t.Frames(66);  // 1.1 s of real time, 2.2 s of the clip
    EXPECT_EQ(Shown(), 2);
    // Stopped 0.3 s of the clip before its end; a clock that ran on would reach it within the 120
    // frames.
    player->Stop();
    t.Frames(120);
    EXPECT_EQ(endsReached, 0);
    EXPECT_EQ(Shown(), 2);
    player->Play();
    EXPECT_EQ(Shown(), 0) << "from the start";
}

}  // namespace
