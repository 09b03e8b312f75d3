#pragma once

#include "platform/sdl/SoundSource.h"

#include <condition_variable>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace sl {

// Makes music tracks on a thread of its own, one at a time, so the game never waits for one: the main
// thread says which track it wants and later takes what is finished. Only the latest wish counts: a
// track being made that is no longer wanted is stopped and thrown away. The thread starts with the
// first wish and is stopped and joined when the worker goes.
class TrackWorker final {
  public:
    struct Made {
        std::string name;
        std::optional<SoundClip> clip; // nothing: the source has no such track
    };

    explicit TrackWorker(SoundSource::Make make);
    ~TrackWorker();
    TrackWorker(const TrackWorker&) = delete;
    TrackWorker& operator=(const TrackWorker&) = delete;

    // Makes `name` next, giving up any other track being made or waiting.
    void want(const std::string& name);
    // Gives up the track being made or waiting, if any.
    void cancel();
    // The tracks finished since the last call, in the order they were finished.
    std::vector<Made> takeFinished();

  private:
    void run(const std::stop_token& quit);

    SoundSource::Make make_;
    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::string next_;     // waiting to be made ("" none)
    std::string busy_;     // being made now ("" none)
    std::stop_source job_; // stops the track being made
    std::vector<Made> finished_;
    std::jthread thread_; // last: stopped and joined before the rest goes
};

} // namespace sl
