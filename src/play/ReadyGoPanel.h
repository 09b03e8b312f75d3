#pragma once

#include "play/ReadyGoPanelBase.h"

namespace sl {

// The ready banner (panel type ReadyGo) of a level's start: the level and its goal sentence. It
// closes itself after iCloseTime, which lets the board take moves; the tutorial starts then on
// levels that ask for it, and the level hint opens once the banner is gone.
class ReadyGoPanel final : public ReadyGoPanelBase {
  public:
    static inline ReadyGoPanel* panel = nullptr;
    static constexpr double iCloseTime = 1.0;

    ReadyGoPanel() = default;
    ~ReadyGoPanel() override;

    void InitUI() override;
    void OnExit() override;

    // The banner's close has been done (once).
    bool closed = false;

  private:
    Sequence closeLater();
    void Close();
};

} // namespace sl
