/*
 * Opens, runs and closes the game's screens on the panel canvas. A request waits in stackOpenUIs
 * until loadStep turns it into a node and, where a factory is registered for its type, a
 * behaviour. dicOpenUIs tells which types count as open, while screens_ owns the behaviours; a
 * closing screen leaves the first before the second. The clock calls Update, which lets reap
 * destroy released screens before it starts or updates the rest.
 */
#include "ui/UIManager.h"

#include "data/DataManager.h"
#include "platform/Log.h"
#include "platform/Node.h"
#include "ui/UI.h"
#include "ui/UICanvas.h"
#include "ui/UIPathDefines.h"
#include "ui/UITemplates.h"

#include <exception>
#include <set>
#include <stdexcept>

namespace sl {

namespace {

std::string notOpen(EnumUIType type) {
    return "dicOpenUIs TryGetValue Failure! _uiType :" + std::string(toString(type));
}

} // namespace

// The first manager built becomes Instance; a later one leaves it as it is. Both hooks capture
// this, so the destructor has to remove them.
UIManager::UIManager(UIContext context, UI& ui) : context_(std::move(context)), ui_(ui) {
    hook_ = context_.clock.addHook([this](double deltaTime) { Update(deltaTime); },
                                   [this](const DueFrames& due) { return NextBusyFrame(due); });
    if (!Instance)
        Instance = this;
}

UIManager::~UIManager() {
    context_.clock.removeHook(hook_);
    if (canvas_) {
        // Their closing movements call back into this object.
        std::set<Node*> shown;
        // A screen with a behaviour can be in both lists, a closing one in screens_ alone and a
        // plain one in dicOpenUIs alone. The set has each node destroyed once.
        for (const auto& [type, node] : dicOpenUIs)
            shown.insert(node);
        for (auto& screen : screens_)
            shown.insert(&screen->node());
        for (Node* node : shown)
            canvas_->destroy(*node);
        canvas_->unwatch(*this);
    }
    screens_.clear();
    if (Instance == this)
        Instance = nullptr;
}

void UIManager::RegisterScreen(EnumUIType type, ScreenFactory factory) {
    factories_[type] = std::move(factory);
}

void UIManager::OpenUI(EnumUIType type, const UIParams& params) {
    DataManager& data = DataManager::current();
    if (data.bLevelMoveing)
        return;
    if (type != EnumUIType::ReadBuy && data.bGameingOpenUI)
        return;
    const bool wasOpen = IsOpen(type);
    const bool screenWasUp = data.bGameingOpenUI;
    data.bGameingOpenUI = true;
    if (map_ && map_->setOpenUI)
        map_->setOpenUI(false);
    OpenUI(false, {type}, params);
    // Nothing new came up (no template, or already open): the flags go back, or no screen could
    // ever open again and the board would stay locked.
    if (!wasOpen && !IsOpen(type)) {
        // If ReadBuy fails to load over another screen, screenWasUp is true: the flag stays set
        // and the map stays locked for the screen beneath.
        data.bGameingOpenUI = screenWasUp;
        if (map_ && map_->setOpenUI && !screenWasUp)
            map_->setOpenUI(true);
    }
}

void UIManager::OpenUICloseOthers(EnumUIType type) {
    OpenUI(true, {type});
}

void UIManager::OpenUI(bool closeOthers, const std::vector<EnumUIType>& types, const UIParams& params) {
    if (closeOthers)
        CloseUIAll();
    for (auto type : types) {
        if (!IsOpen(type))
            stackOpenUIs.push_back({type, {}, UIPathDefines::GetPrefabPathByType(type), params});
    }
    if (!stackOpenUIs.empty())
        loadStep();
}

// Loads every requested screen at once, the last requested first.
void UIManager::loadStep() {
    UICanvas* canvas = ui_.canvas();
    // A screen may open others while it is being set up, which runs loadStep again; the local list
    // keeps that call away from this one. Taken from the back, {A, B} loads B and then A.
    auto pending = std::move(stackOpenUIs);
    stackOpenUIs.clear();
    while (!pending.empty()) {
        UIInfoData info = std::move(pending.back());
        pending.pop_back();
        if (IsOpen(info.UIType))
            continue;
        if (!canvas || info.Path.empty() || !context_.templates.exists(info.Path)) {
            Log::get().error("UIManager: no template for {} at \"{}\"", toString(info.UIType), info.Path);
            continue;
        }
        const UITemplate& layout = context_.templates.get(info.Path);
        if (canvas_ != canvas) {
            if (canvas_)
                canvas_->unwatch(*this);
            canvas_ = canvas;
            canvas_->watch(*this);
        }
        Node& node = canvas->instantiate(layout, canvas->root());
        dicOpenUIs[info.UIType] = &node;
        if (auto factory = factories_.find(info.UIType); factory != factories_.end()) {
            // screens_ can grow while SetUIWhenOpening runs, so the code below holds the behaviour
            // itself and not its slot in the vector.
            screens_.push_back(factory->second());
            BaseUI& screen = *screens_.back();
            screen.attach(*this, *canvas, node);
            screen.SetUIWhenOpening(info.UIParams);
        }
    }
}

void UIManager::CloseUI(EnumUIType type) {
    auto found = dicOpenUIs.find(type);
    if (found == dicOpenUIs.end()) {
        Log::get().warn("{}", notOpen(type));
        return;
    }
    if (BaseUI* screen = GetUI(type)) {
        // The subscription's id is known once subscribe has returned, yet the callback needs it to
        // unsubscribe, so both share it through the token.
        auto token = std::make_shared<std::uint64_t>(0);
        *token = screen->subscribe([this, token](BaseUI& sender, EnumObjectState now, EnumObjectState) {
            if (now != EnumObjectState::Closing)
                return;
            // From here the type counts as closed and can be opened again, while the old node
            // stays until reap.
            dicOpenUIs.erase(sender.GetUIType());
            sender.unsubscribe(*token);
        });
        screen->Release();
        return;
    }
    Node* node = found->second;
    dicOpenUIs.erase(found);
    if (canvas_ && node)
        canvas_->destroy(*node);
}

void UIManager::CloseUI(const std::vector<EnumUIType>& types) {
    for (auto type : types)
        CloseUI(type);
}

void UIManager::CloseUIAll() {
    // CloseUI erases from dicOpenUIs, so the types are copied before the closing starts.
    std::vector<EnumUIType> open;
    for (const auto& [type, node] : dicOpenUIs) {
        if (type != EnumUIType::LoadingSceneUI)
            open.push_back(type);
    }
    CloseUI(open);
    dicOpenUIs.clear();
}

Node& UIManager::GetUIObject(EnumUIType type) const {
    auto found = dicOpenUIs.find(type);
    if (found == dicOpenUIs.end())
        throw std::out_of_range(notOpen(type));
    return *found->second;
}

// Null also for an open screen without a behaviour, which is how CloseUI knows to destroy the node
// at once instead of calling Release.
BaseUI* UIManager::GetUI(EnumUIType type) const {
    auto found = dicOpenUIs.find(type);
    if (found == dicOpenUIs.end())
        return nullptr;
    for (const auto& screen : screens_) {
        if (&screen->node() == found->second && !screen->released())
            return screen.get();
    }
    return nullptr;
}

void UIManager::PreloadUI(EnumUIType type) {
    const std::string path = UIPathDefines::GetPrefabPathByType(type);
    if (!path.empty() && context_.templates.exists(path))
        context_.templates.get(path);
}

void UIManager::PreloadUI(const std::vector<EnumUIType>& types) {
    for (auto type : types)
        PreloadUI(type);
}

void UIManager::canvasGone(UICanvas& canvas) {
    if (&canvas != canvas_)
        return;
    // Ends an Update loop already under way, whose plain pointers lead to the behaviours cleared
    // below.
    ++generation_;
    dicOpenUIs.clear();
    stackOpenUIs.clear();
    screens_.clear();
    canvas_ = nullptr;
}

void UIManager::reap() {
    for (auto& screen : screens_) {
        if (!screen->released())
            continue;
        // A screen released without the manager (by itself) leaves no entry behind.
        for (auto it = dicOpenUIs.begin(); it != dicOpenUIs.end(); ++it) {
            // Compared by node and not by type, so a newly opened screen of the same type keeps
            // its entry.
            if (it->second == &screen->node()) {
                dicOpenUIs.erase(it);
                break;
            }
        }
        if (canvas_)
            canvas_->destroy(screen->node());
        // Emptied after its node was used; the slot itself goes after the loop, because erasing
        // here would upset the iteration.
        screen.reset();
    }
    std::erase(screens_, nullptr);
}

std::uint64_t UIManager::NextBusyFrame(const DueFrames& due) const {
    for (const auto& screen : screens_) {
        if (screen->released() || !screen->started_)
            return due.next();
        if (screen->state() == EnumObjectState::Ready && !screen->UpdatesOnInputOnly())
            return due.next();
    }
    return DueFrames::kNever;
}

void UIManager::Update(double deltaTime) {
    reap();
    // Start and OnUpdate may open screens and make screens_ reallocate. The loop runs over copied
    // pointers, so a screen opened meanwhile gets its Start in a later frame.
    std::vector<BaseUI*> now;
    for (auto& screen : screens_)
        now.push_back(screen.get());
    const auto generation = generation_;
    for (BaseUI* screen : now) {
        if (generation != generation_)
            return;
        if (screen->released())
            continue;
        try {
            if (!screen->started_) {
                // Set before the call, so a Start that throws is not tried again every frame.
                screen->started_ = true;
                screen->Start();
            } else if (screen->state() == EnumObjectState::Ready) {
                screen->OnUpdate(deltaTime);
            }
        } catch (const std::exception& error) {
            Log::get().error("UI Update error :{}", error.what());
        }
    }
}

} // namespace sl
