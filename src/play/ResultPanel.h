#pragma once

#include "platform/AnalyticsSink.h"
#include "play/ResultPanels.h"
#include "progress/PayManager.h"
#include "ui/UI.h"

#include <string>
#include <utility>

namespace sl {

// What the out-of-moves panels (the continue offer and the lose panel) add to their own layouts: the
// context they work with, the hooks, sounds and events they go through, and the rewarded video one of
// them may start, whose end is told from other screens' videos by indexads.
template <class Layout>
class ResultPanel : public Layout {
  public:
    // 1 while a video started here is running.
    int indexads = 0;

  protected:
    explicit ResultPanel(ResultPanelContext context) : context_(std::move(context)) {}

    // A hook or callback the context may leave empty: then the call does nothing.
    template <class Hook, class... Args>
    static void call(const Hook& hook, Args&&... args) {
        if (hook)
            hook(std::forward<Args>(args)...);
    }

    // Every video that ends while the panel is open reaches completed; the panel checks indexads.
    template <class Completed>
    void listenToVideos(Completed completed) {
        if (PayManager::pay)
            videos_ = PayManager::pay->ListenToVideos(
                [completed = std::move(completed)](const std::string&) { completed(); });
    }

    // Shows a rewarded video for place, marked as this panel's, when one can be had.
    void startVideo(const char* place) {
        PayManager* pay = PayManager::pay;
        if (!pay || !pay->IsVideoReady())
            return;
        indexads = 1;
        pay->PlayVideo(place);
    }

    void sound(const std::string& key) const { call(context_.playSound, key); }
    void event(const std::string& name) const { context_.analytics.event(name); }

    ResultPanelContext context_;

  private:
    PayManager::VideoSubscription videos_;
};

} // namespace sl
