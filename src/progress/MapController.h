#pragma once

#include "platform/Geometry.h"
#include "platform/Sequence.h"
#include "progress/MapBtn.h"
#include "progress/MapContext.h"
#include "progress/MapLayout.h"
#include "progress/MapQueue.h"
#include "progress/MapScroll.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace sl {

class Node;

// The world map's content: the column of sections with their pictures and level buttons (only the
// few near the screen exist, their cells reused as the map scrolls), the avatar at the level to play
// next, the scroll, the unlock walk after a first win, the panels the map opens by itself, and the
// grant of rewards by item id. One per map screen, reachable through `controller` while it lives.
class MapController final {
  public:
    static inline MapController* controller = nullptr;

    static constexpr int mapCount = MapLayout::mapCount;
    static constexpr int maxLevel = MapLayout::maxLevel;
    // The avatar's walk to the next level, and the wait before the map's own panels open.
    static constexpr double kWalkSeconds = 1.0;
    static constexpr double kQueueWait = 0.4;

    // Builds the content under `mapRoot` (a canvas node as large as the screen) from the button table;
    // a broken table is a DataError.
    MapController(MapContext context, Node& mapRoot, float viewHeight);
    ~MapController();
    MapController(const MapController&) = delete;
    MapController& operator=(const MapController&) = delete;

    // Opening the map: the scroll, the sections, the avatar, then (once the pictures are in) the
    // unlock walk or the panel queue.
    void Open();
    // The screen is being left: the content is no longer drawn.
    void Hide();
    // Every frame: the finger and the wheel (when nothing covers the map), the scroll's motion and
    // the cells that follow it.
    void Update(double dt);

    // --- What the map shows ---
    const MapLayout& layout() const { return layout_; }
    MapScroll& scroll() { return scroll_; }
    float contentY() const { return scroll_.y(); }
    // Puts the content at y at once.
    void ScrollToY(float y);
    // The current level (L0): the next one to play, or the just-won one while its unlock waits.
    int CurrentLevel() const { return currentLevel_; }
    // The button a level has while its section is near the screen, else nullptr.
    MapBtn* ButtonOf(int level);
    // The sections whose cells exist, lowest first.
    std::vector<int> BuiltSections() const;
    Node& avatar() const { return *PeopleObjIcon; }
    Node& content() const { return *content_; }
    // Whether a level's file and list row are there, so that it can be played.
    bool Playable(int level);
    // The button back to the current level is due (SetMapTopBtn), and its tap.
    bool TopButtonShown() const;
    void OnTopButton();
    // A map button moved by the finger farther than a tap.
    bool Dragged() const { return dragged_; }

    // --- Taps and grants ---
    // The tap on a level button: ignored during the opening and the walk, for a level beyond reach
    // or one that cannot be read; otherwise the level is selected and its level panel opens.
    bool SelectLevel(int level);
    // Grants a reward item (1-5 boosters, 6 gold with its flight to the gold counter, 7 lives,
    // 8 infinite lives in half hours, 9-11 pre-level boosters) with the sound "reward".
    bool SendReward(int id, int n);
    // A coin flies from the middle of the screen to the gold counter, which then shows the new sum.
    void FlyGold();
    // A heart flies to the lives display (lives bought in the shop).
    void FlyLives();
    // A reward granted by another screen (the sign-in, the daily tasks) shows on the map when it is up:
    // gold flies to its counter.
    static void ShowGranted(int id);
    // A counter per n cycling 0, 1, 2, 3: true when it leaves 0 (the first call and every fourth).
    bool GetOpenCount(int n);

    // --- The panel queue ---
    // What the queue would open now, with or without a new level (nothing changes).
    MapQueue::Plan PlanQueue(bool newLevel) const;
    // Opens the planned panels: the last entry first, the others queued behind it.
    void openGoogleUI(bool newLevel);
    // The panels it opened, in the order the player meets them (for the tools and tests).
    const std::vector<UIPanelType>& QueueOpened() const { return opened_; }

    // Where the gold flight of a reward lands, and what it tells when it does (the counter refreshes).
    std::function<Vec2()> goldTarget;
    std::function<void()> goldLanded;
    std::function<Vec2()> livesTarget;

    // Taps wait while the map opens and while the avatar walks.
    bool bLevelMoveing2 = false;
    bool walking() const;
    // The booster notice the queue opened (read by the notice).
    int FreeDropsCount = 0;
    int FreeDropsID = 0;

    // The buttons whose level is the just-won one, the avatar's walk and the unlock ahead.
    Node* PeopleObjIcon = nullptr;
    int TempSaveNowPassStarCount = 0;
    int LoadMapCount = 0;
    int mapLoadEndCount = 0;

  private:
    struct Cell {
        int section = -1;
        Node* root = nullptr;
        Node* picture = nullptr;
        Node* cloud = nullptr;
        std::array<MapBtn, MapLayout::kLevelsPerSection> buttons;
    };

    void buildCell(Cell& cell);
    void showSection(Cell& cell, int section);
    void fillButton(MapBtn& button, int level);
    void followScroll();
    void followFinger();
    Vec2 canvasFinger() const;
    bool mapCovered() const;
    std::string typePicture(int level, bool played);
    void placeAvatar(int level);
    void placeMarker(int level);
    Sequence openingStep();
    Sequence unlockWalk();
    Sequence queueAfterWait(bool newLevel);
    void fly(const std::string& name, const std::string& picture, Vec2 target, std::function<void()> landed);

    MapContext context_;
    MapLayout layout_;
    float viewHeight_;
    MapScroll scroll_;
    Node* content_ = nullptr;
    Node* marker_ = nullptr;
    Node* unlockEffect_ = nullptr;
    std::vector<std::unique_ptr<Cell>> cells_;
    int currentLevel_ = 1;
    // Per level: unknown (-1), cannot be played (0), can (1).
    std::vector<signed char> playable_;
    std::vector<UIPanelType> opened_;
    // The finger on the map.
    bool fingerOnMap_ = false;
    bool dragged_ = false;
    float fingerY_ = 0;
    float travelled_ = 0;
    double lastDragTime_ = 0;
};

} // namespace sl
