/*
 * Fills the four named parts of a loading layout from one pair of pictures and the current
 * language.
 */
#include "shell/LoadingView.h"

#include "platform/DataError.h"
#include "platform/Node.h"
#include "shell/LanguageSettings.h"
#include "shell/LoadingPictures.h"
#include "ui/Image.h"
#include "ui/Text.h"
#include "ui/UICanvas.h"

namespace sl {

namespace {

// Finds a child and its element in one step. A missing child and a child without the wanted
// element end in the same data error, which names the layout and the path, so the result can be
// used unchecked.
template <class Element>
Element& part(UICanvas& canvas, Node& layout, const char* path, const char* kind) {
    Node* node = layout.find(path);
    Element* element = node ? canvas.get<Element>(*node) : nullptr;
    if (!element)
        throw DataError(layout.name(), path, std::string("no ") + kind + " in the loading layout");
    return *element;
}

} // namespace

void LoadingView::fill(UICanvas& canvas, Node& layout, const LoadingPictures& pictures,
                       const LanguageSettings& language) {
    part<Image>(canvas, layout, "Picture1", "picture").setSprite(pictures.pictureName(0));
    part<Image>(canvas, layout, "Picture2", "picture").setSprite(pictures.pictureName(1));
    part<Text>(canvas, layout, "Text", "text").setText(language.GetText("LOADINGTEXT"));
    part<Text>(canvas, layout, "Tip", "text").setText(language.GetText(pictures.tipKey()));
}

} // namespace sl
