/*
 * Fills the error panel with the message it was opened with and lets its button close it.
 */
#include "shell/LoadFailUI.h"

#include "platform/Node.h"
#include "shell/LanguageSettings.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/UICanvas.h"

#include <any>

namespace sl {

void LoadFailUI::SetUI(const UIParams& params) {
    BaseUI::SetUI(params);
    if (!params.empty()) {
        // A parameter of another type gives a null pointer here, and the message stays as it was.
        if (const auto* text = std::any_cast<std::string>(&params.front()))
            message_ = *text;
    }
    if (LanguageSettings::instance)
        LanguageSettings::instance->FillTexts(canvas(), node());
    // Set after the language texts, so they cannot overwrite the message.
    if (Node* label = node().find(kMessagePath); label && canvas().get<Text>(*label))
        canvas().get<Text>(*label)->setText(message_);
    if (Node* ok = node().find(kOkPath); ok && canvas().get<Button>(*ok))
        canvas().get<Button>(*ok)->onClick = [this] { CloseUI(); };
}

} // namespace sl
