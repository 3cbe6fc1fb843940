/*
 * Keeps a registry of one current screen and splits a rectangle into a capped strip and the
 * surplus around it. Creation registers the component, fits a canvas on the same object and then
 * calls Refresh, which turns the surplus into bar positions. The same capping serves callers that
 * ask for the usable size or want another rectangle anchored to the strip.
 */
#include "ui/screen/virtual_screen.h"

#include "base/singleton.h"
#include "engine/scene/fields.h"
#include "engine/ui/image.h"

namespace pyrrin {

using namespace engine;

namespace {

struct State : Singleton<State> {
    Handle<VirtualScreen> current;
};

float Capped(float size, int cap) {
    return cap != 0 && size > static_cast<float>(cap) ? static_cast<float>(cap) : size;
}

void ShowBar(Handle<Image> bar, bool shown, Vector2 position, Vector2 size) {
    if (!bar) return;
    RectTransform& rect = bar->GetRectTransform();
    rect.Owner().SetActive(shown);
    if (!shown) return;
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
}

}  // namespace

void VirtualScreen::Declare(ComponentSchema& schema) {
    schema.Field("MaxWidth", &VirtualScreen::maxWidth)
        .Field("MaxHeight", &VirtualScreen::maxHeight)
        .Field("L", &VirtualScreen::leftBar)
        .Field("R", &VirtualScreen::rightBar)
        .Field("U", &VirtualScreen::topBar);
}

VirtualScreen* VirtualScreen::I() {
    return State::I().current.Get();
}

void VirtualScreen::SetI(VirtualScreen* screen) {
    State::I().current = screen;
}

void VirtualScreen::OnCreated() {
    SetI(this);
    Owner().SurviveSceneLoads();
    // A canvas on the same object may not have had its turn yet.
    if (auto* canvas = GetComponent<Canvas>()) canvas->FitToCamera();
    // This must follow FitToCamera, because Refresh reads the size of the rectangle and does not
    // run again by itself.
    Refresh();
}

void VirtualScreen::Refresh() {
    const Vector2 full = GetRectTransform().Size();
    const Vector2 capped = NormalizeRectSize(full);
    const Vector2 surplus = full - capped;

    // With a width of 2000 and a cap of 1600, each bar is 200 wide and centred at 800 + 100 = 900.
    const float sideCentre = HalfMaxWidth() + surplus.x * 0.25f;
    const Vector2 sideSize{surplus.x * 0.5f, full.y};
    ShowBar(leftBar, surplus.x > 0, {-sideCentre, 0}, sideSize);
    ShowBar(rightBar, surplus.x > 0, {sideCentre, 0}, sideSize);

    const float topWidth = maxWidth != 0 ? static_cast<float>(maxWidth) : full.x;
    ShowBar(topBar, surplus.y > 0, {0, capped.y * 0.5f}, {topWidth, surplus.y});
}

Vector2 VirtualScreen::GetVirtualScreenSize() const {
    return NormalizeRectSize(GetRectTransform().Size());
}

Vector2 VirtualScreen::NormalizeRectSize(Vector2 size) const {
    return {Capped(size.x, maxWidth), Capped(size.y, maxHeight)};
}

void VirtualScreen::ShowInVirtualScreen(RectTransform& rect) const {
    const Vector2 size = rect.Size();
    // An empty rectangle keeps its anchors, since the divisions below need both sides to be
    // non-zero.
    if (size.x == 0 || size.y == 0) return;
    const Vector2 capped = NormalizeRectSize(size);
    const float centre = size.x * 0.5f;
    // A width of 2000 capped at 1600 gives anchors (1000 - 800) / 2000 = 0.1 and 0.9.
    const float half = capped.x < size.x ? HalfMaxWidth() : centre;
    rect.SetAnchorMin({(centre - half) / size.x, 0});
    rect.SetAnchorMax({(centre + half) / size.x, capped.y / size.y});
}

float VirtualScreen::HalfMaxWidth() const {
    const int half = maxWidth / 2;
    return static_cast<float>(half);
}

}  // namespace pyrrin
