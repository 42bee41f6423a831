#pragma once

#include <QString>
#include <QStringList>

// The window system's start: a machine that cannot show the program gets one clear line on stderr
// instead of an abort, before the start where it can tell, and from Qt's own fatal message where
// it cannot.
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

} // namespace app
