#pragma once

namespace desktop {

// Makes the widget kit known to assistive technologies: picture panels speak what they show,
// decorative shapes and the caption-less group frame say nothing. Safe to call more than once.
void installAccessibleInterfaces();

} // namespace desktop
