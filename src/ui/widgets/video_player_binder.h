/*
 * Gives scripts a pair of add and remove functions for eight events of a video player, and a call
 * that plays a movie in full screen. Two private templates do the subscribing, with the event as a
 * template argument. The public constants are pointers to their instances, so callers need neither
 * templates nor pointers to members. The full-screen call goes to the video service and takes no
 * player.
 */
#pragma once

#include "engine/outside/video_player.h"

namespace pyrrin {

/// Plain functions through which scripts subscribe to a video player's events.
class VideoPlayerBinder {
    using Player = engine::VideoPlayer;

    // The expression names the event's type without a real player. It yields a reference, which
    // has to be stripped before the nested Handler can be named.
    template <auto EVENT>
    using HandlerOf = typename std::remove_reference_t<decltype(std::declval<Player&>().*EVENT)>::Handler;

    template <auto EVENT>
    static void Add(Player& player, const HandlerOf<EVENT>& handler) {
        (player.*EVENT).Add(handler);
    }

    template <auto EVENT>
    static void Remove(Player& player, const HandlerOf<EVENT>& handler) {
        (player.*EVENT).Remove(handler);
    }

public:
    static bool PlayFullScreenMovie(const std::string& path, Color bgColor, int controlMode, int scalingMode) {
        return engine::VideoService::I().PlayFullScreen(path, bgColor, controlMode, scalingMode);
    }

    // The handler type follows from the event named here, so a handler that does not convert to it
    // fails to compile. Another event needs only one more pair of such lines.
    static constexpr auto AddVideoPlayerEventOfLoopPointReached = &Add<&Player::loopPointReached>;
    static constexpr auto RemoveVideoPlayerEventOfLoopPointReached = &Remove<&Player::loopPointReached>;
    static constexpr auto AddVideoPlayerEventOfPrepareCompleted = &Add<&Player::prepareCompleted>;
    static constexpr auto RemoveVideoPlayerEventOfPrepareCompleted = &Remove<&Player::prepareCompleted>;
    static constexpr auto AddVideoPlayerEventOfClockResyncOccurred = &Add<&Player::clockResyncOccurred>;
    static constexpr auto RemoveVideoPlayerEventOfClockResyncOccurred = &Remove<&Player::clockResyncOccurred>;
    static constexpr auto AddVideoPlayerEventOfSeekCompleted = &Add<&Player::seekCompleted>;
    static constexpr auto RemoveVideoPlayerEventOfSeekCompleted = &Remove<&Player::seekCompleted>;
    static constexpr auto AddVideoPlayerEventOfErrorReceived = &Add<&Player::errorReceived>;
    static constexpr auto RemoveVideoPlayerEventOfErrorReceived = &Remove<&Player::errorReceived>;
    static constexpr auto AddVideoPlayerEventOfFrameDropped = &Add<&Player::frameDropped>;
    static constexpr auto RemoveVideoPlayerEventOfFrameDropped = &Remove<&Player::frameDropped>;
    static constexpr auto AddVideoPlayerEventOfStarted = &Add<&Player::started>;
    static constexpr auto RemoveVideoPlayerEventOfStarted = &Remove<&Player::started>;
    static constexpr auto AddVideoPlayerEventOfFrameReady = &Add<&Player::frameReady>;
    static constexpr auto RemoveVideoPlayerEventOfFrameReady = &Remove<&Player::frameReady>;
};

}  // namespace pyrrin
