/*
 * Keeps one loading layout on its own canvas and switches its visibility. Show fills the layout
 * before revealing it, and Hide switches off the parts as well as the layout.
 */
#include "shell/LoadingOverlay.h"

#include "platform/Node.h"
#include "shell/LoadingView.h"
#include "ui/Text.h"
#include "ui/UITemplates.h"

namespace sl {

namespace {

void setPartsShown(Node& layout, bool shown) {
    for (const char* part : {"Picture1", "Picture2", "Text", "Tip"}) {
        if (Node* node = layout.find(part))
            node->visible = shown;
    }
}

} // namespace

LoadingOverlay::LoadingOverlay(UITemplates& templates) {
    layout_ = &canvas_.instantiate(templates.get(kLayout), canvas_.root());
    layout_->visible = false;
}

void LoadingOverlay::Show(const LoadingPictures& pictures, const LanguageSettings& language) {
    LoadingView::fill(canvas_, *layout_, pictures, language);
    setPartsShown(*layout_, true);
    layout_->visible = true;
    wasShown_ = true;
}

// The other parts are left as they are: after Hide only the message appears, while during a
// loading cover the pictures stay beside it. This does not count as having been shown.
void LoadingOverlay::ShowMessage(const std::string& message) {
    if (Node* tip = layout_->find("Tip"); tip && canvas_.get<Text>(*tip)) {
        canvas_.get<Text>(*tip)->setText(message);
        tip->visible = true;
    }
    layout_->visible = true;
}

void LoadingOverlay::Hide() {
    setPartsShown(*layout_, false);
    layout_->visible = false;
}

} // namespace sl
