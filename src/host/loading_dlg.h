#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pyrrin {

/// The loading screen of both stages: the template "launcherdlg" of the bundle of that name, with the outlets
/// "ProgText", "Prog", "WarningPanel" and "SA". It goes with its scene, and the next use makes a new one.
class LoadingDlg : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    /// Raises when the bundle or its template is missing.
    static LoadingDlg& I();
    /// Shows it below the scene object named `parent`.
    static void ShowUnder(std::string_view parent, std::string name);

    void Show(engine::Transform* parent, std::string name);
    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
    void ShowWarnText() { warning_->Owner().SetActive(true); }

    /// The bar runs to `progress`, 0 to 100, in half a second.
    void SetProgress(float progress, std::string caption);
    /// Whether the bar is shown, which it is not at first. The choice holds for later loading screens too.
    void ShowProgressText(bool show);

    /// With `check`, it does nothing if the background was stopped before.
    void StopMovable(bool check);
    void ResumeMovable();

    void OnCreated() override;

    bool IsMovable = true;

private:
    void RefreshProgressStatus();
    void SetMovable(bool movable);

    engine::Handle<engine::Text> progText_;
    engine::Handle<engine::Image> prog_;
    engine::Handle<engine::RectTransform> warning_;
};

struct NativeUiOperator {
    static constexpr int UIAdaptionConst = 10;

    /// This edition takes the whole screen for safe.
    static Rect GetSafeArea();

    /// Anchors a rectangle to the safe area as it was at the first call. Without a cut-out each step lowers the top
    /// by half a percent, to 95 % at most; with one, each raises it a tenth of the way to the screen's top.
    static void ShowInSafeArea(engine::Transform* transform, float steps);
};

}  // namespace pyrrin
