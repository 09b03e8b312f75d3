#pragma once

#include "ui/UICanvas.h"

#include <string>

namespace sl {

class LanguageSettings;
class LoadingPictures;
class Node;
class UITemplates;

// The loading overlay (LoadingSceneUI): a cover over the whole window while one screen is changed for
// another, on a canvas of its own that outlives every screen and is drawn above them. It shows the
// loading pictures of this change; the scene manager shows and hides it.
class LoadingOverlay final {
  public:
    static constexpr const char* kLayout = "Prefabs/UI/LoadingSceneUI";

    // Reads the layout (a DataError when it is missing or malformed); hidden until shown.
    explicit LoadingOverlay(UITemplates& templates);
    LoadingOverlay(const LoadingOverlay&) = delete;
    LoadingOverlay& operator=(const LoadingOverlay&) = delete;

    void Show(const LoadingPictures& pictures, const LanguageSettings& language);
    // The cover goes, and with it the pictures and their texts.
    void Hide();
    // A message in place of the tip, for a change that cannot be completed.
    void ShowMessage(const std::string& message);
    bool IsShown() const { return layout_->visible; }
    // Whether it was ever shown this run.
    bool WasShown() const { return wasShown_; }

    UICanvas& canvas() { return canvas_; }
    Node& layout() const { return *layout_; }

  private:
    UICanvas canvas_{"LoadingCanvas"};
    Node* layout_ = nullptr;
    bool wasShown_ = false;
};

} // namespace sl
