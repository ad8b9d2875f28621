#include "app/window/plan_view_announcement.h"

#include <cstring>

#include "boundary/window_services.h"
#include "render/plan_view_description.h"

namespace {

// The description the window system holds; empty before the first announcement.
char announced[kPlanViewDescriptionSize];

}  // namespace

void AnnouncePlanView() {
  char text[kPlanViewDescriptionSize];
  FormatPlanViewDescription(text, sizeof text);
  if (std::strcmp(text, announced) == 0) return;
  std::memcpy(announced, text, sizeof announced);
  PlatformDescribePlanView(kPlanViewName, text);
}

void ForgetPlanViewAnnouncement() {
  announced[0] = '\0';
}
