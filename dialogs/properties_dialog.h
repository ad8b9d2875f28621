// The Aircraft Properties dialog: the airframe's flags, weight, drags, angles and handling.
#pragma once

// Runs "DIALOG_3" inside the parameter transaction (command 1011 and a left double-click in
// the plan view). Cancel leaves the model as it was; either way it is clamped and repainted.
// Returns 1 when it was closed with OK.
int OpenPropertiesDialog();
