#include "engine/assets/template.h"
#include "engine/render/shader.h"
#include "resources/bundles/resource_ex.h"
#include "resources/config/gconfig.h"
#include "resources/sprites/usprite_atlas.h"
#include "support/console.h"
#include "support/content.h"

namespace pyrrin::test {
namespace {

struct Bundles : testing::Test {
    Bundles() { content.AddBundle("bag", {{"bag.template", R"({"name": "bag"})"}, {"note.txt", "hello"}}); }

    Content content;
};

TEST_F(Bundles, OnlyDisposeGivesACountBack) {
    const auto first = ResourceReference::Create("ui/Bag.png");
    const auto second = ResourceReference::Create("icons/bag");
    const std::weak_ptr<engine::Asset> asset = first->LoadMainAsset();
    EXPECT_EQ(second->LoadMainAsset(), asset.lock());
    first->Dispose();
    first->Dispose();
    EXPECT_FALSE(ResourceReference::UnloadUnusedAssets());
    second->Dispose();
    EXPECT_TRUE(ResourceReference::UnloadUnusedAssets());
    EXPECT_FALSE(second->Load<engine::TextAsset>("note"));

    EXPECT_TRUE(ResourceEx::LoadMainAssetPermanent("bag"));
    EXPECT_FALSE(ResourceEx::UnloadUnusedAssets());
    EXPECT_TRUE(ResourceEx::CleanAllResources());
    EXPECT_FALSE(ResourceEx::CleanAllResources());
}

TEST_F(Bundles, AnUnloadPassFreesWhatNobodyHolds) {
    const std::weak_ptr<engine::Asset> asset = ResourceEx::LoadMainAsset("bag", true);
    for (int i = 0; i < 10000; ++i) ASSERT_EQ(ResourceEx::LoadMainAsset("bag"), asset.lock());
    EXPECT_FALSE(asset.expired());
    const engine::AsyncOperationPtr release = ResourceEx::UnloadUnusedAssets();
    Step(5);
    EXPECT_TRUE(release->IsDone());
    EXPECT_TRUE(asset.expired());
}

TEST_F(Bundles, AMissingBundleIsRetriedUnlessAPreloadMissedIt) {
    EXPECT_FALSE(ResourceEx::LoadMainAsset("ui/Late.png"));
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{"Can't find named ui/Late.png assets."});
    const PreloadRequestPtr request = ResourceEx::PreloadMainAsset("never");
    Step(2);
    EXPECT_TRUE(request->IsDone);

    for (const std::string name : {"late", "never"}) content.AddBundle(name, {{name + ".txt", ""}});
    EXPECT_TRUE(ResourceEx::LoadMainAsset("late"));
    EXPECT_FALSE(ResourceEx::LoadMainAsset("never"));
}

TEST_F(Bundles, APreloadEndsWhateverHappensMeanwhile) {
    for (const bool unload : {false, true}) {
        for (int frames = 0; frames < 3; ++frames) {
            SCOPED_TRACE(testing::Message() << "unload " << unload << " after " << frames);
            const auto bag = ResourceReference::Create("bag");
            const PreloadRequestPtr all = ResourceEx::PreloadLoadAll("bag");
            const PreloadRequestPtr main = ResourceEx::PreloadMainAsset("bag");
            EXPECT_FALSE(all->IsDone);
            Step(frames);
            if (unload) bag->Unload(true);
            EXPECT_EQ(bag->LoadMainAsset() == nullptr, unload);
            Step(2);
            EXPECT_TRUE(all->IsDone && main->IsDone);
            EXPECT_EQ(bag->LoadAll().has_value(), !unload);
            EXPECT_TRUE(ResourceEx::PreloadLoadAsset("bag", "note")->IsDone);
            ResourceEx::CleanAllResources();
        }
    }
}

TEST_F(Bundles, ReferencesBetweenBundlesSeeThePatchFolder) {
    content.PatchBundle("bag", {{"note.txt", "patched"}});
    content.AddBundle("bones", {{"bones.template", R"({"components": {"BoneDataAtlas":
                                     {"datas": [{"name": "hero", "data": ["bag:note"]}]}}})"}});
    const auto bones = ResourceReference::Create("bones")->Load<engine::Template>("bones");
    const auto data = bones->Root().RequireComponent<BoneDataAtlas>().GetBoneData("hero");
    EXPECT_EQ(dynamic_cast<engine::TextAsset&>(*data.value().at(0)).Text(), "patched");
}

TEST_F(Bundles, ALoadedShaderWinsWhileItIsUsable) {
    // No device supports a shader without passes.
    content.AddBundle("looks", {{"a.shader", R"({"name": "Default", "passes": ["vec4 Shade() { return tint; }"]})"},
                                {"b.shader", R"({"name": "Blur", "passes": []})"},
                                {"note.txt", "no shader"}});
    const engine::ShaderPtr builtIn = engine::Shader::Find("Default");
    ResourceEx::SetIsResourceEnable(false);
    ResourceEx::LoadShaderPermanent("looks");
    EXPECT_EQ(ResourceEx::FindShader("Default"), builtIn);

    ResourceEx::SetIsResourceEnable(true);
    ResourceEx::LoadShaderPermanent("looks");
    EXPECT_FALSE(ResourceEx::UnloadUnusedAssets());
    EXPECT_TRUE(ResourceEx::FindShader("Default"));
    EXPECT_NE(ResourceEx::FindShader("Default"), builtIn);
    EXPECT_EQ(ResourceEx::FindShader("Blur"), engine::Shader::Find("Blur"));
    EXPECT_FALSE(ResourceEx::FindShader("note"));
    EXPECT_THROW(ResourceEx::LoadShaderPermanent("looks"), Error);

    ResourceEx::CleanAllResources();
    EXPECT_EQ(ResourceEx::FindShader("Default"), builtIn);
}

TEST_F(Bundles, ConfigurationIsLoadedAgainAfterDispose) {
    EXPECT_EQ(GConfig::I().ReadString("bag/note.txt"), "hello");
    content.PatchBundle("bag", {{"note.txt", "patched"}});
    EXPECT_EQ(GConfig::I().ReadString("bag/note.txt"), "hello");
    GConfig::I().Dispose();
    EXPECT_EQ(GConfig::I().ReadString("bag/note.txt"), "patched");
}

}  // namespace
}  // namespace pyrrin::test
