#pragma once

#include "ui/debug/debug_menu_base.h"

namespace game {

/// The developers' menu. One of its buttons wipes the save, so it switches itself off unless the host allows it.
class DebugMenu : public DebugMenuBase {
public:
    static void Describe(engine::Schema<DebugMenu>& schema);

    /// For the host, before the main scene loads.
    static void Allow();
    /// While it is, it chooses the funnel.
    static bool IsActiveInScene();

    void ClickedToggleActive() override;

    static inline bool usingDebug = false;  ///< Nothing reads it.

private:
    void OnCreated() override;
    void CreateAllInputs() override;

    void ClickedFunnel();
    void ShowTitles() const;

    engine::Ref<engine::Object> verification;
    engine::Ref<DebugButton> toggleHideMenu;
    engine::Ref<DebugButton> toggleHideAllUI;
    engine::Ref<DebugButton> setFunnel;
    engine::Ref<DebugButton> skipLevel;
    engine::Ref<engine::CanvasGroup> allUIGroup;
    bool allUIHidden = false;  ///< While the menu is closed.
};

}  // namespace game
