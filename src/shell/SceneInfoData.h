#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace sl {

class Scene;

// Makes a screen's object (not yet loaded).
using SceneFactory = std::function<std::unique_ptr<Scene>()>;

// One entry of the screen registry.
struct SceneInfoData {
    std::string SceneName;
    SceneFactory SceneType;
    std::vector<std::any> Params;
};

} // namespace sl
