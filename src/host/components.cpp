#include "host/components.h"

#include "engine/scene/fields.h"
#include "host/bridges/third_pay_root.h"
#include "host/cyclic_scroll.h"
#include "host/game_root_behaviour.h"
#include "host/loading_dlg.h"
#include "host/outlet_infos_behaviour.h"
#include "host/scene_roots.h"

namespace pyrrin {

void RegisterHostComponents() {
    engine::RegisterComponents<CyclicScroll, GameRootBehaviour, LauncherRootBehaviour, LoadingDlg, OutletInfosBehaviour,
                               ScriptBehaviour, SplashRootBehaviour, ThirdPayRoot>();
}

}  // namespace pyrrin
