#pragma once

#include "ui/framework/ui_element_base.h"

// Popups that are only what their data makes them.
namespace game {

/// Says that a rewarded start found no advertisement.
class UI_NoInternet : public UI_Popup {};

class UI_Pause : public UI_Popup {};
class UI_Revive : public UI_Popup {};

}  // namespace game
