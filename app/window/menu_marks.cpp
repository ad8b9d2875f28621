/*
 * Sets the menu's greying and check marks from the blueprint, comparison and document records, or
 * from a zoom level passed in. No state is kept here, so an item stays as last set until its
 * function is called again.
 */
#include "app/window/menu_marks.h"

#include <cstdint>

#include "boundary/window_services.h"
#include "document/document.h"
#include "resources/shell_resources.h"
#include "view/blueprint.h"
#include "view/comparison.h"

void EnableBlueprintMenu() {
  const int present = blueprint.present ? 1 : 0;
  for (int command : {kCommandShowBlueprint, kCommandOpacityMenu, kCommandOpacity25,
                      kCommandOpacity50, kCommandOpacity75, kCommandOpacity100,
                      kCommandSetBlueprintScale, kCommandRemoveBlueprint}) {
    PlatformEnableMenuItem(command, present);
  }
}

void MarkBlueprintMenu() {
  EnableBlueprintMenu();
  PlatformCheckMenuItem(kCommandShowBlueprint, blueprint.present && blueprint.shown);
  const int32_t opacity = blueprint.present ? blueprint.opacity : 50;
  // The four opacity commands must be numbered consecutively, in the order of kBlueprintOpacities;
  // an opacity outside that table leaves all four unchecked.
  for (int i = 0; i < 4; ++i) {
    PlatformCheckMenuItem(kCommandOpacity25 + i, kBlueprintOpacities[i] == opacity);
  }
}

void MarkCompareMenu() {
  PlatformEnableMenuItem(kCommandStopComparing, comparison.active);
  PlatformEnableMenuItem(kCommandDifferences, comparison.active);
  const bool named = document.current_path[0] != '\0' && !IsUntitled(document.current_path);
  PlatformEnableMenuItem(kCommandCompareWithSaved, named ? 1 : 0);
}

void MarkZoomMenu(int level) {
  for (int command = kCommandZoom50; command <= kCommandZoom200; ++command) {
    PlatformCheckMenuItem(command, 0);
  }
  // The old mark is already cleared, so level 3 checks kCommandZoom50 + 2 alone, while 0 or 6
  // checks nothing.
  if (level >= 1 && level <= kCommandZoom200 - kCommandZoom50 + 1) {
    PlatformCheckMenuItem(kCommandZoom50 + level - 1, 1);
  }
}
