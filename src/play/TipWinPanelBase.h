#pragma once

#include "play/TipWinPanelDetail.h"
#include "ui/PanelBase.h"

namespace sl {

// The level-complete banner's layout; it has no buttons.
class TipWinPanelBase : public PanelBase<TipWinPanelDetail> {};

} // namespace sl
