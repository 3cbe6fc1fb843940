/*
 * Tests how scene objects, templates, bundles and scenes are built from JSON and zip archives held
 * in memory or in a temporary folder. Holder offers one field of each interesting sort, and Probe
 * writes its hooks to the Journal, so a test can tell both what was read and when hooks ran.
 * Several tests also follow lifetimes: what a clone shares, what unloading leaves, and what a
 * failed load must not leave behind. Bundles load damaged content as null and log an error, while
 * Build throws.
 */
#include <gmock/gmock.h>

#include "engine/assets/zip_archive.h"
#include "engine/render/sprite.h"
#include "engine/scene/probe.h"
#include "engine/scene/state_components.h"
#include "platform/environment.h"
#include "support/console.h"
#include "support/errors.h"
#include "support/temp_folder.h"

namespace pyrrin::test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

enum class Side { Left, Right };
constexpr auto EnumNames(Side) {
    // The names stand in the order of the enumerators.
    return std::array{"Left", "Right"};
}

struct Link {
    ObjectRef target;

    static void Declare(Schema<Link>& schema) { schema.Field("target", &Link::target); }
};

// Declare ties each JSON name to a member, so a name that is missing there is refused as an
// unknown field.
struct Holder : Component {
    static void Declare(ComponentSchema& schema) {
        schema.Field("count", &Holder::count)
            .Field("side", &Holder::side)
            .Field("light", &Holder::light)
            .Field("links", &Holder::links)
            .Field("text", &Holder::text)
            .Field("cell", &Holder::cell);
    }

    // Notes whether the reference was already in place, because hooks may rely on their fields
    // being resolved.
    void OnCreated() override { hadLightWhenCreated = static_cast<bool>(light); }

    std::uint8_t count = 0;
    Side side = Side::Left;
    Handle<Light> light;
    std::vector<Link> links;
    TextAssetPtr text;
    Prototype cell;
    bool hadLightWhenCreated = false;
};

std::string ZipOfText(const std::map<std::string, std::string>& files) {
    return std::string(AsText(ZipOf(files)));
}

class Assets : public testing::Test {
protected:
    Assets() { RegisterComponents<Holder, Probe>(); }

    static BundlePtr MakeBundle(const std::map<std::string, std::string>& files) {
        // The name given here is the one that the error messages below begin with.
        return Bundle::LoadFromBytes(ZipOf(files), "shop");
    }

    TempFolder folder;
};

TEST_F(Assets, ACloneRefersToItsOwnPartsAndSharesTheRest) {
    SceneObject& outer = Build(R"({"children": [{"name": "a",
        "components": {"Holder": {"count": 7, "side": "Right", "light": "lamp", "enabled": false,
                                  "links": [{"target": {"object": "lamp", "component": "Light"}}, {"target": "/"}]}},
        "children": [{"name": "lamp", "components": {"Light": {"color": "#FF000033"}}}]}]})");
    SceneObject& source = outer.Child(0);
    // The copy is placed under the object being copied. It must end up with one child, the lamp,
    // and not contain itself. What a reference points to decides its fate: the lamp lies inside
    // the source, so the copy gets its own lamp, while "/" leads to the outer object and stays
    // shared.
    SceneObject& copy = source.Clone(&source);

    const auto& holder = copy.RequireComponent<Holder>();
    ASSERT_EQ(copy.ChildCount(), 1);
    // OnCreated ran with its light set although the component is disabled.
    EXPECT_TRUE(holder.hadLightWhenCreated && !holder.Enabled());
    EXPECT_EQ(holder.count, 7);
    EXPECT_EQ(holder.side, Side::Right);
    EXPECT_EQ(&holder.light->Owner(), &copy.Child(0));
    // The alpha digits 33 are 51 of 255, which is 0.2.
    EXPECT_EQ(holder.light->color, (Color{1, 0, 0, 0.2f}));
    EXPECT_EQ(holder.links[0].target.entity.Get(), holder.light.Get());
    EXPECT_EQ(holder.links[1].target.entity.Get(), &outer);
}

TEST_F(Assets, AMistakeIsLocatedAndLeavesNothingBehind) {
    // Each member is put into the object b, so messages carry the path a/b down to the field.
    // Items are counted from zero: item 1 is the second link. A path such as ".." is followed
    // first and then checked for the wanted component.
    const std::pair<std::string, std::string> cases[] = {
        {R"("components": {"Holder": {"count": 256}})", "test: a/b: Holder: count: 256 is not from 0 to 255"},
        {R"("components": {"Holder": {"side": "Up"}})", "a/b: Holder: side: 'Up' is none of Left, Right"},
        {R"("components": {"Holder": {"light": ".."}})", "a/b: Holder: light: 'a' has no Light"},
        {R"("components": {"Holder": {"links": [{}, {"target": "c"}]}})",
         "links: item 1: target: there is no object 'c'"},
        {R"("components": {"Holder": {"text": "nowhere:x"}})", "text: there is no asset 'nowhere:x'"},
        {R"("components": {"Holder": {"colour": 1}})", "a/b: Holder: colour: no such field"},
        {R"("components": {"Gizmo": {}})", "a/b: components: there is no component type 'Gizmo'"},
        {R"("rect": {"pivot": [1]})", "a/b: RectTransform: pivot: expected [x, y]"},
        {R"("children": [3])", "a child of a/b: expected a record"},
        {"\n\n?", "(line 3)"},
        {R"("tag": )" + std::string(100000, '[') + std::string(100000, ']'), "nested deeper"},
    };
    for (const auto& [member, message] : cases) {
        try {
            Build(R"({"name": "a", "components": {"Probe": {}}, "children": [{"name": "b", )" + member + "}]}");
            ADD_FAILURE() << message;
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr(message));
        }
    }
    // The parent a is sound and has a Probe. No roots and an empty journal show that the
    // half-built objects are gone and that no hook ran before the whole tree was known to be good.
    EXPECT_TRUE(World::I().Roots().empty());
    EXPECT_EQ(Journal::Take(), "");
}

TEST_F(Assets, AreFoundByNameAndKind) {
    const BundlePtr bundle =
        MakeBundle({{"tables/Skill.xlsx.bytes", "rows"}, {"Shop.a", "note"}, {"shop.template", "{}"}});
    // Case does not matter, and the folder and the last extension may be left out. Dropping two
    // extensions is too much, so plain "skill" finds nothing.
    for (const char* name : {"skill.xlsx", "SKILL.xlsx.bytes", "tables/Skill.xlsx"}) {
        const auto text = bundle->Load<TextAsset>(name);
        ASSERT_TRUE(text) << name;
        EXPECT_EQ(text->Text(), "rows");
    }
    EXPECT_FALSE(bundle->Load("skill") || bundle->Load<Template>("skill.xlsx"));
    // Two files answer to "shop". Without a kind the template is given; asking for a TextAsset
    // reaches the other.
    EXPECT_EQ(bundle->Load("shop"), bundle->Load<Template>("shop"));
    EXPECT_EQ(bundle->Load<TextAsset>("shop")->Name(), "Shop");
    EXPECT_EQ(bundle->LoadAll().size(), 3u);
}

TEST_F(Assets, SpritesShareTheirTextureAndDamagedFilesAreReported) {
    const BundlePtr bundle = MakeBundle({
        {"page.png", std::string(AsText(Texture(8, 6, Color32{}).EncodePng()))},
        {"coin.sprite", R"({"texture": "page", "rect": [1, 1, 4, 2], "border": {"left": 1}})"},
        {"wide.sprite", R"({"texture": "page", "rect": [1, 1, 8, 2]})"},
        {"torn.png", "no image"},
        {"torn.ttf", "no font"},
    });
    const SpritePtr coin = bundle->Load<Sprite>("coin");
    ASSERT_TRUE(coin);
    // The file counts from the top of the texture and Area from the bottom: 6 - 1 - 2 = 3. The
    // wide sprite would end at column 9 of 8, so it is refused.
    EXPECT_EQ(coin->Area(), (Rect{1, 3, 4, 2}));
    EXPECT_EQ(coin->border.left, 1);
    EXPECT_EQ(coin->GetTexture(), bundle->Load<Sprite>("page")->GetTexture());
    // Loading everything is what touches the damaged files, so this has to come before the errors
    // are taken.
    EXPECT_EQ(bundle->LoadAll().size(), 3u);
    EXPECT_THAT(TakeErrors(), testing::IsSupersetOf({HasSubstr("shop: torn.png"), HasSubstr("shop: torn.ttf"),
                                                     HasSubstr("wide.sprite: rect")}));
}

TEST_F(Assets, ATemplateRunsNoHooksAndLastsWhileItIsReferredTo) {
    folder.Write("common.ab", ZipOf({{"cell.template", R"({"components": {"Probe": {}}})"}}));
    // The namespace is spelled out because the fixture has the same name and would hide the other
    // Assets.
    engine::Assets::SetLocator([&](std::string_view name) { return folder / (std::string(name) + ".ab"); });
    const BundlePtr bundle =
        MakeBundle({{"list.template", R"({"components": {"Holder": [{"cell": {"asset": "Common:cell"}},
                                                                                        {"cell": "."}]}})"}});
    const Handle<SceneObject> listRoot = bundle->Load<Template>("list")->Root();
    // The first Holder refers to a template in another bundle and the second to its own object.
    // Cloning the list must not clone the cell, which remains a template: Find does not see it,
    // and it cannot be given a parent in the scene.
    auto& list = listRoot->Clone().RequireComponent<Holder>();
    const Handle<SceneObject> cellRoot = list.cell.Get();
    EXPECT_FALSE(SceneObject::Find("cell"));
    EXPECT_RAISES(cellRoot->SetParent(&list.Owner()), ErrorKind::InvalidOperation);

    bundle->Unload(false);
    EXPECT_TRUE(listRoot);
    // The bundle was unloaded without destroying its content, so it is this release that decides.
    // The list template goes, even though one of its Holders refers to itself, while the cell
    // stays because the clone still refers to it.
    const AsyncOperationPtr release = engine::Assets::ReleaseUnreferenced();
    Step(3);
    EXPECT_TRUE(release->IsDone());
    EXPECT_FALSE(listRoot);
    list.cell->Clone();
    // Just these two entries, from the clone made above, show that loading the templates ran no
    // hooks.
    EXPECT_EQ(Journal::Take(), "cell.created cell.enabled");

    list.Owner().Destroy();
    Step();
    // Once the last object that refers to the cell is destroyed, nothing keeps the cell. Finish
    // completes the release without stepping through frames.
    engine::Assets::ReleaseUnreferenced()->Finish();
    EXPECT_FALSE(cellRoot);
}

TEST_F(Assets, UnloadingCanDestroyWhatWasLoaded) {
    const BundlePtr bundle = MakeBundle({{"a.txt", "text"}, {"b.template", "{}"}});
    const auto text = bundle->Load<TextAsset>("a");
    const auto source = bundle->Load<Template>("b");
    // With true the loaded assets die along with the bundle. The pointers held here can still be
    // asked, but the asset reports that it is no longer alive and the template refuses to
    // instantiate.
    bundle->Unload(true);
    EXPECT_FALSE(text->IsAlive() || bundle->Load("a"));
    EXPECT_RAISES(source->Instantiate(), ErrorKind::NullValue);
}

TEST_F(Assets, LoadOverFramesOrAtOnceFromInsideThePackage) {
    const std::string package =
        folder.Write("game.zip", ZipOf({{"assets/abs/shop.ab", ZipOfText({{"a.txt", "text"}})}}));
    // The path leads through the zip file to a bundle inside it, which is itself a zip.
    const BundleRequestPtr opening = Bundle::LoadFromFileAsync(package + "/assets/abs/shop.ab");
    EXPECT_FALSE(opening->IsDone());
    Step();
    ASSERT_TRUE(opening->IsDone() && opening->Result());

    const AllAssetsRequestPtr all = opening->Result()->LoadAllAsync();
    EXPECT_FALSE(all->IsDone());
    // Asking for the result before the request is done completes it at once. Both requests must
    // give the same asset, not two copies.
    EXPECT_THAT(all->Result(), ElementsAre(opening->Result()->LoadAsync("a")->Result()));
    EXPECT_FALSE(Bundle::LoadFromFile(package + "/assets/abs/other.ab"));
}

TEST_F(Assets, ASceneReplacesAllButTheSurvivorsUnlessItIsFaulty) {
    const std::string package = ZipOfText({
        {"assets/abs/texts.ab", ZipOfText({{"hello.txt", "hi"}})},
        {"assets/scenes/Bad.json", R"({"objects": [{"components": {"Probe": {}}}, {"name": "b", "tag": 1}]})"},
        {"assets/scenes/Game.json", R"({"objects": [
            {"name": "new", "components": {"Probe": {}, "Holder": {"light": "/sky/sun", "text": "texts:hello"}}},
            {"name": "sky", "children": [{"name": "sun", "components": {"Light": {}}}]}]})"},
    });
    Environment::I().streamingAssetsPath = folder.Write("game.zip", package) + "/assets";
    MakeProbe("old").SetEnabled(false);
    const Handle<SceneObject> survivor = SceneObject::Create("survivor");
    survivor->SurviveSceneLoads();
    // Clears what making and disabling the old probe wrote, so that the journal below holds just
    // the effects of loading.
    Journal::Take();

    // The first object of Bad is sound and the second is not. Neither this scene nor the missing
    // one may destroy the old probe or leave a journal entry of its own.
    for (const char* name : {"Bad", "Missing"}) {
        World::I().LoadScene(name);
        Step();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("scenes/Bad.json: b: tag"), HasSubstr("no scene named 'Missing'")));
    World::I().LoadScene("Game");
    // LoadScene only asks for the change, which happens in the next step.
    EXPECT_EQ(Journal::Take(), "");
    Step();
    EXPECT_EQ(Journal::Take(), "old.destroyed new.created new.enabled");
    ASSERT_EQ(World::I().Roots().size(), 3u);
    EXPECT_TRUE(survivor);
    // The survivor keeps its place as the first root, so the new object is the second. Its light
    // lies in "sky", which comes later in the file, so references are resolved after all objects
    // exist.
    const auto& holder = World::I().Roots()[1]->RequireComponent<Holder>();
    EXPECT_EQ(holder.light->Name(), "sun");
    EXPECT_EQ(holder.text->Text(), "hi");
}

TEST_F(Assets, DamageIsReportedByName) {
    EXPECT_FALSE(Bundle::LoadFromFile(folder.Write("junk.ab", "no archive")));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bundle junk")));

    const auto refersTo = [](std::string name) {
        return R"({"components": {"Holder": {"cell": {"asset": ")" + name + "\"}}}}";
    };
    // Each template needs the other. Loading must notice the circle and end, and since the inner
    // one fails first, b is reported before a.
    EXPECT_FALSE(MakeBundle({{"a.template", refersTo("b")}, {"b.template", refersTo("a")}})->Load("a"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("shop: b.template"), HasSubstr("shop: a.template")));
}

TEST(ZipArchive, NeverGivesWrongBytesFromADamagedArchive) {
    const std::string content = "0123456789 abcdefghij 0123456789 abcdefghij";
    const Bytes sound = ZipOf({{"a.txt", content}});
    int refused = 0;
    for (std::size_t i = 0; i < sound.size(); ++i) {
        Bytes damaged = sound;
        // The mask is not zero, so the byte surely changes. Three results are allowed: an archive
        // without entries, the right content, or a BadData error.
        damaged[i] ^= 0x5A;
        try {
            const ZipArchive archive = ZipArchive::FromBytes(damaged, "damaged");
            if (archive.Entries().empty()) continue;
            EXPECT_EQ(AsText(archive.Read(0)), content) << i;
        } catch (const Error& error) {
            EXPECT_EQ(error.Kind(), ErrorKind::BadData);
            ++refused;
        }
    }
    // Without this the test would also pass if damage were hardly ever noticed.
    EXPECT_GT(refused, 20);
    EXPECT_TRUE(ZipArchive::FromBytes(ZipOf({}), "empty").Entries().empty());
}

}  // namespace
}  // namespace pyrrin::test
