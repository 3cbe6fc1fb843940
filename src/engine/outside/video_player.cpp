/*
 * Passes a player on to the installed VideoService, whose base form only reports an error.
 */
#include "engine/outside/video_player.h"

#include "engine/scene/fields.h"

namespace pyrrin::engine {

void VideoPlayer::Declare(ComponentSchema& schema) {
    schema.Field("url", &VideoPlayer::url);
}

void VideoPlayer::Play() {
    VideoService::I().Play(*this);
}

void VideoService::Play(VideoPlayer& player) {
    // Queued on the player, so Play returns before the event is raised.
    player.CallAfter("video", 0, [&player] { player.errorReceived(player, "video playback is not available"); });
}

}  // namespace pyrrin::engine
