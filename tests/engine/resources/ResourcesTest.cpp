/*
 * Checks how templates registered under a path are loaded and instantiated, and how named sprites,
 * materials and texts are shared. The fixture registers a builder that makes a Panel root with a
 * Label child; their probes append "<object>.<hook>" strings to one journal, so a test checks hook
 * order by comparing lists. Frames advance when a test calls Step on the app, which separates
 * waking from starting and a pending request from a finished one. The last test does without the
 * fixture because it needs two applications in turn.
 */
#include "engine/resources/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "tests/support/TestApp.h"

namespace engine {
namespace {

using Journal = std::vector<std::string>;

// Writes through a raw journal pointer it does not own, so the journal must live until the last
// OnDestroy has run.
class Probe : public Behaviour {
public:
    explicit Probe(Journal* journal) : journal_(journal) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void OnDestroy() override { Note("OnDestroy"); }

protected:
    void Note(const std::string& what) { journal_->push_back(gameObject()->name + "." + what); }
    Journal* journal_;
};

// A panel whose Awake reads a field the builder wires after adding it.
class Panel : public Probe {
public:
    using Probe::Probe;
    Transform* label = nullptr;
    // Shows whether the builder had finished before waking began: the label must be set and must
    // already carry its own probe, both of which happen after this component is added.
    void Awake() override { Note(label && label->GetComponent<Probe>() ? "Awake(wired)" : "Awake(unwired)"); }
};

// Never added to the panel, so asking for it takes the failing path of the typed Instantiate.
class Other : public Behaviour {};

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::Register("Test/Panel", [this] {
            GameObject* root = GameObject::Create("Panel");
            auto* panel = root->AddComponent<Panel>(&journal);
            GameObject* label = GameObject::Create("Label", root->transform());
            label->AddComponent<Probe>(&journal);
            panel->label = label->transform();
            // A non-zero placement, so that reading it as local or as world gives different
            // results under a moved and scaled parent.
            root->transform()->localPosition = {1, 2, 3};
            return root;
        });
    }

    Journal journal;  // outlives the app, whose teardown still writes to it
    testing::TestApp app;
};

TEST_F(ResourcesTest, InstantiateWakesTheTreeOnceCompleteAndStartsItOnALaterFrame) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject::Create("Earlier", canvas->transform());
    GameObject* go = Instantiate(Resources::Load("Test/Panel"), canvas->transform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(canvas->transform()->GetChild(1), go->transform());  // last child
    // Awake and OnEnable come as a pair for one object before the next one wakes, root before
    // child. No Start appears yet; that needs the Step below.
    EXPECT_EQ(journal, (Journal{"Panel.Awake(wired)", "Panel.OnEnable", "Label.Awake", "Label.OnEnable"}));

    journal.clear();
    app.Step();
    EXPECT_EQ(journal, (Journal{"Panel.Start", "Label.Start"}));
}

TEST_F(ResourcesTest, WorldPositionStaysDecidesWhetherTheTemplatePlacementIsWorldOrLocal) {
    struct Case { bool worldPositionStays; Vector3 local; Vector3 world; };
    // The parent sits at x = 10 with scale 2. Kept as local, (1, 2, 3) lands at world x = 10 + 2 *
    // 1 = 12, y = 4, z = 6. Kept as world, the local x must be (1 - 10) / 2 = -4.5, with y = 2 / 2
    // = 1 and z = 3 / 2 = 1.5.
    for (const Case& c : {Case{false, {1, 2, 3}, {12, 4, 6}}, Case{true, {-4.5f, 1, 1.5f}, {1, 2, 3}}}) {
        GameObject* parent = GameObject::Create("Parent");
        parent->transform()->localPosition = {10, 0, 0};
        parent->transform()->localScale = {2, 2, 2};
        GameObject* go = Instantiate(Resources::Load("Test/Panel"), parent->transform(), c.worldPositionStays);
        ASSERT_NE(go, nullptr);
        Vector3 local = go->transform()->localPosition, world = go->transform()->position();
        EXPECT_NEAR(local.x, c.local.x, 1e-5) << c.worldPositionStays;
        EXPECT_NEAR(local.z, c.local.z, 1e-5) << c.worldPositionStays;
        EXPECT_NEAR(world.x, c.world.x, 1e-5) << c.worldPositionStays;
        EXPECT_NEAR(world.y, c.world.y, 1e-5) << c.worldPositionStays;
    }
}

TEST_F(ResourcesTest, TypedInstantiateGivesTheRootComponentOrNothingWhenTheRootLacksIt) {
    GameObject* canvas = GameObject::Create("Canvas");
    Panel* panel = Instantiate<Panel>(Resources::Load("Test/Panel"), canvas->transform());
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->transform()->parent(), canvas->transform());

    // Drops the hooks of the successful copy above, so anything found later comes from the failing
    // call. That first copy is also the one child still counted below.
    journal.clear();
    LogCapture log;
    EXPECT_EQ(Instantiate<Other>(Resources::Load("Test/Panel"), canvas->transform()), nullptr);
    EXPECT_TRUE(log.Contains("'Test/Panel'"));
    EXPECT_TRUE(log.Contains("Other"));
    EXPECT_EQ(canvas->transform()->childCount(), 1);  // no stray copy left behind
    EXPECT_TRUE(journal.empty());                     // nor any of its hooks run
}

TEST_F(ResourcesTest, LoadAsyncIsDoneOnALaterFrameOnly) {
    auto early = Resources::LoadAsync("Test/Panel");
    EXPECT_FALSE(early->isDone());
    app.Step();
    ASSERT_TRUE(early->isDone());
    EXPECT_EQ(early->asset(), Resources::Load("Test/Panel"));

    // Asked for during a frame: still pending when that frame ends.
    ResourceRequestPtr inFrame, unknown;
    // Makes its requests from inside Update, unlike the early request above, which was made
    // between frames and was done after a single Step.
    struct Asker : Behaviour {
        ResourceRequestPtr* a; ResourceRequestPtr* b;
        Asker(ResourceRequestPtr* a, ResourceRequestPtr* b) : a(a), b(b) {}
        void Update() override {
            // Asks once; a second Update would otherwise replace the requests being watched with
            // new pending ones.
            if (*a) return;
            *a = Resources::LoadAsync("Test/Panel");
            *b = Resources::LoadAsync("Test/Missing");
        }
    };
    GameObject::Create("Asker")->AddComponent<Asker>(&inFrame, &unknown);
    app.Step();  // its first Update asks
    ASSERT_TRUE(inFrame);
    EXPECT_FALSE(inFrame->isDone());
    app.Step();
    EXPECT_TRUE(inFrame->isDone());
    EXPECT_TRUE(inFrame->asset());
    // An unknown path still finishes, with an empty asset, so a caller waiting on isDone does not
    // hang.
    EXPECT_TRUE(unknown->isDone());
    EXPECT_FALSE(unknown->asset());
}

TEST_F(ResourcesTest, TemplateIdentityIsStablePerPathAndServesAsAMapKey) {
    Resources::Register("Test/Row", [] { return GameObject::Create("Row"); });
    Template panel = Resources::Load("Test/Panel"), row = Resources::Load("Test/Row");
    Resources::Register("Test/Row", [] { return GameObject::Create("Row2"); });  // replaced builder
    Template rowAgain = Resources::Load("Test/Row");
    EXPECT_EQ(row, rowAgain);
    EXPECT_NE(row, panel);
    // The handle was loaded before the builder was replaced, yet it builds with the new one: a
    // template stands for its path, not for the builder it was loaded with.
    EXPECT_EQ(Instantiate(row)->name, "Row2");

    std::unordered_map<Template, int> hashed{{panel, 1}, {row, 2}};
    std::map<Template, int> ordered{{panel, 1}, {row, 2}};
    EXPECT_EQ(hashed.at(rowAgain), 2);
    EXPECT_EQ(ordered.at(rowAgain), 2);
    // An empty template can be hashed too, and equals neither registered one.
    EXPECT_EQ(hashed.count(Template{}), 0u);
}

TEST_F(ResourcesTest, UnknownPathsGiveNothing) {
    LogCapture log;
    Template missing = Resources::Load("_Popups/NoSuchPopup");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(log.Contains("'_Popups/NoSuchPopup'"));
    EXPECT_EQ(Instantiate(missing), nullptr);
    EXPECT_EQ(Instantiate<Panel>(missing), nullptr);
    EXPECT_EQ(Resources::LoadSprite("Icons/none"), nullptr);
    EXPECT_EQ(Resources::LoadMaterial("Materials/none"), nullptr);
    EXPECT_EQ(Resources::LoadTextAsset("Texts/none"), nullptr);
}

TEST(ResourcesAssets, NamedAssetsAreSharedWithinAnApplicationAndFreshInTheNext) {
    // Registered before any application exists, with name and path left blank; the loaded sprite
    // takes both from its key, "gem" being the part after the slash.
    Resources::RegisterSprite("Icons/gem", Sprite{"", "", {64, 32}});
    Resources::RegisterMaterial("Materials/Glow", Material("", "Additive"));
    Resources::RegisterTextAsset("Texts/credits", "thanks");
    {
        testing::TestApp app;
        SpritePtr gem = Resources::LoadSprite("Icons/gem");
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(gem->name, "gem");
        EXPECT_EQ(gem->path, "Icons/gem");
        EXPECT_EQ(gem->size.x, 64);
        EXPECT_EQ(Resources::LoadSprite("Icons/gem"), gem);
        EXPECT_EQ(Resources::LoadTextAsset("Texts/credits")->text, "thanks");

        MaterialPtr glow = Resources::LoadMaterial("Materials/Glow");
        EXPECT_EQ(glow->shaderName, "Additive");
        // Changes the shared instance, so the next load of the same path sees 3 rather than a
        // fresh copy.
        glow->SetFloat("_Power", 3);
        EXPECT_EQ(Resources::LoadMaterial("Materials/Glow")->GetFloat("_Power"), 3);

        auto fromBundle = std::make_shared<const Sprite>(Sprite{"gem", "bundle:basepack/icons/gem"});
        // Added sprites belong to the running application. One takes precedence over a registered
        // path, the other serves a path that was never registered, and both keep the very pointer
        // they were given.
        Resources::AddSprite("Icons/gem", fromBundle);
        Resources::AddSprite("Icons/ruby", fromBundle);
        EXPECT_EQ(Resources::LoadSprite("Icons/gem"), fromBundle);
        EXPECT_EQ(Resources::LoadSprite("Icons/ruby"), fromBundle);
    }
    testing::TestApp next;
    // Registrations carry over to the second application but its instances are new: the material's
    // 3 is gone, gem is the registered sprite again, and ruby, which was merely added, no longer
    // exists.
    EXPECT_EQ(Resources::LoadMaterial("Materials/Glow")->GetFloat("_Power"), 0);
    EXPECT_EQ(Resources::LoadSprite("Icons/gem")->path, "Icons/gem");
    EXPECT_EQ(Resources::LoadSprite("Icons/ruby"), nullptr);
}

}  // namespace
}  // namespace engine
