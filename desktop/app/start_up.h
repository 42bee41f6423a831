#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What the program checks before and just after it opens its first window, so that a machine
// that cannot show it gets one clear line instead of an abort.
namespace app {

// The one line, without the program's name, that says why no window can be opened before the
// window system is started, or an empty text where nothing is known to be missing. It looks only
// at the command line and the environment.
QString missingDisplay(const QStringList& arguments);

// Prints one line on stderr, after the program's name, for the learner or teacher to read.
void tellUser(const QString& line);

// Turns the window system's fatal start-up failure into one line on stderr and exit status 1 (no
// abort, no core file), and holds back its other start-up messages. Call before the application
// object is made; call started() once it is.
void guardWindowSystemStart();
void started();

// The one line that explains a fatal start-up message of the window system, from the messages
// that came before it.
QString explainStartFailure(const QStringList& earlierMessages, const QString& fatalMessage);

// Whether the program's font has the Japanese glyphs its captions need; warns once on stderr
// where not.
bool checkJapaneseFont();

// Tells the learner, over the window, that no Japanese font is installed: in English and in
// romanised Japanese, which show in any font. The window stays usable behind it.
void showMissingFont(QWidget& window);

// Standard descriptors closed at start (as some launchers leave them) are opened on /dev/null, so
// that nothing the program or Qt writes to them lands in another file or in the display's socket.
void openClosedStandardDescriptors();

// Keeps the window system from making a runtime folder: points it at the session's (or the login
// manager's) where XDG_RUNTIME_DIR names none, and at nowhere where there is none.
void noFolderMade();

// Where the session announces no D-Bus session bus, keeps the window system from starting one of
// its own that would outlive the program.
void noPrivateSessionBus();

} // namespace app
