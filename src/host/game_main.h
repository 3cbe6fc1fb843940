#pragma once

#include "base/event.h"
#include "data/value.h"
#include "engine/scene/scene_object.h"

namespace pyrrin {

/// The component of "game_main", the one object that lives from the launcher stage to the end.
class GameMain : public engine::Component {
public:
    /// The global property that holds the crash reporter's application id.
    static constexpr std::string_view CRASH_REPORT_KEY = "crash_report_app_id";

    /// Made on first use.
    static GameMain& I();

    /// The set-up of the whole process; only the first call counts.
    void Init();
    void StartCrashReport(const std::string& localVersion, const std::string& remoteVersion);

    /// At the end of the frame. The next stage finds `args` in LoadSceneArgs.
    void LoadScene(std::string name, DbasePtr args);

    void ShowFps();
    void HideFps();

    void OnGui() override { OnGUIEvents(); }

    /// The only hook of every frame that the launcher stage has.
    Event<> OnGUIEvents;
    DbasePtr LoadSceneArgs;

private:
    bool isInit_ = false;
};

/// Shows the average and the worst frame rate of each half second, in the screen's bottom-left corner.
class HUDFPS : public engine::Component {
public:
    std::string Label() const { return fpsDesc_ + "/" + worstDesc_; }

    void OnFirstStart() override { timeleft_ = updateInterval; }
    void OnUpdate() override;
    void OnGui() override;

    float updateInterval = 0.5f;

private:
    float accum_ = 0;
    int frames_ = 0;
    float timeleft_ = 0;
    float worst_ = 0;
    std::string fpsDesc_;
    std::string worstDesc_;
};

}  // namespace pyrrin
