#pragma once

#include "art/Image.h"

#include <optional>
#include <span>
#include <string_view>

namespace sl::art {

// Panel frames, buttons, the in-level display pieces and the settings switches. Frames and buttons
// are meant to be drawn as nine slices: keep the corners (a third of the picture's smaller side),
// stretch the rest.
//   "UI/panel/" + frame | inner | title | tip | toast | mask
//   "UI/button/" + green | yellow | red | blue | purple | grey
//   "UI/hud/" + top | bottom | moves | score_track | score_fill | goal | booster_slot | count | add |
//               selected | boss_track | boss_fill | meter_track | meter_fill | mask_hole
//   "UI/settings_btn_Sound_on", "UI/settings_btn_Sound_off", "UI/settings_btn_Audio_on",
//   "UI/settings_btn_Audio_off"
class PanelPainter {
  public:
    // The names after the "UI/" prefix.
    static std::span<const std::string_view> names();
    static std::optional<Image> draw(std::string_view name);
};

} // namespace sl::art
