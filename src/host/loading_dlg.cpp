#include "host/loading_dlg.h"

#include "base/singleton.h"
#include "engine/app/screen.h"
#include "engine/assets/bundle.h"
#include "engine/motion/tweens.h"
#include "engine/scene/fields.h"
#include "host/cyclic_scroll.h"
#include "host/outlet_infos_behaviour.h"
#include "host/platform.h"
#include "resources/files/gfile.h"

namespace pyrrin {

using namespace engine;

namespace {

constexpr std::string_view TEMPLATE_NAME = "launcherdlg";

struct State : Singleton<State> {
    Handle<LoadingDlg> instance;
    bool showProg = false;
    /// As fractions of the screen, so that it stays right when a window is resized.
    std::optional<Rect> physicalSafeArea;
};

}  // namespace

void LoadingDlg::Declare(ComponentSchema& schema) {
    schema.Field("IsMovable", &LoadingDlg::IsMovable);
}

LoadingDlg& LoadingDlg::I() {
    Handle<LoadingDlg>& instance = State::I().instance;
    if (!instance) {
        const BundlePtr bundle = Bundle::LoadFromFile(GFile::GetAssetBundlePath(TEMPLATE_NAME));
        const TemplatePtr source = Require(bundle, "the bundle launcherdlg").Load<Template>(TEMPLATE_NAME);
        instance = Require(source, "the template launcherdlg").Instantiate().RequireComponent<LoadingDlg>();
        bundle->Unload(false);
        instance->RefreshProgressStatus();
    }
    return *instance;
}

void LoadingDlg::ShowUnder(std::string_view parent, std::string name) {
    I().Show(&Require(SceneObject::Find(parent), parent).GetTransform(), std::move(name));
}

void LoadingDlg::OnCreated() {
    auto& outlets = RequireComponent<OutletInfosBehaviour>();
    outlets.Bind();
    progText_ = outlets.Get<Text>("ProgText");
    prog_ = outlets.Get<Image>("Prog");
    warning_ = outlets.Get<RectTransform>("WarningPanel");

    NativeUiOperator::ShowInSafeArea(outlets.Get<Transform>("SA"), 0);
    if (!IsMovable) StopMovable(false);
    warning_->Owner().SetActive(!Platform::IsOverseaVersion());
}

void LoadingDlg::Show(Transform* parent, std::string name) {
    Owner().SetName(std::move(name));
    Show();
    if (GetTransform().Parent() != parent) GetTransform().SetParent(parent, Keep::Local);
}

void LoadingDlg::SetProgress(float progress, std::string caption) {
    Tweens::Kill(*prog_);
    Tweens::Property(*prog_, &Image::FillAmount, &Image::SetFillAmount, progress / 100, 0.5f);
    progText_->SetText(std::move(caption));
}

void LoadingDlg::ShowProgressText(bool show) {
    State::I().showProg = show;
    RefreshProgressStatus();
}

void LoadingDlg::RefreshProgressStatus() {
    Require(prog_->Owner().Parent(), "the progress bar").SetActive(State::I().showProg);
}

void LoadingDlg::StopMovable(bool check) {
    if (IsMovable || !check) SetMovable(false);
}

void LoadingDlg::ResumeMovable() {
    if (!IsMovable) SetMovable(true);
}

void LoadingDlg::SetMovable(bool movable) {
    IsMovable = movable;
    for (CyclicScroll* scroll : Owner().GetComponentsInChildren<CyclicScroll>()) scroll->IsMovable = movable;
}

Rect NativeUiOperator::GetSafeArea() {
    return Rect::FromMinMax({}, Screen::Size());
}

void NativeUiOperator::ShowInSafeArea(Transform* transform, float steps) {
    auto* rect = dynamic_cast<RectTransform*>(transform);
    if (!rect) return;

    std::optional<Rect>& area = State::I().physicalSafeArea;
    if (!area) {
        const auto [x, y, width, height] = GetSafeArea();
        const Vector2 screen = Screen::Size();
        area = {x / screen.x, y / screen.y, width / screen.x, height / screen.y};
    }
    const float top = area->Max().y;
    const float share = steps / UIAdaptionConst;
    rect->SetAnchorMin(area->Min());
    rect->SetAnchorMax({area->Max().x, area->height == 1 ? std::max(top - share * 0.05f, 0.95f)
                                                         : std::min(top + (1 - top) * share, 1.0f)});
}

}  // namespace pyrrin
