#include "data/fjsn.h"
#include "data/json.h"
#include "resources/config/gconfig_ex.h"
#include "resources/config/global_data.h"
#include "support/console.h"
#include "support/content.h"
#include "support/errors.h"

namespace pyrrin::test {
namespace {

using Paths = std::vector<std::string>;

ValueListPtr Rows(std::string_view json) {
    return ValueList::ArrayOf(Json::ParseAs<std::vector<DbasePtr>>(json));
}

/// The shape, with each row's "id" in the row's place.
std::string Shape(const Value& value) {
    if (value.IsRecord()) return "#" + value.RecordRef()["id"].ToString();
    std::string text;
    if (value.IsArrayOrList()) {
        for (const Value& item : value.ListRef()) text += " " + Shape(item);
    } else if (value.Is<IntDictPtr>()) {
        for (const auto& [key, item] : value.IntDictRef()) text += " " + std::to_string(key) + "=" + Shape(item);
    } else if (value.Is<StringDictPtr>()) {
        for (const auto& [key, item] : value.StringDictRef()) text += " " + key.ToString() + "=" + Shape(item);
    } else {
        return value.IsNull() ? "null" : value.ToString();
    }
    return "(" + text.erase(0, 1) + ")";
}

constexpr auto HEROES = R"([{"id": 3, "type": 2, "name": "a", "NO": 1}, {"id": 1, "type": 1, "name": "b", "NO": 3},
                            {"id": 2, "type": 2, "name": "b", "NO": 2}])";

TEST(GConfig, ReadsBothFormatsThroughTheContentSet) {
    Content content;
    const Bytes binary = *Fjsn::BinarySerialize(Rows(R"([{"id": 9, "type": 2, "name": "c"}])"), false, 1000);
    content.AddBundle("hero", {{"Hero.xlsx", HEROES}, {"Tw.xlsx", std::string(AsText(binary))}});
    content.AddBundle("cfg0", {{"one.json", R"({"id": 5})"}, {"bad.json", "{"}});
    const Paths all{"hero/Hero", "hero/Missing", "hero/Tw"};

    EXPECT_EQ(Shape(GConfigEx::ReadListDbase(all)), "(#3 #1 #2 #9)");
    EXPECT_EQ(Shape(GConfigEx::ReadIntDictDbase(all, "id")), "(3=#3 1=#1 2=#2 9=#9)");
    EXPECT_EQ(Shape(GConfigEx::ReadIntStringDictDbase(all, "type", "name")), "(2=(a=#3 b=#2 c=#9) 1=(b=#1))");
    EXPECT_EQ(Shape(GConfigEx::ReadDbase("one.json")), "#5");
    EXPECT_FALSE(GConfigEx::ReadDictDbase("hero/Missing", "name"));
    EXPECT_RAISES(GConfigEx::ReadDbase("bad.json"), ErrorKind::BadData, "bad.json: malformed JSON");
    EXPECT_RAISES(GConfigEx::ReadListDbase("bad.json"), ErrorKind::BadData, "bad.json: malformed JSON");
    EXPECT_RAISES(GConfigEx::ReadDictDbase("hero/Hero", "name"), ErrorKind::InvalidArgument, "hero/Hero.xlsx: ");
    EXPECT_RAISES(GConfigEx::ReadIntDictDbase("hero/Hero", "name"), ErrorKind::InvalidCast, "hero/Hero.xlsx: ");
    EXPECT_RAISES(GConfigEx::ReadIntDictDbase("hero/Hero", "absent"), ErrorKind::KeyNotFound, "hero/Hero.xlsx: ");
    EXPECT_RAISES(GConfigEx::ReadDictDbase(all, "name"), ErrorKind::InvalidArgument,
                  "hero/Hero;hero/Missing;hero/Tw: ");

    EXPECT_RAISES(GConfigEx::ReadIntIntDictDbase(all, "type", "absent"), ErrorKind::InvalidArgument,
                  "hero/Hero;hero/Missing;hero/Tw: ");
    EXPECT_NE(TakeErrors().at(0).find(R"(hero/Hero;hero/Missing;hero/Tw===>{"id":2)"), std::string::npos);

    GConfigEx::SetCfgConvertDict(
        Json::ParseAs<StringDictPtr>(R"({"tw": {"hero/Hero": "hero/Tw", "CfgConvert.xlsx": "x"}})"), "tw");
    EXPECT_EQ(Shape(GConfigEx::ReadListDbase("hero/Hero")), "(#9)");
    EXPECT_EQ(GConfigEx::ConvertCfgFile("CfgConvert.xlsx"), "CfgConvert.xlsx");
    EXPECT_EQ(GConfigEx::ConvertCfgFile("cn", "hero/Hero"), "hero/Hero");
}

TEST(GConfig, OnlyTheEditorTriesLooseFiles) {
    Content content(PlatformKind::Editor);
    content.AddBundle("cfg0", {{"x.txt", "bundle"}});
    for (const char* file :
         {"CfgsOfSource/x.txt", "CfgsOfSource/t.xlsx", "Cfgs/t.xlsx.bytes", "CfgsOfTaiwan/t.xlsx.bytes"}) {
        content.folder.Write(std::string("game/Assets/") + file, file);
    }
    EXPECT_EQ(GConfig::I().ReadString("x.txt"), "CfgsOfSource/x.txt");
    EXPECT_EQ(GConfig::I().ReadString("t.xlsx"), "CfgsOfTaiwan/t.xlsx.bytes");
    Environment::I().kind = PlatformKind::Desktop;
    EXPECT_EQ(GConfig::I().ReadString("x.txt"), "bundle");
}

TEST(GConfig, AnUncheckedAssemblyIsNeverHandedOut) {
    Content content;
    content.AddBundle("cfg0",
                      {{"short", "ab"}, {"plain", "print(1)"}, {"forged", std::string("\0\0\0\1sprint(1)", 13)}});
    for (const std::string name : {"short", "plain", "forged"}) {
        EXPECT_FALSE(GConfig::I().ReadMixedEncBytes(name));
        EXPECT_NE(TakeErrors().at(0).find("Check " + name + " failed."), std::string::npos);
    }
}

void PassesOverAFailingPatch(PlatformKind kind) {
    Content content(kind);
    content.AddBundle("texts", {{"texts.json", R"({"from": "package"})"}, {"broken.json", "["}});
    const auto read = [](ConfigCopy copy, std::string_view path = "texts/texts.json") {
        GConfig::I().Dispose();
        return GConfig::I().ReadDbase(path, copy);
    };
    const auto bundleOf = [](const std::string& text) { return std::string(AsText(ZipOf({{"texts.json", text}}))); };
    const struct {
        std::string patch;
        const char* from;
        std::vector<std::string> errors;
    } patches[] = {
        {bundleOf(R"({"from": "patch"})"), "patch", {}},
        {bundleOf(R"({"from": )"), "package", {"texts/texts.json: malformed JSON at byte 9"}},
        {std::string(AsText(ZipOf({{"other.json", "{}"}}))), "package", {}},
        {"no bundle", "package", {"bundle texts", "Can't find named texts assets."}},
    };
    for (const auto& [patch, from, errors] : patches) {
        content.PatchFile("abs/texts.ab", patch);
        const bool used = from == std::string_view("patch");
        EXPECT_EQ(read(ConfigCopy::NewestUsable)->Query("from"), Value(from));
        const std::vector<std::string> logged = TakeErrors();
        ASSERT_EQ(logged.size(), errors.size()) << patch;
        for (std::size_t i = 0; i < errors.size(); ++i) EXPECT_NE(logged[i].find(errors[i]), std::string::npos);
        EXPECT_EQ(TakeWarnings(), used ? std::vector<std::string>()
                                       : std::vector{content.folder / "data/LocalPatch/abs/texts.ab" +
                                                     " has no usable texts/texts.json, so the installed package's "
                                                     "copy is read."});
    }

    // Elsewhere the patch is all there is, and so is a broken package to a stage.
    content.PatchBundle("texts", {{"texts.json", "{"}, {"broken.json", "{"}});
    EXPECT_RAISES(read(ConfigCopy::Newest), ErrorKind::BadData, "texts/texts.json: malformed JSON");
    EXPECT_RAISES(read(ConfigCopy::NewestUsable, "texts/broken.json"), ErrorKind::BadData,
                  "texts/broken.json: malformed JSON at byte 1");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST(GConfig, WhatAStageCannotStartWithoutComesFromThePackageWhenThePatchFails) {
    PassesOverAFailingPatch(PlatformKind::Desktop);
    Restart();
    // There the package is an archive, through which the bundle is read.
    PassesOverAFailingPatch(PlatformKind::Android);
}

TEST(TableShapes, KeepTheOrderOfTheirInput) {
    const ValueListPtr rows = Rows(HEROES);
    const IntDictPtr byId = TableShapes::Convert2IntDictDbase(rows.get(), "id");
    EXPECT_EQ(Shape(TableShapes::GroupBy(*byId, "type")), "(2=(#3 #2) 1=(#1))");
    EXPECT_EQ(Shape(TableShapes::GroupByString(*rows, "name")), "(a=(#3) b=(#1 #2))");
    EXPECT_EQ(Shape(TableShapes::GroupBy(*rows, "type", "absent")), "(2=(0=(#3 #2)) 1=(0=(#1)))");
    EXPECT_EQ(Shape(TableShapes::GroupBy(*byId, "type", "NO")), "(2=(1=#3 2=#2) 1=(3=#1))");
    EXPECT_EQ(Shape(TableShapes::Select(*byId, "id", std::vector{2, 3, 3})), "(#3 #2)");
    EXPECT_EQ(Shape(TableShapes::QueryIndexFromDict(*byId, "NO")), "(1 3 2)");

    const auto target = std::make_shared<IntDict>(), relations = std::make_shared<IntDict>();
    EXPECT_EQ(TableShapes::OrderBy(*byId, "NO", target.get(), relations.get()), 3);
    EXPECT_EQ(Shape(target) + Shape(relations), "(1=#3 3=#1 2=#2)(1=3 3=1 2=2)");
}

TEST(TableShapes, DensePlacementChecksItsIndices) {
    const ValueListPtr slots = ValueList::NewList();
    EXPECT_EQ(TableShapes::OrderBy(*Rows("[]"), "id", *slots), -1);
    EXPECT_RAISES(TableShapes::OrderBy(*Rows(R"([{"id": 1}, {"id": -1}])"), "id", *slots), ErrorKind::IndexOutOfRange);
    EXPECT_RAISES(TableShapes::OrderBy(*Rows(R"([{"id": 16777217}])"), "id", *slots), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(TableShapes::OrderBy(*Rows(HEROES), "type", *slots), 2);
    EXPECT_EQ(Shape(slots), "(null #1 #2)");
}

TEST(TableShapes, LevelAndLayerPasses) {
    const auto cfgs = std::make_shared<IntDict>(), keys = std::make_shared<IntDict>();
    const auto values = std::make_shared<IntDict>(), byNO = std::make_shared<IntDict>();
    const ValueListPtr dense = ValueList::NewList();
    const DbasePtr maxima = TableShapes::ProcessIntMapForXXXXX(*Rows(HEROES), *cfgs, *keys, *values, "id", "type",
                                                               dense.get(), true, true, byNO.get());
    EXPECT_EQ(Json::Write(maxima), R"({"maxNO":3,"maxLevel":3})");
    EXPECT_EQ(Shape(keys) + Shape(values), "(2=(3 2) 1=(1))(2=(#3 #2) 1=(#1))");
    EXPECT_EQ(Shape(dense) + Shape(byNO), "(null #3 #2 #1)(1=3 3=1 2=2)");

    const IntDictPtr floors = TableShapes::Convert2IntDictDbase(
        Rows(R"([{"id": 1, "boss": 5}, {"id": 2}, {"id": 3, "boss": 7}, {"id": 4}])").get(), "id");
    TableShapes::RecordLastLayer(*floors, "boss");
    EXPECT_EQ(Shape(TableShapes::QueryIndexFromDict(*floors, "last_layer")), "(0 5 5 7)");
    floors->Remove(2);
    EXPECT_RAISES(TableShapes::RecordLastLayer(*floors, "boss"), ErrorKind::KeyNotFound);
}

TEST(GlobalData, MergesTheFileOnceAndPrefersThePlatformsVariant) {
    Content content;
    content.AddFile("properties.json", R"({"url": "plain", "url_ios": "ios", "Ver": 1})");
    GlobalData::Set("url", "early");
    GlobalData::Set("mine", 7);
    EXPECT_EQ(GlobalData::Query("Ver"), Value(15));
    EXPECT_FALSE(GlobalData::IsLoaded());
    EXPECT_EQ(GlobalData::Query("url"), Value("plain"));
    EXPECT_EQ(GlobalData::Query("mine"), Value(7));
    EXPECT_EQ(GlobalData::Data()->Query("Ver"), Value(15));

    content.PatchFile("properties_local.json.so", R"({"url": "local"})");
    EXPECT_EQ(GlobalData::Query("url"), Value("plain"));
    GlobalData::RestoreFromProperty();
    EXPECT_EQ(GlobalData::Query("url"), Value("local"));
    Environment::I().kind = PlatformKind::Ios;
    EXPECT_EQ(GlobalData::Query("url"), Value("ios"));

    content.PatchFile("properties_local.json.so", R"({"url": )");
    EXPECT_RAISES(GlobalData::RestoreFromProperty(), ErrorKind::BadData, "properties_local.json.so: malformed JSON");
}

}  // namespace
}  // namespace pyrrin::test
