#pragma once

class QWidget;

namespace app {

// Whether the program's font has the Japanese glyphs its captions need; warns once on stderr
// where not.
bool checkJapaneseFont();

// Tells the learner, over the window, that no Japanese font is installed: in English and in
// romanised Japanese, which show in any font. The window stays usable behind it.
void showMissingFont(QWidget& window);

} // namespace app
