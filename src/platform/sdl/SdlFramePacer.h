#pragma once

#include <cstdint>

namespace sl {

// Keeps a window without vsync from spinning a core: a frame takes at least kFrameMilliseconds, the
// rest of it slept away. With vsync, presenting already waits for the display.
//
//   SdlFramePacer pacer(window.vsync());
//   pacer.beginFrame(); ...draw and present...; pacer.endFrame();
class SdlFramePacer final {
  public:
    static constexpr std::uint64_t kFrameMilliseconds = 16;

    explicit SdlFramePacer(bool vsync) : vsync_(vsync) {}

    void beginFrame();
    // Sleeps what is left of the frame.
    void endFrame() const;

  private:
    bool vsync_;
    std::uint64_t began_ = 0;
};

} // namespace sl
