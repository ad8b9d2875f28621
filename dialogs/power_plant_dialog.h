// The Power Plant dialog: engine type and options, thrust figures, restart height and fuel.
#pragma once

// Runs "DIALOG_7" inside the parameter transaction (command 1012 and a right double-click in
// the plan view). The engine type follows each click on "Prop" or "Jet" at once; Cancel puts
// the whole model back. Either way it is clamped and repainted. Returns 1 when it was closed
// with OK.
int OpenPowerPlantDialog();
