// Where the plan panel stands on the client area: what the panel, the blueprint over it and the
// model's clip are all drawn within.
#pragma once

#include "render/surface.h"

// The plan panel's white area on the client area.
ClientRect PlanPanelRect();
