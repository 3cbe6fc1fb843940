/*
 * Exposes rendering assets, widgets, screen data, application paths and stored preferences to
 * scripts. BindGraphics is the entry point: it registers assets first, then widgets, then the
 * static tables. Many classes are registered with a base and few or no members, which gives
 * scripts the type and its place in the hierarchy.
 */
#include "engine/app/application.h"
#include "engine/app/gui.h"
#include "engine/app/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/environment.h"
#include "platform/preferences.h"
#include "script/binder.h"

namespace pyrrin {
namespace {

using namespace engine;

void BindRenderAssets(script::Binder& lua) {
    lua.Class<Texture, Asset>("Texture").Property<&Texture::Width>("Width").Property<&Texture::Height>("Height");
    // Area goes through a lambda that calls it on the sprite, while Texture is bound straight to
    // its getter.
    lua.Class<Sprite, Asset>("Sprite").Property<&Sprite::GetTexture>("Texture").Property(
        "Area", [](Sprite& self) { return self.Area(); });
    lua.Class<Font, Asset>("Font").StaticProperty("BuiltIn", [] { return Font::BuiltIn(); });
    lua.Class<Shader, Asset>("Shader").Function<&Shader::Find>("Find").Property<&Shader::IsSupported>("IsSupported");
    // A material is built from a shader, so a script first needs a Shader object, for example from
    // Shader.Find.
    lua.Class<Material, Asset>("Material")
        .Constructor<ShaderPtr>()
        .Property<&Material::GetShader>("Shader")
        .Method<&Material::GetColor>("GetColor")
        .Method<&Material::SetColor>("SetColor")
        .Method<&Material::GetFloat>("GetFloat")
        .Method<&Material::SetFloat>("SetFloat");
}

// Bases are registered before the classes that name them: Drawable before Graphic and
// SpriteRenderer, and Graphic before Image, RawImage and Text. Keep this order when adding a
// widget.
void BindWidgets(script::Binder& lua) {
    lua.Class<Camera, Component>("Camera")
        .Method<&Camera::WorldToScreenPoint>("WorldToScreenPoint")
        .Method<&Camera::ScreenToWorldPoint>("ScreenToWorldPoint");
    // ScreenToLocalPoint is a free function and not a Canvas member; it is placed here so scripts
    // find it under Canvas.
    lua.Class<Canvas, Component>("Canvas")
        .Function<&Canvas::ForceUpdate>("ForceUpdate")
        .Function<&ScreenToLocalPoint>("ScreenToLocalPoint");
    lua.Class<CanvasGroup, Component>("CanvasGroup");
    lua.Class<RectMask, Component>("RectMask");
    lua.Class<Drawable, Component>("Drawable");
    lua.Class<Graphic, Drawable>("Graphic");
    lua.Class<Image, Graphic>("Image").Method<&Image::SetNativeSize>("SetNativeSize");
    lua.Class<RawImage, Graphic>("RawImage");
    lua.Class<SpriteRenderer, Drawable>("SpriteRenderer");
    lua.Class<Text, Graphic>("Text")
        .Property<&Text::PreferredWidth>("PreferredWidth")
        .Property<&Text::PreferredHeight>("PreferredHeight");
    lua.Class<Shadow, Component>("Shadow");
}

}  // namespace

void BindGraphics(script::Binder& lua) {
    BindRenderAssets(lua);
    BindWidgets(lua);

    lua.Static("Screen")
        .StaticProperty("Width", Screen::Width)
        .StaticProperty("Height", Screen::Height)
        .StaticProperty("SafeArea", Screen::SafeArea);
    // The default colour stands in for the last argument of Label, so the arguments before it must
    // be passed.
    lua.Static("Gui").Function<&Gui::Label>("Label").Defaults(Color{});

    // The names are listed by hand, so a new PlatformKind value stays unknown to scripts by name
    // until it is added here.
    lua.Enum<PlatformKind>("PlatformKind", {{"Desktop", PlatformKind::Desktop},
                                            {"Android", PlatformKind::Android},
                                            {"Ios", PlatformKind::Ios},
                                            {"Editor", PlatformKind::Editor}});
    // The lambdas put off the calls to Environment::I() and Application::I() until a script uses
    // the entry. Registration itself therefore reads neither object, and the paths are not
    // captured at binding time.
    lua.Static("Application")
        .StaticProperty("Platform", [] { return Environment::I().kind; })
        .StaticProperty("DataPath", [] { return Environment::I().dataPath; })
        .StaticProperty("StreamingAssetsPath", [] { return Environment::I().streamingAssetsPath; })
        .StaticProperty("PersistentDataPath", [] { return Environment::I().persistentDataPath; })
        .Function("Quit", [] { Application::I().Quit(); });
    // Bound as a singleton with no constructor listed. The Defaults call belongs to GetString, so
    // its last argument may be left out.
    lua.Class<Preferences>("Preferences")
        .Singleton()
        .Method<&Preferences::HasKey>("HasKey")
        .Method<&Preferences::GetString>("GetString")
        .Defaults("")
        .Method<&Preferences::SetString>("SetString")
        .Method<&Preferences::DeleteKey>("DeleteKey");
}

}  // namespace pyrrin
