// A texture edited in place tells a backend which part to upload again.

#include <gtest/gtest.h>

#include "engine/render/Texture.h"

namespace {

TEST(TextureTest, EditsInPlaceTellWhatChangedSinceAVersion) {
    engine::Texture texture(engine::Image(64, 64));
    const auto start = texture.Version();
    // A rectangle of no width means nothing to upload; an absent one, as below, means the whole
    // picture.
    EXPECT_EQ(texture.ChangedSince(start)->width, 0) << "nothing since the current version";
    texture.EditPixels({4, 4, 8, 8});
    const auto middle = texture.Version();
    texture.EditPixels({20, 2, 4, 4});
    // One box covers both edits: x runs from 4 to 24 and y from 2 to 12, so it is 20 by 10.
    const auto both = texture.ChangedSince(start);
    ASSERT_TRUE(both);
    EXPECT_EQ(both->x, 4);
    EXPECT_EQ(both->y, 2);
    EXPECT_EQ(both->width, 20);
    EXPECT_EQ(both->height, 10);
    // Only the second edit came after this version.
    const auto last = texture.ChangedSince(middle);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->x, 20);
    EXPECT_EQ(last->width, 4);
    texture.SetPixels(engine::Image(64, 64));
    EXPECT_FALSE(texture.ChangedSince(middle)) << "a new picture goes up whole";
    EXPECT_FALSE(texture.ChangedSince(0)) << "nor for any older version";
}

}  // namespace
