#pragma once

namespace sl {

class LanguageSettings;
class LoadingPictures;
class Node;
class UICanvas;

// Puts the loading pictures and their texts into a loading layout: its children "Picture1" and
// "Picture2" show the two pictures, "Text" the word "LOADINGTEXT" and "Tip" the tip of the first
// picture. Both the loading screen and the overlay over a change of screen use it.
struct LoadingView {
    static void fill(UICanvas& canvas, Node& layout, const LoadingPictures& pictures,
                     const LanguageSettings& language);
};

} // namespace sl
