#pragma once

#include "play/ReadyGoPanelDetail.h"
#include "ui/PanelBase.h"

namespace sl {

// The ready banner's layout; it has no buttons.
class ReadyGoPanelBase : public PanelBase<ReadyGoPanelDetail> {};

} // namespace sl
