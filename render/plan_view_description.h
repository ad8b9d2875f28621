// What a screen reader says of the plan view: its name, and a description of the selected point
// and the two speeds, in the same figures the status strip and the speed texts show.
#pragma once

constexpr const char* kPlanViewName = "Plan view";
constexpr int kPlanViewDescriptionSize = 128;

// "Vertex 7: 7.08, 2.50 m. Max speed 615, min speed 114" in metres; in feet the place is
// "23'3\", 8'2\"", its units in its marks. Returns the text's length (cut short to size - 1).
int FormatPlanViewDescription(char* buffer, int size);
