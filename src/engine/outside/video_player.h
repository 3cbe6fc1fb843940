#pragma once

#include "base/color.h"
#include "base/event.h"
#include "base/singleton.h"
#include "engine/scene/scene_object.h"

namespace pyrrin::engine {

/// A video's place in the scene. The VideoService plays it and raises its events.
class VideoPlayer : public Component {
public:
    static void Declare(ComponentSchema& schema);

    void Play();

    std::string url;

    Event<VideoPlayer&> loopPointReached;
    Event<VideoPlayer&> prepareCompleted;
    /// With the time in seconds.
    Event<VideoPlayer&, double> clockResyncOccurred;
    Event<VideoPlayer&> seekCompleted;
    Event<VideoPlayer&, const std::string&> errorReceived;
    Event<VideoPlayer&> frameDropped;
    Event<VideoPlayer&> started;
    /// With the frame's index.
    Event<VideoPlayer&, std::int64_t> frameReady;
};

/// This base is the desktop's, which decodes no video: a player gets an error in the next frame. A real one is
/// installed with Replace.
class VideoService : public Singleton<VideoService> {
public:
    virtual ~VideoService() = default;

    virtual void Play(VideoPlayer& player);
    /// The two modes are the back end's own codes. False when nothing was played.
    virtual bool PlayFullScreen(const std::string& /*path*/, Color /*background*/, int /*controlMode*/,
                                int /*scalingMode*/) {
        return false;
    }
};

}  // namespace pyrrin::engine
