#pragma once

#include "engine/scene/rect_transform.h"
#include "host/il_root_behaviour.h"

namespace pyrrin {

/// Uncovers the logo, then loads the launcher scene. A child named "Notice" holds the legal notice.
class SplashRootBehaviour : public engine::Component {
public:
    static void Declare(engine::ComponentSchema& schema);

    void OnFirstStart() override;

    engine::Handle<engine::RectTransform> LogoMask;
};

/// The launcher stage's root. It runs no frame pass: timers, the main-thread queue and Update wait for the game stage.
class LauncherRootBehaviour : public ILRootBehaviour {
public:
    void OnCreated() override;

protected:
    void StartStage() override;
};

}  // namespace pyrrin
