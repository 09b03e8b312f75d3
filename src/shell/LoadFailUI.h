#pragma once

#include "ui/BaseUI.h"

#include <string>

namespace sl {

// The panel that tells the player a screen could not be built from the game's data: the data error's
// message (which names the file and the place) and a button that closes it. Opened on the map with the
// message as its only parameter.
class LoadFailUI final : public BaseUI {
  public:
    static constexpr const char* kMessagePath = "Panel/Message";
    static constexpr const char* kOkPath = "Panel/OkButton";

    EnumUIType GetUIType() const override { return EnumUIType::LoadFail; }
    void SetUI(const UIParams& params) override;

    const std::string& message() const { return message_; }

  private:
    std::string message_;
};

} // namespace sl
