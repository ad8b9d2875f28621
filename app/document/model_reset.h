// New's reset of the model.
#pragma once

// The default parameters and outline, zoom 100 % with no pan, no blueprint, nothing unsaved. The
// file version, the display options and the selected point stay as they are.
void ResetModel();
