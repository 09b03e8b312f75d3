#pragma once

namespace sl {

// Fits the camera to the screen so at least 7.2 world units show across, and places the board root
// so boards of any width share the centre line. Run once, on the game screen's first frame.
class Resolution final {
  public:
    // The camera the game screen starts with before fitting.
    static constexpr float kDefaultHalfHeight = 6.4f;

    struct Scale {
        float cameraHalfHeight = kDefaultHalfHeight;
        // The extra offset narrow screens give the HUD (DataManager's fhshipei).
        float fhshipei = 0;
        float rootX = 0;
        float rootY = 0;
    };

    // screenWidth and screenHeight in pixels; width and height the board's columns and rows.
    static Scale setScale(float screenWidth, float screenHeight, int width, int height,
                          float cameraHalfHeight = kDefaultHalfHeight, bool isEditor = false);

    // How far the play area moves down on tall screens, once the grid is built.
    static float playAreaDrop(float screenWidth, float screenHeight);
};

} // namespace sl
