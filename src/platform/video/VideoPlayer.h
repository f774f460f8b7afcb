// Plays a video file into a render texture ("CP/Video"). Preparing opens the
// file and learns its size; it completes at the player's next update and
// reports through prepareCompleted, or through errorReceived when the url
// names no readable file (a path or a "file://" URL; nothing is fetched from
// the network) or the file is not a video we can play. Playback runs in real
// time. The probe reads the file's header (FFmpeg unless a test replaces it);
// pictures are decoded only when the window back end asks for them
// (SetFrameDecoding), at the file's rate, into VideoFrames under the target
// texture's name. Headless the player advances by time without decoding.
#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/CallbackList.h"
#include "platform/engine/Component.h"

namespace platform {

class VideoDecoder;

class VideoPlayer : public Component {
public:
    struct Info {
        int width = 0, height = 0;
        double length = 0;  // seconds; 0 when unknown
        double frameRate = 0;
        long frameCount = 0;
    };
    // Reads a video file's header; nullopt when it is not a video we can play.
    using Probe = std::function<std::optional<Info>(const std::string& path)>;
    static void SetProbe(Probe probe);  // empty restores the default (the file's header)
    // Set by the window back end: playing players then decode their pictures.
    static void SetFrameDecoding(bool on);

    VideoPlayer();
    ~VideoPlayer() override;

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
    long frameCount() const { return isPrepared() ? info_.frameCount : 0; }
    long frame() const;  // index of the picture due now; -1 when not playing

    // The file a url names, or empty when it names none we may open.
    static std::string PathOf(const std::string& url);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override;
    void Update() override;

private:
    void FinishPreparing();
    void DecodeDueFrame();
    void ReleaseDecoder();

    bool preparing_ = false, prepared_ = false, playing_ = false, playWhenPrepared_ = false;
    bool paused_ = false;
    std::string preparedUrl_;
    Info info_;
    double startedAt_ = 0, pausedAt_ = 0;
    std::unique_ptr<VideoDecoder> decoder_;
    long decodedFrame_ = -1;
    std::string publishedTo_;
};

}  // namespace platform
