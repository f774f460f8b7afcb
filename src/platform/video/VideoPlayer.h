// Plays a video file into a render texture ("CP/Video"). Preparing opens the
// file and learns its size; it completes at the player's next update and
// reports through prepareCompleted, or through errorReceived when the url
// names no readable file (a path or a "file://" URL; nothing is fetched from
// the network). Playback runs in real time. Headless nothing is decoded: the
// probe (set by the media back end) supplies width, height and length; without
// one a video's size is unknown (0 x 0) and it plays until stopped.
#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

class VideoPlayer : public Component {
public:
    struct Info {
        int width = 0, height = 0;
        double length = 0;  // seconds; 0 when unknown
    };
    // Reads a video file's header; nullopt when it is not a video we can play.
    using Probe = std::function<std::optional<Info>(const std::string& path)>;
    static void SetProbe(Probe probe);  // empty restores the default (size unknown)

    std::string url;
    std::string targetTexture;
    bool isLooping = false;
    bool playOnAwake = false;

    CallbackList<VideoPlayer*> prepareCompleted;
    CallbackList<VideoPlayer*, const std::string&> errorReceived;
    CallbackList<VideoPlayer*> loopPointReached;  // end of the video, each time round

    void Prepare();
    void Play();  // prepares first when needed
    void Pause();
    void Stop();  // also forgets the preparation

    bool isPrepared() const { return prepared_ && preparedUrl_ == url; }
    bool isPlaying() const { return playing_ && isPrepared(); }
    bool isPreparing() const { return preparing_; }
    int width() const { return isPrepared() ? info_.width : 0; }
    int height() const { return isPrepared() ? info_.height : 0; }
    double length() const { return isPrepared() ? info_.length : 0; }
    double time() const;  // seconds into the video

    // The file a url names, or empty when it names none we may open.
    static std::string PathOf(const std::string& url);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void Update() override;

private:
    void FinishPreparing();

    bool preparing_ = false, prepared_ = false, playing_ = false, playWhenPrepared_ = false;
    bool paused_ = false;
    std::string preparedUrl_;
    Info info_;
    double startedAt_ = 0, pausedAt_ = 0;
};
