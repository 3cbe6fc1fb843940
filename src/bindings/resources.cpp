/*
 * Registers asset loading, sprites and text helpers with the script binder. BindResources is the
 * entry point and runs one helper for each of these groups. The entries forward straight to C++
 * functions, so what is decided here is the script name, the overload and the default arguments.
 */
#include "data/dbase.h"
#include "engine/render/shader.h"
#include "engine/render/sprite.h"
#include "engine/text/font.h"
#include "resources/bundles/resource_ex.h"
#include "resources/sprites/sprite_mgr.h"
#include "resources/text/localize.h"
#include "resources/text/ucs_util.h"
#include "script/binder.h"
#include "script/engine_types.h"

namespace pyrrin {
namespace {

using script::Pick;

// Scripts reach bundles in two ways: through a ResourceReference, which they hold and dispose of
// themselves, or through the ResourceEx functions, which need no handle.
void BindBundles(script::Binder& lua) {
    lua.Class<PreloadRequest>("PreloadRequest").Field<&PreloadRequest::IsDone>("IsDone");
    // Create is a plain function because there is no handle yet to call it on. Load is a template,
    // and a script cannot supply its type argument, so it is bound for engine::Asset.
    lua.Class<ResourceReference>("ResourceReference")
        .Note("Only Dispose gives the bundle back; collecting the handle does not.")
        .Function<&ResourceReference::Create>("Create")
        .Method<&ResourceReference::Dispose>("Dispose")
        .Method<&ResourceReference::LoadMainAsset>("LoadMainAsset")
        .Method<&ResourceReference::Load<engine::Asset>>("Load")
        .Method<&ResourceReference::Unload>("Unload");
    // Each Defaults call belongs to the function registered just before it, so the first four can
    // be called without their last argument, which is then false. An entry inserted between a
    // function and its Defaults would take the default over.
    lua.Static("ResourceEx")
        .Function<&ResourceEx::LoadMainAsset>("LoadMainAsset")
        .Defaults(false)
        .Function<&ResourceEx::LoadMainAssetPermanent>("LoadMainAssetPermanent")
        .Defaults(false)
        .Function<&ResourceEx::LoadAllPermanent>("LoadAllPermanent")
        .Defaults(false)
        .Function<&ResourceEx::LoadShaderPermanent>("LoadShaderPermanent")
        .Defaults(false)
        .Function<&ResourceEx::FindShader>("FindShader")
        .Function<&ResourceEx::PreloadMainAsset>("PreloadMainAsset")
        .Function<&ResourceEx::PreloadLoadAll>("PreloadLoadAll")
        .Function<&ResourceEx::PreloadLoadAsset>("PreloadLoadAsset")
        .Function<&ResourceEx::UnloadUnusedAssets>("UnloadUnusedAssets")
        .Function<&ResourceEx::CleanAllResources>("CleanAllResources");
}

// SpriteMgr is bound as a singleton and without a constructor, so scripts use the shared manager.
void BindSprites(script::Binder& lua) {
    lua.Class<SpriteMgr>("SpriteMgr")
        .Singleton()
        .Method<&SpriteMgr::TakeSprite>("TakeSprite")
        .Method<&SpriteMgr::ReleaseSprite>("ReleaseSprite")
        .Method<&SpriteMgr::ReleaseSprites>("ReleaseSprites")
        .Method<&SpriteMgr::PreloadSprites>("PreloadSprites")
        .Method<&SpriteMgr::PreloadSpritesAsync>("PreloadSpritesAsync")
        .Method<&SpriteMgr::UnloadSprites>("UnloadSprites");
    lua.Class<USpriteAtlas, engine::Component>("USpriteAtlas").Method<&USpriteAtlas::GetSprite>("GetSprite");
    // Adds nothing of its own: GetSprite comes from the base, which is registered just before it.
    lua.Class<USpriteDialogAtlas, USpriteAtlas>("USpriteDialogAtlas");
    lua.Class<BoneDataAtlas, engine::Component>("BoneDataAtlas").Method<&BoneDataAtlas::GetBoneData>("GetBoneData");
}

// Translate is overloaded, so its bare address would be ambiguous; Pick names the signature
// wanted. The three forms share one script name and differ in the type of their argument.
void BindTexts(script::Binder& lua) {
    lua.Static("Localize")
        .StaticProperty<&Localize::Language>("Language")
        .StaticProperty<&Localize::IsLoadResource, &Localize::SetIsLoadResource>("IsLoadResource")
        .Function<&Localize::LoadLocalizeCfgs>("LoadLocalizeCfgs")
        .Function<&Localize::LoadAllFont>("LoadAllFont")
        .Function<&Localize::GetLanguageFont>("GetLanguageFont")
        .Function<&Localize::GetString>("GetString")
        .Function("Translate", Pick<DbasePtr(const Dbase&)>(&Localize::Translate))
        .Function("Translate", Pick<StringDictPtr(const StringDict&)>(&Localize::Translate))
        .Function("Translate", Pick<ValueListPtr(const ValueList&)>(&Localize::Translate));
    // The two FormatCountdown forms differ by a bool in second place: a number and a text fit the
    // first, a number, a bool and a text the second.
    lua.Static("UCSUtil")
        .Function<&UCSUtil::GetFormatTime>("GetFormatTime")
        .Function<&UCSUtil::GetFormatTime2>("GetFormatTime2")
        .Function("FormatCountdown", Pick<std::string(std::int64_t, std::string_view)>(&UCSUtil::FormatCountdown))
        .Function("FormatCountdown", Pick<std::string(std::int64_t, bool, std::string_view)>(&UCSUtil::FormatCountdown))
        .Function<&UCSUtil::GetFormatNumber>("GetFormatNumber")
        .Function<&UCSUtil::SingleNumToWord>("SingleNumToWord")
        .Function<&UCSUtil::Convert2ChineseWeekDesc>("Convert2ChineseWeekDesc")
        .Function<&UCSUtil::GetInt64Value>("GetInt64Value");
}

}  // namespace

// The helpers are local to this file, so a new group of bindings is registered only if it is
// called from here.
void BindResources(script::Binder& lua) {
    BindBundles(lua);
    BindSprites(lua);
    BindTexts(lua);
}

}  // namespace pyrrin
