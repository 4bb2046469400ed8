// Renderer materials: shared until the renderer's own copy is asked for.
#include <gtest/gtest.h>

#include "engine/media/AudioSource.h"
#include "engine/media/Renderer.h"
#include "engine/media/SpriteRenderer.h"
#include "engine/object/GameObject.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Covers the change from a shared material to a renderer's own copy, and the cases where no copy
// is made.
TEST(RendererTest, MaterialClonesOnFirstAccessAndLeavesTheSharedOneAlone) {
    engine::testing::TestApp app;
    auto shared = std::make_shared<Material>("Burn");
    shared->SetFloat("_DissolveAmount", 0);
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<MeshRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first call makes the copy and puts it in the renderer's slot, so sharedMaterial returns
    // the copy from then on as well.
    MaterialPtr own = a->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(a->material(), own);  // one copy, kept
    EXPECT_EQ(a->sharedMaterial(), own);
    // Written to the copy only: the original keeps its 0, and the other renderer still points to
    // that original.
    own->SetFloat("_DissolveAmount", 1);
    EXPECT_EQ(shared->GetFloat("_DissolveAmount"), 0);
    EXPECT_EQ(b->sharedMaterial(), shared);

    b->SetMaterial(shared);  // taken as its own, as it is
    EXPECT_EQ(b->material(), shared);
    // A renderer that was given no material returns null, with nothing to copy.
    EXPECT_EQ(GameObject::Create("c")->AddComponent<MeshRenderer>()->material(), nullptr);
}

TEST(RendererTest, AudioClipThatDoesNotLoopStopsAfterItsLength) {
    engine::testing::TestApp app;
    auto* src = GameObject::Create("sfx")->AddComponent<AudioSource>();
    // The last value is the clip's length in seconds: it still plays at 0.4 and has ended by 0.6.
    src->clip = std::make_shared<AudioClip>(AudioClip{"hit", "", 0.5f});
    src->Play();
    app.Advance(0.4);
    EXPECT_TRUE(src->isPlaying());
    app.Advance(0.2);
    EXPECT_FALSE(src->isPlaying());
    src->loop = true;
    src->Play();
    // Four times the clip's length, which only a looping source outlasts.
    app.Advance(2);
    EXPECT_TRUE(src->isPlaying());
    src->Pause();
    EXPECT_TRUE(src->isPaused());
}

}  // namespace
