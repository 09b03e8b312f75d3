/*
 * Hands track names to a background thread and collects the clips, with mutex_ guarding the shared
 * state.
 */
#include "platform/sdl/TrackWorker.h"

#include <algorithm>
#include <utility>

namespace sl {

TrackWorker::TrackWorker(SoundSource::Make make) : make_(std::move(make)) {}

TrackWorker::~TrackWorker() {
    // The thread's own stop only ends its wait; a make in progress listens to job_, so that is
    // stopped before the join.
    cancel();
}

void TrackWorker::want(const std::string& name) {
    std::scoped_lock lock(mutex_);
    if (std::ranges::any_of(finished_, [&](const Made& made) { return made.name == name; }))
        return;
    // A stopped job's result is thrown away, so wanting the same name again has to queue it anew.
    if (busy_ == name && !job_.stop_requested()) {
        next_.clear();
        return;
    }
    if (!busy_.empty())
        job_.request_stop();
    next_ = name;
    if (!thread_.joinable())
        thread_ = std::jthread([this](const std::stop_token& quit) { run(quit); });
    wake_.notify_one();
}

void TrackWorker::cancel() {
    std::scoped_lock lock(mutex_);
    next_.clear();
    if (!busy_.empty())
        job_.request_stop();
}

std::vector<TrackWorker::Made> TrackWorker::takeFinished() {
    std::scoped_lock lock(mutex_);
    return std::exchange(finished_, {});
}

void TrackWorker::run(const std::stop_token& quit) {
    std::unique_lock lock(mutex_);
    while (wake_.wait(lock, quit, [this] { return !next_.empty(); })) {
        const std::string name = std::exchange(next_, {});
        busy_ = name;
        job_ = std::stop_source();
        const std::stop_source job = job_;
        lock.unlock();
        // Made without the lock, so want, cancel and takeFinished do not block meanwhile.
        std::optional<SoundClip> clip = make_(name, job.get_token());
        lock.lock();
        if (!job.stop_requested())
            finished_.push_back({name, std::move(clip)});
        busy_.clear();
    }
}

} // namespace sl
