#pragma once

#include "progress/Boosters.h"

#include <functional>
#include <string>

namespace sl {

class DataManager;
class Node;
class UI;
class UICanvas;
class UserManager;

// One pre-level booster button of the level panel: its picture, and either the lock with the level
// that unlocks it, or the count owned (the add mark at 0) and whether it is chosen. A tap chooses it
// or takes the choice back; with none owned it opens the booster shop on it.
//
// The button's layout has the children Icon, Lock, LockText, SkilliNumber (with Count) and Selected.
class SkillPlayBtn final {
  public:
    struct Services {
        DataManager& data;
        UserManager& user;
        UI& ui;
        std::function<std::string(const std::string& key)> text;
        std::function<void(const std::string& key)> playSound;
    };

    SkillPlayBtn(Services services, UICanvas& canvas, Node& button);

    // Shows booster number 9 (five moves), 10 (a line special) or 11 (a colour bomb).
    void InitSkill(int boosterNumber);
    // The tap.
    void ClickSelect();

    Put_SkillType type() const { return type_; }
    bool isLocked() const;
    bool isSelected() const;
    // The choice the level will read (DataManager.bSelectPlaySkill1 … 3).
    bool& chosen() const;
    // " Lv8 " and the language entry "PLAY_UNLOCK" for the five moves; 14 and 18 for the others.
    std::string LockText() const;

  private:
    Node& child(const char* name) const;
    void show();

    Services services_;
    UICanvas& canvas_;
    Node& button_;
    Put_SkillType type_ = Put_SkillType::NONE;
};

} // namespace sl
