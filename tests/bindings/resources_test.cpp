#include "services/security/security_util.h"
#include "support/console.h"
#include "support/content.h"
#include "support/rsa_key.h"
#include "support/script.h"

namespace pyrrin::test {
namespace {

struct ResourceBindings : testing::Test {
    Content content;
    Script lua;
};

TEST_F(ResourceBindings, FilesAndPackages) {
    content.AddFile("properties.json", R"({"url": "here"})");
    content.AddBundle("bag", {{"in/note.txt", "hello"}});
    EXPECT_TRUE(lua.Runs(R"(
        equal(GlobalData.Query("url"), "here")
        GlobalData.V = 16
        equal(GlobalData.Query("Ver"), 16)
        equal(GFile.ReadBytes("missing"), nil)
        equal(GFile.ReadString("properties.json"), GFile.ReadBytes("properties.json"))

        local zip = ZipPackage.new(GFile.GetAssetBundlePath("Bag"))
        equal(zip:GetFiles("", SearchOption.AllDirectories)[0], "in/note.txt")
        equal(zip:GetFiles("out", SearchOption.AllDirectories), nil)
        Resource.MountZip(Resource.MountPoint.TWO, GFile.GetAssetBundlePath("bag"), "in")
        equal(Resource.ReadText("note.txt"), zip:ReadFile("in/note.txt"))
        zip:Dispose()
        assert(not zip:ExistFile("in/note.txt"))
        equal(LzmaTool.UncompressBytes(LzmaTool.CompressBytes("a\0b")), "a\0b")
    )"));
}

TEST_F(ResourceBindings, ACollectedHandleStillCounts) {
    content.AddBundle("bag", {{"bag.txt", "hello"}});
    EXPECT_TRUE(lua.Runs(R"(equal(ResourceReference.Create("bag"):LoadMainAsset().Text, "hello"))"));
    lua.Collect();
    EXPECT_TRUE(lua.Runs(R"(
        equal(ResourceEx.UnloadUnusedAssets(), nil)
        assert(ResourceEx.PreloadLoadAll("bag").IsDone)
        equal(ResourceEx.LoadAllPermanent("bag")[0], ResourceEx.LoadMainAsset("bag"))
        assert(ResourceEx.CleanAllResources())
    )"));
}

TEST_F(ResourceBindings, Sprites) {
    content.AddBundle("ui_icons", {{"Icons.template", R"({"components": {"USpriteAtlas": {}}})"}});
    EXPECT_TRUE(lua.Runs(R"(
        SpriteMgr.I:PreloadSprites("UI/Icons")
        equal(SpriteMgr.I:TakeSprite("UI/Icons/missing"), nil)
        raises("Invalid sprite path:sword", SpriteMgr.I.TakeSprite, SpriteMgr.I, "sword")
        SpriteMgr.I:ReleaseSprites({["UI/Icons/missing"] = false})
        equal(ResourceEx.UnloadUnusedAssets(), nil)
        SpriteMgr.I:UnloadSprites("UI/Icons")
        assert(ResourceEx.UnloadUnusedAssets())
    )"));
}

TEST_F(ResourceBindings, TablesAndTexts) {
    content.AddBundle("hero", {{"Tw.xlsx", R"([{"id": 2, "type": 1}, {"id": 3, "type": 1}])"}});
    EXPECT_TRUE(lua.Runs(R"(
        GConfigEx.SetCfgConvertDict({tw = {["hero/Hero"] = "hero/Tw"}}, "tw")
        local rows = GConfigEx.ReadListDbase("hero/Hero", {"ignored"})
        equal(GConfigEx.GroupBy(rows, "type")[1][1], rows[1])
        equal(GConfigEx.ReadIntIntDictDbase({"hero/Hero"}, "type", "id")[1][3].id, 3)
        local byId = GConfigEx.ReadIntDictDbase({"hero/Hero"}, "id", nil)
        equal(GConfigEx.MaxKey(byId), 3)
        equal(#GConfigEx.Select(byId, "id", {2, 9}), 1)
        local slots = {}
        equal(GConfigEx.OrderBy(rows, "id", slots), 3)
        equal(slots[3], rows[0])

        equal(Localize.Language, "cn")
        equal(UCSUtil.FormatCountdown(65, true, "H:mm:ss"), "01:05")
        equal(UCSUtil.GetFormatNumber(123456, "0.#"), "12.3万")
    )"));
}

TEST_F(ResourceBindings, ShapesFillTheCallersContainers) {
    content.AddBundle("cfg0", {{"Level.xlsx", R"([{"level": 3, "type": 1, "NO": 2, "name": "a"},
                                                  {"level": 9, "type": 1, "NO": 1, "name": "b"}])"}});
    EXPECT_TRUE(lua.Runs(R"(
        local rows = GConfigEx.ReadListDbase("Level")
        local cfgs, keys, values, byNO, levels = {}, {}, {}, {}, {}
        local tops = GConfigEx.ProcessIntMapForXXXXX(rows, cfgs, keys, values, "level", "type", byNO, true, false, levels)
        equal(tops.maxLevel, 9)
        equal(cfgs[9], rows[1])
        equal(keys[1][1], 9)
        equal(byNO[3], rows[0])
        equal(levels[2], 3)

        local target, relations = {}, IntDict.new()
        equal(GConfigEx.OrderBy(cfgs, "NO", target, relations), 2)
        equal(GConfigEx.OrderBy(cfgs, "NO", nil, nil), 2)
        equal(relations[1], 9)
        GConfigEx.RecordLastLayer(target, "level", 0)
        equal(rows[0].last_layer, 9)
        GConfigEx.MergeIntDictionay(target, cfgs)
        equal(target[9], rows[1])
        equal(#GConfigEx.GroupBy(target, "type")[1], 4)
        raises("bad argument #1", GConfigEx.MergeIntDictionay, nil, cfgs)
        local byName = {}
        GConfigEx.MergeStringDictionay(byName, GConfigEx.ReadDictDbase({"Level"}, "name"))
        equal(byName.b.level, 9)
        equal(GConfigEx.GroupBy(cfgs, "type", "NO")[1][2], rows[0])
        equal(GConfigEx.OrderBy(byName, "level", {}), 9)
        equal(GConfigEx.Convert2IntDictDbase({rows[0]}, "NO")[2], rows[0])
    )"));
}

TEST_F(ResourceBindings, LoadedFontsAndShadersAreHandedOn) {
    content.AddBundle("looks", {{"a.shader", R"({"name": "Glow", "passes": ["vec4 Shade() { return tint; }"]})"}});
    EXPECT_TRUE(lua.Runs(R"(
        ResourceEx.LoadShaderPermanent("looks", false)
        assert(ResourceEx.FindShader("Glow").IsSupported)
        Localize.LoadAllFont(ResourceEx.LoadAllPermanent("looks", false))
        equal(Localize.GetLanguageFont(nil), Font.BuiltIn)
    )"));
}

TEST_F(ResourceBindings, OnlySignedFilesPass) {
    const FreshRsaKey key;
    SecurityUtil::SetDefaultRsaPublicKey(key.publicKey);
    const Bytes payload = ToBytes("print(1)");
    std::string trailed(AsText(SecurityUtil::RSASignatureFormatterEx(key.privateKey, payload).value()));
    std::string mixed(AsText(SecurityUtil::MixedEncrypted(payload, key.privateKey)));
    content.AddFile("good", trailed);
    content.AddFile("patched", trailed);
    content.AddBundle("good", {{"code", mixed}});
    trailed.front() ^= 1;
    mixed.back() ^= 1;
    content.PatchFile("patched", trailed);
    content.AddBundle("bad", {{"code", mixed}});
    EXPECT_TRUE(lua.Runs(R"lua(
        equal(GFile.CheckSignurate("good"), true)
        equal(GFile.CheckSignurate("patched"), false)
        equal(GFile.CheckSignurate("missing"), false)
        equal(GConfigEx.ReadMixedEncBytes("good/code"), "print(1)")
        equal(GConfigEx.ReadMixedEncBytes("bad/code"), nil)
    )lua"));
    EXPECT_NE(TakeErrors().at(0).find("Check bad/code failed."), std::string::npos);
}

TEST_F(ResourceBindings, SavedContainersComeBack) {
    EXPECT_TRUE(lua.Runs(R"(
        assert(LocalSave.Set("save", "ids", {4, 5}))
        equal(LocalSave.Get("save", "ids", Kind.list(Kind.int32))[1], 5)
        assert(LocalSave.Set("save", "ratio", 0.5, Kind.float))
        equal(LocalSave.GetFloat("save", "ratio"), 0.5)
        assert(Persistence.Set("save", "hero", {bag = {{id = 1}}, gold = Kind.int64(2)}, Kind.Dbase))
        equal(tostring(Persistence.Get("save", "hero", Kind.Dbase)), '{"bag":[{"id":1}],"gold":2L}')
    )"));
}

TEST_F(ResourceBindings, Saves) {
    EXPECT_TRUE(lua.Runs(R"(
        assert(LocalSave.Set("save", "level", 5))
        equal(LocalSave.Get("save", "level", Kind.int32), 5)
        equal(LocalSave.Get("save", "level", Kind.int64), 0)
        assert(LocalSave.Set("save", "hero", {name = "a"}))
        equal(LocalSave.GetDbase("save", "hero").name, "a")
        assert(LocalSave.Set("save", "hero", nil))
        equal(LocalSave.GetDbase("save", "hero"), nil)

        equal(Persistence.GetAll("mail"), nil)
        assert(Persistence.Set("mail", "raw", "a\0b"))
        assert(Persistence.Set("mail", "gold", 7, Kind.int64))
        equal(Persistence.Get("mail", "raw"), "a\0b")
        equal(Persistence.GetAll("mail").raw, "a\0b")
        equal(Persistence.GetAll("mail", Kind.int64).gold, 7)
    )"));
}

}  // namespace
}  // namespace pyrrin::test
